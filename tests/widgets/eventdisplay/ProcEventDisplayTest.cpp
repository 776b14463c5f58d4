/*
 * Checks what the user sees and what the log keeps when an event is shown. CMessageBoxRecorder
 * takes the user's place: it answers each box with the button given to it and records the box's
 * icon, button roles, title and text. It therefore has to exist before the show function is
 * called, and a new one for each case keeps the count of boxes at one. The last test also captures
 * the trace and compares its lines with the text shown.
 */
#include "widgets/eventdisplay/ProcEventDisplay.h"

#include "core/procevent/CProcEvent.h"
#include "platform/klog/CKTracer.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/TraceCapture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <set>

TEST(ProcEventDisplay, TheMessageTypeChoosesTheBoxAndItsButtons)
{
    struct Case
    {
        int type;
        QMessageBox::Icon icon;
        // A set, so the order of the buttons does not matter. Ok has the accept role, while Yes
        // and No have roles of their own.
        std::set<QMessageBox::ButtonRole> roles;
        QMessageBox::StandardButton answer;
    };
    // ACKNOWLEDGE is listed twice with different answers, to show that the result is the button
    // chosen and not a fixed value.
    const Case cases[] = {
        {ERROR, QMessageBox::Critical, {QMessageBox::AcceptRole}, QMessageBox::Ok},
        {WARNING, QMessageBox::Warning, {QMessageBox::AcceptRole}, QMessageBox::Ok},
        {USER_INTERVENTION, QMessageBox::Information, {QMessageBox::AcceptRole}, QMessageBox::Ok},
        {INFO, QMessageBox::Information, {QMessageBox::AcceptRole}, QMessageBox::Ok},
        {ACKNOWLEDGE, QMessageBox::Question, {QMessageBox::YesRole, QMessageBox::NoRole}, QMessageBox::No},
        {ACKNOWLEDGE, QMessageBox::Question, {QMessageBox::YesRole, QMessageBox::NoRole}, QMessageBox::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " answer " << c.answer);
        // Each type gets its own code, so the number in the text has to come from this event.
        const CProcEvent event(170031 + c.type, c.type, 83.5);
        CMessageBoxRecorder person(c.answer);
        const QMessageBox::StandardButton chosen = ShowProcEventMessage(nullptr, event, QStringLiteral("Disk"));
        // The checks below read the first box, so the test stops if there is none.
        ASSERT_EQ(person.Boxes().size(), 1u);
        EXPECT_EQ(person.Boxes()[0].icon, c.icon);
        EXPECT_EQ(person.Boxes()[0].roles, c.roles);
        EXPECT_EQ(person.Boxes()[0].title, QStringLiteral("Disk"));
        EXPECT_EQ(person.Boxes()[0].text, event.GetMessageText(1) + QStringLiteral(" (%1)").arg(event.GetCode()));
        EXPECT_EQ(chosen, c.answer);
    }
}

TEST(ProcEventDisplay, AnEmptyCaptionGivesTheApplicationName)
{
    // The name is set for the whole process and stays set after this test.
    QCoreApplication::setApplicationName(QStringLiteral("Calculator"));
    CMessageBoxRecorder person(QMessageBox::Ok);
    ShowProcEventMessage(nullptr, CProcEvent(151003, INFO), QString());
    ASSERT_EQ(person.Boxes().size(), 1u);
    EXPECT_EQ(person.Boxes()[0].title, QStringLiteral("Calculator"));
    EXPECT_TRUE(person.Boxes()[0].text.endsWith(QStringLiteral(" (151003)")));
}

// What a user is shown can be read in the log afterwards: each box's title and text, its code
// with it, at the level of the box's kind, on one line however many lines the box has.
TEST(ProcEventDisplay, EveryShownEventReachesTheLogAtItsLevel)
{
    // One capture covers all cases, so it has to start before the first box is shown.
    CTraceCapture trace({"ZEL.MessageBox"});
    ASSERT_TRUE(trace.IsReady());
    const struct
    {
        int type;
        const char* level;
        const char* text;
    } cases[] = {
        {ERROR, "ERROR", "Logging in to 127.0.0.1 on port 17110 as user admin failed:\nE230002: Wrong password."},
        {ERROR, "ERROR", "Retrieving possible file types failed:\nE210009: The instrument did not answer in time."},
        {WARNING, "WARN", "Uploading 'a.lua' resulted in the following warning:\nW200019: The disk is nearly full."},
        {INFO, "INFO", "Uploading succeeded, but note the following:\nI200016: Restart the module."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CMessageBoxRecorder person(QMessageBox::Ok);
        ShowEventMessage(QString::fromUtf8(c.text), c.type, nullptr, QStringLiteral("Ondrivo Desk Suite"));
        ASSERT_EQ(person.Boxes().size(), 1u);
        const QString line = QStringLiteral("Shown: Ondrivo Desk Suite: ")
                             + QString::fromUtf8(CKTracer::Printable(QString::fromUtf8(c.text)));
        // The line must occur once at this level; the lines captured so far are printed if it does
        // not.
        EXPECT_EQ(trace.Count(QLatin1String(c.level), line), 1) << qPrintable(trace.Lines().join('\n'));
    }
    // Each on a line of its own.
    EXPECT_EQ(trace.Lines().size(), 4) << qPrintable(trace.Lines().join('\n'));
}
