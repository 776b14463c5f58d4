/*
 * Builds the table of the summary report, in which a row is a label cell followed by its value
 * cells. The constructor keeps the facts, which add what is not read from the set, such as whether
 * a custom pattern or a normalization is in use. CreateReport then copies the set and lets the row
 * methods append to one table, in the order in which the report shows them. Those methods read the
 * copy, so they have meaning only after CreateReport has taken it. Labels pass through Tr, and
 * missing values print as n/a in some cells and stay blank in others.
 */
#include "CAPSPDFWriter.h"

#include "editor/managers/report/CReportCells.h"
#include "editor/model/dyes/CABIInfo.h"
#include "editor/sampleinfo/NumericHelpers.h"

#include <QCoreApplication>

#include <initializer_list>

namespace AcsEditor
{
namespace
{
// The helpers here are free functions without a tr() of their own, so the context is given by
// name. It has to match the context in the translation files; translate returns the source text
// when it finds no entry.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CAPSPDFWriter", text);
}

QString NotAvailable()
{
    return Tr("n/a");
}

QString YesNo(bool value)
{
    return value ? Tr("Yes") : Tr("No");
}

QString OrNotAvailable(const QString& text)
{
    return text.isEmpty() ? NotAvailable() : text;
}

// A left-aligned text cell whose width the column decides.
CTextCell Text(const QString& text)
{
    return CTextCell(text, Qt::AlignLeft, -1);
}

// The number of values decides the number of cells: one value makes a row of two cells, two values
// a row of three. An empty string still adds its cell.
void AddRow(CReportTable& table, const QString& label, std::initializer_list<QString> values)
{
    CReportRow row;
    row.AddCell(Text(label));
    for (const QString& value : values)
        row.AddCell(Text(value));
    table.AddRow(row);
}

// The liquid names of a pattern joined with ",", or "empty": the reserved liquid of an empty
// position, a word of the file format that no language changes.
QString PatternNames(const CAssayPositionPattern& pattern, bool trimmed)
{
    if (pattern.IsEmpty())
        return QStringLiteral("empty");
    QStringList names;
    // The two forms of the no-template control stand apart, as on the pattern page.
    for (const CAssayPosition& position : pattern.GetPositions())
        names << CAssayPosition::DisplayName(trimmed ? position.GetLiquidName().trimmed() : position.GetLiquidName(),
                                             position.GetAssayPositionType());
    return names.join(QLatin1Char(','));
}

// Six or fewer significant digits in the shorter of fixed and exponent form.
QString ShortNumber(double value)
{
    // With six digits, 1000 prints as 1000, 123456.7 as 123457 and 1000000 as 1e+06.
    return QString::number(value, 'g', 6);
}
} // namespace

CAPSPDFWriter::CAPSPDFWriter(SApsReportFacts facts) : m_facts(std::move(facts)) {}

// A further call replaces the copied set and starts a new table, but the facts stay those of the
// constructor, so they have to describe the set passed here. The copy comes first because the row
// methods read m_set and not the argument.
CReportTable CAPSPDFWriter::CreateReport(const CAssayParameterSetEDT& set)
{
    m_set = set;
    // An assignment keeps the target's own history; the version row reads the set's.
    m_set.SetHistoryItems(set.GetHistoryItems());
    CReportTable table(true);
    table.title = QStringLiteral("Assay Setup (APS file)");
    AddRow(table, Tr("Path file name"), {m_facts.filePath});
    AddIdentityRows(table);
    AddRow(table, Tr("Used assay definition"), {m_set.GetAssayDefinitionName()});
    AddSampleRows(table);
    AddStandardRows(table);
    AddControlRows(table);
    AddOutputRows(table);
    AddRow(table, Tr("Assay Control Set Name"), {OrNotAvailable(m_set.GetAssayControlSetName())});
    return table;
}

// Missing values show in two ways: an empty UID or comment prints n/a, while an empty author or
// panel list leaves the value cell blank.
void CAPSPDFWriter::AddIdentityRows(CReportTable& table) const
{
    AddRow(table, Tr("Assay Parameter Set Name"), {m_set.GetAssayParameterSetName()});
    // A set of the package "Others" is stored without one and appears under "Others" on the
    // touch screen.
    const QString package = m_set.GetProcessCategory();
    AddRow(table, Tr("Package"), {package.isEmpty() ? Tr("Others") : package});
    AddRow(table, Tr("(Touch Screen)"), {QString()});
    AddRow(table, Tr("Panels (optional)"), {m_set.GetPanels().join(QLatin1Char('\n'))});
    AddRow(table, Tr("Unique ID (optional)"), {OrNotAvailable(m_set.GetUID())});
    AddRow(table, Tr("Date"), {m_set.GetChangeDate().toString(QStringLiteral("dd.MM.yyyy"))});
    AddRow(table, Tr("Version"), {Tr("Version_") + QString::number(m_set.GetLastHistoryVersion())});
    AddRow(table, Tr("Author"), {m_set.GetAuthor()});
    AddRow(table, Tr("Comment"), {OrNotAvailable(m_set.GetComment())});
}

