// The widgets of the transfer lists: the comparison marks, the sibling scrolling, the right
// click, the squeezed path label and the temporary file.

#include "WindowTestSupport.h"

#include "filetransfer/plugin/FileTransferOptions.h"
#include "filetransfer/plugin/lists/CItemDelegate.h"
#include "filetransfer/plugin/lists/CSqueezedLabel.h"
#include "filetransfer/plugin/lists/CTableWidget.h"
#include "filetransfer/plugin/lists/CTempFile.h"
#include "filetransfer/plugin/lists/IContextMenuHandler.h"
#include "filetransfer/plugin/lists/ItemInfo.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using FileTransfer::CItemDelegate;
using FileTransfer::CSqueezedLabel;
using FileTransfer::CTableWidget;
using FileTransfer::CTempFile;
using FileTransfer::IContextMenuHandler;

using namespace FileTransferTest;

namespace
{
// The four colours differ from each other and from white, so the exact colour of one pixel tells
// which mark was painted, or that a pixel belongs to the frame. A new colour here must keep that
// difference.
const QColor kIdentical(12, 12, 12), kNewer(222, 0, 48), kOlder(100, 103, 106), kSingle(21, 98, 173);

// The colour mode does more than colour the marks: the scrolling test uses the same switch to
// couple and uncouple two lists. The tests hand the options to every list concerned through
// UpdateAttributes.
void SetMarkOptions(COptions& options, bool colorMode)
{
    options.SetOption(QLatin1String(FileTransferOptions::kColorMode), colorMode);
    options.SetOption(QLatin1String(FileTransferOptions::kIdenticalColor), kIdentical);
    options.SetOption(QLatin1String(FileTransferOptions::kNewerColor), kNewer);
    options.SetOption(QLatin1String(FileTransferOptions::kOlderColor), kOlder);
    options.SetOption(QLatin1String(FileTransferOptions::kSingleColor), kSingle);
    options.SetOption(QLatin1String(FileTransferOptions::kHighlightColor), QColor(204, 255, 204));
}

// A list with one row per entry: the entry in the first column, its name in the second.
void Fill(CTableWidget& list, const QList<ItemInfo>& items)
{
    // Both counts must be set before the items: setItem puts an item only into a cell that exists.
    // The third column stays without items.
    list.setColumnCount(3);
    list.setRowCount(int(items.size()));
    for (int row = 0; row < items.size(); ++row) {
        // setItem passes the ownership of the item to the table, so nothing is deleted here.
        auto* pMark = new QTableWidgetItem;
        pMark->setData(Qt::UserRole, items.at(row).ToVariant());
        list.setItem(row, 0, pMark);
        list.setItem(row, 1, new QTableWidgetItem(items.at(row).IsEmpty() ? QString() : items.at(row).m_sName));
    }
    // The mark column is 18 pixels wide, so a point at x = 20 already lies in the name column. The
    // right click test relies on this.
    list.setColumnWidth(0, 18);
}

// Only name and state vary; file type and site are the same for each entry. An empty name together
// with ITEM_EMPTY makes the placeholder for a missing counterpart.
ItemInfo Item(const char* name, int state)
{
    FileInfo info;
    info.m_sName = QLatin1String(name);
    return ItemInfo(info, 2, SITE_LOCAL, state);
}

// Records the names in the order of the calls, so comparing one list shows which entries reached
// the handler, how often and in which order.
class CHandler : public IContextMenuHandler
{
public:
    void DisplayMenu(const ItemInfo& item, const QPoint&) override { m_shown << item.m_sName; }
    QStringList m_shown;
};
}

