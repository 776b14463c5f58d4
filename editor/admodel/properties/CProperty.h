#pragma once

#include "editor/admodel/properties/CPropertyValueConverter.h"
#include "editor/admodel/properties/CUserDefinedProperty.h"

namespace AcsEditor
{
// The single-value property the model creates: an owner-bound property whose
// text form goes through the value converter.
template<typename Owner, typename T>
class CProperty : public CUserDefinedProperty<Owner, T>
{
public:
    using CUserDefinedProperty<Owner, T>::CUserDefinedProperty;

    QString GetValueText() const override { return CPropertyValueConverter::GetInstance().ToText(this->GetValue()); }
    // A text the converter cannot read changes nothing.
    void SetValueText(const QString& text) override
    {
        T value{};
        if (CPropertyValueConverter::GetInstance().FromText(text, value))
            this->SetValue(value);
    }
};
}
