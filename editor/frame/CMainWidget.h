#pragma once

#include "DialogInfo.h"
#include "IControllerFrame.h"

#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "editor/contract/PageTable.h"
#include "editor/contract/StyleSheets.h"
#include "editor/contract/WorkflowSteps.h"

#include "ZELGUIControls/CPluginBaseWidget.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class CStepMarkerButton;
class CBackGroundWidget;
class QStyle;
class Ui_CMainWindowClass;

namespace AcsEditor
{
class CController;
class IPage;

// The whole console content of the process definition editor: a header with the running work
// flow's title and the current page's title, the step markers on the left, the page stack of
// every page of both work flows in the middle, the current page's help on the right, and a footer
// with the progress bar and the footer buttons (normal mode) or Ok and Cancel (update mode).
//
// It creates and owns the pages, registers them with the controller, forwards footer clicks and
// the console's events to the controller, and decides which footer buttons are shown and
// enabled. GUI thread only.
class CMainWidget : public CPluginBaseWidget, public IControllerFrame, public IPageHost, public CKTracerSupport
{
    Q_OBJECT

public:
    // Makes the page of a step (kPatternEditorStep for the output pattern editor) with the page's
    // context in place of the page table's own, or answers null for the table's own page.
    using PageFactory = std::function<QWidget*(int step, const CPageContext& context, QWidget* pParent)>;
    static constexpr int kPatternEditorStep = AcsEditor::kPatternEditorStep;

    // pController: the work-flow controller (not owned; it outlives the widget).
    explicit CMainWidget(CController* pController, QWidget* pParent = nullptr);
    ~CMainWidget() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.ACS"; }

    // Fills the current page (IPage::EPopulateMode), then refreshes header, info box, the status
    // of the other steps, the footer buttons, the step markers and the progress bar.
    void Populate(int mode) override;
    // EMode: 0 normal, 1 update (Ok and Cancel instead of the normal footer buttons).
    void SetMode(int mode) override;
    int GetMode() const override { return m_nMode; }
    // EProcessWizardOption; gives the package page the manager of the chosen work flow and
    // returns to normal mode.
    void SetProcessWizardOption(const int& option) override;
    // No work flow, without any other effect (the plug-in was left).
    void ResetProcessWizardOption() override { m_nProcessWizardOption = ProcessWizardNone; }
    int GetProcessWizardOption() const override { return m_nProcessWizardOption; }
    CController* GetController() const { return m_pController; }
    bool IsGuidedTour() const override;
    bool IsEditingExisting() const override;
    // The process selection page's two choices.
    void StartACSProcess() override;
    void StartAPSProcess() override;
    // Whether the definition being edited may be saved.
    bool IsPlugInDataValid();

    void UpdateButtonsVisible();
    void UpdateButtonsEnabledState();
    void PopulateHeaderLabel() override;
    void ShowCancelButton() override;
    // Next on the process selection step: shows Cancel; no process is chosen that way.
    int ShowCancelButtonAndGetProcessChoice() override;
    // Resets the choices of the assay parameter set pages for a new work flow.
    void ClearSelection() override;
    void ClearQuickPackageSelection() override;
    bool HasQuickPackageSelection() const override;
    // After an assay parameter set of a higher version was opened.
    void HigherVersionFileEdited() override;
    void AdjustQuantificationStandardTabsInGuidedTour() override;
    void AdjustQuantificationStandardTabsQuickTour() override;
    QWidget* GetDialogParent() override { return this; }

    // The frame's Show operation of the step.
    void ShowStep(EDialogId step) override;
    void ShowApplicationPackageDlg();
    void ShowACSProtocolSelectionDlg();
    void ShowACSElutionVolumeDlg();
    void ShowACSInternalControlDlg();
    void ShowACSOverviewDlg();
    void ShowACSBasicInfoDlg();
    void ShowACSQuickDlg();
    void ShowAPSAssayDefinitionDlg();
    void ShowAPSSampleInputDlg();
    void ShowAPSQuantificationStdDlg();
    void ShowAPSAssayControlsDlg();
    void ShowAPSAssayOutputDlg();
    void ShowAPSAdditionalInfoDlg();
    void ShowAPSIntegratedRunDlg();
    void ShowAPSEditProcessAssaySetup1Dlg();
    void ShowAPSEditProcessAssaySetup2Dlg();
    void ShowAPSEditProcessAssaySetup3Dlg();
    void ShowAPSNormalizationDlg();
    void ShowProcessSelectionDlg();
    void ShowAPSPatternParametersEditDlg() override;

    // The marker sets of the work flows.
    void InitStepMarker() override;
    void ResetStepMarkerButtonsForACSInGuidedTour();
    void ResetStepMarkerButtonsForACSInQuickTour() override;
    void ResetStepMarkerButtonsForAPSInGuidedTour();
    void ResetStepMarkerButtonsForAPSInQuickTour() override;
    void HideAllStepMarkerButtons();
    // The marker of the page at that stack position; null for the pattern editor and any position
    // without a step.
    CStepMarkerButton* MapPageIndexToStepMarkerButton(int index) const;

