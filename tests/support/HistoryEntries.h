#pragma once

#include "editor/model/acs/CHistoryItem.h"

#include <QString>

// History entries of definition files as tests make them.
namespace HistoryEntries
{
inline CHistoryItem Entry(int version, const QString& author, const QString& date, const QString& comment)
{
    CHistoryItem item;
    item.SetVersion(version);
    item.SetAuthor(author);
    item.SetModificationDate(date);
    item.SetComment(comment);
    return item;
}
} // namespace HistoryEntries
