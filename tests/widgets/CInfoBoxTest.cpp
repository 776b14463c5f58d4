/*
 * Checks how an info box builds its contents on demand and how it paints its panel. No layout or
 * text area exists until the first setHtml or setPlainText; that call adds a spacer and a
 * CInfoText, to a grid of the box's own or at the end of a layout the caller has installed. Later
 * texts go into the same text area, which the tests reach by a child search and read through its
 * document. Painting is checked by rendering the box over a backdrop and probing single pixels.
 * The last tests use CInfoText by itself, for its palette, styles and scroll bar.
 */
#include "ZELGUIControls/CInfoBox.h"
#include "ZELGUIControls/CInfoText.h"
#include "ZELGUIControls/CTextBoxStyle.h"

#include "RenderedWidget.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace RenderedWidget;

namespace
{
// Null while the box has no text area, because findChild finds nothing; the first test relies on
// that. Tests that dereference the result have to set a text first.
CInfoText* TextArea(CInfoBox& box)
{
    return box.findChild<CInfoText*>();
}

// Colour of the text at the given position of the text area's document.
QColor TextColorAt(CInfoText& text, int position)
{
    // QTextCursor::charFormat describes the character before the cursor, so the cursor goes one
    // past the wanted character. In "plain red", position 6 puts the cursor at 7 and yields the
    // format of the "r". The position must be below the character count.
    QTextCursor cursor(text.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}
}

TEST(CInfoBoxTest, HasNoLayoutUntilTheFirstText)
{
    CInfoBox box(nullptr);
    EXPECT_EQ(box.layout(), nullptr);
    // The depth is readable before there is a spacer to carry it.
    EXPECT_EQ(box.GetVerticalTextSpacingDepth(), 29);
    EXPECT_EQ(TextArea(box), nullptr);
}

TEST(CInfoBoxTest, FirstTextInstallsTheGridWithSpacerAboveTheText)
{
    CInfoBox box(nullptr);
    box.setHtml(QStringLiteral("Set the <b>hold time</b> in seconds."));
    auto* pGrid = qobject_cast<QGridLayout*>(box.layout());
    ASSERT_NE(pGrid, nullptr);
    ASSERT_EQ(pGrid->count(), 2);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    pGrid->getItemPosition(0, &row, &column, &rowSpan, &columnSpan);
    EXPECT_NE(pGrid->itemAt(0)->spacerItem(), nullptr);
    // QPoint(column, row) compares both indexes at once with x as the column, so (0, 1) below
    // means column 0, row 1: the text sits under the spacer.
    EXPECT_EQ(QPoint(column, row), QPoint(0, 0));
    pGrid->getItemPosition(1, &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(pGrid->itemAt(1)->widget(), TextArea(box));
    EXPECT_EQ(QPoint(column, row), QPoint(0, 1));
    EXPECT_EQ(pGrid->itemAt(0)->spacerItem()->sizeHint(), QSize(5, 29));
    EXPECT_EQ(pGrid->contentsMargins(), QMargins(10, 0, 4, 0));

    CInfoText* pText = TextArea(box);
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(pText->font().pixelSize(), 11);
    EXPECT_EQ(pText->toPlainText(), QStringLiteral("Set the hold time in seconds."));
    EXPECT_EQ(TextColorAt(*pText, 0), QColor(0x3f, 0x3f, 0x3f));
}

TEST(CInfoBoxTest, LaterTextsReplaceTheTextAndKeepEachPartOnce)
{
    CInfoBox box(nullptr);
    box.setHtml(QStringLiteral("First"));
    box.setHtml(QStringLiteral("Second"));
    // A null string counts as a text as well: it empties the area but leaves the layout and its
    // two items in place.
    box.setHtml(QString());
    ASSERT_NE(box.layout(), nullptr);
    EXPECT_EQ(box.layout()->count(), 2);
    EXPECT_TRUE(TextArea(box)->toPlainText().isEmpty());
}

TEST(CInfoBoxTest, OwnColourMarkupOverridesTheDefaultInsideIt)
{
    CInfoBox box(nullptr);
    box.setHtml(QStringLiteral("plain <font color=\"#FF0000\">red</font>"));
    CInfoText* pText = TextArea(box);
    EXPECT_EQ(TextColorAt(*pText, 0), QColor(0x3f, 0x3f, 0x3f));
    // "plain " takes indexes 0 to 5, so 6 is the first character inside the font tag.
    EXPECT_EQ(TextColorAt(*pText, 6), QColor(0xff, 0, 0));
}

TEST(CInfoBoxTest, PlainTextIsShownLiterallyWithItsLineBreaks)
{
    CInfoBox box(nullptr);
    const QString outside = QStringLiteral("<b>Tank</b> & <img src=\"x\">\nsecond line");
    box.setPlainText(outside);
    CInfoText* pText = TextArea(box);
    EXPECT_EQ(pText->toPlainText(), outside);
    // toPlainText returns "\n" both for a new paragraph and for a line break inside one, so the
    // comparison above can't tell them apart; the block count can.
    EXPECT_EQ(pText->document()->blockCount(), 1) << "the break stays a line break in one paragraph";
    QTextCursor cursor(pText->document());
    // With the cursor at 2, the format is that of the literal "b" at index 1. Had the tag been
    // parsed, this place would lie in a bold "Tank".
    cursor.setPosition(2);
    EXPECT_FALSE(cursor.charFormat().font().bold());
    EXPECT_EQ(TextColorAt(*pText, 0), QColor(0x3f, 0x3f, 0x3f));

    // The pointer taken before this call is still used after it: switching from plain text to HTML
    // keeps the text area and parses markup again.
    box.setHtml(QStringLiteral("<b>Tank</b>"));
    EXPECT_EQ(pText->toPlainText(), QStringLiteral("Tank"));
}

TEST(CInfoBoxTest, CallersLayoutReceivesSpacerAndTextAtItsEnd)
{
    QPointer<QLabel> pLabel;
    {
        CInfoBox box(nullptr);
        auto* pLayout = new QVBoxLayout(&box);
        // Created without a parent; addWidget hands it to the box, since the layout is already
        // installed there. The QPointer turns null when the label is deleted, which shows at the
        // end that the box took its children with it.
        pLabel = new QLabel(QStringLiteral("caption"));
        pLayout->addWidget(pLabel);
        box.setHtml(QStringLiteral("Help"));
        box.setHtml(QStringLiteral("More help"));
        EXPECT_EQ(box.layout(), pLayout);
        // Caption, spacer and text make three items; the second setHtml must not add another pair.
        ASSERT_EQ(pLayout->count(), 3);
        EXPECT_EQ(pLayout->itemAt(0)->widget(), pLabel);
        EXPECT_NE(pLayout->itemAt(1)->spacerItem(), nullptr);
        EXPECT_EQ(pLayout->itemAt(2)->widget(), TextArea(box));
        EXPECT_EQ(pLayout->contentsMargins(), QMargins(10, 0, 4, 0));
        // Showing the box makes the layout place its items, spacer included, before everything is
        // destroyed at the end of the scope.
        box.resize(200, 150);
        ShowAndSettle(box);
    } // the box and the caller's layout go without freeing the box's own spacer
    EXPECT_TRUE(pLabel.isNull());
}

TEST(CInfoBoxTest, SpacingDepthResizesTheSpacer)
{
    CInfoBox box(nullptr);
    box.SetVerticalTextSpacingDepth(40);
    EXPECT_EQ(box.GetVerticalTextSpacingDepth(), 40);
    box.setHtml(QStringLiteral("x"));
    // The spacer can be fetched only after the first text. The pointer is kept across the next
    // depth change to prove that the same object is resized from 40 to 12, not replaced.
    QSpacerItem* pSpacer = box.layout()->itemAt(0)->spacerItem();
    ASSERT_NE(pSpacer, nullptr);
    EXPECT_EQ(pSpacer->sizeHint(), QSize(5, 40));
    EXPECT_EQ(pSpacer->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    EXPECT_EQ(pSpacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    box.SetVerticalTextSpacingDepth(12);
    EXPECT_EQ(pSpacer->sizeHint(), QSize(5, 12));
}

TEST(CInfoBoxTest, PaintsARoundedGreyPanelWithTheInfoSymbol)
{
    constexpr int W = 200, H = 120;
    CInfoBox box(nullptr);
    box.setTitle(QStringLiteral("never drawn"));
    box.resize(W, H);
    const QImage image = Render(box);

    const QColor panel(230, 230, 230), outline(179, 179, 179);
    // b = (0, 0)-(w-2, h-2): edge lines from 4 pixels after each corner.
    EXPECT_TRUE(PixelIs(image, W / 2, 0, outline));
    // With a height of 120 the lower outline lies on row 118, and with a width of 200 the right
    // one on column 198.
    EXPECT_TRUE(PixelIs(image, W / 2, H - 2, outline));
    EXPECT_TRUE(PixelIs(image, 0, H / 2, outline));
    EXPECT_TRUE(PixelIs(image, W - 2, H / 2, outline));
    EXPECT_TRUE(PixelIs(image, W / 2, H / 2, panel));
    EXPECT_TRUE(PixelIs(image, 150, 20, panel)) << "no title";
    // The last column and row and the outer corner pixels stay free.
    EXPECT_TRUE(PixelIs(image, W - 1, H / 2, Backdrop));
    EXPECT_TRUE(PixelIs(image, W / 2, H - 1, Backdrop));
    EXPECT_TRUE(PixelIs(image, 0, 0, Backdrop));
    // The symbol, 20 x 20 at (11, 11).
    const QImage symbol = QPixmap(QStringLiteral(":/symbol-info.png")).toImage();
    ASSERT_EQ(symbol.size(), QSize(20, 20));
    // Points are relative to the symbol, so (16, 10) is compared with image pixel (27, 21). The
    // expected colours come from the resource itself, with a tolerance of 3 per comparison.
    for (const QPoint& p : {QPoint(10, 10), QPoint(3, 10), QPoint(10, 3), QPoint(16, 10)})
        EXPECT_TRUE(PixelIs(image, 11 + p.x(), 11 + p.y(), symbol.pixelColor(p), 3));

    box.setHtml(QStringLiteral("<p>Enter the <b>flow rate</b> of the carrier gas. The value must lie between "
                               "0.1 and 25 ml/min.</p>"));
    ShowAndSettle(box);
    SaveScreenshot(Snapshot(box), QStringLiteral("CInfoBox"));
}

TEST(CInfoBoxTest, TinyBoxesStillPaint)
{
    // The panel rectangle ends at (w - 2, h - 2), so a width or height of 1 puts its far edge at
    // -1, before its start.
    for (const QSize& size : {QSize(6, 6), QSize(1, 30), QSize(30, 1), QSize(0, 0)}) {
        CInfoBox box(nullptr);
        box.resize(size);
        // An image of 0 x 0 is null by definition, so for that size the test covers just
        // construction, resizing and destruction.
        if (!size.isEmpty()) {
            EXPECT_FALSE(Render(box).isNull());
        }
    }
}

TEST(CInfoTextTest, IsAReadOnlyGreyAreaWithItsOwnStyles)
{
    CInfoText text;
    EXPECT_TRUE(text.isReadOnly());
    EXPECT_EQ(text.contextMenuPolicy(), Qt::NoContextMenu);
    // Qt picks the colour group by the window's activation and the enabled state, so the grey has
    // to be set in each group to stay the same when focus moves away.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(text.palette().color(group, QPalette::Base), QColor(230, 230, 230));
    auto* pOwn = qobject_cast<CTextBoxStyle*>(text.style());
    auto* pBar = qobject_cast<CTextBoxStyle*>(text.verticalScrollBar()->style());
    ASSERT_NE(pOwn, nullptr);
    ASSERT_NE(pBar, nullptr);
    // The area and its vertical bar each have a style object of their own, while the horizontal
    // bar keeps a different kind of style.
    EXPECT_NE(pOwn, pBar);
    EXPECT_EQ(qobject_cast<CTextBoxStyle*>(text.horizontalScrollBar()->style()), nullptr);
    EXPECT_EQ(text.verticalScrollBar()->sizeHint().width(), 11);
}

TEST(CInfoTextTest, LongTextShowsTheSlimScrollBar)
{
    CInfoText text;
    text.resize(180, 80);
    QString html;
    for (int i = 0; i < 30; ++i)
        html += QStringLiteral("<p>Line %1 of the help text</p>").arg(i);
    text.setHtml(html);
    // A child reports isVisible only once its window is shown, so the bar can't be checked before
    // this. Thirty paragraphs don't fit into 80 pixels of height, which makes the bar appear.
    ShowAndSettle(text);
    QScrollBar* pBar = text.verticalScrollBar();
    ASSERT_TRUE(pBar->isVisible());
    EXPECT_EQ(pBar->width(), 11);
    SaveScreenshot(Snapshot(text), QStringLiteral("CInfoText-scrolling"));
}
