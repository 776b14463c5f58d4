/*
 * Keeps the loaded assay parameter sets indexed by name, UID and panel, and decides which sets and
 * panels can be combined. The reload hooks empty the indexes before a reload and afterwards test
 * the panels against themselves; in between, OnObjectAdded() indexes a set and enters it into its
 * panels. The set and panel filters build on IsAssayParameterSetCompatible(), which compares two
 * sets by assay definition and normalization. m_mutex guards the indexes and panels, and
 * m_componentMutex is held over queries made of several lookups. Where both are needed,
 * m_componentMutex is taken first; nested calls lock both again, so both must be recursive.
 */
#include "CAssayParameterSetManager.h"

#include "ApsManagerCodes.h"
#include "CRemoteAssayParameterSetManagerImpl.h"
#include "IAssayDefinitionManager.h"
#include "editor/managers/normalization/INormalizationDefinitionManager.h"
#include "editor/model/normalization/CNormalizationDefinition.h"

#include "core/paths/CApplicationPath.h"
#include "core/procevent/ProcEventLog.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "services/registry/CComponentService.h"

#include <QMutexLocker>
#include <QPair>
#include <QSet>

namespace AcsEditor
{
namespace
{
// The bytes are returned by value. Callers pass constData() straight into the trace call, where
// the temporary lives until the call ends; a pointer kept for later would dangle.
QByteArray TraceText(const QString& text)
{
    return CKTracer::Printable(text);
}

// Names are joined by a space, so in the trace a name that contains a space looks like two names.
QByteArray TraceList(const QStringList& texts)
{
    return CKTracer::Printable(texts.join(QLatin1Char(' ')));
}
} // namespace

CAssayParameterSetManager::CAssayParameterSetManager() : m_directory(GetApplicationPath(PATH_ASSAY_PARAMETER_SETS)) {}

CAssayParameterSetManager::~CAssayParameterSetManager()
{
    // The servant first: destroying it waits for the remote calls still running in it.
    m_pServant.reset();
}

// The servant is replaced even when loading the sets failed; the result tells about the load
// alone.
bool CAssayParameterSetManager::Init()
{
    bool result = false;
    {
        QMutexLocker lock(&m_componentMutex);
        // These findings end with the block, so the caller learns only whether the load succeeded.
        std::list<CProcEvent> findings;
        result = CGenericFileManager<CAssayParameterSet>::Init(findings);
    }
    // Outside the component's lock: destroying a servant waits for its running calls, and
    // those may wait for that lock.
    m_pServant.reset();
    // The reset above comes first because an assignment alone would construct the new servant
    // while the old one still exists.
    m_pServant = std::make_unique<CRemoteAssayParameterSetManagerImpl>();
    return result;
}

QStringList CAssayParameterSetManager::GetAssayParameterSetList()
{
    return GetNames();
}

// Without assayControlSetMode the answer holds unselected sets that name no assay control set;
// with it, sets that do name one, including selected ones. Either way a set must be compatible
// with each selected set. An empty selection excludes nothing on compatibility.
QStringList CAssayParameterSetManager::GetAssayParameterSetListFiltered(const QStringList& selected,
                                                                        bool assayControlSetMode)
{
    QMutexLocker lock(&m_componentMutex);
    GetTracer().Debug("CAssayParameterSetManager::GetAssayParameterSetListFiltered entered (selected=(%s))",
                      TraceList(selected).constData());
    const QStringList all = GetAssayParameterSetList();
    GetTracer().Debug("Filtering Assay Parameter Set List for selected: %s, all: %s", TraceList(selected).constData(),
                      TraceList(all).constData());
    QStringList kept;
    for (const QString& name : all) {
        if (selected.contains(name) && !assayControlSetMode)
            continue;
        bool compatible = true;
        for (const QString& other : selected)
            compatible = compatible && IsAssayParameterSetCompatible(name, other, assayControlSetMode);
        // The comparison picks the kind of set: in normal mode the control set name must be empty,
        // in control set mode it must not be.
        if (compatible && GetAssayControlSetNameToAssayParameterSetName(name).isEmpty() != assayControlSetMode)
            kept << name;
    }
    GetTracer().Debug("Filtered Assay Parameter Set List: %s", TraceList(kept).constData());
    GetTracer().Debug("CAssayParameterSetManager::GetAssayParameterSetListFiltered left");
    return kept;
}

// The lookup's event is dropped, so a caller that needs the reason for a failure cannot get it
// here.
bool CAssayParameterSetManager::GetAssayParameterSet(const QString& name, CAssayParameterSet& set)
{
    CProcEvent event;
    return GetObject(name, set, event);
}

// Considers valid sets only. The reason for a miss goes to the trace and not to the caller.
bool CAssayParameterSetManager::GetAssayParameterSetByUID(const QString& uid, CAssayParameterSet& set)
{
    QMutexLocker lock(&m_componentMutex);
    CMethodTrace trace(*this, "CAssayParameterSetManager::GetAssayParameterSetByUID");
    CProcEvent event;
    if (FindValidSetByUID(uid, &set, event))
        return true;
    TraceEvent(GetTracer(), EKLogLevel::Error, event);
    return false;
}

QStringList CAssayParameterSetManager::GetPanelNames()
{
    QMutexLocker lock(&m_mutex);
    return m_panels.keys();
}

// Offers a panel when its members are compatible with the selected sets and at least one member is
// not yet covered. With panel {A, B}, selected {A} and covered {A}, B is tested against A and the
// panel is offered if they fit; with covered {A, B} it is left out. A panel without members counts
// as covered, so names put back by KeepDiscardedPanelNames() are not offered.
QStringList CAssayParameterSetManager::GetCompatiblePanelNames(const QStringList& selected, const QStringList& covered)
{
    QMutexLocker lock(&m_mutex);
    QStringList names;
    for (const PanelEntry& panel : std::as_const(m_panels)) {
        bool compatible = true;
        bool allCovered = true;
        for (const QString& member : panel.members) {
            allCovered = allCovered && covered.contains(member);
            // A member that is itself selected is not compared with itself: with allowSameName
            // false, that comparison would answer false and rule out the panel.
            for (const QString& name : selected) {
                if (member != name)
                    compatible = compatible && IsAssayParameterSetCompatible(member, name, false);
            }
        }
        if (compatible && !allCovered)
            names << panel.name;
    }
    return names;
}

// The selection also serves as the covered list, so a panel drops out once its members are all
// selected.
QStringList CAssayParameterSetManager::GetCompatiblePanelNames(const QStringList& selected)
{
    return GetCompatiblePanelNames(selected, selected);
}

// An empty list can mean an unknown panel or a known one without members; only the unknown one
// leaves a trace line.
QStringList CAssayParameterSetManager::GetAssayParameterSetsInPanel(const QString& panel)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_panels.constFind(panel);
    if (it != m_panels.cend())
        return it->members;
    // The lookup's event is dropped; the caller sees the empty list.
    const CProcEvent unknown(ApsManagerCodes::PanelUnknown, ERROR, panel);
    TraceEvent(GetTracer(), EKLogLevel::Debug, unknown);
    return {};
}

