/*
 * Shows the ABI dyes of a shared dye table as text columns and replaces the selected one on
 * request. Display texts and the horizontal header are made here; other roles go to the base list
 * model. Rows count ABI dyes only, so each access by row goes through GetDyeAtRow, which finds the
 * dye and, for a change, its position in the full list.
 */
#include "CABIDyeListModel.h"

#include "editor/managers/apsedit/SDyeTable.h"
#include "editor/model/dyes/CABIInfo.h"
#include "editor/model/dyes/CDye.h"

#include <QFont>

namespace AcsEditor
{
namespace
{
constexpr int kABIColumns = 7;

const CABIInfo* ABIInfoOf(const CDye& dye)
{
    // The kind is tested before the cast; a dye without details or with those of another kind
    // gives null.
    const IDyeInfo* pInfo = dye.GetDyeInfo();
    return pInfo && pInfo->GetKind() == IDyeInfo::KIND_ABI ? static_cast<const CABIInfo*>(pInfo) : nullptr;
}

QString ABIColumnText(const CABIInfo& info, int column)
{
    switch (column) {
    case 1: return info.GetDetector();
    case 2: return info.GetReporter();
    case 3: return info.GetQuencher();
    case 4: return info.GetDescription();
    case 5: return info.GetComments();
    case 6: return info.GetSequence();
    // Column 0 ends here with an empty text, as it carries the check box.
    default: return QString();
    }
}
} // namespace

CABIDyeListModel::CABIDyeListModel(QObject* pParent, DyeTable* pTable) : CDyeListModel(pParent, pTable) {}

int CABIDyeListModel::columnCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : kABIColumns;
}

QVariant CABIDyeListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole)
        return CDyeListModel::data(index, role);
    const CDye* pDye = index.isValid() ? GetDyeAtRow(index.row(), ABIDye) : nullptr;
    const CABIInfo* pInfo = pDye ? ABIInfoOf(*pDye) : nullptr;
    if (!pInfo)
        return QVariant();
    return ABIColumnText(*pInfo, index.column());
}

QVariant CABIDyeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return CDyeListModel::headerData(section, orientation, role);
    if (role == Qt::FontRole)
        return QFont(QStringLiteral("Arial"), 8, QFont::Normal, false);
    if (role != Qt::DisplayRole)
        return CDyeListModel::headerData(section, orientation, role);
    switch (section) {
    case 1: return tr("Detector");
    case 2: return tr("Reporter");
    case 3: return tr("Quencher");
    case 4: return tr("Description");
    case 5: return tr("Comments");
    case 6: return tr("Sequence");
    default: return QString();
    }
}

bool CABIDyeListModel::ChangeDye(const CDye& dye)
{
    // Receives the position in the full dye list, which can differ from the row: with an ABI dye,
    // another dye and a second ABI dye, row 1 is position 2.
    int selected = -1;
    if (!GetDyeAtRow(m_nSelectedRow, ABIDye, &selected))
        return false;
    const CABIInfo* pNew = ABIInfoOf(dye);
    if (!pNew || dye.GetName().isEmpty() || pNew->GetReporter().isEmpty())
        return false;
    // Any dye but the selected one that equals the new dye blocks the change.
    const QList<CDye>& dyes = m_pTable->dyes.GetDyes();
    // The selected dye is skipped by position, not by value, so an equal dye elsewhere in the list
    // still blocks the change.
    for (qsizetype position = 0; position < dyes.size(); ++position) {
        if (position != selected && dyes.at(position) == dye)
            return false;
    }
    ReplaceDyeAt(selected, dye);
    return true;
}
} // namespace AcsEditor

#include "moc_CABIDyeListModel.cpp"
