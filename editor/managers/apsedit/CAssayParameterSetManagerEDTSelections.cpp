// The selected standards, assay controls and additional assay controls of the edited set, and
// the editor's checks of the set before it may be saved.

#include "CAssayParameterSetManagerEDT.h"

#include "editor/model/assaydefinition/CAssayDefinition.h"

#include <algorithm>
#include <functional>

namespace AcsEditor
{
namespace
{
// A list of entries of the set: read as a copy, stored back whole.
template<typename Entry>
struct SEntryList;

template<>
struct SEntryList<CQuantificationStandard>
{
    static QList<CQuantificationStandard> Get(const CAssayParameterSet& set)
    {
        return set.GetSelectedQuantificationStandards();
    }
    // Replaces the whole list. A reference to the set's own list would be emptied by the clear
    // before the loop reads it, so callers pass a list of their own, such as the copy from Get.
    static void Store(CAssayParameterSet& set, const QList<CQuantificationStandard>& standards)
    {
        set.ClearQuantificationStandards();
        for (const CQuantificationStandard& standard : standards)
            set.AddQuantificationStandard(standard);
    }
};

template<>
struct SEntryList<CAssayControl>
{
    static QList<CAssayControl> Get(const CAssayParameterSet& set) { return set.GetSelectedAssayControls(); }
    static void Store(CAssayParameterSet& set, const QList<CAssayControl>& controls)
    {
        set.ClearAssayControls();
        for (const CAssayControl& control : controls)
            set.InsertAssayControl(control, -1);
    }
};

template<>
struct SEntryList<CAdditionalAssayControl>
{
    static QList<CAdditionalAssayControl> Get(const CAssayParameterSet& set)
    {
        return set.GetAdditionalAssayControls();
    }
    static void Store(CAssayParameterSet& set, const QList<CAdditionalAssayControl>& controls)
    {
        CAdditionalAssayControlList list;
        list.Entries() = controls;
        set.SetAdditionalAssayControls(list);
    }
};

// The first entry of exactly that name, or end.
template<typename List>
auto FindByName(List& list, const QString& name)
{
    // The comparison is case-sensitive, unlike the NTC comparisons further down: "ntc" does not
    // find "NTC".
    return std::find_if(list.begin(), list.end(), [&name](const auto& entry) { return entry.GetName() == name; });
}

// Edits the first entry of exactly that name and stores the list; the edit answers whether the
// entry stays. False, with nothing stored, without a set or such an entry.
template<typename Entry, typename Edit>
bool EditFirstByName(CAssayParameterSet* pSet, const QString& name, Edit edit)
{
    if (!pSet)
        return false;
    // The edit works on this copy, so the set stays as it was until Store writes the list back.
    QList<Entry> entries = SEntryList<Entry>::Get(*pSet);
    const auto it = FindByName(entries, name);
    if (it == entries.end())
        return false;
    // Only the first match is touched: removing A from A, B, A leaves B, A.
    if (!edit(*it))
        entries.erase(it);
    SEntryList<Entry>::Store(*pSet, entries);
    return true;
}

// Answering false makes EditFirstByName erase the entry it found.
const auto kRemove = [](const auto&) { return false; };

// An edit that sets the entry's distribution and keeps it.
auto Distribution(bool distribute)
{
    // The flag is captured by value because the lambda outlives this call. Taking the entry as
    // CControlEntry lets one edit serve standards, assay controls and additional controls.
    return [distribute](CControlEntry& entry) {
        entry.SetDistributeToAllOutputPlates(distribute);
        return true;
    };
}
} // namespace

// ---- Standards ----

CSelectedQuantificationStandardList CAssayParameterSetManagerEDT::GetSelectedQuantificationStandardList()
{
    return GetEditedAssayParameterSet()->GetSelectedQuantificationStandards();
}

void CAssayParameterSetManagerEDT::SetSelectedQuantificationStandardList(
    const CSelectedQuantificationStandardList& standards)
{
    if (CAssayParameterSetEDT* pSet = EditedSetOrNull())
        SEntryList<CQuantificationStandard>::Store(*pSet, standards);
}

// Copies name, concentration and distribution from the definition's standard into a new entry.
// Whether the name is selected already is not asked here; GetAvailableQuantificationStandards
// leaves such standards out of its offer.
void CAssayParameterSetManagerEDT::AddSelectedQuantificationStandard(const CStandard& standard)
{
    if (CAssayParameterSetEDT* pSet = EditedSetOrNull())
        pSet->AddQuantificationStandard(CQuantificationStandard(standard.m_strName, standard.m_dConcentration,
                                                                standard.m_bDistributeToAllOutputPlates));
}

// Only the name of the passed entry counts; its concentration and distribution are not compared.
bool CAssayParameterSetManagerEDT::RemoveSelectedQuantificationStandard(const CQuantificationStandard& entry)
{
    return EditFirstByName<CQuantificationStandard>(GetEditedAssayParameterSet(), entry.GetName(), kRemove);
}

void CAssayParameterSetManagerEDT::SetQuantificationStandardDistribution(const QString& name, bool distribute)
{
    EditFirstByName<CQuantificationStandard>(EditedSetOrNull(), name, Distribution(distribute));
}

// The definition's standards less those already selected, in the definition's order: with S1, S2
// and S3 defined and S2 selected, S1 and S3 remain. Without a definition or a set the list is
// empty.
QList<CStandard> CAssayParameterSetManagerEDT::GetAvailableQuantificationStandards()
{
    const CAssayParameterSetEDT* pSet = EditedSetOrNull();
    QList<CStandard> available;
    if (!m_assayDefinition || !pSet)
        return available;
    for (const CStandard& standard : m_assayDefinition->GetStandardList().m_standards) {
        if (!pSet->GetSelectedQuantificationStandards().ContainsStandard(standard.m_strName))
            available << standard;
    }
    return available;
}

// ---- Assay controls ----

void CAssayParameterSetManagerEDT::SetAssayControlDistribution(const QString& name, bool distribute)
{
    EditFirstByName<CAssayControl>(EditedSetOrNull(), name, Distribution(distribute));
}

QList<CExternalControl> CAssayParameterSetManagerEDT::GetAvailableAssayControls()
{
    QList<CExternalControl> available;
    if (!m_assayDefinition || !EditedSetOrNull())
        return available;
    // Held in a local because the search result and end() below must come from the same list
    // object.
    const CSelectedAssayControlList selected = GetSelectedAssayControlList();
    const QList<CExternalControl> controls = GetDefinitionControls();
    for (const CExternalControl& control : controls) {
        // Only positive controls are offered here, so the definition's NTC is left out whether it
        // is selected or not.
        if (control.m_bIsPositive && FindByName(selected, control.m_strName) == selected.end())
            available << control;
    }
    return available;
}

// A positive control is stored under its own name, a negative one under the manager's NTC name,
// whatever the definition's entry is called. With an internal control reagent, an NTC picked with
// automatic false only raises the count without IC, while an automatic one is stored as a list
// entry.
void CAssayParameterSetManagerEDT::SelectAssayControl(const CExternalControl& control, bool automatic)
{
    QString name = control.m_strName;
    if (!control.m_bIsPositive) {
        name = m_nonTemplateControlName;
        if (AssayDefinitionHasInternalControlReagent() && !automatic) {
            // The NTC without IC is counted, not listed.
            CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
            // Going from 0 to 1 makes GetSelectedAssayControlList show the row without IC; going
            // from 1 to 2 adds no further row.
            pSet->SetNTCReplicateCountWithoutIC(pSet->GetNTCReplicateCountWithoutIC() + 1);
            return;
        }
    }
    if (CAssayParameterSetEDT* pSet = EditedSetOrNull())
        pSet->InsertAssayControl(CAssayControl(name, control.m_dConcentration, control.m_bDistributeToAllOutputPlates),
                                 -1);
}

// The controls as they are shown, not as they are stored. With an internal control reagent the
// stored NTC gets its name with IC, and a row without IC follows if its count is not zero: a
// stored PC, NTC with count 2 gives three rows, with count 0 two. Only the returned copy changes.
// If no NTC is stored, the count alone shows no row.
CSelectedAssayControlList CAssayParameterSetManagerEDT::GetSelectedAssayControlList()
{
    const CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
    CSelectedAssayControlList controls = pSet->GetSelectedAssayControls();
    if (!AssayDefinitionHasInternalControlReagent())
        return controls;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (controls.at(i).GetName().compare(m_nonTemplateControlName, Qt::CaseInsensitive) != 0)
            continue;
        CAssayControl withIC = controls.at(i);
        withIC.SetName(GetNTCWithICName());
        controls[i] = withIC;
        if (pSet->GetNTCReplicateCountWithoutIC() != 0) {
            // The row without IC takes its concentration and distribution from the stored NTC, as
            // the set keeps nothing but a count for it.
            CAssayControl withoutIC = withIC;
            withoutIC.SetName(GetNTCWithoutICName());
            controls.insert(i + 1, withoutIC);
        }
        // Only the first NTC is renamed, and stopping here also keeps the loop off the row just
        // inserted.
        break;
    }
    return controls;
}

