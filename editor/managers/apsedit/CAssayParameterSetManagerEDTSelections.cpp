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
// The set's selected standards become the list.
void ReplaceStandards(CAssayParameterSet& set, const QList<CQuantificationStandard>& standards)
{
    set.ClearQuantificationStandards();
    for (const CQuantificationStandard& standard : standards)
        set.AddQuantificationStandard(standard);
}

// The set's selected assay controls become the list.
void ReplaceControls(CAssayParameterSet& set, const QList<CAssayControl>& controls)
{
    set.ClearAssayControls();
    for (const CAssayControl& control : controls)
        set.InsertAssayControl(control, -1);
}

// The first entry of exactly that name, or end.
template<typename List>
auto FindByName(List& list, const QString& name)
{
    return std::find_if(list.begin(), list.end(), [&name](const auto& entry) { return entry.GetName() == name; });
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
        ReplaceStandards(*pSet, standards);
}

void CAssayParameterSetManagerEDT::AddSelectedQuantificationStandard(const CStandard& standard)
{
    if (CAssayParameterSetEDT* pSet = EditedSetOrNull())
        pSet->AddQuantificationStandard(CQuantificationStandard(standard.m_strName, standard.m_dConcentration,
                                                                standard.m_bDistributeToAllOutputPlates));
}

bool CAssayParameterSetManagerEDT::RemoveSelectedQuantificationStandard(const CQuantificationStandard& entry)
{
    CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
    QList<CQuantificationStandard> standards = pSet->GetSelectedQuantificationStandards();
    const auto it = FindByName(standards, entry.GetName());
    if (it == standards.end())
        return false;
    standards.erase(it);
    ReplaceStandards(*pSet, standards);
    return true;
}

void CAssayParameterSetManagerEDT::SetQuantificationStandardDistribution(const QString& name, bool distribute)
{
    CAssayParameterSetEDT* pSet = EditedSetOrNull();
    if (!pSet)
        return;
    QList<CQuantificationStandard> standards = pSet->GetSelectedQuantificationStandards();
    const auto it = FindByName(standards, name);
    if (it == standards.end())
        return;
    it->SetDistributeToAllOutputPlates(distribute);
    ReplaceStandards(*pSet, standards);
}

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
    CAssayParameterSetEDT* pSet = EditedSetOrNull();
    if (!pSet)
        return;
    QList<CAssayControl> controls = pSet->GetSelectedAssayControls();
    const auto it = FindByName(controls, name);
    if (it == controls.end())
        return;
    it->SetDistributeToAllOutputPlates(distribute);
    ReplaceControls(*pSet, controls);
}

QList<CExternalControl> CAssayParameterSetManagerEDT::GetAvailableAssayControls()
{
    QList<CExternalControl> available;
    if (!m_assayDefinition || !EditedSetOrNull())
        return available;
    const CSelectedAssayControlList selected = GetSelectedAssayControlList();
    const QList<CExternalControl> controls = GetDefinitionControls();
    for (const CExternalControl& control : controls) {
        if (control.m_bIsPositive && FindByName(selected, control.m_strName) == selected.end())
            available << control;
    }
    return available;
}

void CAssayParameterSetManagerEDT::SelectAssayControl(const CExternalControl& control, bool automatic)
{
    QString name = control.m_strName;
    if (!control.m_bIsPositive) {
        name = m_nonTemplateControlName;
        if (AssayDefinitionHasInternalControlReagent() && !automatic) {
            // The NTC without IC is counted, not listed.
            CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
            pSet->SetNTCReplicateCountWithoutIC(pSet->GetNTCReplicateCountWithoutIC() + 1);
            return;
        }
    }
    if (CAssayParameterSetEDT* pSet = EditedSetOrNull())
        pSet->InsertAssayControl(CAssayControl(name, control.m_dConcentration, control.m_bDistributeToAllOutputPlates),
                                 -1);
}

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
            CAssayControl withoutIC = withIC;
            withoutIC.SetName(GetNTCWithoutICName());
            controls.insert(i + 1, withoutIC);
        }
        break;
    }
    return controls;
}

