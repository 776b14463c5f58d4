// Report tables: column widths, heights, file names, and the PDF they print,
// read back with poppler's tools.

#include "editor/managers/report/CReportCells.h"
#include "editor/managers/report/CReportTable.h"
#include "editor/managers/report/ReportDrawing.h"
#include "editor/managers/report/ReportFile.h"

#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ReportDocumentTests
{
// Runs a command-line tool and answers its standard output. A tool that fails, or runs longer than
// 30 seconds, gives a text in angle brackets with its error output instead, so the reason shows up
// in the message of the check that fails.
QString RunPoppler(const QString& tool, QStringList arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfText(const QString& path)
{
    // "-layout" keeps the cells of a row side by side as on the page, and the final "-" sends the
    // text to standard output, where RunPoppler() picks it up.
    return RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

int PdfPages(const QString& path)
{
    // The failure text of RunPoppler() does not match the pattern either, so a failed tool gives
    // -1, which no expected page count equals.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(RunPoppler(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Lines of "pdfimages -list" after its two header lines.
QStringList PdfImages(const QString& path)
{
    // Dropping empty parts removes the piece after the last line end, which would otherwise count
    // as a picture. If only the header lines are there, mid(2) answers an empty list.
    QStringList lines = RunPoppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.mid(2);
}

// Makes a row of left-aligned cells with width -1, which leaves the width of each to its column.
CReportRow Row(const QStringList& texts)
{
    CReportRow row;
    for (const QString& text : texts)
        row.AddCell(CTextCell(text, Qt::AlignLeft, -1));
    return row;
}

struct SColumns
{
    int cells;
    int total;
    bool reportFlag;
    std::vector<int> widths;
};

class ColumnWidths : public ::testing::TestWithParam<SColumns>
{};

TEST_P(ColumnWidths, FirstColumnFixedInTheReportAndTheRestShared)
{
    const SColumns& c = GetParam();
    std::vector<int> widths;
    for (int i = 0; i < c.cells; ++i)
        widths.push_back(CReportRow::ColumnWidth(i, c.cells, c.total, c.reportFlag));
    EXPECT_EQ(widths, c.widths);
    // A row without cells must give 0, whatever the total, and must not divide by the number of
    // cells.
    EXPECT_EQ(CReportRow::ColumnWidth(0, 0, c.total, c.reportFlag), 0);
}

// With the flag set and three or more cells, the first column takes 160 and the others share the
// rest: 718 - 160 = 558, which gives 2 x 279 or 3 x 186. Of 719 the last column takes the odd one,
// 280. A single cell takes the full 718. Without the flag all columns are equal: 718 / 3 gives 239
// each, and the one left over is not handed out.
INSTANTIATE_TEST_SUITE_P(Table, ColumnWidths,
                         ::testing::Values(SColumns{3, 718, true, {160, 279, 279}},
                                           SColumns{4, 718, true, {160, 186, 186, 186}},
                                           SColumns{3, 718, false, {239, 239, 239}}, SColumns{1, 718, true, {718}},
                                           SColumns{3, 719, true, {160, 279, 280}},
                                           SColumns{2, 718, false, {359, 359}}));

TEST(ReportLayout, TextCellsTakeOneLineAndTheMarginAndTablesCountTheirStartAndTitle)
{
    // The image is never looked at; it is there to give the painter a device whose font measures
    // the layout can use.
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    // The expected heights below are multiples of this measured value, so they hold whatever font
    // the machine provides.
    const int line = ReportDrawing::LineHeight(painter);
    ASSERT_GT(line, 0);

    CTextCell word(QStringLiteral("ACS"), Qt::AlignLeft, -1);
    // Layout() answers the height and also sets the cell's width. The 10 is added once for the
    // cell, not for each line, as the three paragraphs below show with 3 * line + 10.
    EXPECT_EQ(word.Layout(painter, 300), line + 10);
    EXPECT_EQ(word.width, 300) << "the column decides a free width";
    CTextCell empty(QString(), Qt::AlignLeft, 120);
    EXPECT_EQ(empty.Layout(painter, 300), line + 10);
    EXPECT_EQ(empty.width, 120) << "a fixed width stays";
    CTextCell paragraphs(QStringLiteral("one\ntwo\nthree"), Qt::AlignLeft, -1);
    EXPECT_EQ(paragraphs.Layout(painter, 300), 3 * line + 10);
    // The text has 1000 characters. Where it breaks depends on the font, so only a lower bound is
    // checked.
    CTextCell longText(QStringLiteral("word ").repeated(200), Qt::AlignLeft, -1);
    EXPECT_GT(longText.Layout(painter, 200), 10 * line) << "a long text wraps into many lines";

    CReportTable nested;
    nested.AddRow(Row({QStringLiteral("a"), QStringLiteral("b")}));
    nested.AddRow(Row({QStringLiteral("c")}));
    CTableCell cell;
    cell.SetTable(nested);
    // A table starts at 30, and each of its two one-line rows adds line + 10. The rows may differ
    // in their number of cells. A title, as in the next case, adds 25 more.
    EXPECT_EQ(cell.Layout(painter, 400), 30 + 2 * (line + 10));
    nested.title = QStringLiteral("Nested");
    CTableCell titled;
    titled.SetTable(nested);
    EXPECT_EQ(titled.Layout(painter, 400), 30 + 25 + 2 * (line + 10));
    CTableCell none;
    // A cell that was given no table takes no height at all, not even the 30 a table starts with.
    EXPECT_EQ(none.Layout(painter, 400), 0);

    // A row is as high as its highest cell and keeps that height.
    CReportRow row = Row({QStringLiteral("x"), QStringLiteral("one\ntwo")});
    // The first cell needs line + 10 and the second 2 * line + 10; the larger one counts. The
    // second call must give the same result, since heights that added up would make the row grow
    // with each layout.
    EXPECT_EQ(row.Layout(painter, 400, false), 2 * line + 10);
    EXPECT_EQ(row.Layout(painter, 400, false), 2 * line + 10);
}

TEST(ReportLayout, LineCountsOfEmptyTextsAndZeroWidthsAreOne)
{
    // The count never falls below one, which fits the empty text cell above: it is still one line
    // high.
    EXPECT_EQ(ReportDrawing::CountTextLines(QString(), 300, 50), 1);
    EXPECT_EQ(ReportDrawing::CountTextLines(QStringLiteral("x"), 0, 50), 1);
    EXPECT_EQ(ReportDrawing::CountTextLines(QStringLiteral("a\n\nb"), 300, 50), 3) << "empty paragraphs count";
    // A line no wider than the reserve does not divide by zero.
    EXPECT_GE(ReportDrawing::CountTextLines(QStringLiteral("x"), 10, 50), 1);
    // Bold text is measured with the bold face. Where the installed fonts give the body font no
    // wider bold face (a machine with few fonts), both estimates are the same.
    const QString text = QStringLiteral("Internal Control");
    // The last argument is the font weight: 75 asks for the bold face and 50 for the normal one.
    const int bold = ReportDrawing::EstimateWrappedWidth(text, 500, 75);
    const int normal = ReportDrawing::EstimateWrappedWidth(text, 500, 50);
    QFont plainFont;
    QFont boldFont;
    boldFont.setWeight(QFont::Bold);
    if (QFontMetrics(boldFont).horizontalAdvance(text) > QFontMetrics(plainFont).horizontalAdvance(text))
        EXPECT_GT(bold, normal);
    else
        EXPECT_EQ(bold, normal);
}

TEST(ReportFileName, BaseBetweenLastSlashAndLastDotThenTheTimeStamp)
{
    struct SCase
    {
        const char* name;
        const char* base;
    };
    // The folder goes, and the name is cut at its last dot only: "/data/aps/My set.v2.xml" gives
    // "My set.v2". A name without a dot is kept whole.
    const SCase cases[] = {{"Summary.xml", "Summary"},
                           {"/data/aps/My set.v2.xml", "My set.v2"},
                           {"folder/NoDot", "NoDot"},
                           {"plain", "plain"}};
    // The folder with or without its closing separator: one separator before the name.
    for (const QString& folder : {QStringLiteral("/tmp/reports"), QStringLiteral("/tmp/reports/")}) {
        for (const SCase& c : cases) {
            const QString name = MakeReportFileName(QString::fromUtf8(c.name), folder);
            // The base is escaped because its dot would otherwise match any character. The time is
            // written with dashes instead of colons, and only its form is checked, as the moment
            // of the call is not known here.
            const QRegularExpression pattern(
                QStringLiteral("^/tmp/reports/%1_\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.pdf$")
                    .arg(QRegularExpression::escape(QString::fromUtf8(c.base))));
            EXPECT_TRUE(pattern.match(name).hasMatch()) << qPrintable(name);
        }
    }
}

// Builds a small report with a title, a coloured heading row, a plain row and a row that holds a
// nested table. The PDF test searches the printed page for several of these texts, so a change
// here may need one there too.
CReportTable SampleReport()
{
    CReportTable table(true);
    table.title = QStringLiteral("Assay Summary");
    CTextCell heading(QStringLiteral("Input"), Qt::AlignLeft, -1);
    heading.weight = 75;
    heading.brush = QBrush(QColor(188, 212, 230));
    CReportRow headingRow;
    headingRow.AddCell(heading);
    table.AddRow(headingRow);
    table.AddRow(Row({QStringLiteral("Number of Samples"), QStringLiteral("30")}));
    CReportTable nested;
    nested.AddRow(Row({QStringLiteral("Tube No"), QStringLiteral("Volume")}));
    nested.AddRow(Row({QStringLiteral("1..3"), QStringLiteral("346.6")}));
    CTableCell nestedCell;
    nestedCell.SetTable(nested);
    CReportRow nestedRow;
    nestedRow.AddCell(CTextCell(QStringLiteral("Dispense"), Qt::AlignLeft, -1));
    nestedRow.AddCell(nestedCell);
    table.AddRow(nestedRow);
    return table;
}

TEST(ReportPdf, TheFileCarriesTitleCellsNestedTablesAndBothPictures)
{
    QTemporaryDir dir;
    // This folder does not exist yet and has a blank in its name; WriteReportFile() has to create
    // it.
    const QString target = dir.filePath(QStringLiteral("new reports"));
    const CReportTable table = SampleReport();
    const QString path = WriteReportFile(QStringLiteral("/aps/Assay.xml"), target, table);
    ASSERT_TRUE(QFileInfo(path).size() > 0) << qPrintable(path);
    EXPECT_TRUE(path.startsWith(target + QStringLiteral("/Assay_")));
    // No file with the additional ending ".part" may be left beside the finished report.
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".part")));

    const QString text = PdfText(path);
    // Only the presence of the texts is checked, not their place on the page. "Tube No", "1..3"
    // and "346.6" come from the nested table, so they prove that it was printed as well.
    for (const char* expected : {"Assay Summary", "Input", "Number of Samples", "30", "Tube No", "1..3", "346.6"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(text);
    EXPECT_EQ(PdfPages(path), 1);
    EXPECT_EQ(PdfImages(path).size(), 2) << "header and footer";
    const QString size = RunPoppler(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(size.contains(QStringLiteral("(A4)"))) << qPrintable(size);

    // Printing works on a copy: the writer's table keeps its counters.
    EXPECT_EQ(table.height, 30);
    // A row gets its height when it is laid out, so 0 shows that this row, unlike the one that was
    // printed, never was.
    EXPECT_EQ(table.Rows()[1].height, 0);

    // The page as a picture, to be looked at.
    const QString shots = TestPaths::Screenshots() + QStringLiteral("/report");
    // The picture goes to the screenshot folder and not to the temporary one, which is deleted
    // with everything in it when the test ends.
    ASSERT_TRUE(QDir().mkpath(shots));
    // The answer of the tool is ignored, since the check for the file follows. "-singlefile"
    // leaves the page number out of the name, so the picture is called exactly report_sample.png.
    RunPoppler(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-singlefile"), path,
                shots + QStringLiteral("/report_sample")});
    EXPECT_TRUE(QFileInfo::exists(shots + QStringLiteral("/report_sample.png")));
}

TEST(ReportPdf, ATextCellThatCrossesThePageBottomStartsANewPageWithItsRow)
{
    QTemporaryDir dir;
    CReportTable table(true);
    table.title = QStringLiteral("Long");
    // Each row takes at least one line and its margin, so 80 of them cannot fit on one page.
    for (int i = 1; i <= 80; ++i)
        table.AddRow(Row({QStringLiteral("Row %1").arg(i), QStringLiteral("value %1").arg(i)}));
    const QString path = dir.filePath(QStringLiteral("long.pdf"));
    // Called directly, the printing uses the path as given; the time stamp and the creation of the
    // folder belong to WriteReportFile().
    ASSERT_TRUE(PrintReportTableToPdf(table, path));
    const int pages = PdfPages(path);
    ASSERT_GE(pages, 2);
    // Each row's two cells stay together on one page.
    const QStringList pageTexts = PdfText(path).split(QLatin1Char('\f'));
    int rowsSeen = 0;
    for (const QString& page : pageTexts) {
        for (int i = 1; i <= 80; ++i) {
            // The \b at the end keeps "Row 1" from being found in "Row 10" or "Row 17".
            const bool label = page.contains(QRegularExpression(QStringLiteral("\\bRow %1\\b").arg(i)));
            const bool value = page.contains(QRegularExpression(QStringLiteral("\\bvalue %1\\b").arg(i)));
            EXPECT_EQ(label, value) << "row " << i;
            rowsSeen += label ? 1 : 0;
        }
    }
    // A lost row would lower this sum and a row printed on two pages would raise it.
    EXPECT_EQ(rowsSeen, 80);
}

TEST(ReportPdf, NothingIsWrittenForATableWithoutRowsOrAPlaceThatCannotBeWritten)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.pdf"));
    // The path itself could be written, so the refusal comes from the table having no rows, and no
    // empty file may be left behind.
    EXPECT_FALSE(PrintReportTableToPdf(CReportTable(true), empty));
    EXPECT_FALSE(QFileInfo::exists(empty));
    EXPECT_FALSE(PrintReportTableToPdf(SampleReport(), QString()));

    // A directory that cannot be made: a file stands in its parent's place.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unreachable = dir.filePath(QStringLiteral("blocker/reports"));
    const QString name = WriteReportFile(QStringLiteral("Assay.xml"), unreachable, SampleReport());
    // The answer looks the same as after a success, so a caller has to check for the file to learn
    // whether the report was written.
    EXPECT_TRUE(name.startsWith(unreachable + QStringLiteral("/Assay_"))) << "the name is answered all the same";
    EXPECT_FALSE(QFileInfo::exists(name));
    // The file in the way must still be a file: it may not be replaced by a folder to make room
    // for the report.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).contains(QStringLiteral("blocker")));
}
} // namespace ReportDocumentTests
