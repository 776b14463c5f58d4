#pragma once

#include "core/procevent/CProcEvent.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

#include <functional>
#include <list>
#include <map>
#include <utility>

class CAssayDefinition;
class CAssayParameterSet;
class CCoolingList;
class CNormalizationDefinition;
class CPatternParameters;
class ICatalogManager;
class IProcEvent;

namespace AcsEditor
{
class IAssayDefinitionManager;
class ISampleTrackerManager;

// The findings of a check: one process event per finding, appended, never removed.
using FindingsList = std::list<CProcEvent>;

// The checks of an assay parameter set against its assay definition, the labware catalog, its
// normalization definition and the other loaded sets. The chain runs them in a fixed order and
// stops at the first that fails; some steps complete the set (mandatory standards and controls).
//
// The owner of the sets (the assay parameter set component) answers the questions about the
// loaded sets and hands out its partners; a partner that is not there gives the step's own
// "not found" answer, never an exception.
class CAssayParameterSetChecks : public virtual CKTracerSupport
{
public:
    // The largest value of a replicate count.
    static constexpr unsigned int MaxReplicateCount = 50;

    // A liquid and its position type in a custom pattern, ordered by name, then type.
    using PatternPositionKey = std::pair<QString, int>;
    // Allowed positions, each with its required mark (the first insertion of a key holds).
    using PatternPositions = std::map<PatternPositionKey, bool>;

    // How a normalization definition was looked up.
    enum class ENormalizationLookup
    {
        Found,
        Unknown,  // the manager has no definition of that name
        NoManager // no normalization definition manager is reachable
    };

    CAssayParameterSetChecks() = default;
    ~CAssayParameterSetChecks() override = default;

    const char* GetTracerCategory() const override { return "AssayParameterSetManager"; }

    // The chain. On failure the event is set to 320019 (ERROR) with the short texts of all
    // findings joined by ", ", and the answer is false.
    bool ValidateAssayParameterSet(CAssayParameterSet& set, IProcEvent& event);
    // The chain's steps with the caller's findings list; false at the first step that fails.
    bool RunChecks(CAssayParameterSet& set, FindingsList& findings);

    // Standalone forms: the set's assay definition is loaded first (false when that fails).
    bool CheckAssayDefinition(const CAssayParameterSet& set, FindingsList& findings);
    bool ValidateSelectedStandards(CAssayParameterSet& set, FindingsList& findings);
    bool CheckSelectedAssayControls(CAssayParameterSet& set, FindingsList& findings);
    bool CheckAdditionalAssayControls(const CAssayParameterSet& set, FindingsList& findings);

    // The steps, with the definition that the first one loaded.
    bool CheckAssayDefinition(const CAssayParameterSet& set, CAssayDefinition& definition, FindingsList& findings);
    bool ValidateSelectedStandards(CAssayParameterSet& set, const CAssayDefinition& definition, FindingsList& findings);
    bool CheckStandardsSeries(const CAssayParameterSet& set, const CAssayDefinition& definition,
                              FindingsList& findings);
    bool CheckSelectedAssayControls(CAssayParameterSet& set, const CAssayDefinition& definition,
                                    FindingsList& findings);
    bool CheckAdditionalAssayControls(const CAssayParameterSet& set, const CAssayDefinition& definition,
                                      FindingsList& findings);
    bool CheckReplicateCounts(const CAssayParameterSet& set, const CAssayDefinition& definition,
                              FindingsList& findings);

