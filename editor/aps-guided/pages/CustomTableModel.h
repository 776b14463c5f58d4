#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

namespace AcsEditor
{
// One column of names under a header, in alternating row colours; the panel lists of the
// additional information page.
class CustomTableModel : public QAbstractTableModel
{
public:
    CustomTableModel(const QStringList& list, const QString& header);

    // Replaces the names and resets the model.
    void SetList(const QStringList& list);
    const QStringList& GetList() const { return m_list; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList m_list;
    QString m_header;
};
} // namespace AcsEditor
