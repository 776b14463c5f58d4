#include "core/xmlbinding/CStoragePlugIn.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

// This program's directory holds no storage library.

TEST(NoStorageLibrary, NoWriterIsCreatedAndNothingIsFreed)
{
    CTraceCapture traces;
    {
        CStoragePlugIn binder;
        EXPECT_FALSE(binder.CreateWriter(false));
        EXPECT_EQ(binder.GetStorage(), nullptr);
        EXPECT_FALSE(binder.IsLoaded());
    } // destroying a binder whose library failed to load frees nothing
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Error: Cannot find XML Storage PlugIn")));
    EXPECT_FALSE(traces.Mentions(QStringLiteral("Error opening Storage PlugIn")));
}