void CAPSPDFWriter::AddSampleRows(CReportTable& table) const
{
    AddRow(table, Tr("Samples"),
           {Tr("Replicates:") + QString::number(m_set.GetSampleReplicateCount()),
            Tr("Sample contains specific IC:") + YesNo(m_set.GetSamplesContainIC())});
    // The facts decide, not the parameters in the set: with normalizationUsed false both rows are
    // left out, whatever values the set still holds.
    if (m_facts.normalizationUsed) {
        const CNormalizationParameters& normalization = m_set.GetNormalizationParameters();
        AddRow(table, Tr("Normalization Definition"), {normalization.GetNormalizationDefinitionName()});
        AddRow(table, Tr("Normalization Parameters"),
               {Tr("Rack: ") + normalization.GetNormalizationRackType(), NormalizationConcentrationText()});
    }
    AddRow(table, Tr("Master mix"), {Tr("Ready to use master mix:") + YesNo(m_set.GetUseReadyToUseMasterMix())});
    AddRow(table, Tr("Extraction controls"),
           {Tr("Replicates Positive:") + QString::number(m_set.GetPosECReplicateCount()),
            Tr("Replicates Negative:") + QString::number(m_set.GetNegECReplicateCount())});
}

// The dilution row has three outcomes: no row when dilutionSeriesDefined is false, a single n/a
// when the series is defined but not used, and the values when both flags hold.
void CAPSPDFWriter::AddStandardRows(CReportTable& table) const
{
    AddRow(table, Tr("Assay standards"),
           {ReplicatesText(m_set.GetStandardReplicateCount(), m_facts.customPatternUsed), StandardsListText()});
    // A series the set leaves out has no values to print (its zeros would read as values).
    if (m_facts.dilutionSeriesDefined && !m_facts.dilutionSeriesUsed) {
        AddRow(table, Tr("Automatic Standard Dilution"), {NotAvailable()});
    } else if (m_facts.dilutionSeriesDefined) {
        AddRow(table, Tr("Automatic Standard Dilution"),
               {Tr("Distribute to all output plates: ")
                    + YesNo(m_set.GetStandardsSeriesInfo().GetDistributeToAllOutputPlates()),
                SeriesText()});
    }
}

void CAPSPDFWriter::AddControlRows(CReportTable& table) const
{
    AddRow(table, Tr("Assay controls"),
           {ReplicatesText(m_set.GetACReplicateCount(), m_facts.customPatternUsed), ControlsListText()});

    const QString& ntc = m_facts.nonTemplateControlName;
    CReportRow row;
    row.AddCell(Text(Tr("NTC")));
    // The name is tested first, so an empty one gives Replicates:n/a even under a custom pattern.
    if (ntc.isEmpty()) {
        row.AddCell(Text(Tr("Replicates:n/a")));
    } else if (m_facts.customPatternUsed) {
        // The pattern places the NTC: no count to show.
    } else if (m_facts.definitionHasInternalControlReagent) {
        // With the name NTC and counts of 2 and 1, the two cells read Number of 'NTC' with IC
        // replicates:2 and Number of 'NTC' without IC replicates:1.
        row.AddCell(Text(Tr("Number of '") + ntc + Tr("' with IC replicates:")
                         + QString::number(m_set.GetNTCReplicateCountWithIC())));
        row.AddCell(Text(Tr("Number of '") + ntc + Tr("' without IC replicates:")
                         + QString::number(m_set.GetNTCReplicateCountWithoutIC())));
    } else {
        row.AddCell(
            Text(Tr("Number of ") + ntc + QLatin1Char(':') + QString::number(m_set.GetNTCReplicateCountWithoutIC())));
    }
    table.AddRow(row);
}

void CAPSPDFWriter::AddOutputRows(CReportTable& table) const
{
    AddRow(table, Tr("Output"),
           {Tr("Output format:") + QLatin1Char('\n') + OrNotAvailable(m_set.GetOutputFormat()),
            Tr("Cycler file format:") + QLatin1Char('\n') + OrNotAvailable(m_set.GetCyclerFileFormat())});
    if (m_facts.customPatternUsed) {
        const CPatternParameters& pattern = m_set.GetPatternParameters();
        AddRow(table, Tr("Output Pattern"),
               {PatternText(pattern), Tr("Length of eluate block:") + QString::number(pattern.GetEluatePatternSize())});
    }
    CReportRow dyes;
    dyes.AddCell(Text(Tr("Dyes (optional)")));
    // The pointer returned by DyeCell is a temporary that frees the cell at the end of this
    // statement, so AddCell must copy the cell and not keep its address.
    dyes.AddCell(*DyeCell());
    table.AddRow(dyes);
}

// A custom pattern hides the count: 3 prints as Replicates:3 without a pattern and as
// Replicates:n/a with one.
QString CAPSPDFWriter::ReplicatesText(unsigned int count, bool customPattern)
{
    return Tr("Replicates:") + (customPattern ? NotAvailable() : QString::number(count));
}

