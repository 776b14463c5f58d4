#pragma once

#include <QStandardItem>
#include <QString>

namespace AcsEditor
{
// A row of the output pattern tree: a group (one of the pattern's four position lists) or an
// entry of a group (one position). Rows are not edited in place.
class CPatternParameterItem : public QStandardItem
{
public:
    // The item types of the two kinds of row.
    enum EItemType
    {
        GroupItem = 1001,
        EntryItem = 1002,
    };

    // An entry row keeps the liquid name of its position; a group row has none.
    CPatternParameterItem(int itemType, const QString& text, const QString& liquidName = QString());

    int type() const override { return m_nItemType; }
    QString GetLiquidName() const { return m_strLiquidName; }
    void SetLiquidName(const QString& liquidName) { m_strLiquidName = liquidName; }

    // How a liquid shows in the tree and the liquid combo: its name ("empty" for the reserved
    // liquid without a name), with "+IC" for a negative control with internal control and "-IC"
    // for one without.
    static QString DisplayText(const QString& liquidName, int positionType);

private:
    int m_nItemType;
    QString m_strLiquidName;
};
} // namespace AcsEditor
