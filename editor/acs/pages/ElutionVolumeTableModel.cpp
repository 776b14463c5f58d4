/*
 * Serves the display texts of the elution volume page to its table as a read-only model. The texts
 * are copied at construction and there is no way to change them, so the page makes a new model for
 * each refill instead of sending change signals.
 */
#include "ElutionVolumeTableModel.h"

#include "EditorTableLook.h"

#include <QCoreApplication>

namespace AcsEditor
{
CThirdDialog::ElutionVolumeTableModel::ElutionVolumeTableModel(const QStringList& texts)
    : QAbstractTableModel(nullptr), m_texts(texts)
{}

int CThirdDialog::ElutionVolumeTableModel::rowCount(const QModelIndex& parent) const
{
    // Rows of a table have no children, so a valid parent has none.
    return parent.isValid() ? 0 : int(m_texts.size());
}

int CThirdDialog::ElutionVolumeTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant CThirdDialog::ElutionVolumeTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_texts.size())
        return QVariant();
    // Answered before the column is looked at, so the filler column is striped too and the row
    // looks continuous.
    if (role == Qt::BackgroundRole)
        return TableRowBrush(index.row());
    if (index.column() == 0) {
        if (role == Qt::DisplayRole)
            return m_texts.at(index.row());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight));
    }
    return QVariant();
}

Qt::ItemFlags CThirdDialog::ElutionVolumeTableModel::flags(const QModelIndex& index) const
{
    if (index.isValid() && index.column() >= 0 && index.column() <= 1)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return Qt::NoItemFlags;
}

QVariant CThirdDialog::ElutionVolumeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::FontRole)
        return TableHeaderFont();
    // The context is named explicitly because the class has no Q_OBJECT and so no translation
    // context of its own.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section == 0 ? QCoreApplication::translate("CThirdDialog", "Volume") : QString();
    return QAbstractTableModel::headerData(section, orientation, role);
}
} // namespace AcsEditor
