// The panels of the edited set: the panel name being entered and its checks, the panels added in
// this edit and the user-defined ones, the known panels the set may join, and the panels whose
// member sets use an assay definition incompatible with the set's.

#include "CAssayParameterSetManagerEDT.h"

#include "editor/managers/aps/IAssayDefinitionManager.h"

#include <QCoreApplication>

namespace AcsEditor
{
// Keeps the panel names of the edited set and works out which panels it can join. A name being
// entered, the panels added in this edit and the user-defined ones are all held by the set itself,
// and CommitNewPanels carries the added ones over to the user-defined. A panel fits when the
// definitions of its member sets are compatible with the edited set's; that test feeds both the
// selectable panels and the conflicts recorded by UpdatePanelLists. CheckPanels only reads those
// records, so UpdatePanelLists has to run before it.
QString CAssayParameterSetManagerEDT::GetNewPanelName()
{
    return GetEditedAssayParameterSet()->GetNewPanelName();
}

void CAssayParameterSetManagerEDT::SetNewPanelName(const QString& name)
{
    GetEditedAssayParameterSet()->SetNewPanelName(name);
}

// The panels added in this edit are the set's available panels, the user-defined ones its
// further panel names.
QStringList CAssayParameterSetManagerEDT::GetNewPanels()
{
    return GetEditedAssayParameterSet()->GetAvailablePanels();
}

void CAssayParameterSetManagerEDT::SetNewPanels(const QStringList& panels)
{
    GetEditedAssayParameterSet()->SetAvailablePanels(panels);
}

void CAssayParameterSetManagerEDT::ClearNewPanels()
{
    GetEditedAssayParameterSet()->SetAvailablePanels({});
}

// Appends the added panels but does not empty their list; ClearNewPanels does that. Without it, a
// second commit would append the same names again.
void CAssayParameterSetManagerEDT::CommitNewPanels()
{
    CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
    pSet->SetFurtherPanelNames(pSet->GetFurtherPanelNames() + pSet->GetAvailablePanels());
}

QStringList CAssayParameterSetManagerEDT::GetUserDefinedPanels()
{
    return GetEditedAssayParameterSet()->GetFurtherPanelNames();
}

// Case is ignored, so "Renal" collides with an existing "RENAL". Discarded panel names count as
// taken too.
bool CAssayParameterSetManagerEDT::IsNewPanelNameInUse()
{
    const CAssayParameterSetEDT* pSet = EditedSetOrNull();
    if (!pSet)
        return false;
    const QString name = pSet->GetNewPanelName();
    const auto inUse = [&name](const QStringList& panels) { return panels.contains(name, Qt::CaseInsensitive); };
    return inUse(pSet->GetPanels()) || inUse(pSet->GetAvailablePanels()) || inUse(GetDiscardedPanelNames())
           || inUse(GetPanelNames()) || inUse(pSet->GetFurtherPanelNames());
}

// Returns 0 when there is nothing to object to, which includes a blank name, as entering one is
// optional. Codes from CheckName are passed on unchanged; after that 7 stands for a name in use
// and 6 for a change that is not allowed. A name that fails on both counts gives 7.
int CAssayParameterSetManagerEDT::ValidateNewPanelName()
{
    const CAssayParameterSetEDT* pSet = EditedSetOrNull();
    if (!pSet || pSet->GetNewPanelName().trimmed().isEmpty())
        return 0;
    if (const int code = pSet->CheckName(pSet->GetNewPanelName()))
        return code;
    if (IsNewPanelNameInUse())
        return 7;
    if (!IsChangeAllowed())
        return 6;
    return 0;
}

// An empty result also comes from a panel without members or a missing definition manager, so the
// callers treat such a panel as compatible.
QStringList CAssayParameterSetManagerEDT::GetIncompatibleSetsInPanel(const QString& panel)
{
    QStringList incompatible;
    const QStringList members = GetAssayParameterSetsInPanel(panel);
    IAssayDefinitionManager* pDefinitions = GetAssayDefinitionManager();
    if (members.isEmpty() || !pDefinitions)
        return incompatible;
    const QString definition = GetEditedAssayParameterSet()->GetAssayDefinitionName();
    for (const QString& member : members) {
        // Created anew for each member, so that nothing read for one set carries over to the next.
        CAssayParameterSet set;
        GetAssayParameterSet(member, set);
        if (!pDefinitions->AreAssayDefinitionsCompatible(set.GetAssayDefinitionName(), definition))
            incompatible << member;
    }
    return incompatible;
}

// The result depends on the edited set's definition name, so it has to be rebuilt after that name
// changes, as OverWriteAssayParameterSet does.
void CAssayParameterSetManagerEDT::RefreshKnownPanels()
{
    m_selectablePanels.clear();
    for (const QString& panel : GetPanelNames()) {
        if (GetIncompatibleSetsInPanel(panel).isEmpty())
            m_selectablePanels << panel;
    }
}

void CAssayParameterSetManagerEDT::UpdatePanelLists()
{
    CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
    // Conflicts are added panel by panel below, so those of an earlier run have to go first, or a
    // panel that has since become compatible would still be reported.
    pSet->ClearIncompatibleSets();
    QStringList compatible;
    for (const QString& panel : pSet->GetPanels()) {
        const QStringList incompatible = GetIncompatibleSetsInPanel(panel);
        if (incompatible.isEmpty())
            compatible << panel;
        else
            pSet->AddIncompatibleSets(panel, incompatible);
    }
    pSet->SetPanelsWithoutConflict(compatible);
}

QStringList CAssayParameterSetManagerEDT::GetProblemPanels()
{
    return GetEditedAssayParameterSet()->GetPanelsWithIncompatibleSets();
}

bool CAssayParameterSetManagerEDT::CheckPanels()
{
    // These are the conflicts as last recorded, not a fresh comparison. With any present, the
    // warning lists each panel with its incompatible sets, one per line.
    const QStringList problems = GetProblemPanels();
    if (problems.isEmpty())
        return true;
    const CAssayParameterSetEDT* pSet = GetEditedAssayParameterSet();
    QString warning = QCoreApplication::translate("CAssayParameterSetManagerEDT",
                                                  "Panel list contains invalid panel \n");
    for (const QString& panel : problems) {
        warning += QCoreApplication::translate("CAssayParameterSetManagerEDT",
                                               "\nPanel: %1\nIncompatible AssayParameterSet:\n")
                       .arg(panel);
        QStringList names;
        pSet->GetIncompatibleSets(panel, names);
        for (const QString& name : names)
            warning += name + QLatin1Char('\n');
    }
    SetPanelWarning(warning);
    return false;
}
} // namespace AcsEditor
