// Re-initialising the edited set from the selected assay definition, the check of a custom
// pattern before it is taken, the check of a control against the set's definition, the UID
// checks against the other sets, and the definition categories of the definition page.

#include "CAssayParameterSetManagerEDT.h"

#include "CApsEditFormats.h"

#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "editor/model/assaydefinition/CAssayDefinitionCategoryList.h"

#include "platform/klog/CMethodTrace.h"

#include <QScopedValueRollback>

namespace AcsEditor
{
void CAssayParameterSetManagerEDT::OverWriteAssayParameterSet()
{
    CMethodTrace trace(*this, "CAssayParameterSetManagerEDT::OverWriteAssayParameterSet");
    CAssayParameterSetEDT* pSet = EditedSetOrNull();
    if (!m_assayDefinition || !pSet)
        return;
    const CAssayDefinition& definition = *m_assayDefinition;
    const QString definitionName = definition.GetHeader().GetScriptName();
    const auto replicates = unsigned(definition.GetSampleOptions().GetDefaultNumberOfReplicates());

    ResetSelections();
    pSet->SetAssayDefinitionName(definitionName);
    pSet->SetSampleReplicateCount(replicates);
    if (!definition.UsesInternalControl())
        pSet->SetSamplesContainIC(false);
    pSet->SetPosECReplicateCount(replicates);
    pSet->SetNegECReplicateCount(replicates);
    InitStandardReplicateCount();
    AddDefaultStandards();
    GetDefinitionControls();
    ApplyDefaultACReplicates();
    ApplyDefaultNTCReplicatesWithIC();
    ApplyDefaultNTCReplicatesWithoutIC();
    SelectPositiveControls();
    RefreshKnownPanels();
    // What the definition answers itself replaces what was answered for the one before.
    ApplyDefinitionAnswers();

    // A set loaded from a file keeps its name, file name, output format, dyes and cycler file
    // format.
    if (pSet->IsStored())
        return;
    pSet->SetAssayParameterSetName(definitionName);
    pSet->UpdateFileName();
    ApplyDefinitionOutputFormat();
    LoadOutputFormatsForAssayDefinition();
    SetDyes(definition.GetMasterMix().m_strDyes);
    // The cycler file format stays empty until the user picks an output rack format on the
    // output page, which then offers "Select" or the single format; with a choice to make the
    // set cannot be saved before it is made.
    pSet->SetCyclerFileFormat(QString());
    m_cyclerFileFormatToChoose = GetCyclerFileFormats().size() > 2;
}

bool CAssayParameterSetManagerEDT::ValidatePatternParameters(const CPatternParameters& candidate)
{
    CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
    const CPatternParameters kept = pSet->GetPatternParameters();
    pSet->SetPatternParameters(candidate);

    bool valid = false;
    if (candidate.GetEluatePatternSize() != 0) {
        // Without a selected definition the positions cannot be collected.
        const CAssayDefinition none;
        const CAssayDefinition& definition = m_assayDefinition ? *m_assayDefinition : none;
        PatternPositions allowed;
        FindingsList findings;
        if (CollectPatternPositions(*pSet, definition, allowed)) {
            // The editor asks again for the same pattern whenever it draws it: a refused pattern
            // is traced once, each finding with its parameters.
            const QScopedValueRollback<bool> quiet(m_bTraceFindings, false);
            valid = CheckPatternPositions(pSet->GetVersion(), CollectRequiredPositions(allowed), allowed, candidate,
                                          findings);
        }
        // A pattern being drawn is incomplete until its last step: what it still lacks is no error
        // (the page tells the user).
        if (!valid && !(m_lastRefusedPattern && *m_lastRefusedPattern == candidate)) {
            for (const CProcEvent& finding : findings)
                GetTracer().Info("%s", CKTracer::Printable(FindingTraceLine(finding)).constData());
        }
    }
    if (valid)
        m_lastRefusedPattern.reset();
    else
        m_lastRefusedPattern = candidate;
    pSet->SetPatternParameters(kept);
    return valid;
}

bool CAssayParameterSetManagerEDT::ValidateAssayControlInDefinition(const CAssayControl& control, QString& message)
{
    const CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
    CAssayDefinition definition;
    FindingsList findings;
    if (!CheckAssayDefinition(*pSet, definition, findings)) {
        message = FindingsText(findings);
        return false;
    }
    if (definition.GetExternalControlList().FindControl(control.GetName()))
        return true;
    message += QStringLiteral("AssayControl %1 not found in the AD %2")
                   .arg(control.GetName(), definition.GetHeader().GetScriptName());
    return false;
}

bool CAssayParameterSetManagerEDT::IsUIDInUse()
{
    const CAssayParameterSetEDT* pSet = EditedSetOrNull();
    if (!pSet)
        return false;
    const QString uid = pSet->GetUID();
    QString owner;
    bool used = false;
    VisitValidSets([&](const CAssayParameterSet& set) {
        used = set.GetUID() == uid;
        if (used)
            owner = set.GetAssayParameterSetName();
        return !used;
    });
    if (used)
        SetUIDWarning(QStringLiteral("UID already exists in '%1'").arg(owner));
    return used;
}

bool CAssayParameterSetManagerEDT::HasUIDConflict()
{
    const CAssayParameterSetEDT* pSet = EditedSetOrNull();
    if (!pSet)
        return false;
    // A stored set saved again under its name and UID is not checked.
    if (pSet->IsStored() && pSet->HasStoredName() && !IsUIDChanged())
        return false;
    if (!IsUIDInUse())
        return false;
    SetUIDWarning(QStringLiteral("UID Conflicts with other APS file"));
    return true;
}

bool CAssayParameterSetManagerEDT::IsUIDValid()
{
    CAssayParameterSetEDT* pSet = EditedSetOrNull();
    if (!pSet)
        return false;
    if (pSet->GetUID().trimmed().isEmpty())
        return true;
    if (HasUIDConflict())
        return false;
    return pSet->IsUIDDisplayable();
}

void CAssayParameterSetManagerEDT::SetAssayDefinitionCategories(const CAssayDefinitionCategoryList& categories)
{
    m_pFormats->SetAssayDefinitionCategories(categories);
}

CAssayDefinitionCategoryList CAssayParameterSetManagerEDT::GetAssayDefinitionCategories() const
{
    return m_pFormats->GetAssayDefinitionCategories();
}
} // namespace AcsEditor