TEST(ListWidgetsTest, TheFirstColumnCarriesTheMarkOfTheState)
{
    COptions options;
    SetMarkOptions(options, true);
    CTableWidget list(nullptr);
    // The view does not take ownership of its delegate; the list is given as its parent so that it
    // is deleted with the list.
    list.setItemDelegate(new CItemDelegate(&list));
    list.UpdateAttributes(&options);
    Fill(list, {Item("same.xml", ITEM_IDENTICAL), Item("new.xml", ITEM_NEWER), Item("old.xml", ITEM_OLDER),
                Item("single.xml", ITEM_SINGLE), Item("", ITEM_EMPTY)});
    list.resize(300, 200);
    list.show();
    // visualRect answers in viewport coordinates, and the grabbed image starts at the same origin.
    // Its points can therefore be used as pixel positions, as long as the device pixel ratio is 1.
    const QImage image = list.viewport()->grab().toImage();
    // The order must follow the first four entries passed to Fill, since the row number picks the
    // colour: row 2 holds old.xml, which is ITEM_OLDER, so kOlder is expected.
    const QColor expected[] = {kIdentical, kNewer, kOlder, kSingle};
    // Stops before the fifth row, the empty one, which is checked after the loop.
    for (int row = 0; row < 4; ++row) {
        const QRect cell = list.visualRect(list.model()->index(row, 0));
        EXPECT_EQ(image.pixelColor(cell.center()), expected[row]) << row;
        // A white frame: two pixels on the left, one at the top.
        EXPECT_EQ(image.pixelColor(cell.left(), cell.center().y()), QColor(Qt::white)) << row;
        EXPECT_EQ(image.pixelColor(cell.left() + 1, cell.center().y()), QColor(Qt::white)) << row;
        EXPECT_EQ(image.pixelColor(cell.center().x(), cell.top()), QColor(Qt::white)) << row;
        // The name column keeps the plain cell.
        const QRect name = list.visualRect(list.model()->index(row, 1));
        // Asks only that the mark colour is absent two pixels inside the right edge. The plain
        // background itself is left open, because it depends on the style and the palette.
        EXPECT_NE(image.pixelColor(name.right() - 2, name.center().y()), expected[row]) << row;
    }
    // Row 4 is the ITEM_EMPTY entry. Its background colour is not known here either, so the cell
    // is compared with the mark colours and then with itself: a white frame would make the pixel
    // near the edge differ from the centre.
    const QRect empty = list.visualRect(list.model()->index(4, 0));
    for (const QColor& mark : expected)
        EXPECT_NE(image.pixelColor(empty.center()), mark);
    // No frame either: the cell is plain.
    EXPECT_EQ(image.pixelColor(empty.left() + 1, empty.center().y()), image.pixelColor(empty.center()));
}

TEST(ListWidgetsTest, InComparisonModeTheListsScrollTogether)
{
    COptions options;
    CTableWidget left(nullptr), right(nullptr);
    left.SetSibling(&right);
    // The pair is linked in both directions because the test moves each list in turn and expects
    // the other to follow.
    right.SetSibling(&left);
    QList<ItemInfo> items;
    // 200 rows and a name column of 900 pixels are far more than a list of 300 by 200 pixels can
    // show, so both scroll bars get a range. setValue clamps to that range, so the positions 57,
    // 90 and 3 used below have to lie within it.
    for (int i = 0; i < 200; ++i)
        items << Item(qPrintable(QStringLiteral("file%1-with-a-rather-long-name-for-the-columns.xml").arg(i)),
                      ITEM_SINGLE);
    for (CTableWidget* pList : {&left, &right}) {
        Fill(*pList, items);
        pList->setColumnWidth(1, 900);
        pList->resize(300, 200);
        pList->show();
    }

    SetMarkOptions(options, true);
    left.UpdateAttributes(&options);
    right.UpdateAttributes(&options);
    left.verticalScrollBar()->setValue(57);
    EXPECT_EQ(right.verticalScrollBar()->value(), 57);
    // With a maximum of 0 the next comparison would be 0 against 0 and would pass without any
    // scrolling.
    ASSERT_GT(right.horizontalScrollBar()->maximum(), 0);
    right.horizontalScrollBar()->setValue(right.horizontalScrollBar()->maximum());
    EXPECT_EQ(left.horizontalScrollBar()->value(), right.horizontalScrollBar()->maximum());
    // Drives the pair from the other side and leaves both lists at row 3, the starting point for
    // the uncoupled check below.
    right.verticalScrollBar()->setValue(3);
    EXPECT_EQ(left.verticalScrollBar()->value(), 3);

    // The same lists are switched over while scrolled, so the coupling has to end with the new
    // options and not only for lists made afterwards.
    SetMarkOptions(options, false);
    left.UpdateAttributes(&options);
    right.UpdateAttributes(&options);
    left.verticalScrollBar()->setValue(90);
    // The left list went to 90; the right one still stands at 3 from the last coupled step.
    EXPECT_EQ(right.verticalScrollBar()->value(), 3);
    right.horizontalScrollBar()->setValue(0);
    // The left list keeps the position it took in the coupled part. The maximum of the right list
    // can stand for it, since both have the same size, rows and column widths.
    EXPECT_EQ(left.horizontalScrollBar()->value(), right.horizontalScrollBar()->maximum());
}

TEST(ListWidgetsTest, ARightClickOnAFileGoesToTheHandler)
{
    CTableWidget list(nullptr);
    Fill(list, {Item("a.xml", ITEM_SINGLE), Item("", ITEM_EMPTY), Item("c.xml", ITEM_NEWER)});
    list.resize(300, 200);
    list.show();
    // sendEvent delivers the event before it returns, so the handler has run when the next click
    // is sent. The event goes to the viewport with a position in viewport coordinates, the same
    // system that rowCentre uses.
    const auto rightClick = [&](const QPoint& position) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, position, list.viewport()->mapToGlobal(position));
        QApplication::sendEvent(list.viewport(), &event);
    };
    const auto rowCentre = [&](int row) { return list.visualRect(list.model()->index(row, 1)).center(); };

    // Without a handler nothing happens.
    rightClick(rowCentre(0));
    CHandler handler;
    list.SetHandler(&handler);
    rightClick(rowCentre(0));
    rightClick(rowCentre(1)); // an empty counterpart
    rightClick(rowCentre(2));
    rightClick(QPoint(20, list.viewport()->height() - 2)); // below the last row
    // Five clicks give two names: the first came before the handler was set, row 1 is empty, and
    // the last hit no row.
    EXPECT_EQ(handler.m_shown, (QStringList{"a.xml", "c.xml"}));
}

