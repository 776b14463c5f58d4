#pragma once

#include "editor/managers/apsreport/CAPSPDFWriter.h"
#include "editor/managers/report/CReportCells.h"
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "editor/model/dyes/CABIInfo.h"

#include <QFont>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

// Sets, facts and readers shared by the tests of the summary report.
namespace ApsReportTestSupport
{
// A set without normalization, custom pattern or dilution series, every value filled.
inline CAssayParameterSetEDT PlainSet()
{
    CAssayParameterSetEDT set;
    set.SetAssayParameterSetName(QStringLiteral("HIV Quant 2"));
    set.SetGUICategory(QStringLiteral("Virology"));
    set.SetPanels({QStringLiteral("Panel A"), QStringLiteral("Panel B")});
    set.SetUID(QStringLiteral("UID-0042"));
    set.SetChangeDate(QDateTime(QDate(2026, 3, 7), QTime(9, 30)));
    CHistoryItem first;
    first.SetVersion(2);
    CHistoryItem last;
    last.SetVersion(5);
    set.SetHistoryItems({first, last});
    set.SetAuthor(QStringLiteral("jdoe"));
    set.SetComment(QStringLiteral("Validated run"));
    set.SetAssayDefinitionName(QStringLiteral("HIV_Def_1"));
    set.SetSampleReplicateCount(2);
    set.SetSamplesContainIC(true);
    set.SetUseReadyToUseMasterMix(false);
    set.SetPosECReplicateCount(3);
    set.SetNegECReplicateCount(4);
    set.SetStandardReplicateCount(2);
    set.SetACReplicateCount(1);
    set.SetNTCReplicateCountWithIC(2);
    set.SetNTCReplicateCountWithoutIC(1);
    CQuantificationStandard standard;
    standard.SetName(QStringLiteral("QS High"));
    set.AddQuantificationStandard(standard);
    standard.SetName(QStringLiteral("QS Low"));
    set.AddQuantificationStandard(standard);
    set.SetOutputFormat(QStringLiteral("Plate96"));
    set.SetCyclerFileFormat(QStringLiteral("LC480"));
    CDyeList dyes;
    dyes.AddDye(CDye(QStringLiteral("FAM")));
    dyes.AddDye(CDye(QStringLiteral("HEX")));
    set.SetDyeList(dyes);
    set.SetAssayControlSetName(QStringLiteral("ACS HIV"));
    return set;
}

// The facts of a plain set: a definition with an IC reagent and an NTC, no normalization, no
// custom pattern, no dilution parameters.
inline AcsEditor::SApsReportFacts PlainFacts(const QString& reportDirectory)
{
    AcsEditor::SApsReportFacts facts;
    facts.filePath = QStringLiteral("/data/aps/HIV Quant 2.xml");
    facts.reportDirectory = reportDirectory;
    facts.definitionSelected = true;
    facts.concentrationUnit = QStringLiteral("cp/mL");
    facts.nonTemplateControlName = QStringLiteral("NTC");
    facts.definitionHasInternalControlReagent = true;
    facts.selectedAssayControlNames = {QStringLiteral("PC High"), QStringLiteral("NTC with IC"),
                                       QStringLiteral("NTC without IC")};
    return facts;
}

inline CABIInfo AbiInfo(const QString& detector, const QString& reporter)
{
    CABIInfo info;
    info.SetDetector(detector);
    info.SetReporter(reporter);
    info.SetQuencher(QStringLiteral("NFQ"));
    info.SetDescription(detector + QStringLiteral(" target"));
    info.SetSequence(QStringLiteral("ACGT"));
    info.SetComments(QStringLiteral("lot 7"));
    return info;
}

// The same set with normalization, a custom pattern (an empty initial pattern) and a dilution
// series, whose dyes carry ABI information for the ABI cycler file.
inline CAssayParameterSetEDT FullSet()
{
    CAssayParameterSetEDT set = PlainSet();
    CNormalizationParameters normalization;
    normalization.SetNormalizationDefinitionName(QStringLiteral("Norm DNA"));
    normalization.SetNormalizationRackType(QStringLiteral("Tube Rack 24"));
    normalization.SetMinimumConcentration(0.25);
    normalization.SetTargetConcentration(10.0);
    normalization.SetMaximumConcentration(250.0);
    set.SetNormalizationParameters(normalization);
    CPatternParameters pattern;
    pattern.SetEluatePatternSize(4);
    pattern.BeforeEluatePattern().AppendPosition(
        CAssayPosition(QStringLiteral("QS High"), CAssayPosition::TYPE_STANDARD));
    pattern.AfterEluatePattern().AppendPosition(
        CAssayPosition(QStringLiteral("PC High"), CAssayPosition::TYPE_ASSAY_CONTROL));
    pattern.AfterEluatePattern().AppendPosition(
        CAssayPosition(QStringLiteral("NTC"), CAssayPosition::TYPE_NTC_WITH_IC));
    pattern.AfterEluatePattern().AppendPosition(
        CAssayPosition(QStringLiteral("NTC"), CAssayPosition::TYPE_NTC_WITHOUT_IC));
    set.SetPatternParameters(pattern);
    CStandardsSeriesInfo series;
    series.SetDilutionFactor(10.0);
    series.SetInitialConcentration(1250000.0);
    series.SetNumberOfStandards(5);
    series.SetDistributeToAllOutputPlates(true);
    set.SetStandardsSeriesInfo(series);
    set.SetStandardsSeriesPresent(true);
    set.SetCyclerFileFormat(QStringLiteral("ABI"));
    CDyeList dyes;
    for (const auto& [detector, reporter] : {std::pair{"HIV-1", "FAM"}, std::pair{"IC", "VIC"}}) {
        CDye dye;
        const CABIInfo info = AbiInfo(QString::fromLatin1(detector), QString::fromLatin1(reporter));
        dye.SetDyeInfo(&info);
        dyes.AddDye(dye);
    }
    dyes.AddDye(CDye(QStringLiteral("ROX")));
    set.SetDyeList(dyes);
    return set;
}

inline AcsEditor::SApsReportFacts FullFacts(const QString& reportDirectory)
{
    AcsEditor::SApsReportFacts facts = PlainFacts(reportDirectory);
    facts.normalizationUsed = true;
    facts.normalizationConcentrationUnit = QStringLiteral("ng/uL");
    facts.customPatternUsed = true;
    facts.dilutionSeriesDefined = true;
    facts.dilutionSeriesUsed = true;
    return facts;
}

// The labels of the 20 rows of a plain set, in order.
inline QStringList PlainLabels()
{
    return {QStringLiteral("Path file name"),
            QStringLiteral("Assay Parameter Set Name"),
            QStringLiteral("Package"),
            QStringLiteral("(Touch Screen)"),
            QStringLiteral("Panels (optional)"),
            QStringLiteral("Unique ID (optional)"),
            QStringLiteral("Date"),
            QStringLiteral("Version"),
            QStringLiteral("Author"),
            QStringLiteral("Comment"),
            QStringLiteral("Used assay definition"),
            QStringLiteral("Samples"),
            QStringLiteral("Master mix"),
            QStringLiteral("Extraction controls"),
            QStringLiteral("Assay standards"),
            QStringLiteral("Assay controls"),
            QStringLiteral("NTC"),
            QStringLiteral("Output"),
            QStringLiteral("Dyes (optional)"),
            QStringLiteral("Assay Control Set Name")};
}

// The labels of the 24 rows with normalization, dilution series and custom pattern.
inline QStringList FullLabels()
{
    QStringList labels = PlainLabels();
    const qsizetype masterMix = labels.indexOf(QStringLiteral("Master mix"));
    labels.insert(masterMix, QStringLiteral("Normalization Parameters"));
    labels.insert(masterMix, QStringLiteral("Normalization Definition"));
    labels.insert(labels.indexOf(QStringLiteral("Assay controls")), QStringLiteral("Automatic Standard Dilution"));
    labels.insert(labels.indexOf(QStringLiteral("Dyes (optional)")), QStringLiteral("Output Pattern"));
    return labels;
}

// The text of a text cell; "<table>" for a nested table.
inline QString CellText(const CCell& cell)
{
    const auto* text = dynamic_cast<const CTextCell*>(&cell);
    return text != nullptr ? text->text : QStringLiteral("<table>");
}

inline QStringList RowTexts(const CReportRow& row)
{
    QStringList texts;
    for (int i = 0; i < row.CellCount(); ++i)
        texts << CellText(row.Cell(i));
    return texts;
}

inline QStringList Labels(const CReportTable& table)
{
    QStringList labels;
    for (const CReportRow& row : table.Rows())
        labels << CellText(row.Cell(0));
    return labels;
}

// The value cells of the row of that label.
inline QStringList Values(const CReportTable& table, const QString& label)
{
    for (const CReportRow& row : table.Rows()) {
        if (CellText(row.Cell(0)) == label)
            return RowTexts(row).mid(1);
    }
    return {QStringLiteral("<no row %1>").arg(label)};
}

inline QString RunTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(tool);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text in reading order, as pdftotext -raw gives it, with ligatures such as "fi"
// written as their letters.
inline QString PdfRawText(const QString& path)
{
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")})
        .normalized(QString::NormalizationForm_KC);
}

// The suite's font, as the console sets it.
inline void UseSuiteFont()
{
    QGuiApplication::setFont(QFont(QStringLiteral("Arial"), 8));
}

// The index of the first text that is not found after the texts before it; -1 when all are
// found in order.
inline int FirstOutOfOrder(const QString& document, const QStringList& texts)
{
    qsizetype at = 0;
    for (const QString& text : texts) {
        const qsizetype found = document.indexOf(text, at);
        if (found < 0)
            return static_cast<int>(texts.indexOf(text));
        at = found + text.size();
    }
    return -1;
}
} // namespace ApsReportTestSupport
