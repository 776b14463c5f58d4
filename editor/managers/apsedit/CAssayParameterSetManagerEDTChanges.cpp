// Change tracking (kept by the edited set), the history text, the name rules and the versions
// of the edited set.

#include "CAssayParameterSetManagerEDT.h"

#include "CApsEditFiles.h"
#include "CApsEditedSet.h"

#include "editor/model/common/CommentRule.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <functional>

namespace AcsEditor
{
// Answers what has changed in the edited set, which history text it gets, whether its name, author
// and comment are acceptable, and which version comes next. Change tracking and history are
// forwarded to m_pEditedSet, and each of those calls asks for the edited set first. The name and
// version questions are worked out here, by comparing the edited set with the file entries that
// loading the folder collected. These answers are therefore only as current as the last reading of
// the folder.
QString CAssayParameterSetManagerEDT::AppendChangedItem(bool& first, const QString& item)
{
    return CApsEditedSet::AppendChangedItem(first, item);
}

QString CAssayParameterSetManagerEDT::GetChangeDescription(bool stopAtFirst)
{
    GetEditedAssayParameterSet();
    return m_pEditedSet->GetChangeDescription(stopAtFirst);
}

// An empty description means no change, so the search may stop at the first item found.
bool CAssayParameterSetManagerEDT::HasChanges()
{
    return !GetChangeDescription(true).isEmpty();
}

bool CAssayParameterSetManagerEDT::HasUnsavedChanges()
{
    GetEditedAssayParameterSet();
    return m_pEditedSet->HasUnsavedChanges();
}

bool CAssayParameterSetManagerEDT::HasContentChanges()
{
    GetEditedAssayParameterSet();
    return m_pEditedSet->HasContentChanges();
}

bool CAssayParameterSetManagerEDT::IsUIDChanged()
{
    GetEditedAssayParameterSet();
    return m_pEditedSet->IsUIDChanged();
}

bool CAssayParameterSetManagerEDT::ArePanelsChanged()
{
    GetEditedAssayParameterSet();
    return m_pEditedSet->ArePanelsChanged();
}

QString CAssayParameterSetManagerEDT::GetHistoryText(bool shortForm)
{
    GetEditedAssayParameterSet();
    return m_pEditedSet->GetHistoryText(shortForm);
}

void CAssayParameterSetManagerEDT::AddHistoryEntry()
{
    GetEditedAssayParameterSet();
    m_pEditedSet->AddHistoryEntry();
}

// ---- Names and texts ----

int CAssayParameterSetManagerEDT::ValidateAssayParameterSetName()
{
    CAssayParameterSetEDT& set = *GetEditedAssayParameterSet();
    const QString name = set.GetAssayParameterSetName();
    if (name.trimmed().isEmpty())
        return 8;
    // The first failing check decides the code, and 0 means that the name passed them all. A blank
    // name has already left with 8, so CheckName gets a name with visible text.
    if (const int code = set.CheckName(name); code != 0)
        return code;
    // A stored set that kept its name would meet the entry of its own file, so only a new or
    // renamed set is compared.
    if ((!set.IsStored() || set.IsNameChanged()) && IsAssayParameterSetNameInUse())
        return 7;
    if (!IsChangeAllowed())
        return 6;
    return 0;
}

// Names must match exactly, including case. A hit also leaves a message in the set, so this is
// more than a plain query.
bool CAssayParameterSetManagerEDT::IsAssayParameterSetNameInUse()
{
    CAssayParameterSetEDT& set = *GetEditedAssayParameterSet();
    const QString name = set.GetAssayParameterSetName();
    const bool inUse = std::any_of(m_pFiles->FileEntries().cbegin(), m_pFiles->FileEntries().cend(),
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
    // The dot matches no line feed, so an author text containing one is refused, while a single
    // space passes.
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
    // Several files can carry the same set name with different versions. Entries with versions 1,
    // 3 and 2 give 3, and no match leaves 0.
    for (const SFileEntry& entry : m_pFiles->FileEntries())
        if (entry.name == name)
            highest = std::max(highest, entry.version);
    return highest;
}

// Only a higher version in the folder makes the set outdated: 2 against 3 is outdated, 3 against 3
// is not.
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
