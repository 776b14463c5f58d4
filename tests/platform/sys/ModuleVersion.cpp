// Built as a module of its own version (DS_MODULE_VERSION is set for this file only).
#include "platform/sys/CFileVersion.h"

CFileVersion ModuleOwnVersion()
{
    return CFileVersion();
}
