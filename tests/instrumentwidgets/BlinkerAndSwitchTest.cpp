// The blinker's phases and the switch buttons' per-width looks.
#include "TestBitmaps.h"
#include "tests/widgets/RenderedWidget.h"

#include "instrumentwidgets/buttons/CDarkSwitchButton.h"
#include "instrumentwidgets/buttons/CListButton.h"
#include "instrumentwidgets/buttons/CModeButtons.h"
#include "instrumentwidgets/buttons/CSwitchButton.h"
#include "instrumentwidgets/core/CBlinker.h"

#include <QSignalSpy>
#include <QTest>

namespace BlinkerAndSwitchTests
{
// Ties the variable to a block: it is set for the ticks inside the braces and gone at their end,
// so the next block or test does not inherit a frozen phase.
struct EnvironmentVariable
{
    explicit EnvironmentVariable(const char* value) { qputenv("EVENT_SIMULATION_BLINKING", value); }
    ~EnvironmentVariable() { qunsetenv("EVENT_SIMULATION_BLINKING"); }
};

TEST(Blinker, ProvidersBlinkInStepAndStopTogether)
{
    // The blinker is one object for the whole process. The tests here start from a stopped timer,
    // so each of them has to stop the buttons it started.
    CBlinker* pBlinker = CBlinker::Instance();
    CRemoteErrorButton first;
    CRemoteErrorButton second;
    CRemoteErrorButton third;
    CRemoteErrorButton automatic;
    automatic.SetAutoBlink(true);
    EXPECT_EQ(automatic.GetBlinkState(), BlinkNone) << "auto blink alone changes nothing";
    EXPECT_FALSE(pBlinker->GetTimer().isActive());

    // Picks the mode before the button joins. SetBlink later keeps it, so this button goes through
    // the alternate states while the others go through the error ones.
    second.SetBlinkState(BlinkAlternateOn);
    first.SetBlink(true);
    EXPECT_TRUE(pBlinker->GetTimer().isActive());
    EXPECT_EQ(pBlinker->GetTimer().interval(), 768);
    EXPECT_EQ(first.GetBlinkState(), BlinkErrorOn) << "blinking starts in phase true";
    // An auto blinking button follows as soon as some other button blinks, without a SetBlink of
    // its own.
    EXPECT_EQ(automatic.GetBlinkState(), BlinkErrorOn);

    second.SetBlink(true);
    EXPECT_EQ(second.GetBlinkState(), BlinkAlternateOn) << "joins in the running phase, in its own mode";
    // Called directly in place of waiting 768 ms for the timer; one call is one change of phase
    // for all who take part.
    pBlinker->OnTimer();
    EXPECT_EQ(first.GetBlinkState(), BlinkErrorOff);
    EXPECT_EQ(second.GetBlinkState(), BlinkAlternateOff);
    EXPECT_EQ(automatic.GetBlinkState(), BlinkErrorOff);
    third.SetBlink(true);
    // Joins while the phase is false and so starts with the off state, unlike the first button,
    // which started the timer and the phase with it.
    EXPECT_EQ(third.GetBlinkState(), BlinkErrorOff);
    pBlinker->OnTimer();
    EXPECT_EQ(third.GetBlinkState(), BlinkErrorOn);
    EXPECT_EQ(second.GetBlinkState(), BlinkAlternateOn);

    first.SetBlink(false);
    EXPECT_EQ(first.GetBlinkState(), BlinkNone);
    second.SetBlink(false);
    // The third button still blinks, so the timer must go on. It stops with the last one, and the
    // auto blinking button does not count as a reason to keep it running: it falls back to
    // BlinkNone at the same moment.
    EXPECT_TRUE(pBlinker->GetTimer().isActive());
    third.SetBlink(false);
    EXPECT_FALSE(pBlinker->GetTimer().isActive());
    EXPECT_EQ(automatic.GetBlinkState(), BlinkNone);
    automatic.SetAutoBlink(false);
    EXPECT_FALSE(pBlinker->IsAutoBlinking(&automatic));
}

TEST(Blinker, TheSimulationVariableFreezesThePhase)
{
    CBlinker* pBlinker = CBlinker::Instance();
    CRemoteErrorButton button;
    button.SetBlink(true);
    {
        // With "0" the ticks arrive but the phase stays where SetBlink put it, at true. Two ticks
        // are checked because a phase that still flipped would look right again after the second.
        EnvironmentVariable frozen("0");
        pBlinker->OnTimer();
        EXPECT_EQ(button.GetBlinkState(), BlinkErrorOn);
        pBlinker->OnTimer();
        EXPECT_EQ(button.GetBlinkState(), BlinkErrorOn);
    }
    {
        EnvironmentVariable running("1");
        pBlinker->OnTimer();
        // Which phase comes first does not matter here, only that two ticks in a row differ. The
        // variable takes effect between ticks, without starting the button again.
        const EBlinkState one = button.GetBlinkState();
        pBlinker->OnTimer();
        EXPECT_NE(button.GetBlinkState(), one);
    }
    // Leaves the shared timer stopped for the next test.
    button.SetBlink(false);
}

TEST(Blinker, ADestroyedProviderLeavesTheBlinker)
{
    CBlinker* pBlinker = CBlinker::Instance();
    auto* pButton = new CRemoteErrorButton();
    pButton->SetBlink(true);
    // Registered in both ways, so the destructor has to take the button off both.
    pButton->SetAutoBlink(true);
    EXPECT_TRUE(pBlinker->IsBlinking(pButton));
    delete pButton;
    // The pointer is dead here and serves as a key to look up; the two queries must not follow it.
    EXPECT_FALSE(pBlinker->IsBlinking(pButton));
    EXPECT_FALSE(pBlinker->IsAutoBlinking(pButton));
    // The deleted button was the one that kept the timer running, so its removal must stop the
    // timer just as SetBlink(false) would.
    EXPECT_FALSE(pBlinker->GetTimer().isActive());
}

TEST(SwitchButton, SizesStretchTheLooksOncePerWidth)
{
    CSwitchButton tiny;
    tiny.SetButtonSize(SwitchSizeTiny);
    EXPECT_EQ(tiny.size(), QSize(35, 33));
    EXPECT_EQ(tiny.NormalPaintInfo().m_Image.width(), 35);
    // The error look keeps the width of its file, 101, even on a button 35 wide.
    EXPECT_EQ(tiny.ErrorBlinkPaintInfo(true).m_Image.width(), 101) << "the error image is not stretched";

    CSwitchButton a;
    a.SetButtonSize(SwitchSizeLarge);
    // Taken after the first large button, when 151 is already in the cache. The second button must
    // add nothing, whatever widths other tests have fitted before.
    const std::size_t widths = CSwitchButton::CachedWidths();
    CSwitchButton b;
    b.SetButtonSize(SwitchSizeLarge);
    EXPECT_EQ(CSwitchButton::CachedWidths(), widths) << "151 was fitted once";
    EXPECT_EQ(a.NormalPaintInfo().m_Image.cacheKey(), b.NormalPaintInfo().m_Image.cacheKey())
        << "shared, not stretched again";
    // Goes to another width and back, to show that the looks follow the size in both directions.
    b.SetButtonSize(SwitchSizeTiny);
    b.SetButtonSize(SwitchSizeLarge);
    EXPECT_EQ(b.NormalPaintInfo().m_Image.width(), 151);

    b.SetButtonSmall(true);
    EXPECT_EQ(b.size(), QSize(81, 33));
    // The white style does not outlast SetButtonSmall(false): the button ends up wide and plain
    // again.
    b.SetButtonStyle(SwitchStyleWhite);
    b.SetButtonSmall(false);
    EXPECT_EQ(b.size(), QSize(151, 33));
    EXPECT_EQ(b.GetButtonStyle(), SwitchStylePlain);

    // The error flag is shown through the blink state, beginning with the lit phase, and clearing
    // it ends in BlinkNone.
    b.SetError(true);
    EXPECT_EQ(b.GetBlinkState(), BlinkErrorOn);
    b.SetError(false);
    EXPECT_EQ(b.GetBlinkState(), BlinkNone);
}

TEST(SwitchButton, DrawsItsIconAsAnOverlayAtItsOffset)
{
    CSwitchButton button;
    button.SetButtonSize(SwitchSizeLarge);
    QPixmap icon(8, 8);
    icon.fill(QColor(0, 0, 250));
    button.setIcon(QIcon(icon));
    // The same size as the pixmap, so the icon is drawn unscaled and its edges fall on whole
    // pixels.
    button.setIconSize(QSize(8, 8));
    button.SetIconOffset(QPoint(10, 4));
    EXPECT_EQ(button.GetOverlayImageOffset(), QPoint(10, 4));
    const QImage image = RenderedWidget::Render(button);
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 10, 4, QColor(0, 0, 250), 0));
    // The last pixel of the icon: 10 + 8 - 1 = 17 and 4 + 8 - 1 = 11. Together with the first one
    // it fixes both the offset and the size.
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 17, 11, QColor(0, 0, 250), 0));
}

