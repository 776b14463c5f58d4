#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QString>

class CIcCalcData;
class CReportRow;
class CReportTable;

// Turns a calculation record into the report table of the PDF report: the
// inputs, the calculation data, the result with its pipetting scheme and the
// remark the page composed. Reads the record; owns nothing.
class CReportWriterPDF : public CKTracerSupport
{
public:
    CReportWriterPDF() = default;

    // Makes the table an outer report titled "IC Calculator" with the three
    // sections of the record, and answers it.
    CReportTable& CreateReport(CReportTable& table, const CIcCalcData* pData);

    // Creates the directory when it is missing and answers the name of the
    // report's file: the directory, "/", the current local time
    // ("yyyy-MM-dd hh-mm-ss") and ".pdf"; the report is printed into it as it
    // is (the time stamp is in the name once).
    static QString GetReportFileName(const QString& directory);

    // Texts of the report.
    static QString FormatGeneral(double value);
    // A volume as the page shows it (IcCalculator::VolumeText): rounded half
    // up to one decimal, written with exactly one.
    static QString FormatVolume(double value);

    const char* GetTracerCategory() const override;

private:
    void AddInputSection(CReportTable& table) const;
    void AddCalculationDataSection(CReportTable& table) const;
    void AddResultSection(CReportTable& table) const;

    const CIcCalcData* m_pData = nullptr;
};
