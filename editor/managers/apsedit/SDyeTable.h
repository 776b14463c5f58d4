#pragma once

#include "editor/model/dyes/CDyeList.h"

#include <QList>

namespace AcsEditor
{
// The dyes the output page offers: one flag per dye that the page shows and changes, and a
// second list of the same flags that stays as it was filled.
struct SDyeTable
{
    CDyeList dyes;
    QList<bool> checked;
    QList<bool> initial;
};
} // namespace AcsEditor
