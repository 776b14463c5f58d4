// The summary report as a PDF file: written into the report folder under the set's name and the
// time, read back with pdftotext, handed to the desktop (a URL handler answers, no viewer
// starts), and never written without a report folder.

#include "ApsReportTestSupport.h"

#include "editor/managers/apsreport/ApsPdfReport.h"

#include "tests/support/CDesktopRequests.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ApsReportTestSupport;
using AcsEditor::SApsReportFacts;

namespace
{
QString WithoutBlanks(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// Every label and a few values of each row appear in order in the PDF's text.
void ExpectRowsInOrder(const QString& pdf, const QStringList& labels, const QStringList& values)
{
    const QString text = WithoutBlanks(PdfRawText(pdf));
    QStringList expected{QStringLiteral("AssaySetup(APSfile)")};
    for (const QString& label : labels)
        expected << WithoutBlanks(label);
    const int missing = FirstOutOfOrder(text, expected);
    EXPECT_EQ(missing, -1) << qPrintable(expected.value(missing)) << "\n" << qPrintable(text);
    for (const QString& value : values)
        EXPECT_TRUE(text.contains(WithoutBlanks(value))) << qPrintable(value) << "\n" << qPrintable(text);
}

class ApsReportPdf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        UseSuiteFont();
    }

    QTemporaryDir m_dir;
    CDesktopRequests m_desktop;
};

TEST_F(ApsReportPdf, ThePlainReportShowsItsTwentyRowsInOrderAndIsOpenedOnce)
{
    const QString folder = m_dir.filePath(QStringLiteral("Reports & Results (lab 2)"));
    QString written;
    ASSERT_TRUE(AcsEditor::WriteAndOpenApsReport(PlainSet(), PlainFacts(folder), &written));

    // "<folder>/<set file's base>_<yyyy-MM-dd hh-mm-ss>.pdf", the folder made on the way.
    const QRegularExpression name(QStringLiteral("^%1/HIV Quant 2_\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.pdf$")
                                      .arg(QRegularExpression::escape(folder)));
    EXPECT_TRUE(name.match(written).hasMatch()) << qPrintable(written);
    EXPECT_GT(QFileInfo(written).size(), 0);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(written).fileName()}) << "no leftovers";

    // The path reaches the desktop unchanged: one argument, brackets and "&" as they are.
    EXPECT_EQ(m_desktop.m_opened, QStringList{written});

    ExpectRowsInOrder(written, PlainLabels(),
                      {QStringLiteral("HIV Quant 2.xml"), QStringLiteral("Version_5"),
                       QStringLiteral("Number of 'NTC' with IC replicates:2"),
                       QStringLiteral("Number of 'NTC' without IC replicates:1"), QStringLiteral("NTC without IC")});
}

TEST_F(ApsReportPdf, TheFullReportShowsItsTwentyFourRowsPatternsAndTheAbiTable)
{
    const QString shots = TestPaths::Screenshots() + QStringLiteral("/apsreport");
    ASSERT_TRUE(QDir().mkpath(shots));
    SApsReportFacts facts = FullFacts(m_dir.filePath(QStringLiteral("reports")));
    QString written;
    ASSERT_TRUE(AcsEditor::WriteAndOpenApsReport(FullSet(), facts, &written));
    EXPECT_EQ(m_desktop.m_opened, QStringList{written});

    ExpectRowsInOrder(written, FullLabels(),
                      {QStringLiteral("Initial Pattern: empty"), QStringLiteral("Final Pattern: empty"),
                       QStringLiteral("Length of eluate block:4"), QStringLiteral("Rack: Tube Rack 24"),
                       QStringLiteral("Dilution Factor: 10")});
    // The dyes' table: its header row, then a row per dye with ABI information.
    const QString text = WithoutBlanks(PdfRawText(written));
    EXPECT_EQ(
        FirstOutOfOrder(text, {QStringLiteral("Dyes(optional)"), QStringLiteral("Detector"), QStringLiteral("Reporter"),
                               QStringLiteral("Quencher"), QStringLiteral("Description"), QStringLiteral("Sequence"),
                               QStringLiteral("Comments"), QStringLiteral("HIV-1"), QStringLiteral("FAM"),
                               QStringLiteral("IC"), QStringLiteral("VIC"), QStringLiteral("AssayControlSetName")}),
        -1)
        << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("ROX"))) << "a dye without ABI information has no row";

    // Kept under the build folder and drawn as pictures, to be looked at.
    const QString kept = shots + QStringLiteral("/aps_report_24_rows.pdf");
    QFile::remove(kept);
    ASSERT_TRUE(QFile::copy(written, kept));
    for (const QString& old : QDir(shots).entryList({QStringLiteral("aps_report_24_rows-*.png")}))
        QFile::remove(shots + QLatin1Char('/') + old);
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"), kept,
                                         shots + QStringLiteral("/aps_report_24_rows")});
    EXPECT_FALSE(QDir(shots).entryList({QStringLiteral("aps_report_24_rows-*.png")}).isEmpty());
}

TEST_F(ApsReportPdf, AReportNoApplicationCanShowIsWrittenAndNamedForTheUser)
{
    const QString folder = m_dir.filePath(QStringLiteral("reports"));
    QString written;
    QString notShown;
    // With an application for PDF files the report is shown: nothing to tell.
    ASSERT_TRUE(AcsEditor::WriteAndOpenApsReport(PlainSet(), PlainFacts(folder), &written, &notShown));
    EXPECT_EQ(m_desktop.m_opened, QStringList{written});
    EXPECT_TRUE(notShown.isEmpty()) << qPrintable(notShown);

    // Without one (the offscreen platform opens no documents): still written, and its path given.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    written.clear();
    ASSERT_TRUE(AcsEditor::WriteAndOpenApsReport(PlainSet(), PlainFacts(folder), &written, &notShown));
    EXPECT_GT(QFileInfo(written).size(), 0);
    EXPECT_EQ(notShown, QDir::cleanPath(QFileInfo(written).absoluteFilePath()));
    EXPECT_EQ(m_desktop.m_opened.size(), 1) << "the second report reached no handler";
}

struct SNoReport
{
    const char* what;
    // The report folder, relative to the test's folder; "<none>" for an empty one, "<root>" for "/".
    const char* folder;
};

class ApsReportNotWritten : public ApsReportPdf, public ::testing::WithParamInterface<SNoReport>
{};

TEST_P(ApsReportNotWritten, FalseAndNothingOpened)
{
    // A file stands where a folder would have to be made.
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = QString::fromUtf8(GetParam().folder);
    const QString directory = folder == QStringLiteral("<none>")   ? QString()
                              : folder == QStringLiteral("<root>") ? QStringLiteral("/")
                                                                   : m_dir.filePath(folder);
    QString written;
    EXPECT_FALSE(AcsEditor::WriteAndOpenApsReport(PlainSet(), PlainFacts(directory), &written)) << GetParam().what;
    EXPECT_TRUE(written.isEmpty());
    EXPECT_TRUE(m_desktop.m_opened.isEmpty());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"blocker"});
    EXPECT_TRUE(QDir::root().entryList({QStringLiteral("HIV Quant 2_*.pdf")}).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, ApsReportNotWritten,
                         ::testing::Values(SNoReport{"no report folder", "<none>"},
                                           SNoReport{"the root of the file system", "<root>"},
                                           SNoReport{"a folder that cannot be made", "blocker/reports"},
                                           SNoReport{"a folder two levels down", "missing/reports"}));
} // namespace
