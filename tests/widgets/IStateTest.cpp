/*
 * Checks the painting contract of IState and two abstract bases derived from it by running small
 * test states against in-memory images. A recording state logs which drawing steps Paint calls and
 * with which left edge, so order, skipped steps and rectangle changes can be compared as string
 * lists. The other tests read pixels back, or set and get a text. The rectangle travels by
 * reference through the steps, so each step sees what earlier ones did to it.
 */
#include "ZELGUIControls/IState.h"
#include "ZELGUIControls/IAbstractActionState.h"
#include "ZELGUIControls/IAbstractAdjustState.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <gtest/gtest.h>

namespace
{
// Records the steps and shrinks the rectangle in the frame step, as the real states do.
class CRecordingState : public IState
{
public:
    CRecordingState(bool bIcon, bool bText) : m_bIcon(bIcon), m_bText(bText) {}

    void DrawFrame(QPainter*, QRect& rect) override
    {
        m_steps << QStringLiteral("frame");
        // Moves the left edge from 10 to 11, so a later step that logs 11 must have run after the
        // frame on the same rectangle.
        rect.adjust(1, 1, -1, -1);
    }
    void FillBackground(QPainter*, QRect& rect) override { m_steps << QStringLiteral("fill %1").arg(rect.left()); }
    void DrawIcon(QPainter*, QRect& rect, const QString& strImage) override
    {
        // Logs the image path, while the overload without one logs "own icon"; the entry therefore
        // tells which overload Paint chose.
        m_steps << QStringLiteral("icon %1 %2").arg(strImage).arg(rect.left());
    }
    void DrawIcon(QPainter*, QRect& rect) override { m_steps << QStringLiteral("own icon %1").arg(rect.left()); }
    void DrawText(QPainter*, QRect& rect) override { m_steps << QStringLiteral("text %1").arg(rect.left()); }
    bool HasIcon() const override { return m_bIcon; }
    bool HasText() const override { return m_bText; }

    // Grows with every step and is never cleared, so each Paint call under test needs a fresh
    // state.
    QStringList m_steps;

private:
    bool m_bIcon;
    bool m_bText;
};

// Keeps the defaults of IState for everything but the abstract operations.
class CMinimalState : public IState
{
public:
    void FillBackground(QPainter* pPainter, QRect& rect) override { pPainter->fillRect(rect, Qt::red); }
    // Both answers are true so that Paint does not skip the icon and text steps, whose defaults
    // are under test.
    bool HasIcon() const override { return true; }
    bool HasText() const override { return true; }
};

struct SPaintCase
{
    bool bIcon;
    bool bText;
    QStringList twoArgumentSteps;
    QStringList threeArgumentSteps;
};
}

TEST(IStateTest, PaintRunsTheStepsInOrderAndSkipsWhatTheStateDoesNotHave)
{
    const SPaintCase cases[] = {
        {false, false, {"frame", "fill 11"}, {"frame", "fill 11"}},
        {true, false, {"frame", "fill 11", "own icon 11"}, {"frame", "fill 11", "icon :/a.png 11"}},
        {false, true, {"frame", "fill 11", "text 11"}, {"frame", "fill 11", "text 11"}},
        {true,
         true,
         {"frame", "fill 11", "own icon 11", "text 11"},
         {"frame", "fill 11", "icon :/a.png 11", "text 11"}},
    };
    QImage image(40, 40, QImage::Format_RGB32);
    // Declared after the image so that it is destroyed first; a painter must not outlive its paint
    // device.
    QPainter painter(&image);
    for (const SPaintCase& c : cases) {
        CRecordingState twoArguments(c.bIcon, c.bText);
        QRect rect(10, 10, 20, 20);
        twoArguments.Paint(&painter, rect);
        EXPECT_EQ(twoArguments.m_steps, c.twoArgumentSteps) << c.bIcon << c.bText;
        // QRect(10, 10, 20, 20) spans 10 to 29; one pixel off each side leaves 11 to 28, which is
        // 18 wide and high.
        EXPECT_EQ(rect, QRect(11, 11, 18, 18)) << "the steps change the caller's rectangle";

        CRecordingState threeArguments(c.bIcon, c.bText);
        // A new rectangle is needed because the first Paint shrank the other one; reusing it would
        // log 12 instead of 11.
        QRect rect3(10, 10, 20, 20);
        threeArguments.Paint(&painter, rect3, QStringLiteral(":/a.png"));
        EXPECT_EQ(threeArguments.m_steps, c.threeArgumentSteps) << c.bIcon << c.bText;
    }
}

TEST(IStateTest, DefaultStepsDrawNothing)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CMinimalState state;
    QRect rect(5, 5, 4, 4);
    state.Paint(&painter, rect, QStringLiteral(":/missing.png"));
    // Ends painting before the pixels are read back.
    painter.end();
    int red = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            red += image.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
    // The 4 by 4 rectangle gives 16 red pixels; a default frame that shrank it by one pixel per
    // side would leave only 4.
    EXPECT_EQ(red, 16) << "only the fill step paints";
    EXPECT_EQ(rect, QRect(5, 5, 4, 4));
}

TEST(IStateTest, AbstractBasesHoldTheirText)
{
    // Overrides just enough to be instantiated; being local to the test, the name can be reused in
    // another one.
    class CAdjust : public IAbstractAdjustState
    {
    public:
        void FillBackground(QPainter*, QRect&) override {}
        bool HasIcon() const override { return false; }
        bool HasText() const override { return true; }
    };
    class CAction : public IAbstractActionState
    {
    public:
        void FillBackground(QPainter*, QRect&) override {}
        bool HasIcon() const override { return false; }
        bool HasText() const override { return true; }
    };
    CAdjust adjust;
    CAction action;
    EXPECT_TRUE(adjust.GetText().isEmpty());
    // The ampersand must come back unchanged from GetText.
    adjust.SetText(QStringLiteral("&Apply"));
    action.SetText(QStringLiteral("Run"));
    EXPECT_EQ(adjust.GetText(), QStringLiteral("&Apply"));
    EXPECT_EQ(action.GetText(), QStringLiteral("Run"));
}

TEST(IStateTest, AbstractAdjustFrameIsTheCutCornerOutlineInTheCurrentPen)
{
    class CAdjust : public IAbstractAdjustState
    {
    public:
        void FillBackground(QPainter*, QRect&) override {}
        bool HasIcon() const override { return false; }
        bool HasText() const override { return false; }
    };
    // One pixel larger than the rectangle on every side, so (0, 0) and (11, 9) can show that those
    // outer corners stay white.
    QImage image(12, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::blue);
    CAdjust state;
    QRect rect(1, 1, 10, 8); // (1, 1)-(10, 8)
    state.DrawFrame(&painter, rect);
    painter.end();
    EXPECT_EQ(rect, QRect(1, 1, 10, 8)) << "the outline keeps the rectangle";
    const QColor blue(Qt::blue), white(Qt::white);
    // Corner pixels stay empty; their neighbours are points; the edges run between them.
    const struct
    {
        int x, y;
        QColor colour;
    } pixels[] = {
        {1, 1, white}, {10, 1, white}, {1, 8, white}, {10, 8, white}, {2, 1, blue},   {1, 2, blue}, {9, 1, blue},
        {10, 2, blue}, {1, 7, blue},   {2, 8, blue},  {10, 7, blue},  {9, 8, blue},   {5, 1, blue}, {1, 5, blue},
        {5, 8, blue},  {10, 5, blue},  {5, 4, white}, {0, 0, white},  {11, 9, white},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(image.pixelColor(p.x, p.y), p.colour) << p.x << ", " << p.y;
}