TEST(ListWidgetsTest, ALongPathIsShortenedInTheMiddle)
{
    // The text widths decide how much of the path fits, so the font is set before the label is
    // made.
    UseSuiteFont();
    CSqueezedLabel label(nullptr);
    // A visible widget gets its resize event within resize itself, while a hidden one gets it only
    // when shown. Showing the label first lets the checks read the text directly after each
    // resize.
    label.show();
    const QString path = QStringLiteral("pc-lab-07 (/home/operator/Ondrivo/data/AssayParameterSets/archive/2024)");
    label.resize(150, 20);
    label.setText(path);
    // The full path stays available beside the shortened text, through GetFullText and as the tool
    // tip.
    EXPECT_EQ(label.GetFullText(), path);
    EXPECT_EQ(label.toolTip(), path);
    const QString narrow = label.text();
    // U+2026 is the single ellipsis character, not three dots. Host name and last folder have to
    // survive on either side of it.
    EXPECT_TRUE(narrow.contains(QChar(0x2026))) << qPrintable(narrow);
    EXPECT_TRUE(narrow.startsWith(QStringLiteral("pc-lab"))) << qPrintable(narrow);
    EXPECT_TRUE(narrow.endsWith(QStringLiteral("2024)"))) << qPrintable(narrow);
    EXPECT_LE(label.fontMetrics().horizontalAdvance(narrow), 150);

    // Wider, more of the path shows; wide enough, all of it.
    label.resize(300, 20);
    // The text grows again, so it has to be cut anew from the full path and not from the text
    // already shortened.
    EXPECT_GT(label.text().size(), narrow.size());
    label.resize(2000, 20);
    EXPECT_EQ(label.text(), path);
    // A width of -1 means no minimum, so a long path does not keep a layout from becoming narrow.
    EXPECT_EQ(label.minimumSizeHint().width(), -1);
}

TEST(ListWidgetsTest, ATemporaryFileGoesWithItsName)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    // The ASSERT leaves only the lambda, not the test that calls it. The file is closed when the
    // QFile goes out of scope, so the content is written before the next step.
    const auto make = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    };
    make(first);
    {
        CTempFile none;
        none.Cleanup();
    }
    EXPECT_TRUE(QFileInfo::exists(first)) << "a file without name removes nothing";
    {
        CTempFile file;
        file.setFileName(first);
        make(second);
        // Both files exist at this point. Giving the object a new name removes the file under the
        // old one, while the new file stays until the object is destroyed at the end of the block.
        file.setFileName(second);
        EXPECT_FALSE(QFileInfo::exists(first));
        EXPECT_TRUE(QFileInfo::exists(second));
    }
    EXPECT_FALSE(QFileInfo::exists(second));
}

TEST(ListWidgetsTest, AnEntryTravelsInItsVariant)
{
    // One time is valid and two are not, so the variant has to carry both kinds.
    FileInfo info(QStringLiteral("a.lua"), 1025, QDateTime(), QDateTime::fromSecsSinceEpoch(1000), QDateTime(), true);
    const ItemInfo item(info, 7, SITE_REMOTE, ITEM_OLDER);
    const ItemInfo back = ItemInfo::FromVariant(item.ToVariant());
    // The cast picks the comparison of the base class; the fields that ItemInfo adds are compared
    // one by one below.
    EXPECT_EQ(static_cast<const FileInfo&>(back), info);
    EXPECT_EQ(back.m_nState, ITEM_OLDER);
    EXPECT_EQ(back.m_nFileType, 7);
    EXPECT_EQ(back.m_nSite, SITE_REMOTE);
    EXPECT_STREQ(QMetaType(ItemInfo::MetaTypeId()).name(), "ItemInfo");

    // A variant of another type is not an error: it gives an entry without name, with file type
    // -1, the local site and the state ITEM_SINGLE. Callers can tell it by the empty name.
    const ItemInfo none = ItemInfo::FromVariant(QVariant(QStringLiteral("text")));
    EXPECT_EQ(none.m_nState, ITEM_SINGLE);
    EXPECT_EQ(none.m_nFileType, -1);
    EXPECT_EQ(none.m_nSite, SITE_LOCAL);
    EXPECT_TRUE(none.m_sName.isEmpty());
}
