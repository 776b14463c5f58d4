/* A reader library of another interface version: the binder must refuse it. */

#define EXPORTED __attribute__((visibility("default")))

EXPORTED int GetDLLVersion(void)
{
    return 1000;
}

EXPORTED void* CreateXMLLoader(int validate)
{
    (void)validate;
    return 0;
}

EXPORTED void* CreateSOAPLoader(const char* headerName, void* header)
{
    (void)headerName;
    (void)header;
    return 0;
}

EXPORTED void DestroyXMLLoader(void* loader)
{
    (void)loader;
}
