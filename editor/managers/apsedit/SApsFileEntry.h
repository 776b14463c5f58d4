#pragma once

#include <QList>
#include <QString>

namespace AcsEditor
{
// One set file of the set directory, as the last read of the directory found it.
struct SApsFileEntry
{
    QString path;     // absolute path of the file
    QString name;     // AssayParameterSetName
    QString category; // GUICategory
    int version = 0;  // Version of the last history item
    bool authentic = false;
    QString date; // "dd.MM.yyyy" of the last history item; empty when it reads as no date
};
using ApsFileEntryList = QList<SApsFileEntry>;
} // namespace AcsEditor
