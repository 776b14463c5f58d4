/*
 * Checks the table view, its two frame styles and the read-only table widget, from the styles on
 * their own up to complete widgets on screen. The style tests call drawPrimitive directly with
 * hand-made options and look at the pixels, which pins down the frame's position and the branch
 * images. The widget tests then confirm that the style, delegate and background colour are
 * installed by the constructors and that they work together on models with real rows. Item
 * positions come from visualRect, which counts from the viewport, so they are moved by the
 * viewport's position before they are used on an image of the whole widget.
 */
#include "ZELGUIControls/CZELGDPllusTableView.h"
#include "ZELGUIControls/CZELGDPllusTableViewQItemDelegate.h"
#include "ZELGUIControls/CZELGDPllusTableViewStyle.h"
#include "ZELGUIControls/CZELGDPllusWindowsXPTableViewStyle.h"
#include "ZELGUIControls/CZELGDPlusReadOnlyTableViewQItemDelegate.h"
#include "ZELGUIControls/CZELGDPlusReadOnlyTableWidget.h"

#include "RenderedWidget.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QTreeView>

#include <memory>

using namespace RenderedWidget;

namespace
{
// FrameGrey is the colour of the outline for both styles; Ground is the palette's Base colour,
// which shows where no cell sets its own background.
const QColor FrameGrey(179, 179, 179);
const QColor Ground(222, 222, 222);

// Draws one element on a 40 x 30 canvas. The widget argument is null, so the styles have to manage
// with the option alone.
QImage DrawPrimitive(const QStyle& style, QStyle::PrimitiveElement element, const QStyleOption& option)
{
    return Paint(QSize(40, 30), [&](QPainter& painter) { style.drawPrimitive(element, &option, &painter, nullptr); });
}

// The type of the option matters, not just its rectangle: the styles draw a frame for a
// QStyleOptionFrame and nothing for a plain QStyleOption.
QStyleOptionFrame FrameOption(const QRect& rect)
{
    QStyleOptionFrame option;
    option.rect = rect;
    option.state = QStyle::State_Enabled;
    return option;
}

// Fills four rows with a check box, a name and a right-aligned volume. Odd rows are checked, so
// rows 1 and 3 carry a tick, and the volumes run from 5 ml to 20 ml. The model owns the items
// after appendRow.
void FillModel(QStandardItemModel& model)
{
    model.setHorizontalHeaderLabels({QStringLiteral("Use"), QStringLiteral("Sample"), QStringLiteral("Volume")});
    const QStringList names{QStringLiteral("Blank"), QStringLiteral("Standard 1"), QStringLiteral("Standard 2"),
                            QStringLiteral("Probe A")};
    for (int row = 0; row < names.size(); ++row) {
        auto* pUse = new QStandardItem;
        pUse->setData(row % 2 ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        // White cells stand out from the grey ground and from the light blue of a selected row.
        pUse->setData(QColor(Qt::white), Qt::BackgroundRole);
        auto* pName = new QStandardItem(names[row]);
        pName->setData(QColor(Qt::white), Qt::BackgroundRole);
        auto* pVolume = new QStandardItem(QString::number(5 * (row + 1)) + QStringLiteral(" ml"));
        pVolume->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
        pVolume->setData(QColor(Qt::white), Qt::BackgroundRole);
        model.appendRow({pUse, pName, pVolume});
    }
}
}

TEST(CZELGDPllusTableViewTest, UsesTheLibraryStyleDelegateAndGround)
{
    CZELGDPllusTableView view;
    EXPECT_NE(dynamic_cast<CZELGDPllusTableViewStyle*>(view.style()), nullptr);
    auto* pDelegate = qobject_cast<CZELGDPllusTableViewQItemDelegate*>(view.itemDelegate());
    ASSERT_NE(pDelegate, nullptr);
    // The colour has to hold in each of the palette's three groups, or the ground would change
    // when the window loses focus or the view is disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(view.palette().color(group, QPalette::Base), Ground);
    // Edit triggers, selection and headers stay the toolkit's.
    QTableView plain;
    // The comparison is with a default QTableView, not with fixed values, so a change of the
    // toolkit's defaults does not break the test.
    EXPECT_EQ(view.editTriggers(), plain.editTriggers());
    EXPECT_EQ(view.selectionBehavior(), plain.selectionBehavior());
    EXPECT_EQ(view.showGrid(), plain.showGrid());
}

TEST(CZELGDPllusTableViewTest, CheckBoxColumnsGoToTheDelegate)
{
    CZELGDPllusTableView view;
    auto* pDelegate = qobject_cast<CZELGDPllusTableViewQItemDelegate*>(view.itemDelegate());
    // The view hands the column to its delegate and passes back the answer: true for a new column,
    // false for one already listed.
    EXPECT_TRUE(view.AddToCheckBoxList(0));
    EXPECT_FALSE(view.AddToCheckBoxList(0));
    EXPECT_TRUE(pDelegate->HasCheckBox(0));
    EXPECT_FALSE(pDelegate->HasCheckBox(1));
}

TEST(CZELGDPllusTableViewTest, FrameLiesOnePixelInsideTheView)
{
    CZELGDPllusTableView view;
    view.resize(100, 80);
    const QImage image = Render(view);
    // In a view of 100 x 80 the outermost pixels are 0 and 99 across, 0 and 79 down. One pixel
    // further in gives the outline (1, 1)-(98, 78), and the ring outside it keeps the backdrop.
    EXPECT_TRUE(OutlineIs(image, QRect(QPoint(1, 1), QPoint(98, 78)), FrameGrey));
    EXPECT_TRUE(PixelIs(image, 0, 40, Backdrop));
    EXPECT_TRUE(PixelIs(image, 99, 40, Backdrop));
}

TEST(CZELGDPllusTableViewTest, XPStyleMovesTheFrameToTheOuterEdgeForGood)
{
    CZELGDPllusTableView view;
    view.resize(100, 80);
    // The second call must change nothing: the method sets the style and does not toggle it.
    view.SetXPStyle();
    view.SetXPStyle();
    EXPECT_NE(dynamic_cast<CZELGDPllusWindowsXPTableViewStyle*>(view.style()), nullptr);
    const QImage image = Render(view);
    SaveScreenshot(Snapshot(view), QStringLiteral("CZELGDPllusTableView-xp"));
    // The outline now runs along the outermost pixels, where the default style leaves the
    // backdrop.
    EXPECT_TRUE(OutlineIs(image, QRect(QPoint(0, 0), QPoint(99, 79)), FrameGrey));
}

TEST(CZELGDPllusTableViewTest, RendersRowsWithCheckBoxesAndSelection)
{
    // Declared before the view, so it is destroyed after it; setModel does not take ownership.
    QStandardItemModel model;
    FillModel(model);
    CZELGDPllusTableView view;
    view.setModel(&model);
    view.AddToCheckBoxList(0);
    view.resize(300, 150);
    // Row 2 is selected and row 1 stays unselected, so a single image shows both looks.
    view.selectRow(2);
    ShowAndSettle(view);
    const QImage image = Snapshot(view);
    SaveScreenshot(image, QStringLiteral("CZELGDPllusTableView"));

    // The selected row's name cell is light blue.
    const QRect cell = view.visualRect(model.index(2, 1)).translated(view.viewport()->pos());
    // The sample lies near the lower right corner, clear of the left-aligned name.
    EXPECT_TRUE(PixelIs(image, cell.right() - 2, cell.bottom() - 1, QColor(171, 202, 241)));
    // An unselected check-box cell shows a checked box.
    const QRect box = view.visualRect(model.index(1, 0)).translated(view.viewport()->pos());
    // Row 1 is odd and therefore checked. (7, 2) is the offset of the box's top left border corner
    // within its cell.
    EXPECT_TRUE(PixelIs(image, box.left() + 7, box.top() + 2, QColor(28, 81, 128)));
}

// Holds a factory instead of a finished style, so each test creates a style of its own when it
// runs and deletes it through a unique_ptr.
struct FrameCase
{
    const char* name;
    std::function<QStyle*()> make;
    QRect outline; // for a 40 x 30 frame option
};

class TableFrameStyleTest : public ::testing::TestWithParam<FrameCase>
{};

TEST_P(TableFrameStyleTest, DrawsTheFrameOnlyForFrameOptions)
{
    const std::unique_ptr<QStyle> pStyle(GetParam().make());
    const QImage framed = DrawPrimitive(*pStyle, QStyle::PE_Frame, FrameOption(QRect(0, 0, 40, 30)));
    const QRect& o = GetParam().outline;
    EXPECT_TRUE(OutlineIs(framed, o, FrameGrey));
    // Shrinking the outline by one pixel on each side leaves its interior, where not a single
    // pixel may differ from the backdrop: the style draws lines and does not fill.
    EXPECT_EQ(PixelsOtherThan(framed, o.adjusted(1, 1, -1, -1), Backdrop, 0), 0);

    // Same rectangle, but of the base option type, so the style has no frame data to work with and
    // must leave the canvas untouched.
    QStyleOption notAFrame;
    notAFrame.rect = QRect(0, 0, 40, 30);
    const QImage bare = DrawPrimitive(*pStyle, QStyle::PE_Frame, notAFrame);
    EXPECT_EQ(PixelsOtherThan(bare, bare.rect(), Backdrop, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, TableFrameStyleTest,
    ::testing::Values(FrameCase{"plain", [] { return static_cast<QStyle*>(new CZELGDPllusTableViewStyle); },
                                QRect(QPoint(1, 1), QPoint(38, 28))},
                      FrameCase{"xp", [] { return static_cast<QStyle*>(new CZELGDPllusWindowsXPTableViewStyle); },
                                QRect(QPoint(0, 0), QPoint(39, 29))}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// One state of a tree branch. The state is combined with State_Enabled, and the point is the
// image's offset from the top left corner of the option's rectangle.
struct BranchCase
{
    const char* name;
    QStyle::State state;
    const char* image; // nullptr: only white
    QPoint at;
};

class CZELGDPllusTableViewStyleBranchTest : public ::testing::TestWithParam<BranchCase>
{};

TEST_P(CZELGDPllusTableViewStyleBranchTest, DrawsTheIndicatorImageOnWhite)
{
    const BranchCase& c = GetParam();
    CZELGDPllusTableViewStyle style;
    QStyleOption option;
    // The rectangle starts away from the canvas origin, so an image placed at fixed canvas
    // coordinates would be noticed. For the closed branch the image belongs at (4, 2) + (7, 3) =
    // (11, 5).
    option.rect = QRect(4, 2, 20, 18);
    option.state = QStyle::State_Enabled | c.state;
    const QImage image = DrawPrimitive(style, QStyle::PE_IndicatorBranch, option);

    // Rows 0 and 1 lie above the option, which starts at y = 2.
    EXPECT_EQ(PixelsOtherThan(image, QRect(0, 0, 40, 2), Backdrop, 0), 0) << "nothing outside the option";
    if (!c.image) {
        EXPECT_EQ(PixelsOtherThan(image, option.rect, Qt::white, 0), 0);
        return;
    }
    EXPECT_TRUE(ShowsImageAt(image, QString::fromLatin1(c.image), option.rect.topLeft() + c.at, 0));
    // The corner is outside the image and shows that the white ground was painted beneath it.
    EXPECT_TRUE(PixelIs(image, option.rect.left(), option.rect.top(), Qt::white));
}

// State_Children decides whether there is an image; Open or MouseOver without it still gives plain
// white, as leaf_hovered shows. With children, the two other flags select one of four images, and
// the offsets differ from image to image.
INSTANTIATE_TEST_SUITE_P(
    States, CZELGDPllusTableViewStyleBranchTest,
    ::testing::Values(BranchCase{"leaf", QStyle::State_None, nullptr, {}},
                      BranchCase{"leaf_hovered", QStyle::State_MouseOver | QStyle::State_Open, nullptr, {}},
                      BranchCase{"closed", QStyle::State_Children, ":/TreeViewIndicatorClosed.png", QPoint(7, 3)},
                      BranchCase{"closed_hovered", QStyle::State_Children | QStyle::State_MouseOver,
                                 ":/TreeViewIndicatorClosedMouseOver.png", QPoint(5, 3)},
                      BranchCase{"open", QStyle::State_Children | QStyle::State_Open, ":/TreeViewIndicatorOpen.png",
                                 QPoint(8, 5)},
                      BranchCase{"open_hovered", QStyle::State_Children | QStyle::State_Open | QStyle::State_MouseOver,
                                 ":/TreeViewIndicatorOpenMouseOver.png", QPoint(7, 3)}),
    [](const ::testing::TestParamInfo<BranchCase>& info) { return std::string(info.param.name); });

TEST(CZELGDPllusTableViewStyleTest, TreeViewShowsTheBranchImages)
{
    QStandardItemModel model;
    auto* pRoot = new QStandardItem(QStringLiteral("Method"));
    pRoot->appendRow(new QStandardItem(QStringLiteral("Oven")));
    pRoot->appendRow(new QStandardItem(QStringLiteral("Detector")));
    model.appendRow(pRoot);
    model.appendRow(new QStandardItem(QStringLiteral("Sequence")));
    // setStyle leaves ownership with the caller. Declared before the tree, the style outlives it,
    // as a widget needs its style until it is destroyed.
    CZELGDPllusTableViewStyle style;
    QTreeView tree;
    tree.setStyle(&style);
    tree.setModel(&model);
    tree.expandAll();
    tree.resize(200, 120);
    ShowAndSettle(tree);
    const QImage image = Snapshot(tree);
    SaveScreenshot(image, QStringLiteral("CZELGDPllusTableViewStyle-tree"));
    // The positions below come from the widget's geometry and would mean nothing on an image of
    // another size, so the test stops here if the sizes differ.
    ASSERT_EQ(image.size(), tree.size() * tree.devicePixelRatio());

    // Every row shows whole inside the view, with its name inked in its cell.
    const QPoint offset = tree.viewport()->pos();
    const QRect viewport(offset, tree.viewport()->size());
    const QModelIndex root = model.index(0, 0);
    const QModelIndex sequence = model.index(1, 0);
    for (const QModelIndex& index : {root, model.index(0, 0, root), model.index(1, 0, root), sequence}) {
        const QRect cell = tree.visualRect(index).translated(offset);
        const QString name = index.data().toString();
        ASSERT_FALSE(cell.isEmpty()) << qPrintable(name);
        EXPECT_TRUE(viewport.contains(cell)) << qPrintable(name) << " is clipped";
        const QRect ink = InkBounds(image, cell);
        EXPECT_FALSE(ink.isEmpty()) << qPrintable(name) << " shows no text";
        // Ink that reaches the last column of the cell would suggest text that is cut off.
        EXPECT_LT(ink.right(), cell.right()) << qPrintable(name) << " runs out of its cell";
    }
    // The expanded row shows the open image on white in its branch; a row without children only white.
    const auto branchOf = [&](const QModelIndex& index) {
        // The cell starts to the right of its branch, so the branch is the strip one indentation
        // wide just before it.
        const QRect cell = tree.visualRect(index).translated(offset);
        return QRect(cell.left() - tree.indentation(), cell.top(), tree.indentation(), cell.height());
    };
    const QRect openBranch = branchOf(root);
    // (8, 5) is the offset also expected for the open image when the style draws it alone.
    EXPECT_TRUE(
        ShowsImageAt(image, QStringLiteral(":/TreeViewIndicatorOpen.png"), openBranch.topLeft() + QPoint(8, 5)));
    EXPECT_TRUE(PixelIs(image, openBranch.left(), openBranch.top(), Qt::white));
    const QRect leafBranch = branchOf(sequence);
    EXPECT_EQ(PixelsOtherThan(image, leafBranch, Qt::white, 0), 0);
}

TEST(CZELGDPlusReadOnlyTableWidgetTest, UsesTheReadOnlyPainterStyleAndGround)
{
    CZELGDPlusReadOnlyTableWidget table;
    EXPECT_NE(dynamic_cast<CZELGDPllusTableViewStyle*>(table.style()), nullptr);
    EXPECT_NE(qobject_cast<CZELGDPlusReadOnlyTableViewQItemDelegate*>(table.itemDelegate()), nullptr);
    EXPECT_EQ(table.palette().color(QPalette::Disabled, QPalette::Base), Ground);
}

TEST(CZELGDPlusReadOnlyTableWidgetTest, HeaderLabelsGetArialEight)
{
    CZELGDPlusReadOnlyTableWidget table;
    table.setColumnCount(4);
    // Column 3 has an item before the labels are set, and the two labels cover columns 0 and 1.
    // This separates three situations: items made by the call, an older item without a new label,
    // and a column with no item at all.
    table.setHorizontalHeaderItem(3, new QTableWidgetItem(QStringLiteral("Earlier")));
    table.setHorizontalHeaderLabels({QStringLiteral("Peak"), QStringLiteral("Time")});
    EXPECT_EQ(table.horizontalHeaderItem(0)->text(), QStringLiteral("Peak"));
    // Column 3 gets the font although it received no label, so the call has to go through the
    // existing header items and not just the labels.
    for (const int column : {0, 1, 3}) {
        ASSERT_NE(table.horizontalHeaderItem(column), nullptr) << column;
        EXPECT_EQ(table.horizontalHeaderItem(column)->font(), QFont(QStringLiteral("Arial"), 8)) << column;
    }
    EXPECT_EQ(table.horizontalHeaderItem(2), nullptr) << "no label: the toolkit leaves it as it is";
}

TEST(CZELGDPlusReadOnlyTableWidgetTest, ShowsFlatGreyCellsWithoutSelection)
{
    CZELGDPlusReadOnlyTableWidget table;
    table.setColumnCount(2);
    table.setRowCount(3);
    table.setHorizontalHeaderLabels({QStringLiteral("Peak"), QStringLiteral("Area")});
    for (int row = 0; row < 3; ++row) {
        table.setItem(row, 0, new QTableWidgetItem(QStringLiteral("P%1").arg(row + 1)));
        table.setItem(row, 1, new QTableWidgetItem(QString::number(1200 + 37 * row)));
    }
    table.resize(240, 130);
    ShowAndSettle(table);
    // The picture taken before the selection is the reference: the cell must look exactly the same
    // afterwards.
    const QImage before = Snapshot(table);
    table.selectRow(1);
    // Handles the events that the selection has posted, so that a highlight, if there were one,
    // would be in the second picture.
    QApplication::processEvents();
    const QImage after = Snapshot(table);
    SaveScreenshot(after, QStringLiteral("CZELGDPlusReadOnlyTableWidget"));
    const QRect cell = table.visualRect(table.model()->index(1, 0)).translated(table.viewport()->pos());
    EXPECT_EQ(after.copy(cell), before.copy(cell));
    EXPECT_TRUE(PixelIs(after, cell.right() - 2, cell.bottom() - 1, Ground));
}
