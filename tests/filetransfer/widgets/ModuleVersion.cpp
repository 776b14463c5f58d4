// Built as a module of its own version (DS_MODULE_VERSION is set for this file only).
#include "CFileVersion.h"

CFileVersion ModuleOwnVersion()
{
    return CFileVersion();
}
