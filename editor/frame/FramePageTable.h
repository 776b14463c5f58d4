#pragma once

#include "editor/contract/PageTable.h"

#include <span>

namespace AcsEditor
{
// The editor's page table: one row per page in the order of the frame's page stack, each with its
// step, page sets, title and factory. The frame makes its pages in this order and registers each
// with the controller in this order, under each of its page sets in the order of EPageSet.
std::span<const SPageRow> PageTable();
} // namespace AcsEditor