// Names are stored as given. The display names that GetSelectedAssayControlList puts in for the
// NTC are not turned back into the stored name here.
void CAssayParameterSetManagerEDT::SetSelectedAssayControlList(const CSelectedAssayControlList& controls)
{
    if (CAssayParameterSetEDT* pSet = EditedSetOrNull())
        SEntryList<CAssayControl>::Store(*pSet, controls);
}

bool CAssayParameterSetManagerEDT::RemoveSelectedAssayControl(const CAssayControl& entry)
{
    CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
    const QString name = entry.GetName();
    // This row exists only through the count, so removing it means setting the count to zero. The
    // whole row goes, even if the count was 3.
    if (name.compare(GetNTCWithoutICName(), Qt::CaseInsensitive) == 0) {
        pSet->SetNTCReplicateCountWithoutIC(0);
        return true;
    }
    // The NTC with IC cannot be removed by this call; false tells the caller that nothing changed.
    if (name.compare(GetNTCWithICName(), Qt::CaseInsensitive) == 0)
        return false;
    return pSet->RemoveAssayControl(entry);
}

// Changes the concentration alone and keeps the distribution. The search runs over the stored
// names, so an NTC's display name is not translated.
bool CAssayParameterSetManagerEDT::UpdateAssayControlConcentration(const CAssayControl& control)
{
    return EditFirstByName<CAssayControl>(EditedSetOrNull(), control.GetName(), [&control](CAssayControl& entry) {
        entry.SetConcentration(control.GetConcentration());
        return true;
    });
}

