/*
 * Keeps a two-level tree, four groups with their entries, in step with the four patterns of a
 * CPatternParameters object that it does not own. SetPatternParameters builds the tree and must
 * come first, as edits are refused without a pattern. Each edit copies a pattern, changes the
 * copy, writes it back and adjusts the rows to match. Positions without a liquid name stay in the
 * pattern but get no row, so a row number is not a list index; ListIndexOfEntry translates.
 */
#include "CAPSPatternParametersModel.h"

#include "CAssayPositionByLiquidName.h"
#include "CPatternParameterItem.h"

#include "editor/model/aps/CPatternParameters.h"

#include <algorithm>

namespace AcsEditor
{
namespace
{
// Edits are made on a copied position list; this turns the list back into a pattern, in the same
// order, for SetPattern.
CAssayPositionPattern MakePattern(const QList<CAssayPosition>& positions)
{
    CAssayPositionPattern pattern;
    for (const CAssayPosition& position : positions)
        pattern.AppendPosition(position);
    return pattern;
}
} // namespace

// The order of these texts must match the member array in GroupMember, which pairs the two by
// index.
CAPSPatternParametersModel::CAPSPatternParametersModel(QObject* pParent)
    : QStandardItemModel(pParent)
    , m_groupTexts{QObject::tr("Initial pattern"), QObject::tr("Pattern before eluate block"),
                   QObject::tr("Pattern after eluate block"), QObject::tr("Final pattern")}
{}

void CAPSPatternParametersModel::SetPatternParameters(CPatternParameters* pPattern)
{
    // Deletes all items, so item pointers and indexes taken from the model earlier are no longer
    // valid. With a null pattern the tree stays empty.
    clear();
    m_pPattern = pPattern;
    if (!m_pPattern)
        return;
    for (const QString& text : m_groupTexts) {
        auto* pGroup = new CPatternParameterItem(CPatternParameterItem::GroupItem, text);
        appendRow(pGroup);
        // GroupMember cannot be null here: the pattern is set and the group's text comes from
        // m_groupTexts.
        for (const CAssayPosition& position : GroupMember(pGroup)->GetPositions()) {
            if (!position.GetLiquidName().isEmpty())
                AppendEntryRow(
                    pGroup,
                    CPatternParameterItem::DisplayText(position.GetLiquidName(), position.GetAssayPositionType()),
                    position.GetLiquidName());
        }
    }
}

bool CAPSPatternParametersModel::IsGroupRow(const QStandardItem* pItem)
{
    return pItem && pItem->type() == CPatternParameterItem::GroupItem;
}

bool CAPSPatternParametersModel::IsEntryRow(const QStandardItem* pItem)
{
    return pItem && pItem->type() == CPatternParameterItem::EntryItem;
}

CAssayPositionPattern* CAPSPatternParametersModel::GroupMember(const QStandardItem* pGroup) const
{
    if (!m_pPattern || !IsGroupRow(pGroup))
        return nullptr;
    // A group is recognized by its text, not its row, so the text of a group item must not be
    // changed. The third text, for example, leads to AfterEluatePattern.
    CAssayPositionPattern* members[kGroupCount] = {&m_pPattern->InitialPattern(), &m_pPattern->BeforeEluatePattern(),
                                                   &m_pPattern->AfterEluatePattern(), &m_pPattern->FinalPattern()};
    const QString text = pGroup->text();
    for (int group = 0; group < kGroupCount; ++group) {
        if (m_groupTexts[group] == text)
            return members[group];
    }
    return nullptr;
}

bool CAPSPatternParametersModel::GetPattern(const QStandardItem* pGroup, CAssayPositionPattern& pattern) const
{
    const CAssayPositionPattern* pMember = GroupMember(pGroup);
    if (!pMember)
        return false;
    pattern = *pMember;
    return true;
}

bool CAPSPatternParametersModel::SetPattern(const QStandardItem* pGroup, const CAssayPositionPattern& pattern)
{
    CAssayPositionPattern* pMember = GroupMember(pGroup);
    if (!pMember)
        return false;
    *pMember = pattern;
    return true;
}

// Expects an entry item, since the cast is unchecked. For the positions A, unnamed, B the entry B
// has row 1: A counts as row 0, the unnamed one is skipped, and B at index 2 is the answer. The
// liquid name is compared as well, and a mismatch leads to the search by name; -1 means that the
// liquid is not in the pattern.
int CAPSPatternParametersModel::ListIndexOfEntry(const CAssayPositionPattern& pattern, const QStandardItem* pEntry)
{
    const QList<CAssayPosition>& positions = pattern.GetPositions();
    const auto liquidName = static_cast<const CPatternParameterItem*>(pEntry)->GetLiquidName();
    // The row's place among the named positions.
    int row = 0;
    for (qsizetype index = 0; index < positions.size(); ++index) {
        if (positions.at(index).GetLiquidName().isEmpty())
            continue;
        if (row++ == pEntry->row()) {
            if (CAssayPositionByLiquidName(liquidName)(positions.at(index)))
                return int(index);
            break;
        }
    }
    // Tree and pattern disagree: the first position of the row's liquid.
    const auto found = std::find_if(positions.cbegin(), positions.cend(), CAssayPositionByLiquidName(liquidName));
    return found == positions.cend() ? -1 : int(found - positions.cbegin());
}

void CAPSPatternParametersModel::AppendEntryRow(QStandardItem* pGroup, const QString& text, const QString& liquidName)
{
    pGroup->appendRow(new CPatternParameterItem(CPatternParameterItem::EntryItem, text, liquidName));
}

bool CAPSPatternParametersModel::AddPosition(QStandardItem* pGroup, int positionType, const QString& liquidName)
{
    CAssayPositionPattern pattern;
    // A position without a name would get no row, so it is refused. GetPattern also fails for an
    // item that is not a group.
    if (liquidName.isEmpty() || !GetPattern(pGroup, pattern))
        return false;
    pattern.AppendPosition(CAssayPosition(liquidName, CAssayPosition::EAssayPositionType(positionType)));
    SetPattern(pGroup, pattern);
    AppendEntryRow(pGroup, CPatternParameterItem::DisplayText(liquidName, positionType), liquidName);
    return true;
}

bool CAPSPatternParametersModel::RemovePosition(QStandardItem* pEntry)
{
    if (!m_pPattern || !IsEntryRow(pEntry))
        return false;
    QStandardItem* pGroup = pEntry->parent();
    CAssayPositionPattern pattern;
    if (!GetPattern(pGroup, pattern))
        return false;
    QList<CAssayPosition> positions = pattern.GetPositions();
    const int index = ListIndexOfEntry(pattern, pEntry);
    // If the pattern has no such position it is written back unchanged, and the row is still
    // removed.
    if (index >= 0)
        positions.removeAt(index);
    SetPattern(pGroup, MakePattern(positions));
    // Deletes pEntry; the caller must not use it afterwards.
    pGroup->removeRow(pEntry->row());
    return true;
}

QStandardItem* CAPSPatternParametersModel::GetParentItem(const QStandardItem* pItem) const
{
    if (!pItem)
        return nullptr;
    // QStandardItem reports no parent for a top-level item, so groups fall through to the
    // invisible root, as long as a pattern is set.
    if (QStandardItem* pParent = pItem->parent())
        return pParent;
    return m_pPattern && IsGroupRow(pItem) ? invisibleRootItem() : nullptr;
}

// The item at "to" decides the move: an entry of the same group changes places with the moved one,
// the entry's own group row sends it to the end of the group before, and another group's row sends
// it to the front of that group. Returns the index where the position now stands, or an invalid
// index if nothing was moved.
QModelIndex CAPSPatternParametersModel::MovePosition(const QModelIndex& from, const QModelIndex& to)
{
    QStandardItem* pMoved = itemFromIndex(from);
    QStandardItem* pNeighbour = itemFromIndex(to);
    if (!IsEntryRow(pMoved) || !pNeighbour || !GetParentItem(pNeighbour))
        return QModelIndex();
    QStandardItem* pSource = pMoved->parent();
    CAssayPositionPattern source;
    if (!GetPattern(pSource, source))
        return QModelIndex();
    const int sourceIndex = ListIndexOfEntry(source, pMoved);
    if (sourceIndex < 0)
        return QModelIndex();
    QList<CAssayPosition> sourcePositions = source.GetPositions();

    if (IsEntryRow(pNeighbour) && pNeighbour->parent() == pSource) {
        // Within the group: the two positions and the two rows change places.
        const int neighbourIndex = ListIndexOfEntry(source, pNeighbour);
        if (neighbourIndex < 0)
            return QModelIndex();
        // Swapping by list index leaves unnamed positions in place: A, unnamed, B becomes B,
        // unnamed, A.
        sourcePositions.swapItemsAt(sourceIndex, neighbourIndex);
        SetPattern(pSource, MakePattern(sourcePositions));
        auto* pMovedEntry = static_cast<CPatternParameterItem*>(pMoved);
        auto* pNeighbourEntry = static_cast<CPatternParameterItem*>(pNeighbour);
        // The items stay where they are and exchange text and liquid name, so the moved entry is
        // now found at the neighbour's index.
        const QString movedText = pMovedEntry->text();
        const QString movedName = pMovedEntry->GetLiquidName();
        pMovedEntry->setText(pNeighbourEntry->text());
        pMovedEntry->SetLiquidName(pNeighbourEntry->GetLiquidName());
        pNeighbourEntry->setText(movedText);
        pNeighbourEntry->SetLiquidName(movedName);
        return pNeighbour->index();
    }

    // Up from the first entry: the end of the previous group; down from the last entry: the
    // beginning of the next group.
    QStandardItem* pTarget = nullptr;
    bool atFront = false;
    if (pNeighbour == pSource) {
        // The first group has no group before it to move into.
        if (pSource->row() == 0)
            return QModelIndex();
        pTarget = item(pSource->row() - 1);
    } else if (IsGroupRow(pNeighbour)) {
        pTarget = pNeighbour;
        atFront = true;
    }
    CAssayPositionPattern target;
    // An entry of another group as neighbour leaves pTarget null, and the move ends here. This is
    // the last check; up to this point neither the tree nor the patterns have changed.
    if (!GetPattern(pTarget, target))
        return QModelIndex();
    QList<CAssayPosition> targetPositions = target.GetPositions();
    const CAssayPosition position = sourcePositions.takeAt(sourceIndex);
    if (atFront)
        targetPositions.prepend(position);
    else
        targetPositions.append(position);

    const auto* pMovedEntry = static_cast<const CPatternParameterItem*>(pMoved);
    // A new item takes over text and name, because removing the source row deletes the moved one.
    // It must therefore be created before removeRow.
    auto* pNew = new CPatternParameterItem(CPatternParameterItem::EntryItem, pMovedEntry->text(),
                                           pMovedEntry->GetLiquidName());
    if (atFront)
        pTarget->insertRow(0, pNew);
    else
        pTarget->appendRow(pNew);
    pSource->removeRow(pMoved->row());
    // Slots called directly by the row signals above still read the old patterns, as both are
    // written only now. The lists were prepared beforehand, so the changed rows have no effect on
    // them.
    SetPattern(pSource, MakePattern(sourcePositions));
    SetPattern(pTarget, MakePattern(targetPositions));
    return pNew->index();
}
} // namespace AcsEditor