// Names that cannot be looked up are skipped, and a repeated name is entered once. Within a
// category the names keep their order in the input.
QMap<QString, QStringList> CAssayParameterSetManager::GetAssayParameterSetGuiCategories(const QStringList& names)
{
    QMutexLocker lock(&m_componentMutex);
    CMethodTrace trace(*this, "CAssayParameterSetManager::GetAssayParameterSetGuiCategories");
    QMap<QString, QStringList> categories;
    for (const QString& name : names) {
        CAssayParameterSet set;
        if (!GetAssayParameterSet(name, set))
            continue;
        // The category is created on first access. This happens after the lookup succeeded, so no
        // category is left without members.
        QStringList& members = categories[set.GetGUICategory()];
        if (!members.contains(name))
            members << name;
    }
    return categories;
}

bool CAssayParameterSetManager::Reload(std::list<CProcEvent>& findings)
{
    return ReloadDirectory(findings);
}

// While the switch is off, OnNotifyAfterUpdate() passes over file changes, so switching on reloads
// at once to catch up. The switch stays on even when that reload fails; switching off answers
// true.
bool CAssayParameterSetManager::SetAutomaticAPSUpdate(bool on, IProcEvent& event)
{
    CMethodTrace trace(*this, "CAssayParameterSetManager::SetAutomaticAPSUpdate");
    m_automaticUpdate = on;
    GetTracer().Debug("Automatic APS update was set to %s", on ? "true" : "false");
    return on ? reload(event) : true;
}

