/*
 * Checks how CZELComboBox paints itself, keeps its height and sets up its drop-down list. Combo
 * creates the 120 x 20 box with two entries that most tests use, and the enabled, disabled,
 * invalid and editable looks are probed at coordinates derived from that size. The delegate is
 * also tested apart from the combo box: PaintEntry paints one entry through it, and
 * ExpectedSelected draws the wanted result with plain QPainter calls for an exact comparison. The
 * last test brings both together in a real popup.
 */
#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELComboBoxListViewItemDelegate.h"

#include "RenderedWidget.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QWidget>

using namespace RenderedWidget;

namespace CZELComboBoxTests
{
// The painting tests derive their coordinates from these two: at 120 x 20 the separator is column
// 100 and the arrow image starts at (106, 6).
constexpr int Width = 120;
constexpr int Height = 20;

const QColor Outline(77, 108, 155);
const QColor Separator(166, 191, 224);
const QColor ArrowBlue(0x00, 0x4d, 0x9f);
const QColor ArrowGrey(0x99, 0x99, 0x99);

// The text area of a combo box Width pixels wide: (11, 3)-(Width-23, 17).
const QRect TextArea(QPoint(11, 3), QPoint(Width - 23, 17));

// The member parent comes first because the combo box is created as its child, and it deletes the
// combo box when it is destroyed. Adding entries to an empty combo box makes the first one
// current, so the tests see "Helium".
struct Combo
{
    QWidget parent;
    CZELComboBox* pCombo = new CZELComboBox(&parent);