    void SetProgressBar();
    void SetAPSProgressBar();

    // Marks an input widget (multi-line text, line edit, combo box) or a step marker as valid or
    // invalid; any other widget is left as it is.
    void SetWidgetValidity(QWidget* pWidget, bool valid) override;

    // Reach for tests and the plug-in: the page of a step (null for a step without a page) and
    // its marker (null for the process selection step).
    QWidget* GetStepPage(EDialogId step) const;
    QWidget* GetPatternEditorPage() const { return m_pPatternEditor; }
    CStepMarkerButton* GetStepMarker(EDialogId step) const;
    Ui_CMainWindowClass* GetForm() const { return m_pUi; }

public slots:
    void on_NextButton_clicked();
    void on_BackButton_clicked();
    void on_FinishButton_clicked();
    void on_CancelButton_clicked();
    void on_SaveButton_clicked();
    void on_btnUpdateCancel_clicked();
    void on_btnUpdateOk_clicked();

    void OnDialogAvailibilityChanged(AcsEditor::DialogInfo& info);
    void OnDialogValidityChanged(AcsEditor::DialogInfo& info);

    // The step markers' clicks: each asks the controller to show its step.
    void OnApplicationPackage();
    void OnACSGuidedTourProtocolSelection();
    void OnACSGuidedTourElutionVolumeSelection();
    void OnACSGuidedTourInternalControlSelection();
    void OnACSGuidedTourACSOverView();
    void OnACSGuidedTourACSBasicInfo();
    void OnACSQuickTourComplete();
    void OnAPSQuickTourStep2();
    void OnAPSQuickTourStep3();
    void OnAPSGuidedTourAssayDefinition();
    void OnNormalizationStepSelected();
    void OnAPSGuidedTourSampleInput();
    void OnAPSGuidedTourAssayStandards();
    void OnAPSGuidedTourAssayControls();
    void OnAPSGuidedTourAssayOutput();
    void OnAPSIntegratedRun();
    void OnAPSGuidedTourAdditionalInfo();
    void OnAPSQuickTourStep1();

protected:
    // With pages of the factory's making where it makes one (tests).
    CMainWidget(CController* pController, QWidget* pParent, const PageFactory& factory);

    void customEvent(QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

    // The assay parameter set editing manager reports a change of the edited set.
    virtual bool HasAPSChanges() const;
    // The name of the edited assay parameter set.
    virtual QString GetEditedAPSName() const;

private:
    // One page of the stack with its step (none for the pattern editor).
    void AddPage(QWidget* pPage, EDialogId step);
    void RegisterPage(EPageSet pageSet, EDialogId step);
    // Makes every page of the page table (each with the factory's page where it makes one), adds
    // it to the stack and registers it under its page sets.
    void CreatePages(const PageFactory& factory);
    // The step's page as its own class; null when it is of another class.
    template<class TPage>
    TPage* Page(EDialogId step) const;
    void HandleConnections(bool connect);

    CStepMarkerButton* CreateStepMarkerButton(const QString& text);
    void CreateStepMarkerButtons();
    void HandleConnectionStepMarkerButtons(bool connect);
    // Shown, disabled, hidden or untouched per marker: one column of the marker sets.
    void ApplyStepMarkerSet(int column);
    void RereadStepMarkerText(EDialogId step);
    void ShowStepPage(EDialogId step);
    void ShowProgressSegments(int count, int done);

    // The IPage of the current page of the stack (null for the empty first page).
    IPage* CurrentPage() const;
    IPage* StepIPage(EDialogId step) const;
    EDialogId CurrentStep(bool* pFound) const;
    // Guided tour on and no existing file edited.
    bool IsGuidedNew() const;
    // Initialised and not valid.
    bool IsBad(EDialogId step) const;
    bool IsAvailableAndBad(EDialogId step) const;
    bool IsCurrentPage(const QWidget* pPage) const;

    Ui_CMainWindowClass* m_pUi;
    CController* m_pController;
    // What every page is given: this frame and the process's managers.
    CPageContext m_context;
    int m_nProcessWizardOption = ProcessWizardNone;
    int m_nMode = ModeNormal;
    // Pages and markers by step id; the pattern editor has no step.
    static constexpr int kStepCount = DialogAPSNormalization + 1;
    std::array<QWidget*, kStepCount> m_pages{};
    std::array<CStepMarkerButton*, kStepCount> m_markers{};
    QWidget* m_pPatternEditor = nullptr;
    QList<CBackGroundWidget*> m_progressSegments;
    // The footer buttons' own style (one instance each; the Cancel button keeps the default).
    QList<QStyle*> m_buttonStyles;
};
} // namespace AcsEditor