    // The no-template control counts a set of the definition may give: with IC when the
    // definition has a no-template control and its master mix an internal control, without IC
    // when it has a no-template control. A count it does not allow must be 0.
    struct SNtcCountsAllowed
    {
        bool withIC = false;
        bool withoutIC = false;
    };
    static SNtcCountsAllowed AllowedNtcCounts(const CAssayDefinition& definition);
    // Replicates of standards are given for a definition with standards or a dilution series.
    static bool AllowsStandardReplicates(const CAssayDefinition& definition);
    // The counts of the set that the definition does not allow and that are not 0, each as the
    // finding that names it (320012 for the count with IC of a definition whose master mix has no
    // internal control, 320009 for a count of a definition without a no-template control, 320013
    // for the standards' count of a definition without standards or series; p1 the set's name, p2
    // the count's element), of the given type, in the order the check names them.
    static FindingsList CountsNotAllowed(const CAssayParameterSet& set, const CAssayDefinition& definition, int type);
    // Puts right each count that the replicate count check (CheckReplicateCounts, which every load
    // and save runs) refuses: a count not allowed, or that a custom pattern places, becomes 0; one
    // that must not be 0 becomes 1; one above the largest becomes the largest. Answers one warning
    // per count put right (320069: p1 the label the pages show the count under, p2 the value it
    // had, p3 the value it has now, p4 the text of the check's refusal, which names the count by
    // that label too); nothing when the definition cannot be loaded.
    // What a set written with such counts needs before the chain accepts its counts.
    FindingsList PutNotAllowedCountsRight(CAssayParameterSet& set);
    // The seven replicate counts of one set given to another.
    static void CopyReplicateCounts(const CAssayParameterSet& from, CAssayParameterSet& to);
    // The set's dye list; the validator's event is the finding.
    bool CheckDyeList(const CAssayParameterSet& set, FindingsList& findings);

    // The custom output pattern: every liquid placed must be provided, every required one placed.
    bool ValidatePatternParameters(const CAssayParameterSet& set, const CAssayDefinition& definition,
                                   FindingsList& findings);
    bool CollectPatternPositions(const CAssayParameterSet& set, const CAssayDefinition& definition,
                                 PatternPositions& allowed);
    static PatternPositions CollectRequiredPositions(const PatternPositions& allowed);
    bool CheckPatternPositions(const QString& label, PatternPositions required, const PatternPositions& allowed,
                               const CPatternParameters& patterns, FindingsList& findings);

    // The normalization parameters against the normalization definition and the labware.
    bool CheckNormalization(const CAssayParameterSet& set, const CAssayDefinition& definition, FindingsList& findings);
    bool LoadNormalizationDefinition(const QString& name, CNormalizationDefinition& definition, FindingsList& findings);
    bool CheckNormalizationRackType(const QString& rackType, FindingsList& findings);
    bool CompareCooling(const CCoolingList& assayCooling, const CCoolingList& normalizationCooling,
                        FindingsList& findings);

    // The valid set that carries the UID (a set named so, or a panel so named, stops the
    // lookup); false with 320005 to 320008 in the event otherwise.
    bool FindValidSetByUID(const QString& uid, CAssayParameterSet* pSet, CProcEvent& event);

    // Steps that an owner may replace, in their order.
    virtual bool CheckOutputFormat(const CAssayParameterSet& set, const CAssayDefinition& definition,
                                   FindingsList& findings);
    virtual bool CheckUID(const CAssayParameterSet& set, FindingsList& findings);
    // Some valid set carries the UID, respectively lists the panel.
    virtual bool IsUIDUsed(const QString& uid);
    virtual bool IsPanelNameUsed(const QString& panel);
    virtual bool CheckPanelNames(const CAssayParameterSet& set, FindingsList& findings);
    virtual bool CheckCyclerFileFormat(const CAssayParameterSet& set, FindingsList& findings);

    // The partners, each null when nobody provides it.
    virtual IAssayDefinitionManager* GetAssayDefinitionManager();
    virtual ICatalogManager* GetCatalogManager();
    virtual ISampleTrackerManager* GetSampleTrackerManager();
    // The normalization definition of that name from the normalization definition manager.
    virtual ENormalizationLookup FindNormalizationDefinition(const QString& name, CNormalizationDefinition& definition);

protected:
    // The loaded sets: visits the valid ones in load order until the visitor answers false.
    virtual void VisitValidSets(const std::function<bool(const CAssayParameterSet&)>& visitor) = 0;
    // A set of that name is loaded, valid or not.
    virtual bool IsSetLoaded(const QString& name) = 0;

    // The finding as one trace line: its log text and, after it, its parameters.
    static QString FindingTraceLine(const CProcEvent& finding);

    // Off while a caller traces the findings itself (the pattern editor's checks of each step).
    bool m_bTraceFindings = true;

private:
    // Appends the finding and traces it as an error.
    void AddTracedFinding(FindingsList& findings, const CProcEvent& finding) const;
};
} // namespace AcsEditor
