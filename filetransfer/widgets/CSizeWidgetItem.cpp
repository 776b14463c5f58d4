/*
 * Stores a number beside the cell's text, so that 9 sorts before 10.
 */
#include "CSizeWidgetItem.h"

CSizeWidgetItem::CSizeWidgetItem(const QString& text, qint64 number) : QTableWidgetItem(text)
{
    setData(Qt::UserRole, number);
}

bool CSizeWidgetItem::operator<(const QTableWidgetItem& other) const
{
    // An item without user data compares as 0.
    return data(Qt::UserRole).toLongLong() < other.data(Qt::UserRole).toLongLong();
}

QTableWidgetItem* CSizeWidgetItem::clone() const
{
    return new CSizeWidgetItem(*this);
}
