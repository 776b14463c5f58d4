#pragma once

#include "CDyeListModel.h"

namespace AcsEditor
{
// The ABI dyes of the output page's dye list: the dyes with ABI details, in list order, with
// their check box in column 0 and detector, reporter, quencher, description, comments and
// sequence in columns 1 to 6, under a header of those names.
class CABIDyeListModel : public CDyeListModel
{
    Q_OBJECT

public:
    CABIDyeListModel(QObject* pParent, DyeTable* pTable);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Replaces the dye of the selected row by the new ABI dye; false, nothing changed, without a
    // selected dye, for a new dye without ABI details or with an empty detector or reporter, or
    // when a dye other than the selected one equals the new one. So a dye may keep its own
    // detector and reporter and change its other details. The flags stay.
    bool ChangeDye(const CDye& dye) override;

protected:
    EDyeKind Kind() const override { return ABIDye; }
};
} // namespace AcsEditor
