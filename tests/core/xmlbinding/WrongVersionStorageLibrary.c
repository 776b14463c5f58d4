/* A storage library of another interface version: the binder must refuse it.
   Its functions are all there and its writer factory answers an object, so only
   the version check keeps the binder from using it. */

#include <stdlib.h>

#define EXPORTED __attribute__((visibility("default")))

static int g_object;

EXPORTED int GetDLLVersion(void)
{
    return 1000;
}

EXPORTED void* CreateXMLStorage(int skipEmptyStrings)
{
    (void)skipEmptyStrings;
    return &g_object;
}

EXPORTED void* CreateSOAPStorage(void)
{
    return &g_object;
}

EXPORTED void* CreateXSLTStorage(void)
{
    return &g_object;
}

EXPORTED void* CreatePlainTextStorage(void)
{
    return &g_object;
}

EXPORTED void DestroyStorage(void* storage)
{
    (void)storage;
    abort(); /* nothing of this library may ever be freed through it */
}