TEST(DarkSwitchButton, KeepsItsSizeForTheSizesItHasNot)
{
    CDarkSwitchButton button;
    EXPECT_EQ(button.size(), QSize(70, 28));
    // This class has no narrow size, so the request leaves the 70 x 28 button as it is.
    button.SetButtonSize(SwitchSizeNarrow);
    EXPECT_EQ(button.size(), QSize(70, 28));
    button.SetButtonSize(SwitchSizeTiny);
    EXPECT_EQ(button.size(), QSize(40, 28));
    EXPECT_EQ(button.NormalPaintInfo().m_Image.width(), 40);
    CDarkSwitchButton second;
    // The first button is 40 wide by now; a new one must still begin with the looks for 70.
    EXPECT_EQ(second.NormalPaintInfo().m_Image.width(), 70);
    EXPECT_FALSE(second.NormalPaintInfo().m_Image.isNull()) << "a later dark switch has its looks too";
}

TEST(ListButton, RolesSetStatesInsetsAndFonts)
{
    CListButton button;
    EXPECT_EQ(button.geometry(), QRect(0, 0, 145, 50));
    EXPECT_EQ(button.GetState(), ListStateNone);
    EXPECT_EQ(button.GetRole(), ListRoleItem);
    EXPECT_TRUE(button.isCheckable());

    // The role is already ListRoleItem, but the state is still ListStateNone. SetRole must
    // therefore do its work for an equal value too; an early return would leave the state, the
    // inset and the font unset.
    button.SetRole(ListRoleItem);
    EXPECT_EQ(button.GetState(), ListStateItem);
    EXPECT_EQ(button.GetTextAdjust().m_Left, 9);
    EXPECT_EQ(button.GetTextAdjust().m_Right, 0);
    EXPECT_FALSE(button.font().bold());
    EXPECT_EQ(button.font().pointSize(), 10);

    button.SetRole(ListRoleGroupHeader);
    EXPECT_EQ(button.GetState(), ListStateGroupCollapsed);
    // A header keeps 21 pixels free on both sides, where a plain item has 9 on the left and none
    // on the right.
    EXPECT_EQ(button.GetTextAdjust().m_Left, 21);
    EXPECT_EQ(button.GetTextAdjust().m_Right, 21);
    EXPECT_EQ(button.GetTextAdjust().m_Top, 0);
    EXPECT_TRUE(button.font().bold());

    button.SetRole(ListRoleGroupedItem);
    EXPECT_EQ(button.GetState(), ListStateGroupedItem);
}

