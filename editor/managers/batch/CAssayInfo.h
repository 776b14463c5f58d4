#pragma once

#include "editor/model/aps/CStandardsSeriesInfo.h"
#include "editor/model/batch/CAssayInfoShared.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <set>
#include <utility>
#include <vector>

class CAssayDefinition;
class CAssayParameterSet;
class CProcEvent;

namespace AcsEditor
{
// The reagent kit an assay info travels with. Carried, copied and compared;
// nothing in the suite fills it.
class CReagentKitInfo : public CKTracerSupport
{
public:
    const char* GetTracerCategory() const override { return "ProcessData.BatchInstance.AssayInfo"; }

    bool operator==(const CReagentKitInfo& other) const
    {
        return m_strFirstText == other.m_strFirstText && m_strSecondText == other.m_strSecondText
               && m_iFirstValue == other.m_iFirstValue && m_strThirdText == other.m_strThirdText
               && m_iSecondValue == other.m_iSecondValue;
    }

private:
    QString m_strFirstText;
    QString m_strSecondText;
    int m_iFirstValue = 0;
    QString m_strThirdText;
    int m_iSecondValue = 0;
};

// One assay of a plan: which assay definition and parameter set it runs, the
// standards, assay controls and non template controls it lays out and how
// often, whether its samples need internal control, and which input samples
// belong to it.
class CAssayInfo : public CAssayInfoShared
{
public:
    // (slot number, position) of an input sample.
    using SampleKey = std::pair<unsigned int, unsigned int>;
    using SampleKeys = std::set<SampleKey>;

    CAssayInfo() = default;
    CAssayInfo(const CAssayInfo&) = default;
    CAssayInfo& operator=(const CAssayInfo&) = default;
    ~CAssayInfo() override = default;

    const char* GetTracerCategory() const override { return "ProcessData.BatchInstance.AssayInfo"; }
    virtual QList<CControlsAndStandardsInfo> GetSeriesStandards() const { return m_seriesStandards; }
    // The standards of the definition followed by those of the dilution series,
    // every one of them, also where a series standard has the name of a
    // standard of the definition.
    virtual CControlsAndStandardsInfoList GetStandardsInfo() const;

    // Builds the assay info from the set and the assay definition it runs;
    // false, with a trace and for missing or refused controls an event, when
    // they do not agree. A second call is refused and changes nothing.
    bool InitializeFromAssayParameterSet(const CAssayParameterSet& parameterSet, const CAssayDefinition& definition,
                                         CProcEvent& event);
    // Derives the standards of the dilution series, named after the
    // definition's series; always true.
    bool AddStandardsSeries(const CAssayParameterSet& parameterSet, const CAssayDefinition& definition,
                            CProcEvent& event);

    void SetSampleDetails(const SampleKeys& keys) { m_sampleKeys = keys; }
    const SampleKeys& GetSampleDetails() const { return m_sampleKeys; }
    bool HasSample(unsigned int slotNumber, unsigned int position) const
    {
        return m_sampleKeys.count(SampleKey(slotNumber, position)) != 0;
    }

    // The names of the dyes of the definition's master mix, in list order.
    const QStringList& GetMasterMixDyes() const { return m_masterMixDyes; }
    const QString& GetOutputLabware() const { return m_strOutputLabware; }
    void SetOutputLabware(const QString& labware) { m_strOutputLabware = labware; }
    bool IsNormalization() const { return m_bNormalization; }
    const CStandardsSeriesInfo& GetStandardsSeriesInfo() const { return m_standardsSeries; }
    const CReagentKitInfo& GetReagentKitInfo() const { return m_reagentKitInfo; }
    // Carried and copied for the receivers of the assay info; not set here.
    bool IsReserved() const { return m_bReserved; }
    const QStringList& GetSecondTexts() const { return m_secondTexts; }
    const QString& GetSecondText() const { return m_strSecondText; }

    // The flags of the shared part under the names batch planning uses.
    bool UsesInternalControl() const { return GetMasterMixWithIC(); }
    void SetUsesInternalControl(bool value) { SetMasterMixWithIC(value); }
    bool UsesOutputPattern() const { return IsCustomPattern(); }
    void SetUsesOutputPattern(bool value) { SetCustomPattern(value); }

private:
    // Overwrites the entry of the list named like the selected control or
    // standard; false with event 266010 when the list has none.
    bool CustomizeEntry(CControlsAndStandardsInfoList& list, const QString& name, double concentration, bool distribute,
                        const QString& setName, const QString& definitionName, const char* kind, const char* shortKind,
                        CProcEvent& event);

    SampleKeys m_sampleKeys;
    QStringList m_masterMixDyes;
    QString m_strOutputLabware;
    bool m_bReserved = false;
    bool m_bNormalization = false;
    QStringList m_secondTexts;
    QString m_strSecondText;
    CReagentKitInfo m_reagentKitInfo;
    CStandardsSeriesInfo m_standardsSeries;
    QList<CControlsAndStandardsInfo> m_seriesStandards;
};

// The assay infos of one plan, names unique.
class CAssayInfoList : public CKTracerSupport
{
public:
    const char* GetTracerCategory() const override { return "ProcessData.BatchInstance.AssayInfo"; }

    // The index of the last entry of that exact name; -1 when there is none.
    int IndexOf(const QString& name) const;
    // Stores the info over the entry of its name, else appends it; answers the stored entry.
    CAssayInfo& SetAssayInfo(const CAssayInfo& info);

    int Size() const { return static_cast<int>(m_infos.size()); }
    const CAssayInfo& At(int index) const { return m_infos.at(static_cast<std::size_t>(index)); }
    CAssayInfo& At(int index) { return m_infos.at(static_cast<std::size_t>(index)); }
    const std::vector<CAssayInfo>& GetList() const { return m_infos; }

private:
    std::vector<CAssayInfo> m_infos;
};
}