// ---- Additional assay controls ----

CAdditionalAssayControlList CAssayParameterSetManagerEDT::GetAdditionalAssayControlList()
{
    return GetEditedAssayParameterSet()->GetAdditionalAssayControls();
}

bool CAssayParameterSetManagerEDT::AddAdditionalAssayControl(const CAdditionalAssayControl& control)
{
    CAssayParameterSetEDT* pSet = EditedSetOrNull();
    if (!pSet)
        return false;
    pSet->AddAdditionalAssayControl(control);
    return true;
}

// The name is the one the entry has now, while the control carries the new values, so this can
// also rename: name A with a control B turns A into B at the same place in the list. The entry's
// distribution is kept.
bool CAssayParameterSetManagerEDT::UpdateAdditionalAssayControl(const QString& name,
                                                                const CAdditionalAssayControl& control)
{
    return EditFirstByName<CAdditionalAssayControl>(EditedSetOrNull(), name,
                                                    [&control](CAdditionalAssayControl& entry) {
                                                        entry.SetName(control.GetName());
                                                        entry.SetConcentration(control.GetConcentration());
                                                        entry.SetUnit(control.GetUnit());
                                                        return true;
                                                    });
}

bool CAssayParameterSetManagerEDT::RemoveAdditionalAssayControl(const CAdditionalAssayControl& control)
{
    return EditFirstByName<CAdditionalAssayControl>(GetEditedAssayParameterSet(), control.GetName(), kRemove);
}