// The answer is empty both for a set without a control set and for a name that is not loaded.
QString CAssayParameterSetManager::GetAssayControlSetNameToAssayParameterSetName(const QString& name)
{
    QMutexLocker lock(&m_componentMutex);
    CAssayParameterSet set;
    return GetAssayParameterSet(name, set) ? set.GetAssayControlSetName() : QString();
}

// Tests each pair once: three names give (0,1), (0,2) and (1,2). A name listed twice is not
// refused for being the same. With fewer than two names the answer is true without looking up any
// set.
bool CAssayParameterSetManager::AreAssayParameterSetsCompatible(const QStringList& names)
{
    QMutexLocker lock(&m_componentMutex);
    for (qsizetype i = 0; i < names.size(); ++i) {
        for (qsizetype j = i + 1; j < names.size(); ++j) {
            if (!IsAssayParameterSetCompatible(names.at(i), names.at(j), true))
                return false;
        }
    }
    return true;
}

INormalizationDefinitionManager* CAssayParameterSetManager::GetNormalizationDefinitionManager()
{
    return CComponentService::Instance().FindNormalizationDefinitionManager();
}

QString CAssayParameterSetManager::GetDirectory() const
{
    QMutexLocker lock(&m_mutex);
    return m_directory;
}

// Only stores the path; the sets already loaded are not touched.
void CAssayParameterSetManager::SetDirectory(const QString& directory)
{
    QMutexLocker lock(&m_mutex);
    m_directory = directory;
}

// Two sets fit when their assay definitions are compatible and their normalizations match. A name
// that is not loaded gives false, while a set's validity mark is not consulted here. Equal names
// are refused at once unless allowSameName is set, and then still go through the full comparison.
bool CAssayParameterSetManager::IsAssayParameterSetCompatible(const QString& name1, const QString& name2,
                                                              bool allowSameName)
{
    // The check spares converting both names when debug tracing is off, which matters because the
    // filters call this for many pairs.
    if (GetTracer().IsDebugEnabled())
        GetTracer().Debug("(sAPS1=%s, sAPS2=%s)", TraceText(name1).constData(), TraceText(name2).constData());
    if (!allowSameName && name1 == name2)
        return false;
    // The lock must span the whole comparison, because pSet1 and pSet2 point into the manager's
    // own entries. The assay definition manager is therefore called with m_mutex held.
    QMutexLocker lock(&m_mutex);
    const CAssayParameterSet* pSet1 = FindSet(name1);
    const CAssayParameterSet* pSet2 = FindSet(name2);
    if (!pSet1 || !pSet2)
        return false;
    IAssayDefinitionManager* pDefinitions = GetAssayDefinitionManager();
    if (!pDefinitions) {
        GetTracer().Error("AssayDefinitionManager not found.");
        return false;
    }
    if (!pDefinitions->AreAssayDefinitionsCompatible(pSet1->GetAssayDefinitionName(), pSet2->GetAssayDefinitionName()))
        return false;
    const CNormalizationParameters& normalization1 = pSet1->GetNormalizationParameters();
    const CNormalizationParameters& normalization2 = pSet2->GetNormalizationParameters();
    const bool empty1 = normalization1.GetNormalizationRackType().isEmpty();
    const bool empty2 = normalization2.GetNormalizationRackType().isEmpty();
    // An empty rack type stands for no normalization. Two such sets match whatever their other
    // normalization values are; one with and one without never match.
    if (empty1 || empty2)
        return empty1 && empty2;
    return normalization1 == normalization2;
}

QStringList CAssayParameterSetManager::GetDiscardedPanelNames()
{
    QMutexLocker lock(&m_mutex);
    return m_discardedPanels.keys();
}

