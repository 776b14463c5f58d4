#include "widgets/eventdisplay/ProcEventDisplay.h"

#include "core/procevent/CProcEvent.h"
#include "tests/support/CMessageBoxRecorder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <set>

TEST(ProcEventDisplay, TheMessageTypeChoosesTheBoxAndItsButtons)
{
    struct Case
    {
        int type;
        QMessageBox::Icon icon;
        std::set<QMessageBox::ButtonRole> roles;
        QMessageBox::StandardButton answer;
    };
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
        const CProcEvent event(170031 + c.type, c.type, 83.5);
        CMessageBoxRecorder person(c.answer);
        const QMessageBox::StandardButton chosen = ShowProcEventMessage(nullptr, event, QStringLiteral("Disk"));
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
    QCoreApplication::setApplicationName(QStringLiteral("Calculator"));
    CMessageBoxRecorder person(QMessageBox::Ok);
    ShowProcEventMessage(nullptr, CProcEvent(151003, INFO), QString());
    ASSERT_EQ(person.Boxes().size(), 1u);
    EXPECT_EQ(person.Boxes()[0].title, QStringLiteral("Calculator"));
    EXPECT_TRUE(person.Boxes()[0].text.endsWith(QStringLiteral(" (151003)")));
}
