#pragma once

#include "editor/managers/batch/CAssayDefinitionOutputPlateAssignment.h"
#include "editor/managers/batch/CalcAssayPositions.h"
#include "editor/managers/batch/IOutputPlateCalculator.h"
#include "editor/model/aps/CPatternParameters.h"
#include "editor/model/normalization/CCoolingList.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QMap>
#include <QString>

#include <list>
#include <map>
#include <set>
#include <vector>

class CAssayDefinition;
class CProcEvent;

namespace AcsEditor
{
class CAssayInfo;
class CSampleDetail;
class IMasterMixCalculatorInventoryAdapter;

// What the calculator keeps of one assay while it plans.
class CAssayDefinitionPlateRecord
{
public:
    const CAssayInfo* AssayInfo = nullptr;
    QString CyclerGroup;
    QString LabwareCategoryOutput;
    CCooling OutputCooling;
    CPatternParameters PatternParameters;
};

// Distributes the assay points of a batch over output racks: per assay its
// initial pattern, then the samples with all their replicates in blocks framed
// by the before- and after-eluate patterns, then its final pattern. A rack
// that cannot take a sample's replicates is closed and the next one started;
// consecutive compatible assays share a rack. Every rack takes one adapter
// suited to the category and one of a fixed order of output slots.
class COutputPlateCalculator : public IOutputPlateCalculator, public CKTracerSupport
{
public:
    using AdapterStock = std::map<QString, unsigned int>;
    using AdapterSolutions = std::set<AdapterStock>;

    // Asks the given inventory, else the adapter of the process.
    explicit COutputPlateCalculator(IMasterMixCalculatorInventoryAdapter* inventory = nullptr);

    const char* GetTracerCategory() const override { return "BatchManager.BatchPlanner.OutputPlateCalculator"; }

    bool DistributeAssaysToOutputPlates(
        const CAssayInfoList& assayInfos, const std::map<QString, CAssayDefinition>& definitions,
        const std::map<QString, CPatternParameters>& patterns, const QList<CSampleDetail>& samples, bool online,
        const std::map<QString, unsigned int>& adapterStock, const QMap<QString, QString>& unusedMap,
        const CNormalizationRackDescriptionList& normalizationRacks, const QString& adapterType,
        CAssayDefinitionOutputPlateAssignmentList& result, std::list<CProcEvent>& errors) override;

    // Whether a sample of that many replicates fits on the rack: remaining
    // free positions, an open block with its count, the pattern sizes of the set.
    static bool FitsOnRack(long long remaining, bool blockOpen, unsigned int blockCount,
                           const CCalcAssayPositionPatternSet& set, unsigned int replicates);

    // Every stock that can remain after one more rack took one adapter of a usable type.
    static AdapterSolutions CalculateNewPossibleSolutionSet(const std::set<QString>& usableAdapters,
                                                            const AdapterSolutions& solutions);

private:
    bool ValidateSampleDetails(const QList<CSampleDetail>& samples, std::list<CProcEvent>& errors) const;
    std::vector<CAssayDefinitionPlateRecord>
    BuildAssayRecordList(const CAssayInfoList& assayInfos, const std::map<QString, CAssayDefinition>& definitions,
                         const std::map<QString, CPatternParameters>& patterns) const;
    bool PlaceAssay(const CAssayDefinitionPlateRecord& record, const CAssayDefinitionPlateRecord* previous,
                    const std::map<QString, CAssayDefinition>& definitions, const QList<CSampleDetail>& samples,
                    bool online, std::list<CProcEvent>& errors);
    QList<CSampleDetail> SelectSampleDetails(const QList<CSampleDetail>& samples) const;
    bool StartNewPlate(bool online, std::list<CProcEvent>& errors);
    bool AreAssaysIncompatible(const CAssayDefinitionPlateRecord& previous,
                               const CAssayDefinitionPlateRecord& record) const;
    bool NeedsInternalControl(int sampleType) const;
    unsigned int ReplicateCount(const CSampleDetail& sample) const;
    bool FitsOnRack(const CCalcAssayPositionPatternSet& set, const CSampleDetail& sample) const;
    bool PlacePattern(const CCalcAssayPositionPattern& pattern);
    bool PlaceSampleReplicates(const CCalcAssayPositionPatternSet& set, const CSampleDetail& sample);
    bool PlaceAssayPoint(const QString& reagentName, bool needsIC, const CContainerAddr& source, int sourceType,
                         int originalSourceType, double volume);
    // Appends the event and writes it as an error trace.
    void Report(std::list<CProcEvent>& errors, const CProcEvent& event) const;

    IMasterMixCalculatorInventoryAdapter* m_pInventory = nullptr;
    CAssayDefinitionOutputPlateAssignmentList* m_pResult = nullptr;
    QList<int> m_outputSlots;
    bool m_bNoSlotReported = false;
    QMap<QString, bool> m_categoriesReported;
    int m_iRacksStarted = 0;
    int m_iCurrentSlot = 0;
    AdapterSolutions m_adapterSolutions;
    const CAssayDefinitionPlateRecord* m_pCurrentRecord = nullptr;
    // The definition of the assay being placed, borrowed from the caller's
    // map for the call; null between assays.
    const CAssayDefinition* m_pCurrentDefinition = nullptr;
    std::set<QString> m_usableAdapters;
    unsigned int m_nCapacity = 0;
    // Index into the result; -1 for none.
    int m_iCurrentAssignment = -1;
    unsigned int m_nRemaining = 0;
    int m_iNextPosition = 0;
    bool m_bBlockOpen = false;
    unsigned int m_nBlockCount = 0;
};
}
