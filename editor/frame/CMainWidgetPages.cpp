// The main widget's pages: their creation and registration by the page table (FramePageTable.h),
// what the frame asks of single pages, and the update mode's Ok and Cancel.
#include "CController.h"
#include "CMainWidget.h"
#include "FramePageTable.h"
#include "ui_CMainWidget.h"

#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/acs/pages/CFirstDialog.h"
#include "editor/aps-guided/pages/CAPSAdditionalInfo.h"
#include "editor/aps-guided/pages/CAPSAssayControls.h"
#include "editor/aps-guided/pages/CAPSAssayDefinition.h"
#include "editor/aps-guided/pages/CAPSAssayOutput.h"
#include "editor/aps-guided/pages/CAPSQuantificationStd.h"
#include "editor/aps-guided/pages/CAPSSampleInput.h"
#include "editor/aps-quick/pages/CAPSEditProcessAssaySetup1.h"
#include "editor/aps-quick/pages/CAPSEditProcessAssaySetup2.h"
#include "editor/aps-quick/pages/CAPSEditProcessAssaySetup3.h"
#include "editor/aps-quick/pages/CAPSIntegratedRun.h"
#include "editor/aps-quick/pages/CAPSPatternParametersEdit.h"
#include "editor/contract/IPage.h"
#include "platform/klog/KSoftCheck.h"

#include "ZELGUIControls/CStepMarkerButton.h"

#include <QElapsedTimer>
#include <QStackedWidget>

#include <cstddef>
#include <span>
#include <vector>

namespace AcsEditor
{
// Gives the step's page as its concrete class. The result is null when the step has no page or
// when a page factory supplied a widget of another class, so callers test it before use.
template<class TPage>
TPage* CMainWidget::Page(EDialogId step) const
{
    return qobject_cast<TPage*>(GetStepPage(step));
}

// Works in two passes: first each page is made in table order, then the pages enter the stack, so
// no constructor here runs with part of the pages already in it. A null from the factory, or no
// factory at all, falls back to the row's own maker.
void CMainWidget::CreatePages(const PageFactory& factory)
{
    const std::span<const SPageRow> table = PageTable();
    std::vector<QWidget*> made;
    made.reserve(table.size());
    for (const SPageRow& row : table) {
        QWidget* pPage = factory ? factory(row.step, m_context, this) : nullptr;
        made.push_back(pPage ? pPage : row.make(m_context, this));
    }
    QStackedWidget* pStack = m_pUi->stackedWidgetProcessWizard;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SPageRow& row = table[i];
        QWidget* pPage = made[i];
        if (!KSOFT_CHECK(pPage))
            continue;
        // The pattern editor has no step and so no place in m_pages, no page set and no marker. It
        // goes straight into the stack and is reached through m_pPatternEditor.
        if (row.step == kPatternEditorStep) {
            pStack->addWidget(pPage);
            m_pPatternEditor = pPage;
            continue;
        }
        AddPage(pPage, EDialogId(row.step));
        // One page can belong to several sets: normalization carries kApsGuided | kApsQuick and is
        // registered twice, while process selection carries 0 and is registered nowhere, though it
        // is in the stack.
        for (const EPageSet pageSet :
             {PageSetACSGuidedTour, PageSetACSQuickMode, PageSetAPSGuidedTour, PageSetAPSQuickMode})
            if (row.pageSets & PageSetBit(pageSet))
                RegisterPage(pageSet, EDialogId(row.step));
    }
    // A QStackedWidget makes the first widget added its current one; naming the page here keeps
    // the start page independent of the table's order.
    pStack->setCurrentWidget(m_pages[DialogApplicationPackage]);
}

// The stored option is what InitStepMarker and SetProgressBar later branch on. Any option other
// than ProcessWizardACS gives the package page the APS process.
void CMainWidget::SetProcessWizardOption(const int& option)
{
    m_nProcessWizardOption = option;
    // The package page lists the packages of the running work flow's manager.
    if (auto* pPage = Page<CFirstDialog>(DialogApplicationPackage)) {
        if (option == ProcessWizardACS)
            pPage->SetProcessManager(m_context.acsManager.GetProcessManager());
        else
            pPage->SetProcessManager(m_context.apsProcess);
    }
    SetMode(ModeNormal);
}

// Clears the pages of both APS tours, whichever one is running; a step whose page is missing is
// passed over.
void CMainWidget::ClearSelection()
{
    if (auto* pPage = Page<CAPSAssayDefinition>(DialogAPSAssayDefinition))
        pPage->ClearSelection();
    if (auto* pPage = Page<CAPSSampleInput>(DialogAPSSampleInput))
        pPage->ClearSelection();
    if (auto* pPage = Page<CAPSAssayControls>(DialogAPSAssayControls))
        pPage->ClearSelection();
    if (auto* pPage = Page<CAPSAssayOutput>(DialogAPSAssayOutput))
        pPage->ClearSelection();
    if (auto* pPage = Page<CAPSEditProcessAssaySetup2>(DialogAPSEditProcessAssaySetup2))
        pPage->ClearSelection();
    if (auto* pPage = Page<CAPSIntegratedRun>(DialogAPSIntegratedRun))
        pPage->ClearSelection();
    if (auto* pPage = Page<CAPSAdditionalInfo>(DialogAPSAdditionalInfo))
        pPage->ClearSelection();
}

void CMainWidget::ClearQuickPackageSelection()
{
    if (auto* pPage = Page<CAPSEditProcessAssaySetup2>(DialogAPSEditProcessAssaySetup2))
        pPage->SetSelectedPackage(QString());
}

