// The main widget's pages: their creation and registration, what the frame asks of single pages,
// and the update mode's Ok and Cancel.
#include "CController.h"
#include "CMainWidget.h"
#include "ui_CMainWidget.h"

#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/acs/pages/CFifthDialog.h"
#include "editor/acs/pages/CFirstDialog.h"
#include "editor/acs/pages/CFourthDialog.h"
#include "editor/acs/pages/CQuickDialog.h"
#include "editor/acs/pages/CSecondDialog.h"
#include "editor/acs/pages/CSixthDialog.h"
#include "editor/acs/pages/CThirdDialog.h"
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
#include "editor/aps-quick/pages/CDlgApsNormalization.h"
#include "editor/aps-quick/pages/CProcessSelectionDlg.h"
#include "editor/frame/contract/IPage.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"

#include "ZELGUIControls/CStepMarkerButton.h"

#include <QElapsedTimer>

namespace AcsEditor
{
namespace
{
template<class TPage>
QWidget* MakePage(const CMainWidget::PageFactory& factory, int step, IPageHost* pHost, QWidget* pParent)
{
    QWidget* pPage = factory ? factory(step, pHost, pParent) : nullptr;
    if (pPage)
        return pPage;
    // The package page serves both work flows: it starts with the ACS manager.
    if constexpr (std::is_same_v<TPage, CFirstDialog>)
        return new TPage(pHost, CAssayControlSetManager::GetInstance(), pParent);
    else
        return new TPage(pHost, pParent);
}
} // namespace

template<class TPage>
TPage* CMainWidget::Page(EDialogId step) const
{
    return qobject_cast<TPage*>(GetStepPage(step));
}

void CMainWidget::CreateACSDialogs(const PageFactory& factory)
{
    const auto make = [&](auto* tag, EDialogId step) {
        using TPage = std::remove_pointer_t<decltype(tag)>;
        AddPage(MakePage<TPage>(factory, step, this, this), step);
    };
    make(static_cast<CFirstDialog*>(nullptr), DialogApplicationPackage);
    make(static_cast<CSecondDialog*>(nullptr), DialogACSProtocolSelection);
    make(static_cast<CThirdDialog*>(nullptr), DialogACSElutionVolume);
    make(static_cast<CFourthDialog*>(nullptr), DialogACSInternalControl);
    make(static_cast<CFifthDialog*>(nullptr), DialogACSOverview);
    make(static_cast<CSixthDialog*>(nullptr), DialogACSBasicInfo);
    make(static_cast<CQuickDialog*>(nullptr), DialogACSQuick);
    m_pUi->stackedWidgetProcessWizard->setCurrentWidget(m_pages[DialogApplicationPackage]);
    for (int step = DialogApplicationPackage; step <= DialogACSBasicInfo; ++step)
        RegisterPage(PageSetACSGuidedTour, EDialogId(step));
    RegisterPage(PageSetACSQuickMode, DialogACSQuick);
}

void CMainWidget::AddAPSDialogs(const PageFactory& factory)
{
    const auto make = [&](auto* tag, int step) {
        using TPage = std::remove_pointer_t<decltype(tag)>;
        return MakePage<TPage>(factory, step, this, this);
    };
    // Created in one order, added to the stack in another.
    QWidget* pAssayDefinition = make(static_cast<CAPSAssayDefinition*>(nullptr), DialogAPSAssayDefinition);
    QWidget* pSampleInput = make(static_cast<CAPSSampleInput*>(nullptr), DialogAPSSampleInput);
    QWidget* pStandards = make(static_cast<CAPSQuantificationStd*>(nullptr), DialogAPSQuantificationStd);
    QWidget* pControls = make(static_cast<CAPSAssayControls*>(nullptr), DialogAPSAssayControls);
    QWidget* pOutput = make(static_cast<CAPSAssayOutput*>(nullptr), DialogAPSAssayOutput);
    QWidget* pAdditional = make(static_cast<CAPSAdditionalInfo*>(nullptr), DialogAPSAdditionalInfo);
    QWidget* pSetup1 = make(static_cast<CAPSEditProcessAssaySetup1*>(nullptr), DialogAPSEditProcessAssaySetup1);
    QWidget* pSetup2 = make(static_cast<CAPSEditProcessAssaySetup2*>(nullptr), DialogAPSEditProcessAssaySetup2);
    QWidget* pSetup3 = make(static_cast<CAPSEditProcessAssaySetup3*>(nullptr), DialogAPSEditProcessAssaySetup3);
    QWidget* pSelection = make(static_cast<CProcessSelectionDlg*>(nullptr), DialogProcessSelection);
    QWidget* pNormalization = make(static_cast<CDlgApsNormalization*>(nullptr), DialogAPSNormalization);
    QWidget* pPatternEditor = make(static_cast<CAPSPatternParametersEdit*>(nullptr), kPatternEditorStep);
    QWidget* pIntegratedRun = make(static_cast<CAPSIntegratedRun*>(nullptr), DialogAPSIntegratedRun);

    AddPage(pAssayDefinition, DialogAPSAssayDefinition);
    RegisterPage(PageSetAPSGuidedTour, DialogAPSAssayDefinition);
    AddPage(pNormalization, DialogAPSNormalization);
    RegisterPage(PageSetAPSGuidedTour, DialogAPSNormalization);
    RegisterPage(PageSetAPSQuickMode, DialogAPSNormalization);
    AddPage(pSampleInput, DialogAPSSampleInput);
    RegisterPage(PageSetAPSGuidedTour, DialogAPSSampleInput);
    AddPage(pStandards, DialogAPSQuantificationStd);
    RegisterPage(PageSetAPSGuidedTour, DialogAPSQuantificationStd);
    AddPage(pControls, DialogAPSAssayControls);
    RegisterPage(PageSetAPSGuidedTour, DialogAPSAssayControls);
    AddPage(pOutput, DialogAPSAssayOutput);
    RegisterPage(PageSetAPSGuidedTour, DialogAPSAssayOutput);
    RegisterPage(PageSetAPSQuickMode, DialogAPSAssayOutput);
    AddPage(pIntegratedRun, DialogAPSIntegratedRun);
    RegisterPage(PageSetAPSGuidedTour, DialogAPSIntegratedRun);
    AddPage(pAdditional, DialogAPSAdditionalInfo);
    RegisterPage(PageSetAPSGuidedTour, DialogAPSAdditionalInfo);
    RegisterPage(PageSetAPSQuickMode, DialogAPSAdditionalInfo);
    AddPage(pSetup2, DialogAPSEditProcessAssaySetup2);
    RegisterPage(PageSetAPSQuickMode, DialogAPSEditProcessAssaySetup2);
    AddPage(pSetup3, DialogAPSEditProcessAssaySetup3);
    RegisterPage(PageSetAPSQuickMode, DialogAPSEditProcessAssaySetup3);
    AddPage(pSetup1, DialogAPSEditProcessAssaySetup1);
    AddPage(pSelection, DialogProcessSelection);
    m_pUi->stackedWidgetProcessWizard->addWidget(pPatternEditor);
    m_pPatternEditor = pPatternEditor;
}

void CMainWidget::SetProcessWizardOption(const int& option)
{
    m_nProcessWizardOption = option;
    // The package page lists the packages of the running work flow's manager.
    if (auto* pPage = Page<CFirstDialog>(DialogApplicationPackage)) {
        if (option == ProcessWizardACS)
            pPage->SetProcessManager(CAssayControlSetManager::GetInstance());
        else
            pPage->SetProcessManager(CAssayParameterSetManagerEDT::Instance());
    }
    SetMode(ModeNormal);
}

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

bool CMainWidget::HasQuickPackageSelection() const
{
    const auto* pPage = Page<CAPSEditProcessAssaySetup2>(DialogAPSEditProcessAssaySetup2);
    return pPage && pPage->HasSelectedPackage();
}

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

void CMainWidget::on_btnUpdateOk_clicked()
{
    QElapsedTimer timer;
    timer.start();
    SetMode(ModeNormal);
    const QWidget* pCurrent = m_pUi->stackedWidgetProcessWizard->currentWidget();
    if (pCurrent == m_pages[DialogAPSQuantificationStd] || pCurrent == m_pages[DialogAPSAssayControls]) {
        ShowAPSEditProcessAssaySetup3Dlg();
    } else if (pCurrent == m_pages[DialogAPSAdditionalInfo]) {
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

void CMainWidget::on_btnUpdateCancel_clicked()
{
    QElapsedTimer timer;
    timer.start();
    SetMode(ModeNormal);
    const QWidget* pCurrent = m_pUi->stackedWidgetProcessWizard->currentWidget();
    if (pCurrent == m_pages[DialogAPSQuantificationStd] || pCurrent == m_pages[DialogAPSAssayControls]) {
        if (auto* pPage = Page<CAPSEditProcessAssaySetup3>(DialogAPSEditProcessAssaySetup3))
            pPage->RestoreDataFromBackup();
        ShowAPSEditProcessAssaySetup3Dlg();
    } else if (pCurrent == m_pages[DialogAPSAdditionalInfo]) {
        if (auto* pPage = Page<CAPSEditProcessAssaySetup1>(DialogAPSEditProcessAssaySetup1))
            pPage->RestoreDataFromBackup();
        ShowAPSEditProcessAssaySetup1Dlg();
    } else if (pCurrent == m_pPatternEditor) {
        if (auto* pEditor = qobject_cast<CAPSPatternParametersEdit*>(m_pPatternEditor))
            pEditor->Reset();
        if (auto* pOutput = Page<CAPSAssayOutput>(DialogAPSAssayOutput))
            pOutput->RestoreDataFromBackup();
        ShowAPSAssayOutputDlg();
    }
    GetTracer().Debug("[###][ID: x][###][%d ms] ProcessDefintion Update Cancel handled.", int(timer.elapsed()));
}
} // namespace AcsEditor
