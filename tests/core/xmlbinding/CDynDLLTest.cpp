/*
 * Checks how CDynDLL loads libraries, looks up exported functions and behaves after a failed load,
 * using real libraries of the build.
 */
#include "core/xmlbinding/CDynDLL.h"
#include "core/xmlbinding/XMLLoaderExports.h"

#include <gtest/gtest.h>

TEST(CDynDLL, LoadsALibraryOfTheProgramDirectoryByItsWindowsName)
{
    CDynDLL library;
    ASSERT_TRUE(library.LoadLibrary("kXMLloader.dll")) << qPrintable(library.GetErrorString());
    EXPECT_TRUE(library.IsLoaded());

    PFN_LoaderGetDLLVersion getVersion = nullptr;
    ASSERT_TRUE(library.GetFunction(&getVersion, "GetDLLVersion"));
    EXPECT_EQ(getVersion(), 1001);

    // Starts as a non-null address, so the null afterwards proves that a failed lookup clears the
    // caller's pointer.
    void* missing = reinterpret_cast<void*>(&library);
    EXPECT_FALSE(library.GetFunction(&missing, "NoSuchExport"));
    EXPECT_EQ(missing, nullptr);
}

TEST(CDynDLL, AMissingLibraryIsNotLoadedAndHasNoFunctions)
{
    CDynDLL library;
    EXPECT_FALSE(library.LoadLibrary("NoSuchLibrary.dll"));
    EXPECT_FALSE(library.LoadLibrary(nullptr));
    EXPECT_FALSE(library.IsLoaded());
    void* function = nullptr;
    EXPECT_FALSE(library.GetFunction(&function, "GetDLLVersion"));
}

TEST(CDynDLL, LoadingAgainReplacesTheHeldLibrary)
{
    CDynDLL library;
    ASSERT_TRUE(library.LoadLibrary("kXMLloader.dll"));
    // A failed load still gives up the library held before; the object ends up empty and can be
    // used again.
    EXPECT_FALSE(library.LoadLibrary("NoSuchLibrary.dll"));
    EXPECT_FALSE(library.IsLoaded());
    // The name also works without an extension.
    ASSERT_TRUE(library.LoadLibrary("klibxml"));
    void* function = nullptr;
    EXPECT_TRUE(library.GetFunction(&function, "ReadXMLMemory"));
}
