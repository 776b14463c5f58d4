#pragma once

#include <QModelIndex>
#include <QStandardItemModel>
#include <QString>

class CAssayPositionPattern;
class CPatternParameters;

namespace AcsEditor
{
// The output pattern as a tree: four group rows ("Initial pattern", "Pattern before eluate
// block", "Pattern after eluate block", "Final pattern"), each with one entry row per position
// of its list, in list order. Positions without a liquid name get no row. Every change made
// through the model goes into the bound pattern at once, so tree and pattern stay equal.
//
// An entry row stands for the position at its place among the named positions of its group, so
// two entries of one liquid name (a negative control with and without internal control) each
// keep their own position.
class CAPSPatternParametersModel : public QStandardItemModel
{
public:
    explicit CAPSPatternParametersModel(QObject* pParent = nullptr);

    // Binds the pattern (not owned; null binds none) and rebuilds the tree from it.
    void SetPatternParameters(CPatternParameters* pPattern);
    CPatternParameters* GetPatternParameters() const { return m_pPattern; }

    // A copy of the group's list; false without a pattern or for a row that is no group row.
    bool GetPattern(const QStandardItem* pGroup, CAssayPositionPattern& pattern) const;
    // Writes the list into the group's member of the pattern; same failures.
    bool SetPattern(const QStandardItem* pGroup, const CAssayPositionPattern& pattern);

    // Appends a position (liquid name, type) to the group and its row at the group's end; false
    // for a missing or non-group row or an empty name. The same liquid may be added twice.
    bool AddPosition(QStandardItem* pGroup, int positionType, const QString& liquidName);
    // Removes the position the entry row stands for, and the row; false for a row that is no
    // entry row of a group or without a pattern.
    bool RemovePosition(QStandardItem* pEntry);
    // Moves the entry at from towards the row at to: within its group it changes places with
    // that entry; onto its own group row (up from the first entry) it goes to the end of the
    // previous group; onto another group row (down from the last entry) to the beginning of that
    // group. The index of the row that now shows the moved entry; invalid when nothing moved.
    QModelIndex MovePosition(const QModelIndex& from, const QModelIndex& to);

    // The row's parent: a group for an entry row, the invisible root for a group row of a bound
    // pattern; null otherwise.
    QStandardItem* GetParentItem(const QStandardItem* pItem) const;

    // The group rows' texts, in tree order.
    QString GetGroupText(int group) const { return m_groupTexts[group]; }
    static constexpr int kGroupCount = 4;

private:
    // The pattern member of a group row, or null.
    CAssayPositionPattern* GroupMember(const QStandardItem* pGroup) const;
    static bool IsGroupRow(const QStandardItem* pItem);
    static bool IsEntryRow(const QStandardItem* pItem);
    // The place in the group's list of the position that the entry row stands for; -1 when the
    // list holds no such position.
    static int ListIndexOfEntry(const CAssayPositionPattern& pattern, const QStandardItem* pEntry);
    void AppendEntryRow(QStandardItem* pGroup, const QString& text, const QString& liquidName);

    QString m_groupTexts[kGroupCount];
    CPatternParameters* m_pPattern = nullptr;
};
} // namespace AcsEditor
