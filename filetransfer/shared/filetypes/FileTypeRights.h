#pragma once

#include "FileTypes.h"

#include <map>

class IFileManagerInfoRegistry;

// Right id of each action bit of each type (download n, upload and update n + 1, remove n + 2,
// with a few gaps). A type or action without entry is asked for with right id 0.
using CFileTypeRightTable = std::map<EFileType, std::map<EActionType, int>>;
CFileTypeRightTable MakeFileTypeRightTable();

// Registers the built-in types (path id and allowed actions); the assay-setup types (texts
// ending in "_AS") only when asked. BACKUP and PROTOCOL_NOT_FINISHED are never registered.
void RegisterBuiltInFileTypes(IFileManagerInfoRegistry& registry, bool includeAssaySetupTypes);