    Combo()
    {
        pCombo->addItems({QStringLiteral("Helium"), QStringLiteral("Argon")});
        pCombo->setGeometry(0, 0, Width, Height);
    }
};

// Paint of the combo box alone (without its line edit).
QImage RenderOwn(QWidget& widget, const QColor& backdrop = Backdrop)
{
    widget.ensurePolished();
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(backdrop);
    // Empty flags replace the defaults: without DrawChildren the line edit is left out, and
    // without DrawWindowBackground the backdrop stays visible wherever the combo box paints
    // nothing.
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

TEST(CZELComboBoxTest, EnabledFaceFollowsTheWorkedGeometry)
{
    Combo c;
    const QImage image = Render(*c.pCombo);
    SaveScreenshot(Snapshot(*c.pCombo), QStringLiteral("CZELComboBox-enabled"));

    // Outline along columns 0..w-2 and rows 1..18, lighter marks on its corners.
    EXPECT_TRUE(PixelIs(image, 10, 1, Outline));
    EXPECT_TRUE(PixelIs(image, 10, 18, Outline));
    EXPECT_TRUE(PixelIs(image, 0, 10, Outline));
    EXPECT_TRUE(PixelIs(image, Width - 2, 10, Outline));
    EXPECT_TRUE(PixelIs(image, 0, 1, QColor(143, 162, 188)));
    EXPECT_TRUE(PixelIs(image, Width - 2, 18, QColor(143, 162, 188)));
    // Face: white at the top (row 2) to (223, 231, 240) at the bottom (row 17), corners marked.
    EXPECT_TRUE(PixelIs(image, 5, 2, QColor(255, 255, 255)));
    EXPECT_TRUE(PixelIs(image, 5, 17, QColor(223, 231, 240)));
    EXPECT_TRUE(PixelIs(image, 1, 2, QColor(175, 190, 213)));
    EXPECT_TRUE(PixelIs(image, Width - 3, 17, QColor(175, 190, 213)));
    // Separator column w-20, rows 3..16; the face on rows 2 and 17 of that column.
    EXPECT_TRUE(PixelIs(image, Width - 20, 3, Separator));
    EXPECT_TRUE(PixelIs(image, Width - 20, 16, Separator));
    EXPECT_FALSE(PixelIs(image, Width - 20, 2, Separator));
    // Arrow image from (w-14, 6): its triangle's middle.
    EXPECT_TRUE(PixelIs(image, Width - 14 + 3, 6 + 3, ArrowBlue, 20));
    // Column w-1 and rows 0 and 19 stay unpainted.
    for (int y = 0; y < Height; ++y)
        EXPECT_TRUE(PixelIs(image, Width - 1, y, Backdrop));
    for (int x = 0; x < Width; ++x) {
        EXPECT_TRUE(PixelIs(image, x, 0, Backdrop));
        EXPECT_TRUE(PixelIs(image, x, Height - 1, Backdrop));
    }
    // The current item's text lies in the text area, in black.
    EXPECT_GT(InkPixels(image, TextArea, 60), 10);
    // Columns 1 to 10 hold face but no text ink, so the text does not begin left of column 11.
    EXPECT_EQ(InkPixels(image, QRect(QPoint(1, 2), QPoint(10, 17)), 60), 0);
}

TEST(CZELComboBoxTest, DisabledValidComboShowsGreyArrowAndItsTextInTheDisabledColour)
{
    Combo c;
    c.pCombo->setEnabled(false);
    const QImage image = Render(*c.pCombo);
    SaveScreenshot(Snapshot(*c.pCombo), QStringLiteral("CZELComboBox-disabled"));

    EXPECT_TRUE(PixelIs(image, 10, 1, QColor(183, 183, 183)));
    EXPECT_TRUE(PixelIs(image, 0, 1, QColor(213, 213, 213)));
    // White face at opacity 0.8, no separator and no corner marks.
    EXPECT_TRUE(PixelIs(image, 5, 10, Blend(Qt::white, 0.8)));
    EXPECT_TRUE(PixelIs(image, Width - 20, 10, Blend(Qt::white, 0.8)));
    EXPECT_TRUE(PixelIs(image, 1, 2, Blend(Qt::white, 0.8)));
    EXPECT_TRUE(PixelIs(image, Width - 14 + 3, 6 + 3, ArrowGrey, 20));
    // The current item's text ("Helium"), drawn in the disabled text colour of the widget's
    // palette: its strongest pixels are that colour, none is the black of the enabled face.
    const QColor disabledText = c.pCombo->palette().color(QPalette::Disabled, QPalette::WindowText);
    // The checks below tell the disabled colour from black, so a palette in which both are equal
    // would make them meaningless.
    ASSERT_NE(disabledText, QColor(Qt::black));
    EXPECT_GT(PixelsOtherThan(image, TextArea, Blend(Qt::white, 0.8)), 10);
    // At least one pixel must come close to the full text colour; antialiased glyph edges are
    // mixtures with the face and may miss it.
    EXPECT_GT(PixelsNear(image, TextArea, disabledText, 12), 0);
    EXPECT_EQ(InkPixels(image, TextArea, 60), 0);
    EXPECT_EQ(PixelsOtherThan(image, QRect(QPoint(1, 2), QPoint(10, 17)), Blend(Qt::white, 0.8)), 0)
        << "the text starts in the text area";
}

// Invalid wins over disabled: both passes expect the same blue outline, yellow face and blue
// arrow, in contrast to the grey of a disabled valid box.
TEST(CZELComboBoxTest, InvalidComboIsYellowWhetherEnabledOrNot)
{
    for (const bool bEnabled : {true, false}) {
        SCOPED_TRACE(bEnabled ? "enabled" : "disabled");
        Combo c;
        c.pCombo->setEnabled(bEnabled);
        c.pCombo->SetComboValidity(false);
        EXPECT_FALSE(c.pCombo->IsComboValid());
        const QImage image = Render(*c.pCombo);
        SaveScreenshot(Snapshot(*c.pCombo), bEnabled ? QStringLiteral("CZELComboBox-invalid")
                                                     : QStringLiteral("CZELComboBox-invalid-disabled"));

        EXPECT_TRUE(PixelIs(image, 10, 1, Outline));
        EXPECT_TRUE(PixelIs(image, 0, 1, QColor(157, 175, 200)));
        const QColor face = Blend(QColor(255, 242, 198), 0.8);
        EXPECT_TRUE(PixelIs(image, 5, 10, face));
        // Separator and corner marks are drawn at the same opacity over the face.
        EXPECT_TRUE(PixelIs(image, Width - 20, 10, Blend(Separator, 0.8, face)));
        EXPECT_TRUE(PixelIs(image, 1, 2, Blend(QColor(194, 196, 184), 0.8, face)));
        EXPECT_TRUE(PixelIs(image, Width - 14 + 3, 6 + 3, ArrowBlue, 20));
        // The text shows in the widget's own text colour (the disabled one when disabled).
        EXPECT_GT(PixelsOtherThan(image, TextArea, face), 10);
    }
}

// Exact counts need a settled window: the counter is installed after the first paints, and the
// test processes no events between the calls. Each SetComboValidity must therefore paint once
// before it returns, the second one too, although it sets the value already held.
TEST(CZELComboBoxTest, ValidityChangeRepaintsAtOnceEvenWhenUnchanged)
{
    Combo c;
    ShowAndSettle(c.parent);
    PaintCounter counter(*c.pCombo);
    c.pCombo->SetComboValidity(false);
    EXPECT_EQ(counter.Count(), 1);
    c.pCombo->SetComboValidity(false);
    EXPECT_EQ(counter.Count(), 2);
    c.pCombo->SetComboValidity(true);
    EXPECT_EQ(counter.Count(), 3);
    EXPECT_TRUE(c.pCombo->IsComboValid());
}

TEST(CZELComboBoxTest, EditableComboLeavesTheTextToItsLineEdit)
{
    Combo plain;
    Combo editable;
    editable.pCombo->setEditable(true);
    const QImage own = RenderOwn(*editable.pCombo);
    // The plain combo box is the control: RenderOwn does show its text, so a count of 0 for the
    // editable one means that the text was left out, not that this way of rendering misses it.
    const QImage plainOwn = RenderOwn(*plain.pCombo);
    SaveScreenshot(Snapshot(*editable.pCombo), QStringLiteral("CZELComboBox-editable"));

    // The same face and arrow as the enabled look ...
    EXPECT_TRUE(PixelIs(own, 10, 1, Outline));
    EXPECT_TRUE(PixelIs(own, Width - 20, 10, Separator));
    EXPECT_TRUE(PixelIs(own, Width - 14 + 3, 6 + 3, ArrowBlue, 20));
    // ... but no text of its own.
    EXPECT_GT(InkPixels(plainOwn, TextArea, 60), 10);
    EXPECT_EQ(InkPixels(own, TextArea, 60), 0);
}

// QWidget's setGeometry and resize are not virtual, so these checks cover calls made through a
// CZELComboBox pointer. The requested heights 50 and 45 become 20, while position and width pass
// through unchanged.
TEST(CZELComboBoxTest, OwnGeometryMembersKeepTheHeightAt20)
{
    Combo c;
    c.pCombo->setGeometry(10, 30, 120, 50);
    EXPECT_EQ(c.pCombo->geometry(), QRect(10, 30, 120, 20));
    c.pCombo->setGeometry(QRect(12, 34, 90, 45));
    EXPECT_EQ(c.pCombo->geometry(), QRect(12, 34, 90, 20));
    c.pCombo->resize(QSize(120, 50));
    EXPECT_EQ(c.pCombo->size(), QSize(120, 20));
    EXPECT_EQ(c.pCombo->sizeHint(), QSize(120, 20));
    EXPECT_EQ(c.pCombo->minimumHeight(), 20);
    EXPECT_EQ(c.pCombo->maximumHeight(), 20);
}

TEST(CZELComboBoxTest, OwnStyleSheetMemberChangesNothing)
{
    Combo c;
    const QImage before = Render(*c.pCombo);
    // A sheet that reached QWidget would be returned by styleSheet(). It must stay empty, and the
    // next rendering must equal the first pixel for pixel.
    c.pCombo->setStyleSheet(QStringLiteral("QComboBox { background: red; }"));
    EXPECT_TRUE(c.pCombo->styleSheet().isEmpty());
    EXPECT_EQ(Render(*c.pCombo), before);
}

TEST(CZELComboBoxTest, ListViewUsesTheLibraryDelegateWithoutFrame)
{
    Combo c;
    auto* pView = qobject_cast<QListView*>(c.pCombo->view());
    // The cast yields null if the view is not a QListView, and the lines below dereference it, so
    // the test has to stop here in that case.
    ASSERT_NE(pView, nullptr);
    EXPECT_NE(qobject_cast<CZELComboBoxListViewItemDelegate*>(pView->itemDelegate()), nullptr);
    EXPECT_EQ(pView->model(), c.pCombo->model());
    EXPECT_EQ(pView->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(pView->midLineWidth(), 1);
    EXPECT_EQ(pView->style(), c.pCombo->style());
    EXPECT_EQ(c.pCombo->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(c.pCombo->font().pointSize(), 8);
}

namespace
{
// One list entry painted by the delegate over white.
QImage PaintEntry(const QString& text, int alignment, bool bSelected)
{
    QStandardItemModel model;
    auto* pItem = new QStandardItem(text);
    // An alignment of 0 leaves the role unset, so the delegate meets an entry without alignment
    // data.
    if (alignment)
        pItem->setData(alignment, Qt::TextAlignmentRole);
    model.appendRow(pItem);

    QListView view; // gives the option a widget and a palette
    QStyleOptionViewItem option;
    // Has to come before rect and state are set, because initFrom fills both from the view, which
    // is never shown and does not describe the entry to paint.
    option.initFrom(&view);
    option.rect = QRect(0, 0, 100, 20);
    option.state = QStyle::State_Enabled | (bSelected ? QStyle::State_Selected : QStyle::State_None);

    QImage image(100, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CZELComboBoxListViewItemDelegate delegate;
    delegate.paint(&painter, option, model.index(0, 0));
    return image;
}

// What a selected entry must look like: the highlight and white Arial 8 text in textRect.
QImage ExpectedSelected(const QString& text, int alignment, const QRect& textRect)
{
    // Drawing the reference with the same font on the same kind of image allows an exact
    // comparison without stored glyph pixels. Alignment 0 puts the text at the top left of
    // textRect.
    QImage image(100, 20, QImage::Format_RGB32);
    image.fill(QColor(51, 153, 255));
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Arial"), 8));
    painter.drawText(textRect, alignment, text);
    return image;
}
}

TEST(CZELComboBoxTest, DelegateHighlightsOnlySelectedEntries)
{
    const QImage unselected = PaintEntry(QStringLiteral("Neon"), 0, false);
    // The point (95, 18) is near the bottom right corner, beyond the short text, so it shows the
    // entry's background.
    EXPECT_FALSE(PixelIs(unselected, 95, 18, QColor(51, 153, 255)));

    const QImage selected = PaintEntry(QStringLiteral("Neon"), 0, true);
    SaveScreenshot(selected, QStringLiteral("CZELComboBoxListViewItemDelegate-selected"));
    // The entry spans columns 0 to 99 and its text rectangle columns 3 to 97: three pixels stay
    // free on the left and two on the right.
    EXPECT_EQ(selected, ExpectedSelected(QStringLiteral("Neon"), 0, QRect(QPoint(3, 0), QPoint(97, 19))));
}

TEST(CZELComboBoxTest, DelegateRightAlignedTextEndsOnePixelFurtherLeftAndHigher)
{
    const int align = Qt::AlignRight | Qt::AlignBottom;
    const QImage selected = PaintEntry(QStringLiteral("Xenon"), align, true);
    EXPECT_EQ(selected, ExpectedSelected(QStringLiteral("Xenon"), align, QRect(QPoint(3, 0), QPoint(96, 18))));
    // Gives the line above its weight: the rectangle ending at (97, 19) must produce a different
    // picture, so the shift by one pixel is really detected.
    EXPECT_NE(selected, ExpectedSelected(QStringLiteral("Xenon"), align, QRect(QPoint(3, 0), QPoint(97, 19))));
}

TEST(CZELComboBoxTest, DropDownListHighlightsTheCurrentEntry)
{
    Combo c;
    c.pCombo->addItem(QStringLiteral("Nitrogen"));
    // Index 1 is "Argon", the middle one of three entries, so a highlight stuck on the first entry
    // would fail.
    c.pCombo->setCurrentIndex(1);
    ShowAndSettle(c.parent);
    c.pCombo->showPopup();
    // Lets the popup handle its pending events before it is inspected.
    QApplication::processEvents();
    QAbstractItemView* pView = c.pCombo->view();
    ASSERT_TRUE(pView->isVisible());
    const QImage list = Snapshot(*pView->window());
    SaveScreenshot(list, QStringLiteral("CZELComboBox-dropdown"));
    // visualRect gives viewport coordinates, while the snapshot covers the view's whole window, so
    // the rectangle is moved by the viewport's offset in that window. The probe near its bottom
    // right corner keeps clear of the text.
    const QRect current = pView->visualRect(c.pCombo->model()->index(1, 0))
                              .translated(pView->viewport()->mapTo(pView->window(), QPoint(0, 0)));
    EXPECT_TRUE(PixelIs(list, current.right() - 1, current.bottom() - 1, QColor(51, 153, 255)));
    const QRect other = pView->visualRect(c.pCombo->model()->index(0, 0))
                            .translated(pView->viewport()->mapTo(pView->window(), QPoint(0, 0)));
    EXPECT_FALSE(PixelIs(list, other.right() - 1, other.bottom() - 1, QColor(51, 153, 255)));
    c.pCombo->hidePopup();
}
}
