#pragma once

#include "editor/model/aps/CAssayPosition.h"

#include <QString>

namespace AcsEditor
{
// Finds a position of a pattern list by its liquid name (exact comparison), for a first-match
// search such as std::find_if.
class CAssayPositionByLiquidName
{
public:
    explicit CAssayPositionByLiquidName(const QString& liquidName) : m_strLiquidName(liquidName) {}

    bool operator()(const CAssayPosition& position) const { return position.GetLiquidName() == m_strLiquidName; }

private:
    QString m_strLiquidName;
};
} // namespace AcsEditor
