/*
 * Supplies the protocol table with names and internal-control flags, and draws the symbol for a
 * set flag. The model hands out the flag as a plain bool under the decoration role;
 * CCenteredIconDelegate reads it back from there and paints the shared image over the normally
 * painted cell. Both sides must agree on that role and type, or the symbol does not appear.
 */
#include "ProtocolTableModel.h"

#include "EditorTableLook.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

namespace AcsEditor
{
namespace
{
// The symbol every delegate draws; loaded by each construction.
QImage& SharedIcon()
{
    // Made on the first call, not at program start, and shared by the delegates from then on.
    static QImage icon;
    return icon;
}
} // namespace

CSecondDialog::ProtocolTableModel::ProtocolTableModel(const QStringList& names, const QList<bool>& icFlags)
    : QAbstractTableModel(nullptr), m_names(names), m_icFlags(icFlags)
{}

int CSecondDialog::ProtocolTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

int CSecondDialog::ProtocolTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant CSecondDialog::ProtocolTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_names.size())
        return QVariant();
    if (role == Qt::BackgroundRole)
        return TableRowBrush(index.row());
    if (index.column() == 0) {
        if (role == Qt::DisplayRole)
            return m_names.at(index.row());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    }
    // A flag list shorter than the name list is tolerated: the rows without a flag count as false.
    if (index.column() == 1 && role == Qt::DecorationRole)
        return QVariant(m_icFlags.value(index.row(), false));
    return QVariant();
}

Qt::ItemFlags CSecondDialog::ProtocolTableModel::flags(const QModelIndex& index) const
{
    if (index.isValid() && index.column() >= 0 && index.column() <= 2)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return Qt::NoItemFlags;
}

QVariant CSecondDialog::ProtocolTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::FontRole)
        return TableHeaderFont();
    if (role == Qt::DisplayRole) {
        if (section == 0)
            return QCoreApplication::translate("CSecondDialog", "File Name");
        if (section == 1)
            return QCoreApplication::translate("CSecondDialog", "IC");
        return QString();
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

CSecondDialog::ProtocolTableModel::CCenteredIconDelegate::CCenteredIconDelegate(const ProtocolTableModel* model,
                                                                                QObject* parent)
    : CZELGDPllusTableViewQItemDelegate(parent), m_pModel(model)
{
    // A failed load leaves the shared image null, which paint checks for; the cells then appear
    // without a symbol.
    SharedIcon().load(QLatin1String(kIconPath));
}

void CSecondDialog::ProtocolTableModel::CCenteredIconDelegate::paint(QPainter* painter,
                                                                     const QStyleOptionViewItem& option,
                                                                     const QModelIndex& index) const
{
    // The base paints first, since it would otherwise cover the symbol with the cell's background.
    CZELGDPllusTableViewQItemDelegate::paint(painter, option, index);
    // The model given at construction takes precedence over the index's own. It is not owned and
    // must live as long as cells are painted.
    const QAbstractItemModel* model = m_pModel ? static_cast<const QAbstractItemModel*>(m_pModel) : index.model();
    if (!model)
        return;
    // Row and column are carried over unchanged to the chosen model, so its rows must be in the
    // order the view shows. Cells outside column 1 give an invalid variant and end at the type
    // check below.
    const QVariant flag = model->data(model->index(index.row(), index.column()), Qt::DecorationRole);
    if (flag.typeId() != QMetaType::Bool || !flag.toBool())
        return;
    const QImage& icon = SharedIcon();
    if (icon.isNull())
        return;
    const QRect cell = option.rect;
    // Half of the room the image leaves on each side, never negative.
    const int left = std::max(0, (cell.width() - icon.width()) / 2);
    // A 16 pixel high image in an 18 pixel row starts (18 - 16) / 2 = 1 pixel down. A 24 pixel one
    // would give -3, so it is drawn from the top edge instead.
    const int top = std::max(0, (cell.height() - icon.height()) / 2);
    painter->drawImage(QPoint(cell.left() + left, cell.top() + top), icon);
}
} // namespace AcsEditor
