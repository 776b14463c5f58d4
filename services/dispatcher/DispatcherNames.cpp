/*
 * Turns system numbers and run-time types into trace texts; a type whose name cannot be demangled
 * appears under its raw mangled name.
 */
#include "DispatcherNames.h"

#include "core/paths/CApplicationPath.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace dispatcher
{
const char* SystemName(int system)
{
    return GetSystemTypeName(system);
}

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return (status == 0 && name) ? std::string(name.get()) : std::string(type.name());
}
}
