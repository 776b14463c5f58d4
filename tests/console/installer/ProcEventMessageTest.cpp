#include "widgets/eventdisplay/ProcEventDisplay.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "core/procevent/CProcEvent.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace ProcEventMessageTests
{
struct SShown
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QStringList buttons;
};

// Answers every box with the given button and records what it showed.
class ProcEventMessageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = CZELMessageBox::SetAnswerHook([this](CZELMessageBox& box) {
            SShown shown{box.icon(), box.windowTitle(), box.text(), {}};
            for (QAbstractButton* button : box.buttons())
                shown.buttons << button->text();
            m_shown.append(shown);
            return m_answer;
        });
    }
    void TearDown() override { CZELMessageBox::SetAnswerHook(m_previous); }

    QList<SShown> m_shown;
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
    CZELMessageBox::AnswerHook m_previous;
};

TEST_F(ProcEventMessageTest, FormatIsTheLocalizedTextAndTheCode)
{
    const CProcEvent event(360003, WARNING, QStringLiteral("disk full"));
    EXPECT_EQ(FormatProcEventMessage(event), event.GetMessageText(1) + QStringLiteral(" (360003)"));
}

TEST_F(ProcEventMessageTest, TheBoxFollowsTheEventsType)
{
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
        m_shown.clear();
        m_answer = test.answer;
        const CProcEvent event(500009, test.type, QStringLiteral("x.zip"));
        EXPECT_EQ(ShowProcEventMessage(nullptr, event, QStringLiteral("Title")), test.answer);
        ASSERT_EQ(m_shown.size(), 1);
        EXPECT_EQ(m_shown[0].icon, test.icon);
        EXPECT_EQ(m_shown[0].title, QStringLiteral("Title"));
        EXPECT_EQ(m_shown[0].buttons.size(), test.buttons);
        EXPECT_TRUE(m_shown[0].text.endsWith(QStringLiteral(" (500009)"))) << qPrintable(m_shown[0].text);
    }
}

TEST_F(ProcEventMessageTest, EmptyTitleIsTheApplicationName)
{
    ShowProcEventMessage(nullptr, CProcEvent(360002, INFO), QString());
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, QCoreApplication::applicationName());
}
}
