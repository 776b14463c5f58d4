#pragma once

// Slot order checks of interfaces that cross library boundaries.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

// The vtable index of a virtual member function (Itanium C++ ABI: a pointer to a virtual
// member holds 1 + the byte offset of its vtable entry). A virtual destructor takes two
// entries (complete and deleting), so the slots after it are one above their number.
template<typename F>
std::ptrdiff_t VtableIndex(F member)
{
    static_assert(sizeof(F) == 2 * sizeof(std::ptrdiff_t));
    std::ptrdiff_t raw[2];
    std::memcpy(raw, &member, sizeof raw);
    EXPECT_EQ(raw[0] % static_cast<std::ptrdiff_t>(sizeof(void*)), 1) << "not a virtual member";
    return (raw[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}
