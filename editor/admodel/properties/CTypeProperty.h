#pragma once

#include "editor/admodel/properties/IAtomicDataProperty.h"

namespace AcsEditor
{
// The typed interface of a single-value property over the value type T
// (QString, bool, unsigned int, int or double). Its text form is empty until a
// derived class converts.
template<typename T>
class CTypeProperty : public IAtomicDataProperty
{
public:
    explicit CTypeProperty(const QString& name) : IAtomicDataProperty(name) {}

    QString GetValueText() const override { return QString(); }
    void SetValueText(const QString&) override {}

    // The value the owner holds afterwards.
    virtual T SetValue(const T& value) = 0;
    virtual T GetValue() const = 0;
    virtual QList<CValidationResult> Validate(const T& value) const = 0;
    // Sets a value, or validates and announces it again when the owner holds it already.
    virtual void Apply(const T& value) = 0;
};
}
