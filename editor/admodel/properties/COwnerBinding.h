#pragma once

#include "editor/admodel/properties/COwnerAccessors.h"
#include "editor/admodel/properties/CValidatorEntry.h"

namespace AcsEditor
{
// What binds a property to its owner: the owner (not owned), the getter and
// setter forms and the validators. Single-value and list properties share it.
template<typename Owner, typename V>
class COwnerBinding
{
public:
    using Validators = CValidatorList<Owner, V>;
    using ValidatorMethod = typename Validators::Method;

    void SetOwner(Owner* owner) { m_pOwner = owner; }
    Owner* GetOwner() const { return m_pOwner; }
    template<typename Getter>
    void BindGetter(Getter getter)
    {
        m_accessors.BindGetter(getter);
    }
    template<typename Setter>
    void BindSetter(Setter setter)
    {
        m_accessors.BindSetter(setter);
    }
    const Validators& GetValidators() const { return m_validators; }

protected:
    // The owner's value; the default value without an owner or a getter.
    V ReadOwnerValue() const { return m_accessors.Read(m_pOwner); }
    // Nothing without an owner or a setter.
    void WriteOwnerValue(const V& value) const { m_accessors.Write(m_pOwner, value); }
    QList<CValidationResult> ValidateValue(const V& value, const QString& propertyName,
                                           const QString& ownerTypeName) const
    {
        return m_validators.Validate(m_pOwner, value, propertyName, ownerTypeName);
    }

    Validators m_validators;

private:
    Owner* m_pOwner = nullptr;
    COwnerAccessors<Owner, V> m_accessors;
};
}
