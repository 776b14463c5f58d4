#pragma once

#include <QTableWidgetItem>

// A table item ordered by the whole number of kilobytes in its user data, so
// that the size column sorts by size and not by text.
class CSizeWidgetItem : public QTableWidgetItem
{
public:
    CSizeWidgetItem(const QString& text, qint64 kilobytes);

    bool operator<(const QTableWidgetItem& other) const override;
    QTableWidgetItem* clone() const override;
};
