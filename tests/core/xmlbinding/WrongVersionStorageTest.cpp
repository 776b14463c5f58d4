#include "core/xmlbinding/CStoragePlugIn.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

// This program's directory holds a libkXMLstorage.so whose GetDLLVersion answers 1000.

TEST(WrongVersionStorage, IsRefusedAndNoWriterIsCreated)
{
    CTraceCapture traces;
    {
        CStoragePlugIn binder;
        EXPECT_FALSE(binder.CreateWriter(false));
        EXPECT_EQ(binder.GetStorage(), nullptr);

        // A later attempt binds again, and is refused again.
        EXPECT_FALSE(binder.CreateWriter(true));
        EXPECT_EQ(binder.GetStorage(), nullptr);
    } // destroying the binder frees nothing through the refused library
    EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), QStringLiteral("Error opening Storage PlugIn")), 2);
    EXPECT_FALSE(traces.Mentions(QStringLiteral("Cannot find XML Storage PlugIn")));
}
