// The information panel base (rows, header rule, composed background) and
// the panels built on it.
#include "instrumentwidgets/information/CInformationCtrl.h"
#include "instrumentwidgets/information/InformationPanels.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace InformationTests
{
// Gives the text shown in a row's value label. An unknown name yields a marker text, so a
// comparison fails with a readable message and no null pointer is followed.
QString Value(const CInformationCtrl& panel, const QString& name)
{
    const CInformationCtrl::CLabelPair* pPair = panel.FindLabelPair(name);
    return pPair == nullptr ? QStringLiteral("<no row>") : pPair->m_pValue->text();
}

// Reads the row's height from the limit set on its name label: 30 for the header, 17 for one line,
// 0 for a hidden row. The row must exist, as the result of the search is used directly.
int Height(const CInformationCtrl& panel, const QString& name)
{
    return panel.FindLabelPair(name)->m_pName->maximumHeight();
}

// Tells the header from other rows by its vertical centring. Like Height(), it needs an existing
// row.
bool Centred(const CInformationCtrl& panel, const QString& name)
{
    return panel.FindLabelPair(name)->m_pValue->alignment().testFlag(Qt::AlignVCenter);
}

// A source picture whose corners, edges and centre have colours of their own.
QImage Source(int w, int h)
{
    // Has no alpha channel, so a test that wants clear pixels must convert the picture first.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 200)); // centre
    QPainter painter(&image);
    // The bands are painted over the full width first and the corners on top of them; the other
    // way round the corners would vanish. At a height of 80 the two bands meet and no centre is
    // left.
    painter.fillRect(0, 0, w, 40, QColor(0, 200, 0));             // top edge
    painter.fillRect(0, h - 40, w, 40, QColor(200, 200, 0));      // bottom edge
    painter.fillRect(0, 0, 40, 40, QColor(200, 0, 0));            // top-left
    painter.fillRect(w - 40, 0, 40, 40, QColor(200, 0, 200));     // top-right
    painter.fillRect(0, h - 40, 40, 40, QColor(0, 200, 200));     // bottom-left
    painter.fillRect(w - 40, h - 40, 40, 40, QColor(90, 90, 90)); // bottom-right
    return image;
}

QColor At(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Walks one panel through its life, each step building on the rows and heights the previous one
// left, so the steps cannot be reordered freely.
TEST(InformationCtrl, AddsRowsOnceAndKeepsTheFirstAsHeader)
{
    CInformationCtrl panel;
    panel.SetValue(QStringLiteral("First"), QStringLiteral("1"));
    panel.SetValue(QStringLiteral("Second"), QStringLiteral("2"));
    panel.SetValue(QStringLiteral("Third"), QStringLiteral("<b>3</b>"));
    panel.SetValue(QStringLiteral("First"), QStringLiteral("one"));
    EXPECT_EQ(Value(panel, QStringLiteral("First")), QStringLiteral("one"));
    // Three rows with a name and a value label each make six; the second SetValue() for "First"
    // must not add a pair.
    EXPECT_EQ(panel.findChildren<QLabel*>().size(), 6) << "a known name changes only its value";
    // Plain text shows the tags as typed, so a value containing markup cannot change its own look.
    EXPECT_EQ(panel.FindLabelPair(QStringLiteral("Third"))->m_pValue->textFormat(), Qt::PlainText);
    EXPECT_EQ(panel.FindLabelPair(QStringLiteral("Second"))->m_pValue->objectName(), QStringLiteral("Second_Value"));
    EXPECT_EQ(Height(panel, QStringLiteral("First")), 30);
    EXPECT_TRUE(Centred(panel, QStringLiteral("First")));
    EXPECT_EQ(Height(panel, QStringLiteral("Second")), 17);
    EXPECT_FALSE(Centred(panel, QStringLiteral("Second")));

    panel.HideName(QStringLiteral("Second"), false);
    EXPECT_EQ(Height(panel, QStringLiteral("Second")), 17) << "without the header flag heights stay";
    panel.ShowName(QStringLiteral("Second"));
    // With the flag set, the header role passes to the next row: "First" drops to 0 and "Second"
    // grows from 17 to 30. Showing "First" again must undo both.
    panel.HideName(QStringLiteral("First"), true);
    EXPECT_EQ(Height(panel, QStringLiteral("First")), 0);
    EXPECT_EQ(Height(panel, QStringLiteral("Second")), 30);
    EXPECT_TRUE(Centred(panel, QStringLiteral("Second")));
    panel.ShowName(QStringLiteral("First"));
    EXPECT_EQ(Height(panel, QStringLiteral("First")), 30);
    EXPECT_EQ(Height(panel, QStringLiteral("Second")), 17);

    panel.SetHeightOfValue(QStringLiteral("Third"), 4);
    // Four lines of 17 each.
    EXPECT_EQ(Height(panel, QStringLiteral("Third")), 68);
    // Two line breaks make three lines, so the height becomes 3 * 17 = 51.
    panel.SetValue(QStringLiteral("Third"), QStringLiteral("a\nb\nc"));
    panel.SetHeightOfValueDueToContent(QStringLiteral("Third"));
    EXPECT_EQ(Height(panel, QStringLiteral("Third")), 51);
    QLabel* pValue = panel.FindLabelPair(QStringLiteral("Second"))->m_pValue;
    const QString longText = QStringLiteral("a value long enough to take lines");
    // Measured at run time, because the width depends on the fonts installed on the machine.
    const int textWidth = QFontMetrics(QFont(QStringLiteral("Helvetica"), 12)).horizontalAdvance(longText);
    pValue->setText(longText);
    // Two fifths of the text width means the text needs 2.5 label widths, which rounds up to 3
    // lines. The integer division can make the label slightly narrower, but the result stays at 3.
    pValue->resize(textWidth * 2 / 5, pValue->height());
    panel.SetHeightOfValueDueToContent(QStringLiteral("Second"));
    EXPECT_EQ(Height(panel, QStringLiteral("Second")), 51) << "2.5 widths make 3 lines";
    pValue->resize(0, pValue->height());
    panel.SetHeightOfValueDueToContent(QStringLiteral("Second"));
    EXPECT_EQ(Height(panel, QStringLiteral("Second")), 17) << "no width yet: one line, no division";

    // Both the key and the visible label must change, so the old name is no longer found.
    panel.ReplaceName(QStringLiteral("Third"), QStringLiteral("Renamed"));
    EXPECT_EQ(panel.FindLabelPair(QStringLiteral("Third")), nullptr);
    EXPECT_EQ(panel.FindLabelPair(QStringLiteral("Renamed"))->m_pName->text(), QStringLiteral("Renamed"));
    panel.RemoveName(QStringLiteral("Renamed"));
    // Two rows remain. The count is taken at once, so the labels must be gone when RemoveName()
    // returns and not at a later pass of the event loop.
    EXPECT_EQ(panel.findChildren<QLabel*>().size(), 4);
    // Clears the values but keeps the rows, which is why "First" can still be found.
    panel.ResetValues();
    EXPECT_EQ(Value(panel, QStringLiteral("First")), QStringLiteral("n/a"));
}

// Each region of the source has its own colour, so a single probed pixel tells which piece was
// drawn there.
TEST(InformationCtrl, ComposesTheBackgroundFromNinePieces)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("source.png"));
    ASSERT_TRUE(Source(100, 100).save(path));

    // With corners of 40 pixels, 130 by 120 leaves 50 by 40 in the middle to be filled by repeated
    // pieces. The probes at x 60 and 65 lie in that stretch, those at 0, 129 and 119 in the
    // corners.
    const QImage composed = CInformationCtrl::CreateBackgroundImage(QSize(130, 120), path);
    ASSERT_EQ(composed.size(), QSize(130, 120));
    EXPECT_EQ(At(composed, 0, 0), QColor(200, 0, 0));
    EXPECT_EQ(At(composed, 129, 0), QColor(200, 0, 200));
    EXPECT_EQ(At(composed, 60, 10), QColor(0, 200, 0)) << "top edge repeated";
    EXPECT_EQ(At(composed, 0, 119), QColor(0, 200, 200));
    EXPECT_EQ(At(composed, 129, 119), QColor(90, 90, 90));
    EXPECT_EQ(At(composed, 60, 110), QColor(200, 200, 0));
    EXPECT_EQ(At(composed, 65, 60), QColor(0, 0, 200)) << "centre repeated";

    const QString wide = dir.filePath(QStringLiteral("wide.png"));
    ASSERT_TRUE(Source(100, 80).save(wide));
    // The target has room for a single corner, so all pieces overlap and the probes show which one
    // is drawn last.
    const QImage small = CInformationCtrl::CreateBackgroundImage(QSize(40, 40), wide);
    EXPECT_EQ(At(small, 0, 0), QColor(90, 90, 90)) << "the bottom band covers the top one, its right corner the left";
    EXPECT_EQ(At(small, 39, 39), QColor(90, 90, 90));

    // The conversion adds the alpha channel; without it the two transparent corner pixels could
    // not be stored.
    QImage rounded = Source(100, 100).convertToFormat(QImage::Format_ARGB32);
    rounded.setPixelColor(0, 0, Qt::transparent);
    rounded.setPixelColor(99, 99, Qt::transparent);
    const QString roundedPath = dir.filePath(QStringLiteral("rounded.png"));
    ASSERT_TRUE(rounded.save(roundedPath));
    // Anything painted beneath a corner would show through its clear pixel, so alpha 0 proves that
    // the other pieces stay out of the corners.
    const QImage clear = CInformationCtrl::CreateBackgroundImage(QSize(130, 120), roundedPath);
    EXPECT_EQ(clear.pixelColor(0, 0).alpha(), 0) << "a transparent corner stays clear over the middle rows";
    EXPECT_EQ(clear.pixelColor(129, 119).alpha(), 0) << "and over the repeated edge";

    // A file that cannot be read still gives an image of the requested size, while an empty size
    // gives a null image.
    const QImage missing = CInformationCtrl::CreateBackgroundImage(QSize(50, 50),
                                                                   dir.filePath(QStringLiteral("none.png")));
    EXPECT_EQ(missing.size(), QSize(50, 50));
    EXPECT_EQ(missing.pixelColor(25, 25).alpha(), 0) << "composed backgrounds start transparent";
    EXPECT_TRUE(CInformationCtrl::CreateBackgroundImage(QSize(0, 30), path).isNull());
}

