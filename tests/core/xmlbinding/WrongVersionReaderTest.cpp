/*
 * Checks that the binder refuses a reader library answering interface version 1000 and then stays
 * callable, with each call giving false, a null pointer or no effect. The trace capture comes
 * first, so the refusals of both CreateLoader calls are counted.
 */
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "tests/support/TraceCapture.h"

#include <QString>
#include <QTextStream>

#include <gtest/gtest.h>

// This program's directory holds a libkXMLloader.so whose GetDLLVersion answers 1000.

TEST(WrongVersionReader, IsRefusedAndTheBinderAnswersFalseEverywhere)
{
    CTraceCapture traces;
    CLoaderPlugIn binder;

    EXPECT_FALSE(binder.CreateLoader(false));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Error opening XML Loader PlugIn")));
    // Tells refusal from absence: the library is there, so the trace for one not found must not
    // appear.
    EXPECT_FALSE(traces.Mentions(QStringLiteral("Cannot find XML Loader PlugIn")));
    EXPECT_EQ(binder.GetLoader(), nullptr);

    QString text = QStringLiteral("<?xml version=\"1.0\"?><A Type=\"Object\" Class =\"A\"></A>");
    QTextStream stream(&text);
    CProcEvent event;
    EXPECT_FALSE(binder.Load(&stream, "A", nullptr, event));
    EXPECT_FALSE(binder.Load(&stream, "A", nullptr));
    EXPECT_FALSE(binder.LoadWithFactory(&stream, nullptr));
    QString verified;
    EXPECT_FALSE(binder.ReadVerified(&stream, &verified));
    EXPECT_EQ(binder.SetDecorator(nullptr), nullptr);
    binder.SetSchema(QStringLiteral("none.xsd")); // no reader object: nothing happens
    binder.SetSignatureTool(nullptr);

    // A later attempt binds again, and is refused again.
    EXPECT_FALSE(binder.CreateLoader(true));
    // One error per attempt; the calls in between add none.
    EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), QStringLiteral("Error opening XML Loader PlugIn")), 2);
}
