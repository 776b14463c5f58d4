// Built as a module of its own version (DS_MODULE_VERSION is set for this file only).
#include "filetransfer/widgets/CFileVersion.h"

CFileVersion ModuleOwnVersion()
{
    return CFileVersion();
}
