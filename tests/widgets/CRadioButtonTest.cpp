/*
 * Checks that a radio button's label turns bold while the button is checked or pressed. One style
 * object serves all the buttons: drawing the indicator tells it the state, and the item text drawn
 * next follows that state, so the order of the two calls matters. Most tests measure the width of
 * the label's ink and compare it with the same text drawn directly in Arial 8. The others drive
 * the style by hand or check its lifetime and the handling of style sheets.
 */
#include "ZELGUIControls/CRadioButton.h"

#include "RenderedWidget.h"

#include <QPainter>
#include <QPointer>
#include <QStyleOption>

using namespace RenderedWidget;

namespace
{
const QString Label = QStringLiteral("Internal standard");

// A button with its text, state and size set, ready to be rendered. Down is set without a mouse
// press, so a pressed look can be had on an unchecked button.
struct Radio
{
    CRadioButton button{nullptr};

    explicit Radio(bool bChecked, bool bDown = false, bool bEnabled = true)
    {
        button.setText(Label);
        button.setChecked(bChecked);
        button.setDown(bDown);
        button.setEnabled(bEnabled);
        button.resize(160, 20);
    }

    // Ink of the label (right of the indicator).
    QRect LabelInk(int threshold = 100)
    {
        const QImage image = Render(button, Qt::white);
        // The option is filled just to ask the style where the label goes. Measuring inside that
        // rectangle keeps the indicator's dark pixels out of the ink.
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        const QRect label = button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
        return InkBounds(image, label, threshold);
    }
};

// Ink width of the label drawn in Arial 8, bold or not.
int TextWidth(bool bBold)
{
    QFont font(QStringLiteral("Arial"), 8);
    if (bBold)
        font.setWeight(QFont::Bold);
    QImage image(200, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(2, 0, 196, 20), Qt::AlignLeft | Qt::AlignVCenter, Label);
    // The painter has to finish before the image is read.
    painter.end();
    return InkBounds(image, image.rect()).width();
}
}

TEST(CRadioButtonTest, CheckedLabelIsBoldUncheckedIsPlainArialEight)
{
    Radio checked(true);
    Radio unchecked(false);
    SaveScreenshot(Snapshot(checked.button), QStringLiteral("CRadioButton-checked"));
    SaveScreenshot(Snapshot(unchecked.button), QStringLiteral("CRadioButton-unchecked"));
    const QRect bold = checked.LabelInk();
    const QRect plain = unchecked.LabelInk();
    ASSERT_FALSE(bold.isNull());
    ASSERT_FALSE(plain.isNull());
    EXPECT_NEAR(bold.width(), TextWidth(true), 1);
    EXPECT_NEAR(plain.width(), TextWidth(false), 1);
    // Makes sure that bold and plain really differ in width here; otherwise the two checks above
    // could pass with the wrong weight.
    EXPECT_GT(bold.width(), plain.width());
}

TEST(CRadioButtonTest, PressedUncheckedLabelIsBold)
{
    Radio pressed(false, true);
    SaveScreenshot(Snapshot(pressed.button), QStringLiteral("CRadioButton-pressed"));
    EXPECT_NEAR(pressed.LabelInk().width(), TextWidth(true), 1);
}

TEST(CRadioButtonTest, EmphasisFollowsEachButtonPaintedInTurn)
{
    Radio checked(true);
    Radio unchecked(false);
    // Alternates the buttons so that each label is painted right after one of the other weight. A
    // state left over in the shared style from the previous button would give the wrong width.
    for (int round = 0; round < 2; ++round) {
        EXPECT_NEAR(unchecked.LabelInk().width(), TextWidth(false), 1);
        EXPECT_NEAR(checked.LabelInk().width(), TextWidth(true), 1);
    }
}

TEST(CRadioButtonTest, EmphasisedLabelUsesThePaintersPenNotThePalette)
{
    CRadioButton button(nullptr); // makes the shared style
    QStyle* pStyle = button.style();
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 0, 255));
    palette.setCurrentColorGroup(QPalette::Disabled); // as a disabled button's option carries it
    const QRect area(0, 0, 140, 20);

    for (const bool bChecked : {true, false}) {
        QImage image(area.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QColor(255, 0, 0));
        QStyleOption indicator;
        indicator.rect = QRect(0, 0, 13, 13);
        indicator.state = bChecked ? QStyle::State_On : QStyle::State_Off;
        // The indicator goes to an image of its own: the call is needed for the state it leaves in
        // the style, and its colours must not get into the pixel counts below.
        QImage scratch(13, 13, QImage::Format_RGB32);
        QPainter indicatorPainter(&scratch);
        pStyle->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicator, &indicatorPainter, nullptr);
        // The text is drawn as not enabled and has no state of its own; the weight and colour
        // source follow from the indicator drawn just before.
        pStyle->drawItemText(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, palette, false, Label,
                             QPalette::WindowText);
        painter.end();
        // Checked: the painter's red pen; unchecked: the palette's (blue) disabled text colour.
        EXPECT_GT(PixelsNear(image, area, bChecked ? QColor(255, 0, 0) : QColor(0, 0, 255), 30), 5) << bChecked;
        // The other colour must be absent altogether, so the label isn't drawn twice or in a
        // mixture of both.
        EXPECT_EQ(PixelsNear(image, area, bChecked ? QColor(0, 0, 255) : QColor(255, 0, 0), 30), 0) << bChecked;
    }
}

TEST(CRadioButtonTest, DisabledCheckedButtonKeepsItsBoldLabel)
{
    Radio disabledChecked(true, false, false);
    SaveScreenshot(Snapshot(disabledChecked.button), QStringLiteral("CRadioButton-disabled-checked"));
    // Disabled text has its own colour, so the ink is measured with a threshold of 200 in place of
    // the default 100.
    EXPECT_NEAR(disabledChecked.LabelInk(200).width(), TextWidth(true), 1);
}

TEST(CRadioButtonTest, AllButtonsShareOneStyleThatOutlivesThem)
{
    // A QPointer turns null if the style is destroyed. It must still be set after both buttons are
    // gone, and a third button must get the same object.
    QPointer<QStyle> pStyle;
    {
        CRadioButton first(nullptr);
        CRadioButton second(nullptr);
        EXPECT_EQ(first.style(), second.style());
        EXPECT_NE(dynamic_cast<CRadioButton::CRadioButtonStyle*>(first.style()), nullptr);
        pStyle = first.style();
    }
    EXPECT_FALSE(pStyle.isNull());
    CRadioButton third(nullptr);
    EXPECT_EQ(third.style(), pStyle.data());
}

TEST(CRadioButtonTest, StyleSheetsAreIgnored)
{
    Radio radio(false);
    // Taken before the sheet is set, so a change of colour or of the 20 pixel font size would show
    // as a difference.
    const QImage before = Render(radio.button);
    radio.button.setStyleSheet(QStringLiteral("QRadioButton { color: red; font-size: 20px; }"));
    EXPECT_TRUE(radio.button.styleSheet().isEmpty());
    EXPECT_EQ(Render(radio.button), before);
}
