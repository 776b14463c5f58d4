#pragma once

#include "editor/managers/report/CReportTable.h"
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QStringList>

#include <memory>

class CCell;

namespace AcsEditor
{
// What the summary report needs to know beyond the set itself: the editing manager's answers
// about the set's file, the report folder, the editor's flags and the selected assay definition.
struct SApsReportFacts
{
    // The set's file (absolute); the report is named after it.
    QString filePath;
    // The folder the report is written into; empty when there is none.
    QString reportDirectory;
    bool normalizationUsed = false;
    QString normalizationConcentrationUnit;
    bool customPatternUsed = false;
    // A definition is selected and it contains dilution parameters.
    bool dilutionSeriesDefined = false;
    // The set includes the dilution series (an optional one may be left out).
    bool dilutionSeriesUsed = false;
    // A definition is selected (the standards are listed only then).
    bool definitionSelected = false;
    // The definition's concentration unit.
    QString concentrationUnit;
    // The non-template control's name; empty when the definition has none.
    QString nonTemplateControlName;
    bool definitionHasInternalControlReagent = false;
    // The selected assay controls as the pages list them (the NTC in its with-IC and without-IC
    // forms).
    QStringList selectedAssayControlNames;
};

// Builds the "Assay Setup (APS file)" summary of an assay parameter set as one report table:
// a fixed label column and one or two value cells per row, the dyes of an ABI cycler file as a
// nested table.
class CAPSPDFWriter : public CKTracerSupport
{
public:
    explicit CAPSPDFWriter(SApsReportFacts facts = {});
    ~CAPSPDFWriter() override = default;

    const char* GetTracerCategory() const override { return "ProcessDefinition.APS"; }

    // Copies the set and builds the report from the copy and the facts.
    CReportTable CreateReport(const CAssayParameterSetEDT& set);

    QString GetReportDirectory() const { return m_facts.reportDirectory; }
    QString GetFilePath() const { return m_facts.filePath; }

    // "Replicates:" and the count, or "n/a" for a custom pattern.
    static QString ReplicatesText(unsigned int count, bool customPattern);
    // The four pattern lines of a custom output pattern.
    static QString PatternText(const CPatternParameters& parameters);

private:
    void AddIdentityRows(CReportTable& table) const;
    void AddSampleRows(CReportTable& table) const;
    void AddStandardRows(CReportTable& table) const;
    void AddControlRows(CReportTable& table) const;
    void AddOutputRows(CReportTable& table) const;
    QString NormalizationConcentrationText() const;
    QString StandardsListText() const;
    QString SeriesText() const;
    QString ControlsListText() const;
    // The dyes: "n/a", the ABI table, or the names of the dyes without information.
    std::unique_ptr<CCell> DyeCell() const;

    CAssayParameterSetEDT m_set;
    SApsReportFacts m_facts;
};

// The text with "^" put before every ")" and then before every "(": the form a command
// interpreter needs. The report reaches the desktop as one argument and needs no escaping.
QString EscapeForCommandLine(const QString& text);
} // namespace AcsEditor