// Two folders hold files of the same names but different content, so a cache that looked at the
// file name or size alone would hand out the wrong picture.
TEST(InformationCtrl, CachesBackgroundsByFolderAndSize)
{
    QTemporaryDir grey;
    QTemporaryDir yellow;
    for (QTemporaryDir* pDir : {&grey, &yellow}) {
        ASSERT_TRUE(QDir(pDir->path()).mkpath(QStringLiteral("20-loading-instructions")));
        QImage image = Source(100, 80);
        if (pDir == &yellow)
            image.fill(QColor(255, 230, 0));
        // Both names are written, so a picture is also found after the switch to the yellow
        // background further down.
        for (const char* name : {"RackInformationCtrl.png", "RackInformationCtrlYellow.png"})
            ASSERT_TRUE(image.save(pDir->path() + QStringLiteral("/20-loading-instructions/") + QLatin1String(name)));
    }
    // The cache is shared by all panels and may already hold entries from other tests, so just the
    // difference is checked.
    const int before = CInformationCtrl::BackgroundCache.Count();
    CInformationCtrl first;
    // Resized before the folder is set; the other order could add an entry for the initial size
    // and spoil the count.
    first.resize(301, 201);
    first.SetImageDir(grey.path());
    CInformationCtrl second;
    second.resize(301, 201);
    second.SetImageDir(grey.path());
    EXPECT_EQ(CInformationCtrl::BackgroundCache.Count(), before + 1) << "one composition per folder and size";
    EXPECT_EQ(second.CurrentBackground(), first.CurrentBackground());

    CInformationCtrl other;
    other.resize(301, 201);
    other.SetImageDir(yellow.path());
    EXPECT_EQ(CInformationCtrl::BackgroundCache.Count(), before + 2);
    EXPECT_EQ(At(other.CurrentBackground(), 150, 100), QColor(255, 230, 0)) << "another folder is not mixed in";
    other.SetBackgroundColor(true);
    EXPECT_TRUE(other.IsBackGroundYellow());
    EXPECT_FALSE(other.CurrentBackground().isNull());
}

