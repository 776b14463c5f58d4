#pragma once

#include <QTableWidgetItem>

// A table item ordered by the whole number in its user data, not by its text:
// the kilobytes of a size column sort as sizes, the milliseconds of a time
// column as times.
class CSizeWidgetItem : public QTableWidgetItem
{
public:
    CSizeWidgetItem(const QString& text, qint64 number);

    bool operator<(const QTableWidgetItem& other) const override;
    QTableWidgetItem* clone() const override;
};
