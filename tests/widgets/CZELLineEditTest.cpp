/*
 * Checks how the line edit shows its validity, read-only and enabled states through its colours.
 * Most tests set some state, render the field at a fixed size with RenderField and compare sample
 * pixels exactly. The validity colour lives in the widget's palette and is written by SetValidity,
 * whereas the read-only and disabled colours come in at painting time and leave that state alone.
 * Hence the order of calls matters: a new valid colour or a palette from the caller interacts with
 * the next SetValidity.
 */
#include "ZELGUIControls/CZELLineEdit.h"
#include "RenderedWidget.h"
#include "ZELGUIControls/CZELLineEditStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <gtest/gtest.h>

using namespace RenderedWidget;

namespace CZELLineEditTests
{
constexpr int kWidth = 120;
constexpr int kHeight = 22;
const QColor kValid(243, 247, 252);
const QColor kInvalid(255, 242, 198);
const QColor kEditableBorder(138, 158, 196);
const QColor kBlack(0, 0, 0);

// Fixes the size before rendering, because ExpectField samples at positions derived from kWidth
// and kHeight.
QImage RenderField(CZELLineEdit& edit)
{
    edit.resize(kWidth, kHeight);
    return Render(edit);
}

// Samples the face in the middle and near the lower right corner, then the border on its sides.
// The top line has its own colour and owns the upper right corner: pixel (119, 0) belongs to it,
// while (119, 1) and below belong to the right border.
void ExpectField(const QImage& image, const QColor& face, const QColor& border, const QColor& top)
{
    EXPECT_TRUE(PixelIs(image, kWidth / 2, kHeight / 2, face, 0));
    EXPECT_TRUE(PixelIs(image, kWidth - 3, kHeight - 3, face, 0));
    EXPECT_TRUE(PixelIs(image, 0, kHeight / 2, border, 0));
    EXPECT_TRUE(PixelIs(image, kWidth - 1, kHeight / 2, border, 0));
    EXPECT_TRUE(PixelIs(image, kWidth / 2, kHeight - 1, border, 0));
    EXPECT_TRUE(PixelIs(image, kWidth - 1, kHeight - 1, border, 0));
    EXPECT_TRUE(PixelIs(image, kWidth / 2, 0, top, 0));
    EXPECT_TRUE(PixelIs(image, kWidth - 1, 0, top, 0));
}

TEST(CZELLineEditTest, FaceFollowsValidityReadOnlyAndEnabled)
{
    // The rows show the precedence: disabled wins over read-only, and read-only wins over invalid.
    // Validity changes the face just when the field is both enabled and editable.
    const struct
    {
        bool bValid;
        bool bReadOnly;
        bool bEnabled;
        QColor face;
        QColor border;
        QColor top;
    } cases[] = {
        {true, false, true, kValid, kEditableBorder, kBlack},
        {false, false, true, kInvalid, kEditableBorder, kBlack},
        {true, true, true, QColor(220, 220, 220), QColor(191, 191, 191), QColor(191, 191, 191)},
        {false, true, true, QColor(220, 220, 220), QColor(191, 191, 191), QColor(191, 191, 191)},
        {true, false, false, QColor(235, 235, 235), QColor(179, 179, 179), QColor(179, 179, 179)},
        {false, false, false, QColor(235, 235, 235), QColor(179, 179, 179), QColor(179, 179, 179)},
        {false, true, false, QColor(235, 235, 235), QColor(179, 179, 179), QColor(179, 179, 179)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "valid " << c.bValid << " read-only " << c.bReadOnly << " enabled "
                                        << c.bEnabled);
        // The parent is declared first, so the edit is destroyed first and leaves its parent's
        // child list. In the opposite order the parent would delete an object that lives on the
        // stack.
        QWidget parent;
        CZELLineEdit edit(&parent);
        EXPECT_TRUE(edit.GetValidity());
        edit.SetValidity(c.bValid);
        EXPECT_EQ(edit.GetValidity(), c.bValid);
        edit.setReadOnly(c.bReadOnly);
        edit.setEnabled(c.bEnabled);
        const QImage image = RenderField(edit);
        SaveScreenshot(image, QStringLiteral("CZELLineEdit_valid%1_readonly%2_enabled%3")
                                  .arg(int(c.bValid))
                                  .arg(int(c.bReadOnly))
                                  .arg(int(c.bEnabled)));
        ExpectField(image, c.face, c.border, c.top);
    }
}

TEST(CZELLineEditTest, ValidColourChangesAtTheNextValidTrue)
{
    QWidget parent;
    CZELLineEdit edit(&parent);
    edit.SetValidity(false);
    const QColor custom(200, 255, 200);
    edit.SetValidBaseColor(custom);
    // Storing the colour does not touch the face while the field is invalid; SetValidity(true) is
    // what applies it.
    EXPECT_TRUE(PixelIs(RenderField(edit), kWidth / 2, kHeight / 2, kInvalid, 0));
    edit.SetValidity(true);
    EXPECT_TRUE(PixelIs(RenderField(edit), kWidth / 2, kHeight / 2, custom, 0));

    // This field is valid from the start, yet it keeps the default colour, because no
    // SetValidity(true) follows the new colour.
    CZELLineEdit other(&parent);
    other.SetValidBaseColor(custom);
    EXPECT_TRUE(PixelIs(RenderField(other), kWidth / 2, kHeight / 2, kValid, 0)) << "no repaint of its own";
}

TEST(CZELLineEditTest, InvalidFieldMadeReadOnlyAndEditableAgain)
{
    QWidget parent;
    CZELLineEdit edit(&parent);
    edit.SetValidity(false);
    edit.setReadOnly(true);
    EXPECT_TRUE(PixelIs(RenderField(edit), kWidth / 2, kHeight / 2, QColor(220, 220, 220), 0));
    // Validity is not set again here: it survives the read-only phase, and the invalid colour
    // returns by itself.
    edit.setReadOnly(false);
    EXPECT_TRUE(PixelIs(RenderField(edit), kWidth / 2, kHeight / 2, kInvalid, 0));
}

TEST(CZELLineEditTest, CallersPaletteLosesItsBaseAtTheNextValidity)
{
    QWidget parent;
    CZELLineEdit edit(&parent);
    QPalette palette = edit.palette();
    // setColor without a group writes the colour to the active, inactive and disabled groups
    // alike.
    palette.setColor(QPalette::Base, Qt::red);
    palette.setColor(QPalette::Text, Qt::darkGreen);
    edit.setPalette(palette);
    EXPECT_TRUE(PixelIs(RenderField(edit), kWidth / 2, kHeight / 2, QColor(Qt::red), 0));
    edit.SetValidity(false);
    // SetValidity replaces Base in all three groups and leaves the caller's other roles, here
    // Text, as they were.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(edit.palette().color(group, QPalette::Base), kInvalid) << int(group);
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(Qt::darkGreen));
}

