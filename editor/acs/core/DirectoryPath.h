#pragma once

#include <QString>

namespace AcsEditor
{

// True when two directory path texts name the same directory for the editor's directory settings
// (protocol, assay control set and log directories). The texts are compared letter for letter: on
// this system's file systems another letter case is another directory, so a path that differs from
// the current one only in case is taken as a new directory.
inline bool IsSameDirectoryPath(const QString& first, const QString& second)
{
    return first.compare(second, Qt::CaseSensitive) == 0;
}

}