// Gives four lines in every case, since an empty pattern still prints the word empty after its
// label.
QString CAPSPDFWriter::PatternText(const CPatternParameters& parameters)
{
    return QStringList{Tr("Initial Pattern: ") + PatternNames(parameters.InitialPattern(), true),
                       Tr("Before Eluate Pattern: ") + PatternNames(parameters.BeforeEluatePattern(), false),
                       Tr("After Eluate Pattern: ") + PatternNames(parameters.AfterEluatePattern(), false),
                       Tr("Final Pattern: ") + PatternNames(parameters.FinalPattern(), false)}
        .join(QLatin1Char('\n'));
}

QString CAPSPDFWriter::NormalizationConcentrationText() const
{
    const CNormalizationParameters& normalization = m_set.GetNormalizationParameters();
    // The unit brings its own leading blank, so it can follow each of the three numbers directly.
    const QString unit = QLatin1Char(' ') + m_facts.normalizationConcentrationUnit;
    return Tr("Min. Concentration: ") + DoubleToText(normalization.GetMinimumConcentration()) + unit + QLatin1Char('\n')
           + Tr("Target Concentration: ") + DoubleToText(normalization.GetTargetConcentration()) + unit
           + QLatin1Char('\n') + Tr("Max. Concentration: ") + DoubleToText(normalization.GetMaximumConcentration())
           + unit;
}

QString CAPSPDFWriter::StandardsListText() const
{
    const CSelectedQuantificationStandardList& standards = m_set.GetSelectedQuantificationStandards();
    // Without a selected definition the list stays out even when the set names standards. The
    // empty text also drops the heading, and the row keeps a blank cell.
    if (!m_facts.definitionSelected || standards.isEmpty())
        return QString();
    QString text = Tr("List of used assay standards:");
    for (const CQuantificationStandard& standard : standards)
        text += QLatin1Char('\n') + standard.GetName();
    return text;
}

QString CAPSPDFWriter::SeriesText() const
{
    const CStandardsSeriesInfo& series = m_set.GetStandardsSeriesInfo();
    return Tr("Dilution Factor: ") + ShortNumber(series.GetDilutionFactor()) + QLatin1Char('\n')
           + Tr("Initial concentration: ") + ShortNumber(series.GetInitialConcentration()) + QLatin1Char(' ')
           + m_facts.concentrationUnit + QLatin1Char('\n') + Tr("Number of standards: ")
           + QString::number(series.GetNumberOfStandards());
}

QString CAPSPDFWriter::ControlsListText() const
{
    // The names come from the facts and not from the set's own selection, so they have to be
    // filled in before the writer is made.
    if (m_facts.selectedAssayControlNames.isEmpty())
        return QString();
    QString text = Tr("List of used assay controls:");
    for (const QString& name : m_facts.selectedAssayControlNames)
        text += QLatin1Char('\n') + name;
    return text;
}

// The cycler file format decides the shape: a nested table for ABI, otherwise the names, one to a
// line. Each branch takes only the dyes that fit it, so a set with none that fit gives a table
// with the header alone or an empty text; n/a stands only for a set without dyes.
std::unique_ptr<CCell> CAPSPDFWriter::DyeCell() const
{
    const QList<CDye>& dyes = m_set.GetDyeList().GetDyes();
    if (dyes.isEmpty())
        return std::make_unique<CTextCell>(Text(NotAvailable()));
    if (m_set.GetCyclerFileFormat() == QLatin1String("ABI")) {
        CReportTable nested;
        CReportRow header;
        for (const char* title : {"Detector", "Reporter", "Quencher", "Description", "Sequence", "Comments"})
            header.AddCell(Text(Tr(title)));
        nested.AddRow(header);
        for (const CDye& dye : dyes) {
            const IDyeInfo* info = dye.GetDyeInfo();
            // The kind is checked before the cast because static_cast makes no check of its own. A
            // dye without ABI data is skipped and gets no row.
            if (info == nullptr || info->GetKind() != IDyeInfo::KIND_ABI)
                continue;
            const auto* abi = static_cast<const CABIInfo*>(info);
            CReportRow row;
            for (const QString& value : {abi->GetDetector(), abi->GetReporter(), abi->GetQuencher(),
                                         abi->GetDescription(), abi->GetSequence(), abi->GetComments()})
                row.AddCell(Text(value));
            nested.AddRow(row);
        }
        auto cell = std::make_unique<CTableCell>();
        cell->SetTable(nested);
        return cell;
    }
    QStringList names;
    for (const CDye& dye : dyes) {
        // Only dyes without a dye info are listed by name, so one with ABI data does not appear
        // when the format is another.
        if (dye.GetDyeInfo() == nullptr)
            names << dye.GetName();
    }
    return std::make_unique<CTextCell>(Text(names.join(QLatin1Char('\n'))));
}

QString EscapeForCommandLine(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char(')'), QStringLiteral("^)"));
    escaped.replace(QLatin1Char('('), QStringLiteral("^("));
    return escaped;
}
} // namespace AcsEditor
