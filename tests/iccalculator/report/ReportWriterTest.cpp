// The calculation report: the rows of each section for the two modes and for
// one and several tubes, the number formats, the file name, and the PDF of a
// worked case read back with pdftotext.

#include "iccalculator/report/CReportWriterPDF.h"

#include "editor/managers/report/CReportCells.h"
#include "editor/managers/report/CReportTable.h"
#include "editor/managers/report/ReportFile.h"
#include "iccalculator/calculation/CIcCalcData.h"
#include "iccalculator/calculation/CIcCalculator.h"
#include "iccalculator/calculation/VolumeText.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace ReportWriterTests
{
// A 1200 µl tube with 120 µl dead volume, 60 µl mix per sample, 10 µl IC and
// 1 µl carrier RNA per sample, 20 µl additional dispense volume per tube.
void FillWorkedCase(CIcCalcData& data, quint32 samples, bool perSample)
{
    // The angle brackets and the ampersand are there on purpose: the name has to come out of the
    // table and the PDF as typed, not read as markup.
    data.SetAcsName(QStringLiteral("ACS Virus & Co <1>"));
    data.SetLabware(QStringLiteral("Tube 2ml"));
    data.SetTotalVolumeCapacity(1200);
    data.SetAddIcVolume(60);
    data.SetAdditionalTubeDependingVolume(120);
    data.SetNumberOfSamples(samples);
    data.SetCarrierRnaPerSample(1);
    data.SetAdditionalDispenseVolumePerTube(20);
    data.SetSpecifyIcPerSample(perSample);
    // The two modes fill different fields. Per sample sets the IC volume alone and leaves the
    // three eluate fields as the object was made with, and the PDF test relies on this when it
    // looks for unset values in the output.
    if (perSample) {
        data.SetIcPerSample(10);
    } else {
        data.SetIcPerEluate(0.1);
        data.SetEluateVolume(60);
        data.SetInitialElutionVolume(100);
    }
}

// The texts of a row's cells.
QStringList Texts(const CReportRow& row)
{
    // Flattens a row so that it can be compared with a list of literals. A cell that is not a
    // CTextCell becomes "<table>", so a nested table shows up in a failed comparison instead of
    // being dropped and shifting the columns.
    QStringList texts;
    for (int i = 0; i < row.CellCount(); ++i) {
        const auto* pCell = dynamic_cast<const CTextCell*>(&row.Cell(i));
        texts << (pCell ? pCell->text : QStringLiteral("<table>"));
    }
    return texts;
}

// Keeps the order of the table, with one list per row, so one comparison covers the wording, the
// number of cells and the sequence of the rows.
QList<QStringList> AllTexts(const CReportTable& table)
{
    QList<QStringList> rows;
    for (const CReportRow& row : table.Rows())
        rows << Texts(row);
    return rows;
}

TEST(ReportWriter, NumbersAreWrittenInTheirFormats)
{
    // Volumes as the page shows them: rounded half up to one decimal.
    EXPECT_EQ(CReportWriterPDF::FormatVolume(346.6666), QStringLiteral("346.7"));
    EXPECT_EQ(CReportWriterPDF::FormatVolume(1020), QStringLiteral("1020.0"));
    EXPECT_EQ(CReportWriterPDF::FormatVolume(12.25), QStringLiteral("12.3"));
    // General numbers carry no padding, unlike volumes: 0.1 stays "0.1", and 10.123456789 is cut
    // to six significant digits, "10.1235".
    EXPECT_EQ(CReportWriterPDF::FormatGeneral(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(CReportWriterPDF::FormatGeneral(10.123456789), QStringLiteral("10.1235"));
}

// The volumes at the edge of the rounding: halves go up, what lies below a half goes down, in
// large volumes too; minus zero is written as zero. The report writes what the page shows.
TEST(ReportWriter, VolumesAtTheRoundingEdgeAreWrittenAsThePageShowsThem)
{
    // Most of the decimal halves, such as 356.65, have no exact binary form, so the rounding must
    // treat the nearest double as the half it was typed as. "Up" means towards plus infinity: 0.05
    // gives "0.1" but -0.05 gives "0.0", and -0.06 is the first listed value to reach "-0.1".
    // Results that round to zero lose their minus sign, as -0.04 shows.
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {12.25, "12.3"},
        {12.24999, "12.2"},
        {356.65, "356.7"},
        {356.64999, "356.6"},
        {35.65, "35.7"},
        {1747.65, "1747.7"},
        {1747.6499, "1747.6"},
        {0.05, "0.1"},
        {0.04999, "0.0"},
        {7.0, "7.0"},
        {0.0, "0.0"},
        {-0.0, "0.0"},
        {-0.04, "0.0"},
        {-0.05, "0.0"},
        {-0.06, "-0.1"},
        {123456.45, "123456.5"},
        {123456.44999, "123456.4"},
        {987654321.25, "987654321.3"},
        {987654321.2499, "987654321.2"},
    };
    // The first check pins the text itself, the second ties the report to the same function. If
    // the report got a rounding of its own, the second would fail even where the first still
    // holds.
    for (const auto& c : cases) {
        EXPECT_EQ(IcCalculator::VolumeText(c.value), QLatin1String(c.text)) << c.value;
        EXPECT_EQ(CReportWriterPDF::FormatVolume(c.value), IcCalculator::VolumeText(c.value)) << c.value;
    }
}

TEST(ReportWriter, PerSampleWithSeveralTubesShowsTheLargeTubeAndTheDispenseTable)
{
    CIcCalcData data;
    FillWorkedCase(data, 30, true);
    QString error;
    // The calculation stores its results in the data object, which is all that CreateReport gets,
    // so it has to run first. The assertion ends the test with the calculator's message instead of
    // comparing rows built from missing results.
    ASSERT_TRUE(CIcCalculator().Calculate(&data, error)) << qPrintable(error);
    // This text is what brings in the last two expected rows. The per-eluate test leaves it out
    // and expects no "Disclaimer" row.
    data.SetDisclaimerMessegeForPDF(QStringLiteral("Check the dead volume."));

    CReportTable table;
    CReportWriterPDF().CreateReport(table, &data);
    EXPECT_TRUE(table.IsReport());
    EXPECT_EQ(table.title, QStringLiteral("IC Calculator"));
    // The figures for 30 samples: two tubes of 15 samples take 15 * 60 + 120 = 1020 each, and with
    // 20 extra per tube the large tube holds 2 * (1020 + 20) = 2080. Its parts follow the 60 µl
    // mix: IC 2080 * 10 / 60 = 346.7, carrier RNA 2080 * 1 / 60 = 34.7, and buffer is the rest,
    // 1698.7. Tubes of equal volume share one row, hence "1..2". The bytes c2 b5 are the UTF-8
    // micro sign, so these strings must go through fromUtf8.
    const QList<QStringList> expected = {
        {"Input"},
        {"ACS", "ACS Virus & Co <1>"},
        {"Number of Samples", "30"},
        {QString::fromUtf8("Internal Control/sample (\xc2\xb5l)"), "10"},
        {"Labware", "Tube 2ml"},
        {"Calculation Data"},
        {QString::fromUtf8("Volume Internal Control per Sample (\xc2\xb5l)"), "10"},
        {QString::fromUtf8("Carrier RNA per Sample (\xc2\xb5l)"), "1"},
        {"Result"},
        {"Pipetting Scheme"},
        {"Remark", QString::fromUtf8("Internal Control (\xc2\xb5l)"), QString::fromUtf8("Carrier RNA (\xc2\xb5l)"),
         QString::fromUtf8("Buffer (\xc2\xb5l)"), QString::fromUtf8("Total Volume (\xc2\xb5l)")},
        {"Composition of IC mix in large tube", "346.7", "34.7", "1698.7", "2080.0"},
        {"Total dispense volume per single tube"},
        {"Tube No", QString::fromUtf8("Total dispense volume per Tube 2ml(\xc2\xb5l)")},
        {"1..2", "1020.0"},
        {"Number of tubes (for IC-Mixture)", "2"},
        {"Disclaimer"},
        {"Check the dead volume."},
    };
    // Compares the full list, so an extra, missing or moved row fails as well as a wrong number.
    EXPECT_EQ(AllTexts(table), expected);
}

TEST(ReportWriter, PerEluateWithARemainingTubeAndWithOneTube)
{
    CIcCalcData data;
    FillWorkedCase(data, 31, false);
    QString error;
    ASSERT_TRUE(CIcCalculator().Calculate(&data, error)) << qPrintable(error);
    CReportTable table;
    CReportWriterPDF().CreateReport(table, &data);
    QList<QStringList> rows = AllTexts(table);
    // Guards the fixed indexes up to 5 below; without it a short table would be read past its end.
    ASSERT_GE(rows.size(), 6);
    // The eluate mode has one more input row than the sample mode, which moves "Labware" from
    // index 4 to index 5.
    EXPECT_EQ(rows[3], (QStringList{QString::fromUtf8("Internal Control/Eluate (\xc2\xb5l/\xc2\xb5l)"), "0.1"}));
    EXPECT_EQ(rows[4], (QStringList{QString::fromUtf8("Eluate Volume (\xc2\xb5l)"), "60"}));
    EXPECT_EQ(rows[5], (QStringList{"Labware", "Tube 2ml"}));
    // With 31 samples the split is uneven: 16 * 60 + 120 = 1080 for the first tube and 15 * 60 +
    // 120 = 1020 for the second, so they get a row each instead of a range.
    EXPECT_TRUE(rows.contains(QStringList{"1", "1080.0"}));
    EXPECT_TRUE(rows.contains(QStringList{"2", "1020.0"})) << "the remaining tube is the last one";
    EXPECT_FALSE(rows.contains(QStringList{"Disclaimer"})) << "no remark, no disclaimer";

    CIcCalcData single;
    FillWorkedCase(single, 10, true);
    ASSERT_TRUE(CIcCalculator().Calculate(&single, error)) << qPrintable(error);
    CReportTable singleTable;
    CReportWriterPDF().CreateReport(singleTable, &single);
    rows = AllTexts(singleTable);
    // Ten samples fit into one tube: 10 * 60 + 120 = 720, with IC 720 * 10 / 60 = 120, carrier RNA
    // 12 and buffer 588. The 20 µl per tube is not added here, because nothing is dispensed from a
    // large tube.
    EXPECT_TRUE(rows.contains(QStringList{"Composition of IC mix in single tube", "120.0", "12.0", "588.0", "720.0"}));
    EXPECT_FALSE(rows.contains(QStringList{"Total dispense volume per single tube"}));
    EXPECT_EQ(rows.last(), (QStringList{"Number of tubes (for IC-Mixture)", "1"}));
}

TEST(ReportWriter, TheFileNameHoldsItsTimeStampOnceAndThePdfCarriesTheReport)
{
    QTemporaryDir dir;
    // This folder does not exist yet inside the new temporary directory, so finding it after the
    // next call shows that GetReportFileName makes it.
    const QString reports = dir.filePath(QStringLiteral("ICCalculatorReports"));
    const QString path = CReportWriterPDF::GetReportFileName(reports);
    EXPECT_TRUE(QFileInfo(reports).isDir()) << "the directory is made";
    EXPECT_FALSE(path.contains(QLatin1Char('\\')));

    CIcCalcData data;
    FillWorkedCase(data, 30, true);
    QString error;
    ASSERT_TRUE(CIcCalculator().Calculate(&data, error));
    CReportTable table;
    CReportWriterPDF().CreateReport(table, &data);
    ASSERT_TRUE(PrintReportTableToPdf(table, path));
    const QString stamp = QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d");
    // The anchors at both ends allow one stamp and nothing beside it in the name. The folder is
    // escaped because a temporary path may hold characters with a meaning in a pattern, such as a
    // dot.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1/%2\\.pdf$").arg(QRegularExpression::escape(reports), stamp))
                    .match(path)
                    .hasMatch())
        << qPrintable(path);
    ASSERT_GT(QFileInfo(path).size(), 0);

    QProcess pdftotext;
    // The final "-" sends the text to standard output, where it is read below. The wait returns
    // false if the program cannot be started, so this test needs pdftotext on the machine.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    // Compared without white space: long labels wrap inside their cells.
    const QString text =
        QString::fromUtf8(pdftotext.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
    // The labels lose their spaces just as the extracted text lost its white space, so a label
    // broken over two lines in its cell is still found.
    for (const char* expected :
         {"IC Calculator", "Input", "ACS Virus & Co <1>", "Number of Samples", "Calculation Data", "Result",
          "Pipetting Scheme", "Composition of IC mix in large tube", "346.7", "34.7", "2080.0", "1..2", "1020.0",
          "Number of tubes (for IC-Mixture)", "Tube No"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected).remove(QLatin1Char(' ')))) << expected << "\n"
                                                                                         << qPrintable(text);
    // The sample mode leaves the eluate fields alone, so a report that printed them regardless
    // would show this number.
    EXPECT_FALSE(text.contains(QString::number(CIcCalcData::kUnsetUnsigned))) << "no unset value is printed";

    // Leaves a picture of the first page, report.png, among the screenshots for people to look at;
    // no pixel of it is checked. pdftoppm adds the extension itself.
    const QString shots = TestPaths::Screenshots() + QStringLiteral("/iccalculator");
    ASSERT_TRUE(QDir().mkpath(shots));
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-singlefile"),
                    path, shots + QStringLiteral("/report")});
    EXPECT_TRUE(pdftoppm.waitForFinished(30000));
}
} // namespace ReportWriterTests
