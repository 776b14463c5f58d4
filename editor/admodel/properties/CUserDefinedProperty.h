#pragma once

#include "editor/admodel/properties/COwnerBinding.h"
#include "editor/admodel/properties/CTypeProperty.h"
#include "editor/admodel/properties/PropertyTypeName.h"

namespace AcsEditor
{
// A single-value property that stands for one field of an owner: it reads and
// writes the field through the owner's getter and setter, validates it with
// the owner's validators and announces changes. It holds no value of its own.
//
// The creator binds it right after construction: a getter form, a setter form
// (none for a read-only property), the validators, and the owner last.
template<typename Owner, typename T>
class CUserDefinedProperty : public CTypeProperty<T>, public COwnerBinding<Owner, T>
{
public:
    using ValidatorMethod = typename COwnerBinding<Owner, T>::ValidatorMethod;

    explicit CUserDefinedProperty(const QString& name) : CTypeProperty<T>(name) { this->RegisterPropertyType(); }

    // Appends the validator unless one with the same method or the same name
    // (letter case ignored) exists, then validates again.
    void AddValidator(ValidatorMethod method, const QString& name, const QString& caption, bool enabled = true)
    {
        if (this->m_validators.Add(method, name, caption, enabled))
            UpdateStatus();
    }
    // Switches every validator of that name (trimmed, letter case ignored)
    // whose flag differs, validating again after each.
    void SetValidatorEnabled(const QString& name, bool enabled)
    {
        this->m_validators.SetEnabled(name, enabled, [this] { UpdateStatus(); });
    }

    void UpdateStatus() override
    {
        if (!this->GetOwner())
            return;
        UpdateStatusForValue(GetValue());
    }
    void DisableValidator(const QString& name) override { SetValidatorEnabled(name, false); }
    void EnableValidator(const QString& name) override { SetValidatorEnabled(name, true); }
    QString GetValueTypeName() const override { return TypeNameOf<T>(); }
    QString GetOwnerTypeName() const override { return TypeNameOf<Owner>(); }

    T SetValue(const T& value) override
    {
        ChangeValue(value);
        return GetValue();
    }
    T GetValue() const override { return this->ReadOwnerValue(); }
    QList<CValidationResult> Validate(const T& value) const override
    {
        return this->ValidateValue(value, this->GetName(), GetOwnerTypeName());
    }
    void Apply(const T& value) override
    {
        if (IsSameValue(GetValue(), value)) {
            UpdateStatus();
            this->NotifyPropertyChanged();
        } else {
            SetValue(value);
        }
    }

    // Hands the value to the owner's setter; nothing without owner or setter.
    void SetOwnerValue(const T& value) { this->WriteOwnerValue(value); }
    void UpdateStatusForValue(const T& value) { this->StoreValidationResults(Validate(value)); }
    // A value the owner holds already changes nothing. Otherwise it is written,
    // what the owner holds then is validated (PropertyStatuschanged), and the
    // change is announced (PropertyChanged).
    void ChangeValue(const T& value)
    {
        if (IsSameValue(GetValue(), value))
            return;
        SetOwnerValue(value);
        UpdateStatusForValue(GetValue());
        this->NotifyPropertyChanged();
    }

private:
    // Exact equality: texts with case, numbers exactly, so a NaN equals nothing.
    static bool IsSameValue(const T& a, const T& b) { return a == b; }
};
}
