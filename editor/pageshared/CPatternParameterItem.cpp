/*
 * Builds read-only rows for the pattern tree and the text a liquid is shown under, where a missing
 * name becomes "empty" before the position type is applied.
 */
#include "CPatternParameterItem.h"

#include "editor/model/aps/CAssayPosition.h"

namespace AcsEditor
{
CPatternParameterItem::CPatternParameterItem(int itemType, const QString& text, const QString& liquidName)
    : QStandardItem(text), m_nItemType(itemType), m_strLiquidName(liquidName)
{
    setEditable(false);
}

QString CPatternParameterItem::DisplayText(const QString& liquidName, int positionType)
{
    return CAssayPosition::DisplayName(liquidName.isEmpty() ? QStringLiteral("empty") : liquidName, positionType);
}
} // namespace AcsEditor