TEST(CZELLineEditTest, SetValidityRepaintsAtOnce)
{
    QWidget parent;
    parent.resize(200, 50);
    CZELLineEdit edit(&parent);
    edit.resize(kWidth, kHeight);
    parent.show();
    QApplication::processEvents();
    // Counting starts after the window has been shown and its first paint handled, so that paint
    // is not included. No events are processed after SetValidity, so a count of at least 1 means
    // that it painted during the call and did not merely schedule an update.
    PaintCounter paints(edit);
    edit.SetValidity(false);
    EXPECT_GE(paints.Count(), 1);
}

TEST(CZELLineEditTest, StyleIsItsOwnAndStyleSheetsAreIgnored)
{
    QWidget parent;
    CZELLineEdit first(&parent);
    CZELLineEdit second(&parent);
    // Separate style objects let one field change its look without affecting another.
    EXPECT_NE(first.style(), second.style());
    EXPECT_NE(dynamic_cast<CZELLineEdit::CZELLineEditStyle*>(first.style()), nullptr);
    // The sheet is dropped altogether: it cannot be read back, and the face keeps the valid
    // colour.
    first.setStyleSheet(QStringLiteral("QLineEdit { background: red }"));
    EXPECT_TRUE(first.styleSheet().isEmpty());
    EXPECT_TRUE(PixelIs(RenderField(first), kWidth / 2, kHeight / 2, kValid, 0));
}

TEST(CZELLineEditTest, StyleDrawsNothingForAPanelWithoutAFrameOption)
{
    QWidget parent;
    CZELLineEdit edit(&parent);
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // A plain QStyleOption carries no frame data, so the style must draw neither face nor border
    // and the white canvas remains.
    QStyleOption option;
    option.rect = QRect(0, 0, 20, 20);
    option.state = QStyle::State_Enabled;
    edit.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &edit);
    // Finishes painting before the image is read.
    painter.end();
    EXPECT_TRUE(PixelIs(image, 10, 10, QColor(Qt::white), 0));
    EXPECT_TRUE(PixelIs(image, 0, 0, QColor(Qt::white), 0));
}
}
