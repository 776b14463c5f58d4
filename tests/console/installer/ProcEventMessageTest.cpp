/*
 * Checks how a process event becomes a message line and a message box. CMessageBoxRecorder stands
 * in for the user: it gives the prepared answer and keeps the icon, title, buttons and text of
 * what was shown. The tests call the display functions and then compare the record with the event
 * they passed in.
 */
#include "widgets/eventdisplay/ProcEventDisplay.h"

#include "core/procevent/CProcEvent.h"
#include "tests/support/CMessageBoxRecorder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace ProcEventMessageTests
{
// Answers every box with the button of the test (Ok at first) and records what it showed.
class ProcEventMessageTest : public ::testing::Test
{
protected:
    CMessageBoxRecorder m_boxes;
};

TEST_F(ProcEventMessageTest, FormatIsTheLocalizedTextAndTheCode)
{
    const CProcEvent event(360003, WARNING, QStringLiteral("disk full"));
    EXPECT_EQ(FormatProcEventMessage(event), event.GetMessageText(1) + QStringLiteral(" (360003)"));
}

TEST_F(ProcEventMessageTest, TheBoxFollowsTheEventsType)
{
    // The two ACKNOWLEDGE rows differ only in the answer, which shows that the returned button is
    // the one pressed and not a fixed value. The last row passes a bare 17 and expects the same
    // box as INFO.
    const struct
    {
        int type;
        QMessageBox::Icon icon;
        int buttons;
        QMessageBox::StandardButton answer;
    } cases[]{
        {ERROR, QMessageBox::Critical, 1, QMessageBox::Ok},
        {WARNING, QMessageBox::Warning, 1, QMessageBox::Ok},
        {ACKNOWLEDGE, QMessageBox::Question, 2, QMessageBox::Yes},
        {ACKNOWLEDGE, QMessageBox::Question, 2, QMessageBox::No},
        {INFO, QMessageBox::Information, 1, QMessageBox::Ok},
        {USER_INTERVENTION, QMessageBox::Information, 1, QMessageBox::Ok},
        {17, QMessageBox::Information, 1, QMessageBox::Ok},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.type);
        // Without this the boxes of earlier rows would still count, and the size check below would
        // fail from the second row on.
        m_boxes.Clear();
        m_boxes.SetAnswer(test.answer);
        const CProcEvent event(500009, test.type, QStringLiteral("x.zip"));
        EXPECT_EQ(ShowProcEventMessage(nullptr, event, QStringLiteral("Title")), test.answer);
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_EQ(m_boxes.Boxes()[0].icon, test.icon);
        EXPECT_EQ(m_boxes.Boxes()[0].title, QStringLiteral("Title"));
        EXPECT_EQ(m_boxes.Boxes()[0].buttons.size(), test.buttons);
        EXPECT_TRUE(m_boxes.Boxes()[0].text.endsWith(QStringLiteral(" (500009)")))
            << qPrintable(m_boxes.Boxes()[0].text);
    }
}

TEST_F(ProcEventMessageTest, EmptyTitleIsTheApplicationName)
{
    ShowProcEventMessage(nullptr, CProcEvent(360002, INFO), QString());
    // Stops the test here if no box came, since indexing an empty list would crash.
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].title, QCoreApplication::applicationName());
}
}
