#pragma once

#include <QString>

// The folder names of a transfer configuration (the instrument names, the sent and failed
// folders, the transfer directories and their printed sub-folders) each name a part of the
// folder they are joined to. None may lead anywhere else.
namespace FolderNames
{
// True when the name, joined to a folder, names that folder or one below it: not absolute (no
// leading separator or drive) and no ".." step that climbs above the folder. "/" and "\\" both
// count as separators. The empty name names the folder itself.
bool StaysInside(const QString& name);
}
