#pragma once

#include "scriptmodel/ScriptModelBuild.h"

#include <new>

namespace SCRIPTMODEL_NS
{
class IScriptItem;

// What every concrete command class has in common: its element name (the class
// declares kElementName) as class and type name, and its clone. Base is the
// command's base class of the protocol model.
template<typename Derived, typename Base>
class TCommand : public Base
{
public:
    TCommand() = default;
    TCommand(const TCommand& other) = default;

    const char* GetClassName() const override { return Derived::kElementName; }
    const char* GetTypeName() const override { return Derived::kElementName; }
    // A copy of the same class; null when memory runs out.
    IScriptItem* Clone() const override { return new (std::nothrow) Derived(static_cast<const Derived&>(*this)); }

protected:
    // The entry's command when it is of the same class.
    static const Derived* SameCommandOf(const IScriptItem* entry) { return Base::template CommandOf<Derived>(entry); }
};
} // namespace SCRIPTMODEL_NS
