#include "widgets/eventdisplay/ProcEventDisplay.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "core/procevent/CProcEvent.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <set>

namespace
{
// What a box showed, and the answer its "person" gives.
struct SShownBox
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    std::set<QMessageBox::ButtonRole> roles;
    int count = 0;
};

class CAnswering
{
public:
    explicit CAnswering(QMessageBox::StandardButton answer)
    {
        m_previous = CZELMessageBox::SetAnswerHook([this, answer](CZELMessageBox& box) {
            ++m_shown.count;
            m_shown.icon = box.icon();
            m_shown.title = box.windowTitle();
            m_shown.text = box.text();
            for (QAbstractButton* pButton : box.buttons())
                m_shown.roles.insert(box.buttonRole(pButton));
            return answer;
        });
    }
    ~CAnswering() { CZELMessageBox::SetAnswerHook(m_previous); }

    const SShownBox& Shown() const { return m_shown; }

private:
    SShownBox m_shown;
    CZELMessageBox::AnswerHook m_previous;
};
}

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
        CAnswering person(c.answer);
        const QMessageBox::StandardButton chosen = ShowProcEventMessage(nullptr, event, QStringLiteral("Disk"));
        EXPECT_EQ(person.Shown().count, 1);
        EXPECT_EQ(person.Shown().icon, c.icon);
        EXPECT_EQ(person.Shown().roles, c.roles);
        EXPECT_EQ(person.Shown().title, QStringLiteral("Disk"));
        EXPECT_EQ(person.Shown().text, event.GetMessageText(1) + QStringLiteral(" (%1)").arg(event.GetCode()));
        EXPECT_EQ(chosen, c.answer);
    }
}

TEST(ProcEventDisplay, AnEmptyCaptionGivesTheApplicationName)
{
    QCoreApplication::setApplicationName(QStringLiteral("Calculator"));
    CAnswering person(QMessageBox::Ok);
    ShowProcEventMessage(nullptr, CProcEvent(151003, INFO), QString());
    EXPECT_EQ(person.Shown().title, QStringLiteral("Calculator"));
    EXPECT_TRUE(person.Shown().text.endsWith(QStringLiteral(" (151003)")));
}