TEST(InformationPanels, StartWithTheirRowsAndPlaceholders)
{
    CEluateInformationCtrl eluate;
    // A row that joins several parts shows a placeholder for each of them until they are set.
    EXPECT_EQ(Value(eluate, QStringLiteral("Batch ID, State")), QStringLiteral("n/a, n/a"));
    EXPECT_EQ(Value(eluate, QStringLiteral("Type, State, Volume")), QStringLiteral("n/a, n/a, n/a"));

    CRackFileInformationCtrl rackFile;
    EXPECT_EQ(Value(rackFile, QStringLiteral("Std/Cont/EC")), QStringLiteral("n/a/"));
    rackFile.SetCountOfStandardsAndControls(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1"));
    EXPECT_EQ(Value(rackFile, QStringLiteral("Std/Cont/EC")), QStringLiteral("2/3/1"));

    CRackFilePositionInformationCtrl position;
    // A null string must appear as the placeholder and not as an empty row.
    position.SetInternalControl(QString());
    EXPECT_EQ(Value(position, QStringLiteral("Internal Control")), QStringLiteral("n/a"));

    CReagentInformationCtrl reagent;
    EXPECT_EQ(Value(reagent, QStringLiteral("Reagent")), QStringLiteral("n/a n/a"));
    // The volume is remembered but the row is not rewritten until SetReagent() is called, so the
    // volume has to be set first. That is why "12 ml" leaves the old text standing and shows up
    // only after the next SetReagent(). The volume "empty" selects a wording of its own.
    reagent.SetVolume(QStringLiteral("empty"));
    reagent.SetReagent(QStringLiteral("Lysis"));
    EXPECT_EQ(Value(reagent, QStringLiteral("Reagent")), QStringLiteral("Empty tube (Lysis, prepared by system)"));
    reagent.SetVolume(QStringLiteral("12 ml"));
    EXPECT_EQ(Value(reagent, QStringLiteral("Reagent")), QStringLiteral("Empty tube (Lysis, prepared by system)"));
    reagent.SetReagent(QStringLiteral("Lysis"));
    EXPECT_EQ(Value(reagent, QStringLiteral("Reagent")), QStringLiteral("12 ml Lysis"));

    position.SetVolume(QStringLiteral("50 \u00B5l"));
    EXPECT_EQ(Value(position, QStringLiteral("Volume")), QStringLiteral("50 \u00B5l"))
        << "untranslated values unchanged";
    CRackInformationCtrl rack;
    // Characters outside Latin-1 must reach the label unchanged.
    rack.SetID(QStringLiteral("\u6837\u54C1-7"));
    EXPECT_EQ(Value(rack, QStringLiteral("Rack ID")), QStringLiteral("\u6837\u54C1-7"));

    CLabwareTubeInformationCtrl tube;
    EXPECT_EQ(tube.GetName(), QStringLiteral("n/a"));
    tube.SetName(QStringLiteral("Tube 2 ml"));
    EXPECT_EQ(tube.GetName(), QStringLiteral("Tube 2 ml"));
}

TEST(InformationPanels, RackAndSamplePanelsRenameAndExchangeRows)
{
    CRackInformationCtrl rack;
    // Together these setters must leave neither plasticware row behind; the category appears under
    // its own name.
    rack.SetSegments(QStringLiteral("3"));
    rack.SetSegmentLabware(QStringLiteral("Strip"));
    rack.SetLabwareCategory(QStringLiteral("Tubes"));
    EXPECT_EQ(rack.FindLabelPair(QStringLiteral("Number of plasticware")), nullptr);
    EXPECT_EQ(rack.FindLabelPair(QStringLiteral("Plasticware")), nullptr);
    EXPECT_EQ(Value(rack, QStringLiteral("Labware category")), QStringLiteral("Tubes"));
    // Hiding the ID passes the header role on: "Rack type" grows to 30 while "Rack ID" drops to 0,
    // and ShowRackId() reverses it.
    rack.HideRackId();
    EXPECT_EQ(Height(rack, QStringLiteral("Rack ID")), 0);
    EXPECT_EQ(Height(rack, QStringLiteral("Rack type")), 30);
    rack.ShowRackId();
    EXPECT_EQ(Height(rack, QStringLiteral("Rack ID")), 30);
    EXPECT_EQ(Height(rack, QStringLiteral("Rack type")), 17);

    CSampleInformationCtrl sample;
    // The label pointer is kept to prove that the row is renamed: a row removed and added again
    // would have another label and could land in another place.
    QLabel* pRow = sample.FindLabelPair(QStringLiteral("Assays"))->m_pName;
    sample.SetAssay(QStringLiteral("HIV"));
    EXPECT_EQ(sample.FindLabelPair(QStringLiteral("Assay"))->m_pName, pRow) << "renamed in its place";
    EXPECT_EQ(pRow->text(), QStringLiteral("Assay"));
    sample.SetAssays(QStringLiteral("HIV, HBV"));
    EXPECT_EQ(pRow->text(), QStringLiteral("Assays"));
    // Setting the outgoing volume takes the "Volume In" row away, so the panel shows one of the
    // two.
    sample.SetVolumeOut(QStringLiteral("60"));
    EXPECT_EQ(Value(sample, QStringLiteral("Volume Out")), QStringLiteral("60"));
    EXPECT_EQ(sample.FindLabelPair(QStringLiteral("Volume In")), nullptr);
}
}