// Puts the discarded names back as panels without members, so GetPanelNames() lists them while
// GetAssayParameterSetsInPanel() gives an empty list. It must run after BuildPanels(), which fills
// the discarded list, and the next ClearPanels() drops the names again.
void CAssayParameterSetManager::KeepDiscardedPanelNames()
{
    QMutexLocker lock(&m_mutex);
    for (auto it = m_discardedPanels.cbegin(); it != m_discardedPanels.cend(); ++it)
        m_panels.insert(it.key(), PanelEntry{it.key(), {}});
}

// Fills in three counts that were not set: 1 without a custom eluate pattern, 0 with one. With
// pattern size 0 an unset control count becomes 1, with size 8 it becomes 0. A count that was
// given is kept, even when it is 0.
void CAssayParameterSetManager::ApplyReplicateDefaults(CAssayParameterSet& set)
{
    const unsigned int fallback = set.GetPatternParameters().GetEluatePatternSize() == 0 ? 1 : 0;
    if (set.GetNTCReplicateCountWithIC() == CAssayParameterSet::COUNT_NOT_SET)
        set.SetNTCReplicateCountWithIC(fallback);
    if (set.GetACReplicateCount() == CAssayParameterSet::COUNT_NOT_SET)
        set.SetACReplicateCount(fallback);
    if (set.GetStandardReplicateCount() == CAssayParameterSet::COUNT_NOT_SET)
        set.SetStandardReplicateCount(fallback);
}

bool CAssayParameterSetManager::ValidateObject(CAssayParameterSet& set, IProcEvent& event)
{
    return ValidateAssayParameterSet(set, event);
}

void CAssayParameterSetManager::OnObjectLoaded(const QString& /*absolutePath*/, CAssayParameterSet& set)
{
    ApplyReplicateDefaults(set);
}

void CAssayParameterSetManager::OnBeforeReload()
{
    ClearPanels();
}

void CAssayParameterSetManager::OnAfterReload()
{
    BuildPanels();
}

void CAssayParameterSetManager::OnObjectAdded(const CAssayParameterSet& set)
{
    QMutexLocker lock(&m_mutex);
    // The file manager hands over its new entry.
    Index(set, static_cast<const CEntry&>(set).m_valid, 1);
    m_definitionNames.insert(set.GetAssayParameterSetName(), set.GetAssayDefinitionName());
    // Must follow the indexing: AddToPanels() asks the indexes whether a panel name is already a
    // UID or set name, and this set's own name and UID have to count too.
    AddToPanels(set);
}

// Takes the name out of the panels and indexes while the entry still exists, since Index() reads
// its UID and panels. A panel that loses its last member stays listed.
void CAssayParameterSetManager::OnBeforeRemove(const QString& objectName, IProcEvent& /*event*/)
{
    QMutexLocker lock(&m_mutex);
    for (PanelEntry& panel : m_panels)
        panel.members.removeAll(objectName);
    m_definitionNames.remove(objectName);
    // The file manager removes the first entry of that name.
    for (const auto& entry : m_objects) {
        if (entry->GetAssayParameterSetName() != objectName)
            continue;
        // With two sets of one name only the first was indexed. Comparing the pointers keeps the
        // counts from being lowered for an entry that never raised them.
        if (m_setsByName.value(objectName) == entry.get())
            Index(*entry, entry->m_valid, -1);
        break;
    }
}

// A step of 1 enters a set, -1 takes it out; valid must be the same both times or the counts
// drift. The name index stores the address of the set, so the set must be the manager's own entry
// and not a copy.
void CAssayParameterSetManager::Index(const CAssayParameterSet& set, bool valid, int step)
{
    const QString name = set.GetAssayParameterSetName();
    if (step > 0) {
        if (m_setsByName.contains(name))
            return; // a second set of the name: the first one is found
        m_setsByName.insert(name, &set);
    } else {
        m_setsByName.remove(name);
    }
    // An invalid set can be found by name, but its UID and panel names do not count as used.
    if (!valid)
        return;
    // Counts how many valid sets use a key. Two sets in panel P give 2; removing one leaves 1 and
    // P stays used; removing the other gives 0 and drops the key, so contains() alone answers
    // whether it is used.
    const auto count = [step](QHash<QString, int>& index, const QString& key) {
        const int value = index.value(key) + step;
        if (value > 0)
            index.insert(key, value);
        else
            index.remove(key);
    };
    count(m_validUids, set.GetUID());
    for (const QString& panel : set.GetPanels())
        count(m_validPanelNames, panel);
}

