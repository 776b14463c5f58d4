/*
 * Builds the rows of a calculation report in a table the caller supplies, and names the file the
 * report goes to. CreateReport resets the table, keeps a pointer to the record and runs the input,
 * calculation data and result sections in that order, which is the order of the printed rows. The
 * sections read the record through that shared pointer and add rows with the small cell and row
 * helpers below. Input amounts go through FormatGeneral, while the pipetting volumes go through
 * FormatVolume.
 */
#include "CReportWriterPDF.h"

#include "editor/managers/report/CReportCells.h"
#include "editor/managers/report/CReportTable.h"
#include "iccalculator/calculation/CIcCalcData.h"
#include "iccalculator/calculation/VolumeText.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

namespace
{
const QColor kHeadingColour(188, 212, 230);

// Looks texts up in the "QObject" translation context, so translations must be filed under that
// context; without one the source text itself is printed.
QString Tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

CTextCell TextCell(const QString& text)
{
    return CTextCell(text, Qt::AlignLeft, -1);
}

CTextCell HeadingCell(const QString& text)
{
    CTextCell cell = TextCell(text);
    cell.weight = 75;
    cell.brush = QBrush(kHeadingColour);
    return cell;
}

// Same background as a heading cell, but the weight stays as TextCell left it.
CTextCell SubHeadingCell(const QString& text)
{
    CTextCell cell = TextCell(text);
    cell.brush = QBrush(kHeadingColour);
    return cell;
}

// The elements of an initializer list are const, so the loop reads them by const reference and
// hands each to the row in the order written; that order is the column order.
CReportRow RowOf(std::initializer_list<CTextCell> cells)
{
    CReportRow row;
    for (const CTextCell& cell : cells)
        row.AddCell(cell);
    return row;
}

void AddHeading(CReportTable& table, const QString& text)
{
    table.AddRow(RowOf({HeadingCell(text)}));
}

void AddValue(CReportTable& table, const QString& label, const QString& value)
{
    table.AddRow(RowOf({TextCell(label), TextCell(value)}));
}
} // namespace

const char* CReportWriterPDF::GetTracerCategory() const
{
    return "PluginICCalculator";
}

QString CReportWriterPDF::FormatGeneral(double value)
{
    // Six significant digits without trailing zeros: 2.50 gives "2.5", and 1234567 gives
    // "1.23457e+06".
    return QString::number(value, 'g', 6);
}

QString CReportWriterPDF::FormatVolume(double value)
{
    // The page's own figures: the printed record never differs from the screen.
    return IcCalculator::VolumeText(value);
}

QString CReportWriterPDF::GetReportFileName(const QString& directory)
{
    QDir dir(directory);
    // mkpath(".") is relative to dir, so it creates the directory itself together with any missing
    // parents.
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    return directory + QLatin1Char('/') + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"))
           + QStringLiteral(".pdf");
}

CReportTable& CReportWriterPDF::CreateReport(CReportTable& table, const CIcCalcData* pData)
{
    CMethodTrace trace(*this, "CReportWriterPDF::CreateReport");
    // Assigning a fresh table drops whatever rows and title the caller's table held, so one table
    // object can be used for several reports.
    table = CReportTable(true);
    table.title = Tr("IC Calculator");
    m_pData = pData;
    // The sections dereference m_pData without a check, so this is the guard for all three. A null
    // record yields a table with a title and no rows.
    if (m_pData) {
        AddInputSection(table);
        AddCalculationDataSection(table);
        AddResultSection(table);
    }
    return table;
}

void CReportWriterPDF::AddInputSection(CReportTable& table) const
{
    const CIcCalcData& data = *m_pData;
    AddHeading(table, Tr("Input"));
    AddValue(table, Tr("ACS"), data.GetAcsName());
    AddValue(table, Tr("Number of Samples"), QString::number(data.GetNumberOfSamples()));
    // The mode decides which inputs are listed: one amount per sample, or a concentration together
    // with the eluate volume it refers to.
    if (data.GetSpecifyIcPerSample()) {
        AddValue(table, Tr("Internal Control/sample (\u00b5l)"), FormatGeneral(data.GetIcPerSample()));
    } else {
        AddValue(table, Tr("Internal Control/Eluate (\u00b5l/\u00b5l)"), FormatGeneral(data.GetIcPerEluate()));
        AddValue(table, Tr("Eluate Volume (\u00b5l)"), QString::number(data.GetEluateVolume()));
    }
    AddValue(table, Tr("Labware"), data.GetLabware());
}