TEST(ListButton, AGroupHeaderTogglesAndAnEntryReportsItsText)
{
    CListButton header;
    header.setText(QStringLiteral("Group A"));
    header.SetRole(ListRoleGroupHeader);
    QSignalSpy groupClicks(&header, &CListButton::GroupBtnClicked);
    QTest::mouseClick(&header, Qt::LeftButton);
    EXPECT_EQ(header.GetState(), ListStateGroupExpanded);
    QTest::mouseClick(&header, Qt::LeftButton);
    EXPECT_EQ(header.GetState(), ListStateGroupCollapsed);
    // Ends the test before at(1) is read if a click went missing.
    ASSERT_EQ(groupClicks.count(), 2);
    EXPECT_EQ(groupClicks.at(1).at(0).toString(), QStringLiteral("Group A"));
    // The button is checkable, so a click would normally flip the checked state. Here the list
    // state alone carries the change.
    EXPECT_FALSE(header.isChecked()) << "clicks leave the checked state as it was";

    CListButton entry;
    entry.setText(QStringLiteral("Script 1"));
    entry.SetRole(ListRoleGroupedItem);
    QSignalSpy clicks(&entry, &CListButton::BtnClicked);
    // Listens for the signal that an entry must not send, so that an owner can tell entries from
    // group headers by the signal.
    QSignalSpy wrong(&entry, &CListButton::GroupBtnClicked);
    QTest::mouseClick(&entry, Qt::LeftButton);
    EXPECT_EQ(entry.GetState(), ListStateItemSelected) << "the owner sets the final state";
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toString(), QStringLiteral("Script 1"));
    EXPECT_EQ(wrong.count(), 0);
}

TEST(MaintenanceButton, IsEnabledForAnyStateButNone)
{
    CMaintenanceButton button;
    EXPECT_TRUE(button.isEnabled());
    button.SetState(MaintStateNone);
    // The state drives the enabled flag in both directions: none switches the button off, and a
    // later state brings it back without a call to setEnabled.
    EXPECT_FALSE(button.isEnabled());
    button.SetState(MaintStateOverdue);
    EXPECT_TRUE(button.isEnabled());
}
}
