// Built as a module of its own version (DS_MODULE_VERSION is set for this library only).
#include "platform/sys/CFileVersion.h"

Q_DECL_EXPORT CFileVersion ModuleOwnVersion()
{
    return CFileVersion();
}