// False as soon as a second set of a name is loaded: two sets named X make two objects but one
// index entry. The lookups then turn to slower ways that also see the unindexed set.
bool CAssayParameterSetManager::AreIndexesComplete() const
{
    return m_setsByName.size() == qsizetype(m_objects.size());
}

// The caller must hold m_mutex for as long as it uses the pointer. A hit in the index is always
// good; only a miss needs the search through the entries, and only while the index is incomplete.
const CAssayParameterSet* CAssayParameterSetManager::FindSet(const QString& name) const
{
    if (const CAssayParameterSet* pSet = m_setsByName.value(name))
        return pSet;
    return AreIndexesComplete() ? nullptr : FindEntry(name);
}

bool CAssayParameterSetManager::IsUIDUsed(const QString& uid)
{
    QMutexLocker lock(&m_mutex);
    // A second set of an indexed name never had its UID counted, so a miss in the index would
    // prove nothing here.
    if (!AreIndexesComplete())
        return CAssayParameterSetChecks::IsUIDUsed(uid);
    return m_validUids.contains(uid);
}

bool CAssayParameterSetManager::IsPanelNameUsed(const QString& panel)
{
    QMutexLocker lock(&m_mutex);
    if (!AreIndexesComplete())
        return CAssayParameterSetChecks::IsPanelNameUsed(panel);
    return m_validPanelNames.contains(panel);
}

// True also means that nothing was done: updates are switched off, or the file type does not
// concern the sets.
bool CAssayParameterSetManager::OnNotifyAfterUpdate(int fileType, const QString& fileName, IProcEvent& event)
{
    if (!m_automaticUpdate)
        return true;
    if (fileType == kFileType)
        return CGenericFileManager<CAssayParameterSet>::OnNotifyAfterUpdate(fileType, fileName, event);
    // The validity and compatibility of the sets depend on their assay definitions.
    if (fileType == kAssayDefinitionFileType)
        return reload(event);
    return true;
}

// The visitor runs with m_mutex held while m_objects is being iterated. It may call the locking
// queries on the same thread, but must not add or remove sets.
void CAssayParameterSetManager::VisitValidSets(const std::function<bool(const CAssayParameterSet&)>& visitor)
{
    QMutexLocker lock(&m_mutex);
    for (const auto& entry : m_objects) {
        if (entry->m_valid && !visitor(*entry))
            return;
    }
}

bool CAssayParameterSetManager::IsNameLoaded(const QString& name)
{
    QMutexLocker lock(&m_mutex);
    return FindSet(name) != nullptr;
}

bool CAssayParameterSetManager::IsSetLoaded(const QString& name)
{
    return IsNameLoaded(name);
}

CAssayParameterSetChecks::ENormalizationLookup
CAssayParameterSetManager::FindNormalizationDefinition(const QString& name, CNormalizationDefinition& definition)
{
    INormalizationDefinitionManager* pManager = GetNormalizationDefinitionManager();
    if (!pManager)
        return ENormalizationLookup::NoManager;
    return pManager->GetNormalizationDefinition(name, definition) ? ENormalizationLookup::Found
                                                                  : ENormalizationLookup::Unknown;
}

// A panel name that is empty, or already the UID of a valid set or the name of a loaded one, is
// traced and skipped. The set itself stays loaded and still joins its other panels.
void CAssayParameterSetManager::AddToPanels(const CAssayParameterSet& set)
{
    const QString name = set.GetAssayParameterSetName();
    for (const QString& panel : set.GetPanels()) {
        if (panel.isEmpty() || IsUIDUsed(panel) || IsSetLoaded(panel)) {
            GetTracer().Error("Invalid panel name '%s' in APS '%s'", TraceText(panel).constData(),
                              TraceText(name).constData());
            continue;
        }
        GetTracer().Info("Adding APS %s to panel %s", TraceText(name).constData(), TraceText(panel).constData());
        PanelEntry& entry = m_panels[panel];
        entry.name = panel;
        entry.members << name;
    }
}

