// The edited set, its snapshot and the change tracking between them.

#include "CApsEditedSet.h"

#include "editor/model/dyes/CABIInfo.h"
#include "editor/model/dyes/CDye.h"

#include <algorithm>
#include <array>
#include <functional>

namespace AcsEditor
{
namespace
{
using SetEDT = CAssayParameterSetEDT;

// Two entry lists differ in size, or an entry of the edited list has no entry of its name in the
// snapshot's list, or that entry is distributed otherwise or has another concentration. The
// order of the entries does not count.
template<typename Entry>
bool EntryListsDiffer(const QList<Entry>& edited, const QList<Entry>& snapshot)
{
    if (edited.size() != snapshot.size())
        return true;
    return std::any_of(edited.cbegin(), edited.cend(), [&snapshot](const Entry& entry) {
        const auto same = std::find_if(snapshot.cbegin(), snapshot.cend(),
                                       [&entry](const Entry& other) { return other.GetName() == entry.GetName(); });
        return same == snapshot.cend()
               || same->GetDistributeToAllOutputPlates() != entry.GetDistributeToAllOutputPlates()
               || same->GetConcentration() != entry.GetConcentration();
    });
}

bool PanelsDiffer(const SetEDT& edited, const SetEDT& snapshot)
{
    QStringList a = edited.GetPanels();
    QStringList b = snapshot.GetPanels();
    if (a.size() != b.size())
        return true;
    a.sort();
    b.sort();
    return a != b;
}

// What tells a dye apart from any other: its name and, for an ABI dye, each of its details.
QStringList DyeFacts(const CDye& dye)
{
    QStringList facts{dye.GetName()};
    const IDyeInfo* pInfo = dye.GetDyeInfo();
    if (pInfo && pInfo->GetKind() == IDyeInfo::KIND_ABI) {
        const auto* pABI = static_cast<const CABIInfo*>(pInfo);
        facts << pABI->GetDetector() << pABI->GetReporter() << pABI->GetQuencher() << pABI->GetDescription()
              << pABI->GetComments() << pABI->GetSequence();
    } else if (pInfo) {
        facts << QString::number(pInfo->GetKind());
    }
    return facts;
}

// The dye text or the dye list (its dyes, their details and their order).
bool DyesDiffer(const SetEDT& edited, const SetEDT& snapshot)
{
    if (edited.GetLegacyDyes() != snapshot.GetLegacyDyes())
        return true;
    const QList<CDye>& a = edited.GetDyeList().GetDyes();
    const QList<CDye>& b = snapshot.GetDyeList().GetDyes();
    return !std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                       [](const CDye& x, const CDye& y) { return DyeFacts(x) == DyeFacts(y); });
}

// A value of the set that differs from the snapshot's.
template<auto Getter>
bool Differs(const SetEDT& edited, const SetEDT& snapshot)
{
    return std::invoke(Getter, edited) != std::invoke(Getter, snapshot);
}

template<auto Getter>
bool ListDiffers(const SetEDT& edited, const SetEDT& snapshot)
{
    return EntryListsDiffer(std::invoke(Getter, edited), std::invoke(Getter, snapshot));
}

// One item of change tracking: its label, its comparison, and whether it counts as a change
// of the content (the quick-mode save page offers a save only for those).
struct SItem
{
    const char* label;
    bool (*differs)(const SetEDT&, const SetEDT&);
    bool content;
};

constexpr const char* kAuthorLabel = "Author";

// The items in the order of the change description; the file name comes last and is compared
// with the manager's current file name, not with the snapshot.
const std::array<SItem, 27> kItems = {{
    {"GUI Category", &Differs<&SetEDT::GetProcessCategory>, false},
    {"UID", &Differs<&SetEDT::GetUID>, true},
    {"Selected Panels", &PanelsDiffer, true},
    {"Read Only Flag", &Differs<&SetEDT::IsReadOnly>, true},
    {"Assay Definition Selected", &Differs<&SetEDT::GetAssayDefinitionName>, true},
    {"Sample Replicate Count", &Differs<&SetEDT::GetSampleReplicateCount>, true},
    {"Sample Contain IC Flag", &Differs<&SetEDT::GetSamplesContainIC>, true},
    {"Use Ready To Use Mastermix Flag", &Differs<&SetEDT::GetUseReadyToUseMasterMix>, true},
    {"Negative External Control Replicate Count", &Differs<&SetEDT::GetNegECReplicateCount>, true},
    {"Pos Ext Ctrl Replicate Count", &Differs<&SetEDT::GetPosECReplicateCount>, true},
    {"Standard Replicate Count", &Differs<&SetEDT::GetStandardReplicateCount>, true},
    {"Selected Assay Standard List", &ListDiffers<&SetEDT::GetSelectedQuantificationStandards>, true},
    {"Assay Control Replicate Count", &Differs<&SetEDT::GetACReplicateCount>, true},
    {"Non-Template Replicate Count With IC", &Differs<&SetEDT::GetNTCReplicateCountWithIC>, true},
    {"Non-Template Replicate Count Without IC", &Differs<&SetEDT::GetNTCReplicateCountWithoutIC>, true},
    {"Selected Assay Control List", &ListDiffers<&SetEDT::GetSelectedAssayControls>, true},
    {"Additional Assay Control List", &ListDiffers<&SetEDT::GetAdditionalAssayControls>, true},
    {"Normalization Parameters", &Differs<&SetEDT::GetNormalizationParameters>, false},
    {"Pattern Parameters", &Differs<&SetEDT::GetPatternParameters>, false},
    {"Output rack format", &Differs<&SetEDT::GetOutputFormat>, true},
    {"Cycler File format", &Differs<&SetEDT::GetCyclerFileFormat>, true},
    {"Dyes", &DyesDiffer, true},
    {"DistributeNTCWithoutICToAllOutputPlates Flag", &Differs<&SetEDT::GetDistributeNTCWithoutICToAllOutputPlates>,
     false},
    {"ACS Name", &Differs<&SetEDT::GetAssayControlSetName>, false},
    {"Comment", &Differs<&SetEDT::GetComment>, false},
    {"Dilution Parameters", &Differs<&SetEDT::GetStandardsSeriesInfo>, false},
    {kAuthorLabel, &Differs<&SetEDT::GetAuthor>, false},
}};
constexpr const char* kFileNameLabel = "FileName";
} // namespace

