#pragma once

namespace AcsEditor
{
// The getter and setter of an owner's field, bound as one of four getter forms
// (two returning the value, two returning a reference) and one of three setter
// forms (two taking the value by reference, one by value). Binding a form
// clears the other forms of its kind; reading and writing use the first bound
// form in that order. Single-value and list properties share it.
template<typename Owner, typename V>
class COwnerAccessors
{
public:
    using ValueGetter = V (Owner::*)() const;
    using MutableValueGetter = V (Owner::*)();
    using ReferenceGetter = const V& (Owner::*)() const;
    using MutableReferenceGetter = V& (Owner::*)();
    using ReferenceSetter = void (Owner::*)(const V&);
    using MutableReferenceSetter = void (Owner::*)(V&);
    using ValueSetter = void (Owner::*)(V);

    void BindGetter(ValueGetter getter)
    {
        ClearGetters();
        m_getter1 = getter;
    }
    void BindGetter(MutableValueGetter getter)
    {
        ClearGetters();
        m_getter2 = getter;
    }
    void BindGetter(ReferenceGetter getter)
    {
        ClearGetters();
        m_getter3 = getter;
    }
    void BindGetter(MutableReferenceGetter getter)
    {
        ClearGetters();
        m_getter4 = getter;
    }
    void BindSetter(ReferenceSetter setter)
    {
        ClearSetters();
        m_setter1 = setter;
    }
    void BindSetter(MutableReferenceSetter setter)
    {
        ClearSetters();
        m_setter2 = setter;
    }
    void BindSetter(ValueSetter setter)
    {
        ClearSetters();
        m_setter3 = setter;
    }

    bool HasGetter() const { return m_getter1 || m_getter2 || m_getter3 || m_getter4; }
    bool HasSetter() const { return m_setter1 || m_setter2 || m_setter3; }

    // The owner's value (a referenced value is copied); the default value of V
    // without an owner or a getter.
    V Read(Owner* owner) const
    {
        if (!owner)
            return V{};
        if (m_getter1)
            return (owner->*m_getter1)();
        if (m_getter2)
            return (owner->*m_getter2)();
        if (m_getter3)
            return (owner->*m_getter3)();
        if (m_getter4)
            return (owner->*m_getter4)();
        return V{};
    }

    // Hands the value to the owner; nothing without an owner or a setter.
    void Write(Owner* owner, const V& value) const
    {
        if (!owner)
            return;
        if (m_setter1) {
            (owner->*m_setter1)(value);
        } else if (m_setter2) {
            V copy = value;
            (owner->*m_setter2)(copy);
        } else if (m_setter3) {
            (owner->*m_setter3)(value);
        }
    }

private:
    void ClearGetters()
    {
        m_getter1 = nullptr;
        m_getter2 = nullptr;
        m_getter3 = nullptr;
        m_getter4 = nullptr;
    }
    void ClearSetters()
    {
        m_setter1 = nullptr;
        m_setter2 = nullptr;
        m_setter3 = nullptr;
    }

    ValueGetter m_getter1 = nullptr;
    MutableValueGetter m_getter2 = nullptr;
    ReferenceGetter m_getter3 = nullptr;
    MutableReferenceGetter m_getter4 = nullptr;
    ReferenceSetter m_setter1 = nullptr;
    MutableReferenceSetter m_setter2 = nullptr;
    ValueSetter m_setter3 = nullptr;
};
}