// False both when nothing is selected and when the page is missing.
bool CMainWidget::HasQuickPackageSelection() const
{
    const auto* pPage = Page<CAPSEditProcessAssaySetup2>(DialogAPSEditProcessAssaySetup2);
    return pPage && pPage->HasSelectedPackage();
}

// Refills the page even when it is not the current one, and only then asks for its validity, so
// that the mark describes the new content. A missing marker does no harm, since a null widget
// matches no cast in SetWidgetValidity.
void CMainWidget::HigherVersionFileEdited()
{
    IPage* pPage = StepIPage(DialogAPSAdditionalInfo);
    if (!pPage)
        return;
    pPage->Populate(IPage::PopulateShow);
    SetWidgetValidity(m_markers[DialogAPSAdditionalInfo], pPage->IsValid());
}

void CMainWidget::AdjustQuantificationStandardTabsInGuidedTour()
{
    if (auto* pPage = Page<CAPSQuantificationStd>(DialogAPSQuantificationStd))
        pPage->AdjustQuantificationStandardTabs();
}

void CMainWidget::AdjustQuantificationStandardTabsQuickTour()
{
    if (auto* pPage = Page<CAPSEditProcessAssaySetup3>(DialogAPSEditProcessAssaySetup3))
        pPage->AdjustQuantificationStandardTabs();
}

// Does what ShowStepPage does, with one step more: the selection is cleared before Populate runs.
// ShowStep sends this step here so that both ways to the page clear it.
void CMainWidget::ShowAPSAssayControlsDlg()
{
    QWidget* pPage = m_pages[DialogAPSAssayControls];
    if (!pPage)
        return;
    m_pUi->stackedWidgetProcessWizard->setCurrentWidget(pPage);
    if (m_markers[DialogAPSAssayControls])
        m_markers[DialogAPSAssayControls]->setChecked(true);
    if (auto* pControls = Page<CAPSAssayControls>(DialogAPSAssayControls))
        pControls->ClearSelection();
    Populate(IPage::PopulateShow);
}

// Leaves update mode and goes back to the page that the edited one belongs to: standards and
// controls to setup 3, additional information to setup 1, the pattern editor to the assay output.
// From other pages only the mode changes, apart from the integrated run, which is shown again.
void CMainWidget::on_btnUpdateOk_clicked()
{
    QElapsedTimer timer;
    timer.start();
    SetMode(ModeNormal);
    // Read once, before any Show call below replaces the current widget.
    const QWidget* pCurrent = m_pUi->stackedWidgetProcessWizard->currentWidget();
    if (pCurrent == m_pages[DialogAPSQuantificationStd] || pCurrent == m_pages[DialogAPSAssayControls]) {
        ShowAPSEditProcessAssaySetup3Dlg();
    } else if (pCurrent == m_pages[DialogAPSAdditionalInfo]) {
        // The page takes over its input before setup 1 is shown, because showing a page also
        // populates.
        if (auto* pPage = Page<CAPSAdditionalInfo>(DialogAPSAdditionalInfo))
            pPage->btnUpdateOkClicked();
        ShowAPSEditProcessAssaySetup1Dlg();
    } else if (pCurrent == m_pPatternEditor) {
        if (auto* pEditor = qobject_cast<CAPSPatternParametersEdit*>(m_pPatternEditor))
            pEditor->Reset();
        ShowAPSAssayOutputDlg();
    } else if (pCurrent == m_pages[DialogAPSIntegratedRun]) {
        ShowAPSIntegratedRunDlg();
    }
    GetTracer().Debug("[###][ID: x][###][%d ms] ProcessDefintion Update OK handled.", int(timer.elapsed()));
}

// Takes the same ways back as Ok for the pages it handles, but first lets the page returned to
// restore its backup.
void CMainWidget::on_btnUpdateCancel_clicked()
{
    QElapsedTimer timer;
    timer.start();
    SetMode(ModeNormal);
    const QWidget* pCurrent = m_pUi->stackedWidgetProcessWizard->currentWidget();
    if (pCurrent == m_pages[DialogAPSQuantificationStd] || pCurrent == m_pages[DialogAPSAssayControls]) {
        // The backup is held by setup 3, not by the page being left. It must be restored before
        // the Show call, whose Populate would otherwise run on the discarded edits.
        if (auto* pPage = Page<CAPSEditProcessAssaySetup3>(DialogAPSEditProcessAssaySetup3))
            pPage->RestoreDataFromBackup();
        ShowAPSEditProcessAssaySetup3Dlg();
    } else if (pCurrent == m_pages[DialogAPSAdditionalInfo]) {
        if (auto* pPage = Page<CAPSEditProcessAssaySetup1>(DialogAPSEditProcessAssaySetup1))
            pPage->RestoreDataFromBackup();
        ShowAPSEditProcessAssaySetup1Dlg();
    } else if (pCurrent == m_pPatternEditor) {
        // The editor is reset on Cancel just as on Ok; what undoes the edit is the restore on the
        // output page.
        if (auto* pEditor = qobject_cast<CAPSPatternParametersEdit*>(m_pPatternEditor))
            pEditor->Reset();
        if (auto* pOutput = Page<CAPSAssayOutput>(DialogAPSAssayOutput))
            pOutput->RestoreDataFromBackup();
        ShowAPSAssayOutputDlg();
    }
    GetTracer().Debug("[###][ID: x][###][%d ms] ProcessDefintion Update Cancel handled.", int(timer.elapsed()));
}
} // namespace AcsEditor
