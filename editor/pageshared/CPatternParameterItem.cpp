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
    QString text = liquidName.isEmpty() ? QStringLiteral("empty") : liquidName;
    if (positionType == CAssayPosition::TYPE_NTC_WITH_IC)
        text += QStringLiteral("+IC");
    else if (positionType == CAssayPosition::TYPE_NTC_WITHOUT_IC)
        text += QStringLiteral("-IC");
    return text;
}
} // namespace AcsEditor