void CAssayParameterSetManagerEDT::SetSelectedAssayControlList(const CSelectedAssayControlList& controls)
{
    if (CAssayParameterSetEDT* pSet = EditedSetOrNull())
        ReplaceControls(*pSet, controls);
}

bool CAssayParameterSetManagerEDT::RemoveSelectedAssayControl(const CAssayControl& entry)
{
    CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
    const QString name = entry.GetName();
    if (name.compare(GetNTCWithoutICName(), Qt::CaseInsensitive) == 0) {
        pSet->SetNTCReplicateCountWithoutIC(0);
        return true;
    }
    if (name.compare(GetNTCWithICName(), Qt::CaseInsensitive) == 0)
        return false;
    return pSet->RemoveAssayControl(entry);
}

bool CAssayParameterSetManagerEDT::UpdateAssayControlConcentration(const CAssayControl& control)
{
    CAssayParameterSetEDT* pSet = EditedSetOrNull();
    if (!pSet)
        return false;
    QList<CAssayControl> controls = pSet->GetSelectedAssayControls();
    const auto it = FindByName(controls, control.GetName());
    if (it == controls.end())
        return false;
    it->SetConcentration(control.GetConcentration());
    ReplaceControls(*pSet, controls);
    return true;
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

bool CAssayParameterSetManagerEDT::UpdateAdditionalAssayControl(const QString& name,
                                                                const CAdditionalAssayControl& control)
{
    CAssayParameterSetEDT* pSet = EditedSetOrNull();
    if (!pSet)
        return false;
    CAdditionalAssayControlList controls = pSet->GetAdditionalAssayControls();
    const auto it = FindByName(controls, name);
    if (it == controls.end())
        return false;
    it->SetName(control.GetName());
    it->SetConcentration(control.GetConcentration());
    it->SetUnit(control.GetUnit());
    pSet->SetAdditionalAssayControls(controls);
    return true;
}

bool CAssayParameterSetManagerEDT::RemoveAdditionalAssayControl(const CAdditionalAssayControl& control)
{
    CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
    CAdditionalAssayControlList controls = pSet->GetAdditionalAssayControls();
    const auto it = FindByName(controls, control.GetName());
    if (it == controls.end())
        return false;
    controls.erase(it);
    pSet->SetAdditionalAssayControls(controls);
    return true;
}

void CAssayParameterSetManagerEDT::SetAdditionalAssayControlDistribution(const QString& name, bool distribute)
{
    CAssayParameterSetEDT* pSet = EditedSetOrNull();
    if (!pSet)
        return;
    CAdditionalAssayControlList controls = pSet->GetAdditionalAssayControls();
    const auto it = FindByName(controls, name);
    if (it == controls.end())
        return;
    it->SetDistributeToAllOutputPlates(distribute);
    pSet->SetAdditionalAssayControls(controls);
}

void CAssayParameterSetManagerEDT::SetAdditionalAssayControls(const CAdditionalAssayControlList& controls)
{
    if (CAssayParameterSetEDT* pSet = EditedSetOrNull())
        pSet->SetAdditionalAssayControls(controls);
}

// ---- The editor's checks ----

QString CAssayParameterSetManagerEDT::FindingsText(const FindingsList& findings)
{
    return CProcEventListToStringList(findings, 1).join(QStringLiteral(", "));
}

bool CAssayParameterSetManagerEDT::ValidateAssayDefinitionExists(QString& message)
{
    FindingsList findings;
    const bool valid = CheckAssayDefinition(*GetEditedAssayParameterSet(), findings);
    message = FindingsText(findings);
    return valid;
}

bool CAssayParameterSetManagerEDT::ValidateSelectedStandards(QString& message)
{
    CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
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
        [this](QString& m) { return ValidateCyclerFileFormatOfEditedSet(m); },
        [this](QString& m) { return ValidateSelectedStandards(m); },
        [this](QString& m) { return ValidateAssayControls(m); },
        [this](QString& m) { return ValidateAdditionalAssayControls(m); }};
    bool valid = true;
    for (const auto& check : checks) {
        text.clear();
        if (check(text))
            continue;
        valid = false;
        if (!text.isEmpty())
            message += blockStart + text;
    }
    return valid;
}
} // namespace AcsEditor
