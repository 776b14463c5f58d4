#pragma once

#include "CThirdDialog.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace AcsEditor
{
// The volumes of the elution volume page: a copy of the display texts it was made with, right
// aligned in column 0; column 1 is an empty filler.
class CThirdDialog::ElutionVolumeTableModel : public QAbstractTableModel
{
public:
    explicit ElutionVolumeTableModel(const QStringList& texts);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_texts;
};
} // namespace AcsEditor