void CReportWriterPDF::AddCalculationDataSection(CReportTable& table) const
{
    const CIcCalcData& data = *m_pData;
    AddHeading(table, Tr("Calculation Data"));
    // The report prints what the page shows: the page shows the initial elution volume in
    // IC-per-eluate mode only (a value an earlier calculation in that mode left in the record stays
    // hidden in IC-per-sample mode), and an unset value never.
    if (!data.GetSpecifyIcPerSample() && !CIcCalcData::IsUnset(data.GetInitialElutionVolume()))
        AddValue(table, Tr("Initial Eluation Volume (\u00b5l)"), QString::number(data.GetInitialElutionVolume()));
    // Printed in both modes. In IC-per-sample mode this repeats the figure of the input section;
    // in IC-per-eluate mode it appears only here.
    AddValue(table, Tr("Volume Internal Control per Sample (\u00b5l)"), FormatGeneral(data.GetIcPerSample()));
    AddValue(table, Tr("Carrier RNA per Sample (\u00b5l)"), FormatGeneral(data.GetCarrierRnaPerSample()));
}

void CReportWriterPDF::AddResultSection(CReportTable& table) const
{
    const CIcCalcData& data = *m_pData;
    const quint32 tubes = data.GetNumberOfTubes();
    AddHeading(table, Tr("Result"));
    table.AddRow(RowOf({SubHeadingCell(Tr("Pipetting Scheme"))}));
    table.AddRow(RowOf({HeadingCell(Tr("Remark")), HeadingCell(Tr("Internal Control (\u00b5l)")),
                        HeadingCell(Tr("Carrier RNA (\u00b5l)")), HeadingCell(Tr("Buffer (\u00b5l)")),
                        HeadingCell(Tr("Total Volume (\u00b5l)"))}));
    // A count of 0 also takes the single tube branch. From 2 tubes on, the mix is described for
    // one large tube, followed by the volumes dispensed into the single tubes.
    if (tubes < 2) {
        table.AddRow(RowOf({TextCell(Tr("Composition of IC mix in single tube")),
                            TextCell(FormatVolume(data.GetInternalControlForIndividualTube())),
                            TextCell(FormatVolume(data.GetCarrierRNAForIndividualTube())),
                            TextCell(FormatVolume(data.GetBufferAVEForIndividualTube())),
                            TextCell(FormatVolume(data.GetTotalVolumePerTube()))}));
    } else {
        table.AddRow(RowOf({TextCell(Tr("Composition of IC mix in large tube")),
                            TextCell(FormatVolume(data.GetInternalControlForLargeTube())),
                            TextCell(FormatVolume(data.GetCarrierRNAForLargeTube())),
                            TextCell(FormatVolume(data.GetBufferAVEForLargeTube())),
                            TextCell(FormatVolume(data.GetTotalVolumeWithAdd()))}));
        table.AddRow(RowOf({SubHeadingCell(Tr("Total dispense volume per single tube"))}));
        // The labware name is joined between two separately translated pieces, so the trailing
        // space of the first piece must survive translation.
        table.AddRow(RowOf({HeadingCell(Tr("Tube No")),
                            HeadingCell(Tr("Total dispense volume per ") + data.GetLabware() + Tr("(\u00b5l)"))}));
        // The grouped tubes share one volume and one row. With 8 tubes of which 7 are grouped, the
        // label is "1..7", and a remaining volume follows in a row labelled "8", the total count
        // serving as the number of the last tube.
        const quint32 grouped = data.GetNumberOfGroupedTubes();
        const QString groupLabel = grouped == 1 ? QStringLiteral("1") : QStringLiteral("1..%1").arg(grouped);
        AddValue(table, groupLabel, FormatVolume(data.GetDispensedVolumePerTube1toN()));
        if (data.HasRemainingDispensedVolumePerTube1toN())
            AddValue(table, QString::number(tubes), FormatVolume(data.GetRemainingDispensedVolumePerTube1toN()));
    }
    AddValue(table, Tr("Number of tubes (for IC-Mixture)"), QString::number(tubes));
    // The disclaimer heading depends on the remark, so an empty remark leaves no bare heading at
    // the end of the report.
    const QString remark = data.GetDisclaimerMessegeForPDF();
    if (!remark.isEmpty()) {
        AddHeading(table, Tr("Disclaimer"));
        table.AddRow(RowOf({TextCell(remark)}));
    }
}