CAssayParameterSetEDT& CApsEditedSet::Replace(std::unique_ptr<CAssayParameterSetEDT> set)
{
    m_set = std::move(set);
    return *m_set;
}

void CApsEditedSet::TakeSnapshot()
{
    m_snapshot = *m_set;
    // An assignment keeps the target's own history; the snapshot holds the set's.
    m_snapshot.SetHistoryItems(m_set->GetHistoryItems());
    m_openedAuthor = m_set->GetAuthor();
}

QString CApsEditedSet::AppendChangedItem(bool& first, const QString& item)
{
    if (!first)
        return QLatin1Char('\n') + item;
    first = false;
    return QStringLiteral("Changed items:\n") + item;
}

QString CApsEditedSet::GetChangeDescription(bool stopAtFirst) const
{
    const CAssayParameterSetEDT& set = *m_set;
    QString text;
    bool first = true;
    for (const SItem& item : kItems) {
        if (!item.differs(set, m_snapshot))
            continue;
        text += AppendChangedItem(first, QLatin1String(item.label));
        if (stopAtFirst)
            return text;
    }
    if (set.GetFileName() != m_currentFileName)
        text += AppendChangedItem(first, QLatin1String(kFileNameLabel));
    return text;
}

bool CApsEditedSet::HasContentChanges() const
{
    const CAssayParameterSetEDT& set = *m_set;
    if (!set.IsStored())
        return true;
    if (set.GetAssayParameterSetName() != m_snapshot.GetAssayParameterSetName())
        return true;
    return std::any_of(kItems.cbegin(), kItems.cend(),
                       [&](const SItem& item) { return item.content && item.differs(set, m_snapshot); });
}

bool CApsEditedSet::HasUnsavedChanges() const
{
    const CAssayParameterSetEDT& set = *m_set;
    if (set.GetAssayParameterSetName() != m_snapshot.GetAssayParameterSetName()
        || set.GetFileName() != m_currentFileName)
        return true;
    return std::any_of(kItems.cbegin(), kItems.cend(), [&](const SItem& item) {
        if (!item.differs(set, m_snapshot))
            return false;
        // A set saved with the maker's rights opens with an empty Author, to be typed before a save.
        return item.label != kAuthorLabel || set.GetAuthor() != m_openedAuthor;
    });
}

bool CApsEditedSet::IsUIDChanged() const
{
    return m_set->GetUID() != m_snapshot.GetUID();
}

bool CApsEditedSet::ArePanelsChanged() const
{
    return PanelsDiffer(*m_set, m_snapshot);
}

QString CApsEditedSet::GetHistoryText(bool shortForm) const
{
    const CAssayParameterSetEDT& set = *m_set;
    if (!set.IsStored())
        return QStringLiteral("Created APS: ") + set.GetAssayParameterSetName();
    if (!set.IsNameChanged())
        return GetChangeDescription(shortForm);
    // A copy under a new name starts a history of its own; its first entry tells where it came
    // from, and in the stored (full) form also what was changed on the way.
    const QString copiedFrom = QStringLiteral("Copied from: %1 Version: %2\n")
                                   .arg(m_snapshot.GetAssayParameterSetName())
                                   .arg(m_snapshot.GetLastHistoryVersion());
    return shortForm ? copiedFrom : copiedFrom + GetChangeDescription(false);
}

void CApsEditedSet::AddHistoryEntry()
{
    const QString text = GetHistoryText(false);
    m_set->AddHistoryItem(text);
}
} // namespace AcsEditor
