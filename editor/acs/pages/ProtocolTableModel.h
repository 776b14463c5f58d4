#pragma once

#include "CSecondDialog.h"

#include "ZELGUIControls/CZELGDPllusTableViewQItemDelegate.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace AcsEditor
{
// The protocols of the protocol page: a copy of the catalogue's names and internal-control flags
// as they were when the model was made. Column 0 shows the name, column 1 the flag as the
// decoration (drawn by CCenteredIconDelegate), column 2 is an empty filler.
class CSecondDialog::ProtocolTableModel : public QAbstractTableModel
{
public:
    class CCenteredIconDelegate;

    ProtocolTableModel(const QStringList& names, const QList<bool>& icFlags);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_names;
    QList<bool> m_icFlags;
};

// Paints a cell as the editor's tables do and, where the model's decoration is a true flag, the
// internal-control symbol at its own size in the middle of the cell.
class CSecondDialog::ProtocolTableModel::CCenteredIconDelegate : public CZELGDPllusTableViewQItemDelegate
{
public:
    // The symbol's resource, loaded anew by every construction into the one image all such
    // delegates share.
    static constexpr const char* kIconPath = ":/icon_ic-defined.png";

    CCenteredIconDelegate(const ProtocolTableModel* model, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const ProtocolTableModel* m_pModel;
};
} // namespace AcsEditor
