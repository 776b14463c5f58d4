#pragma once

#include "editor/admodel/properties/IPropertyChangedNotification.h"

namespace AcsEditor
{
// The base of the single-value properties: their text form and their value
// type code.
class IAtomicDataProperty : public IPropertyChangedNotification
{
public:
    explicit IAtomicDataProperty(const QString& name);
    ~IAtomicDataProperty() override;

    virtual QString GetValueText() const = 0;
    virtual void SetValueText(const QString& text) = 0;
    // The EPropertyValueType of the value type name; PROPERTY_TYPE_OTHER for any other name.
    virtual int GetValueType() const;
};
}
