// Change tracking against the snapshot, the history text, the name rules and the versions of
// the edited set.

#include "CAssayParameterSetManagerEDT.h"

#include "editor/model/common/CommentRule.h"

#include <QCoreApplication>
#include <QRegularExpression>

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
    {"Dyes", &Differs<&SetEDT::GetLegacyDyes>, true},
    {"DistributeNTCWithoutICToAllOutputPlates Flag", &Differs<&SetEDT::GetDistributeNTCWithoutICToAllOutputPlates>,
     false},
    {"ACS Name", &Differs<&SetEDT::GetAssayControlSetName>, false},
    {"Comment", &Differs<&SetEDT::GetComment>, false},
    {"Dilution Parameters", &Differs<&SetEDT::GetStandardsSeriesInfo>, false},
    {"Author", &Differs<&SetEDT::GetAuthor>, false},
}};
constexpr const char* kFileNameLabel = "FileName";
} // namespace

QString CAssayParameterSetManagerEDT::AppendChangedItem(bool& first, const QString& item)
{
    if (!first)
        return QLatin1Char('\n') + item;
    first = false;
    return QStringLiteral("Changed items:\n") + item;
}

QString CAssayParameterSetManagerEDT::GetChangeDescription(bool stopAtFirst)
{
    const CAssayParameterSetEDT& set = *GetEditedAssayParameterSet();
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

bool CAssayParameterSetManagerEDT::HasChanges()
{
    return !GetChangeDescription(true).isEmpty();
}

bool CAssayParameterSetManagerEDT::HasContentChanges()
{
    const CAssayParameterSetEDT& set = *GetEditedAssayParameterSet();
    if (!set.IsStored())
        return true;
    if (set.GetAssayParameterSetName() != m_snapshot.GetAssayParameterSetName())
        return true;
    return std::any_of(kItems.cbegin(), kItems.cend(),
                       [&](const SItem& item) { return item.content && item.differs(set, m_snapshot); });
}

bool CAssayParameterSetManagerEDT::IsUIDChanged()
{
    return GetEditedAssayParameterSet()->GetUID() != m_snapshot.GetUID();
}

bool CAssayParameterSetManagerEDT::ArePanelsChanged()
{
    return PanelsDiffer(*GetEditedAssayParameterSet(), m_snapshot);
}

QString CAssayParameterSetManagerEDT::GetHistoryText(bool shortForm)
{
    const CAssayParameterSetEDT& set = *GetEditedAssayParameterSet();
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

void CAssayParameterSetManagerEDT::AddHistoryEntry()
{
    const QString text = GetHistoryText(false);
    GetEditedAssayParameterSet()->AddHistoryItem(text);
}

// ---- Names and texts ----

int CAssayParameterSetManagerEDT::ValidateAssayParameterSetName()
{
    CAssayParameterSetEDT& set = *GetEditedAssayParameterSet();
    const QString name = set.GetAssayParameterSetName();
    if (name.trimmed().isEmpty())
        return 8;
    if (const int code = set.CheckName(name); code != 0)
        return code;
    if ((!set.IsStored() || set.IsNameChanged()) && IsAssayParameterSetNameInUse())
        return 7;
    if (!IsChangeAllowed())
        return 6;
    return 0;
}

bool CAssayParameterSetManagerEDT::IsAssayParameterSetNameInUse()
{
    CAssayParameterSetEDT& set = *GetEditedAssayParameterSet();
    const QString name = set.GetAssayParameterSetName();
    const bool inUse = std::any_of(m_fileEntries.cbegin(), m_fileEntries.cend(),
                                   [&name](const SFileEntry& entry) { return entry.name == name; });
    if (inUse)
        set.SetNameMessage(QCoreApplication::translate("CAssayParameterSetManagerEDT", " APS name already exists "));
    return inUse;
}

QString CAssayParameterSetManagerEDT::GetNameErrorText(int code)
{
    GetEditedAssayParameterSet();
    return CAssayParameterSetEDT::GetMessageText(code);
}

bool CAssayParameterSetManagerEDT::IsAuthorValid()
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("^.+$")));
    const QString author = GetEditedAssayParameterSet()->GetAuthor();
    return !author.isEmpty() && pattern.match(author).hasMatch();
}

bool CAssayParameterSetManagerEDT::IsCommentValid()
{
    return GetEditedAssayParameterSet()->IsCommentLengthValid();
}

QString CAssayParameterSetManagerEDT::GetCommentRuleText()
{
    GetEditedAssayParameterSet();
    return CommentRuleText();
}

// ---- Versions ----

QString CAssayParameterSetManagerEDT::GetNewVersionText()
{
    return QString::number(GetEditedAssayParameterSet()->GetNextVersion());
}

int CAssayParameterSetManagerEDT::GetHighestKnownVersion() const
{
    const CAssayParameterSetEDT* pSet = EditedSetOrNull();
    if (!pSet)
        return 0;
    const QString name = pSet->GetAssayParameterSetName();
    int highest = 0;
    for (const SFileEntry& entry : m_fileEntries)
        if (entry.name == name)
            highest = std::max(highest, entry.version);
    return highest;
}

bool CAssayParameterSetManagerEDT::IsOutdatedVersion()
{
    return GetEditedAssayParameterSet()->GetLastHistoryVersion() < GetHighestKnownVersion();
}

void CAssayParameterSetManagerEDT::SetNextVersion()
{
    // Known versions are at most CHistoryItem::MAX_VERSION: the sum cannot overflow.
    GetEditedAssayParameterSet()->SetMinimumNextVersion(std::min(GetHighestKnownVersion(), CHistoryItem::MAX_VERSION)
                                                        + 1);
}
} // namespace AcsEditor
