// The direction pad over a rack view: keys by the kind of rack, walking with them, and no view.
#include "RackViewFixture.h"

#include "editor/pageshared/CAPSDirectionCtrl.h"
#include "editor/pageshared/CDirectionCntrlImpl.h"
#include "editor/pageshared/CRackVisualizationCtrl.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace
{
using AcsEditor::CAPSDirectionCtrl;
using AcsEditor::CRackVisualizationCtrl;
using RackViewFixture::GridNames;
using RackViewFixture::Positions;

// The order of these two lists is also the order of the entries in Keys(), so the expected lists
// below depend on it.
const QStringList Arrows{"BtnUp", "BtnDown", "BtnLeft", "BtnRight"};
const QStringList Steps{"BtnMinus", "BtnPlus"};

// The catalog is loaded once for the suite, while each test gets a new pad and a new view. The two
// don't know each other until a test calls SetRackVisualizationCtrl.
class APSDirectionCtrlTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RackViewFixture::LoadCatalog(); }
    void SetUp() override { m_view.SetCatalog(RackViewFixture::Catalog()); }

    QPushButton* Key(const QString& name) { return m_pad.findChild<QPushButton*>(name); }

    // "<name>:<visible><enabled>" for every key, 1 or 0.
    QStringList Keys()
    {
        QStringList keys;
        for (const QString& name : Arrows + Steps) {
            QPushButton* key = Key(name);
            // isVisibleTo tells whether the key would show if the pad were shown, which is needed
            // because no test shows the pad. The booleans print as 1 or 0: "BtnUp:10" is a visible
            // but disabled key.
            keys << QStringLiteral("%1:%2%3").arg(name).arg(key->isVisibleTo(&m_pad)).arg(key->isEnabled());
        }
        return keys;
    }

    CAPSDirectionCtrl m_pad;
    CRackVisualizationCtrl m_view;
};

TEST_F(APSDirectionCtrlTest, TheFormPlacesSixKeysAndTheKnob)
{
    EXPECT_EQ(m_pad.objectName(), QStringLiteral("APSDirectionCntrl"));
    EXPECT_EQ(m_pad.windowTitle(), QStringLiteral("CUpDownControl"));
    EXPECT_EQ(m_pad.minimumSize(), QSize(80, 80));
    EXPECT_EQ(m_pad.maximumSize(), QSize(80, 80));
    // BtnMinus has the place of BtnUp, and BtnPlus that of BtnDown. The pairs cover each other, so
    // the pad must not show both at once; the tests below check which of them is visible.
    const std::pair<const char*, QPoint> places[] = {{"BtnUp", {30, 5}},    {"BtnDown", {30, 55}},
                                                     {"BtnLeft", {5, 30}},  {"BtnRight", {55, 30}},
                                                     {"BtnMinus", {30, 5}}, {"BtnPlus", {30, 55}}};
    for (const auto& [name, corner] : places) {
        QPushButton* key = Key(QString::fromLatin1(name));
        ASSERT_NE(key, nullptr) << name;
        EXPECT_EQ(key->geometry(), QRect(corner, QSize(20, 20))) << name;
        EXPECT_FALSE(key->icon().isNull()) << name;
    }
    auto* knob = m_pad.findChild<QLabel*>(QStringLiteral("lblRoundImage"));
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->geometry(), QRect(30, 30, 20, 20));
    EXPECT_EQ(knob->pixmap().size(), QSize(20, 20));
    EXPECT_TRUE(m_pad.styleSheet().contains(QStringLiteral("QPushButton#BtnLeft")));
}

TEST_F(APSDirectionCtrlTest, WithoutAViewAllKeysAreDisabled)
{
    // The arrows are the keys on display before a view is given, though disabled.
    EXPECT_EQ(Keys(),
              (QStringList{"BtnUp:10", "BtnDown:10", "BtnLeft:10", "BtnRight:10", "BtnMinus:00", "BtnPlus:00"}));
    // A click on a disabled key must pass without effect, also while there is no view to act on.
    QTest::mouseClick(Key(QStringLiteral("BtnDown")), Qt::LeftButton);
    EXPECT_EQ(m_pad.GetNavigation()->GetRackVisualizationCtrl(), nullptr);
}

TEST_F(APSDirectionCtrlTest, ARackWithAGridIsWalkedWithTheArrows)
{
    m_view.SetRack(QStringLiteral("Grid90"), Positions(GridNames(3, 4)));
    EXPECT_TRUE(m_pad.SetRackVisualizationCtrl(&m_view));
    // Plus and minus are hidden here yet remain enabled: the kind of rack decides visibility, and
    // having a view decides enabling.
    EXPECT_EQ(Keys(),
              (QStringList{"BtnUp:11", "BtnDown:11", "BtnLeft:11", "BtnRight:11", "BtnMinus:01", "BtnPlus:01"}));
    m_view.OnContainerPositionSelectedFromExternal(QStringLiteral("B:3"));
    // The walk starts at B:3. Up changes the letter and left the number; the second BtnUp finds no
    // row above A and leaves the selection at A:3, without wrapping round.
    const std::pair<const char*, const char*> walk[] = {{"BtnUp", "A:3"},
                                                        {"BtnUp", "A:3"},
                                                        {"BtnLeft", "A:2"},
                                                        {"BtnDown", "B:2"},
                                                        {"BtnRight", "B:3"}};
    for (const auto& [key, position] : walk) {
        QTest::mouseClick(Key(QString::fromLatin1(key)), Qt::LeftButton);
        EXPECT_EQ(m_view.GetSelectedPosition(), QString::fromLatin1(position)) << key;
    }
}

TEST_F(APSDirectionCtrlTest, ARackWithoutAGridIsWalkedWithPlusAndMinus)
{
    m_view.SetRack(QStringLiteral("Free"), Positions({"P1", "P2", "P3", "P4"}));
    m_pad.SetRackVisualizationCtrl(&m_view);
    EXPECT_EQ(Keys(),
              (QStringList{"BtnUp:01", "BtnDown:01", "BtnLeft:01", "BtnRight:01", "BtnMinus:11", "BtnPlus:11"}));
    m_view.SelectFirstPosition();
    // From P1 three steps reach P4, the last position. The fourth BtnPlus stays there, and
    // BtnMinus then goes back to P3, so the extra click has not been counted.
    const std::pair<const char*, const char*> walk[] = {{"BtnPlus", "P2"},
                                                        {"BtnPlus", "P3"},
                                                        {"BtnPlus", "P4"},
                                                        {"BtnPlus", "P4"},
                                                        {"BtnMinus", "P3"}};
    for (const auto& [key, position] : walk) {
        QTest::mouseClick(Key(QString::fromLatin1(key)), Qt::LeftButton);
        EXPECT_EQ(m_view.GetSelectedPosition(), QString::fromLatin1(position)) << key;
    }

    // Back to a grid: the arrows return.
    m_view.SetRack(QStringLiteral("Grid90"), Positions({"A:1"}));
    // The pad wasn't given the view again after SetRack, so it has to learn of the new rack from
    // the view it already holds.
    EXPECT_EQ(Keys(),
              (QStringList{"BtnUp:11", "BtnDown:11", "BtnLeft:11", "BtnRight:11", "BtnMinus:01", "BtnPlus:01"}));
}
} // namespace
