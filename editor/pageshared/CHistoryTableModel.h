#pragma once

#include "editor/model/acs/CHistoryItem.h"

#include <QAbstractTableModel>
#include <QList>

namespace AcsEditor
{
// The history entries of a definition file in four read-only columns: version, author, date and
// comment, in the order given. The history dialogs of assay control sets and of assay parameter
// sets show their entries through it, each with its header texts in its own translation context.
class CHistoryTableModel : public QAbstractTableModel
{
public:
    // items: an implicitly shared copy; context: the translation context of the header texts (a
    // string literal that outlives the model).
    CHistoryTableModel(const QList<CHistoryItem>& items, const char* context);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<CHistoryItem> m_items;
    const char* m_context;
};
} // namespace AcsEditor