void CAssayParameterSetManagerEDT::SetAdditionalAssayControlDistribution(const QString& name, bool distribute)
{
    EditFirstByName<CAdditionalAssayControl>(EditedSetOrNull(), name, Distribution(distribute));
}

void CAssayParameterSetManagerEDT::SetAdditionalAssayControls(const CAdditionalAssayControlList& controls)
{
    if (CAssayParameterSetEDT* pSet = EditedSetOrNull())
        pSet->SetAdditionalAssayControls(controls);
}

// ---- The editor's checks ----

QString CAssayParameterSetManagerEDT::FindingsText(const FindingsList& findings)
{
    // With no texts to join the result is empty, and IsAssayParameterSetValid adds no block for
    // it.
    return CProcEventListToStringList(findings, 1).join(QStringLiteral(", "));
}

bool CAssayParameterSetManagerEDT::ValidateAssayDefinitionExists(QString& message)
{
    FindingsList findings;
    const bool valid = CheckAssayDefinition(*GetEditedAssayParameterSet(), findings);
    // The message is written on success too, so callers must go by the returned value and not by
    // whether there is text.
    message = FindingsText(findings);
    return valid;
}

bool CAssayParameterSetManagerEDT::ValidateSelectedStandards(QString& message)
{
    CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
    // With nothing selected and no standards in the definition there is nothing to check, and the
    // message is left untouched. A standard selected although the definition has none still goes
    // through the check.
    if (pSet->GetSelectedQuantificationStandards().isEmpty() && !AssayDefinitionHasStandards())
        return true;
    FindingsList findings;
    const bool valid = ValidateSelectedStandards(*pSet, findings);
    message = FindingsText(findings);
    return valid;
}

bool CAssayParameterSetManagerEDT::ValidateAssayControls(QString& message)
{
    FindingsList findings;
    const bool valid = CheckSelectedAssayControls(*GetEditedAssayParameterSet(), findings);
    message = FindingsText(findings);
    return valid;
}

bool CAssayParameterSetManagerEDT::ValidateAdditionalAssayControls(QString& message)
{
    FindingsList findings;
    const bool valid = CheckAdditionalAssayControls(*GetEditedAssayParameterSet(), findings);
    message = FindingsText(findings);
    return valid;
}

// The definition is checked first, and if it fails its text is the whole message. Otherwise the
// texts of the failed checks are strung together, each after a blank line: if the output format
// and the assay controls fail, the message holds two blocks in that order.
bool CAssayParameterSetManagerEDT::IsAssayParameterSetValid(QString& message)
{
    const QString blockStart = QStringLiteral("\n\n");
    message.clear();
    QString text;
    if (!ValidateAssayDefinitionExists(text)) {
        message = blockStart + text;
        return false;
    }
    // Every check runs; each that fails adds its text.
    const std::function<bool(QString&)> checks[] = {
        [this](QString& m) { return ValidateOutputFormat(m); },
        [this](QString& m) { return ValidateCyclerFileFormatOfEditedSetAndChoice(m); },
        [this](QString& m) { return ValidateSelectedStandards(m); },
        [this](QString& m) { return ValidateAssayControls(m); },
        [this](QString& m) { return ValidateAdditionalAssayControls(m); }};
    bool valid = true;
    for (const auto& check : checks) {
        // Needed before each check, because ValidateSelectedStandards can return without writing
        // its message and text would still hold that of an earlier check.
        text.clear();
        if (check(text))
            continue;
        // A check that fails without any text still makes the set invalid, so the result can be
        // false with an empty message.
        valid = false;
        if (!text.isEmpty())
            message += blockStart + text;
    }
    return valid;
}
} // namespace AcsEditor