// m_setsByName holds plain pointers into the loaded entries, so it has to be emptied before those
// entries go. The discarded panels stay until BuildPanels() starts over.
void CAssayParameterSetManager::ClearPanels()
{
    QMutexLocker lock(&m_mutex);
    m_panels.clear();
    m_definitionNames.clear();
    m_setsByName.clear();
    m_validUids.clear();
    m_validPanelNames.clear();
}

// Ten members of two kinds, several of each, need at most six compatibility calls: two for each
// kind against itself and two between the kinds. Testing all 45 pairs both ways would take 90.
void CAssayParameterSetManager::BuildPanels()
{
    QMutexLocker lock(&m_mutex);
    m_discardedPanels.clear();
    for (const PanelEntry& panel : std::as_const(m_panels)) {
        // Whether two members are compatible depends only on their assay definitions and
        // normalizations: one member of each kind stands for the others, and a kind with more
        // members is tested against itself once.
        QList<QPair<QString, QString>> representatives; // the member, and a second of its kind
        QHash<QString, int> kindIndex;
        for (const QString& member : panel.members) {
            const CAssayParameterSet* pSet = FindSet(member);
            const CNormalizationParameters& n = pSet ? pSet->GetNormalizationParameters() : CNormalizationParameters();
            // The kind is a key made of the values the compatibility test reads. The null
            // character keeps fields apart, so "AB" with "C" differs from "A" with "BC", and 17
            // digits keep unequal doubles distinct. A member that is not loaded becomes a kind of
            // its own and fails against any other representative.
            const QString kind = pSet ? QStringList{pSet->GetAssayDefinitionName(),
                                                    n.GetNormalizationDefinitionName(),
                                                    n.GetNormalizationRackType(),
                                                    QString::number(n.GetTargetConcentration(), 'g', 17),
                                                    QString::number(n.GetMinimumConcentration(), 'g', 17),
                                                    QString::number(n.GetMaximumConcentration(), 'g', 17)}
                                            .join(QChar(0))
                                      : QStringLiteral("missing:") + member;
            // The second member of a kind is kept only when its name differs from the first. A
            // name listed twice in the panel would otherwise be tested against itself, refused,
            // and cost the whole panel.
            const auto known = kindIndex.constFind(kind);
            if (known == kindIndex.cend()) {
                kindIndex.insert(kind, int(representatives.size()));
                representatives.append({member, QString()});
            } else if (representatives[*known].second.isNull() && representatives[*known].first != member) {
                representatives[*known].second = member;
            }
        }
        bool compatible = true;
        for (qsizetype i = 0; compatible && i < representatives.size(); ++i) {
            const auto& [first, second] = representatives.at(i);
            if (!second.isNull())
                compatible = IsAssayParameterSetCompatible(first, second, false)
                             && IsAssayParameterSetCompatible(second, first, false);
            // Both directions are asked, so the result does not rely on the assay definition
            // manager answering alike for swapped names.
            for (qsizetype j = i + 1; compatible && j < representatives.size(); ++j) {
                const QString& other = representatives.at(j).first;
                compatible = IsAssayParameterSetCompatible(first, other, false)
                             && IsAssayParameterSetCompatible(other, first, false);
            }
        }
        if (!compatible) {
            GetTracer().Error("Panel %s is incompatible with itself -> discarded", TraceText(panel.name).constData());
            m_discardedPanels.insert(panel.name, panel);
        }
    }
    // Removal waits until the loop over m_panels has ended, because removing inside it would
    // invalidate the iteration.
    for (auto it = m_discardedPanels.cbegin(); it != m_discardedPanels.cend(); ++it)
        m_panels.remove(it.key());
}
} // namespace AcsEditor
