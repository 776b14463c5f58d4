// The main widget's refresh of the current page: header, status pass, footer buttons and the
// normal footer buttons' clicks.
#include "CController.h"
#include "CMainWidget.h"
#include "editor/contract/IPage.h"
#include "ui_CMainWidget.h"

#include "platform/klog/CMethodTrace.h"

#include "ZELGUIControls/CStepMarkerButton.h"

#include <QElapsedTimer>

namespace AcsEditor
{
// The page is filled first because everything after it reads from the page: help text, title,
// validity and the buttons it wants shown. The button state comes after the status pass, so that
// the current page's marker gets its final state last.
void CMainWidget::Populate(int mode)
{
    IPage* pPage = CurrentPage();
    if (pPage)
        pPage->Populate(mode);
    m_pUi->grpInfoBox->setHtml(pPage ? pPage->GetHelpText() : QString());
    PopulateHeaderLabel();

    const bool guidedNew = IsGuidedNew();
    if (m_pController) {
        if (m_nProcessWizardOption == ProcessWizardAPS) {
            if (guidedNew) {
                // The package step is not in the APS guided page set: its marker is marked here.
                IPage* pPackage = StepIPage(DialogApplicationPackage);
                CStepMarkerButton* pMarker = m_markers[DialogApplicationPackage];
                // If the package page is itself the current one, UpdateButtonsEnabledState below
                // replaces this state with the matching "current" one.
                if (pPackage && pMarker)
                    pMarker->SetStepMarkerState(pPackage->IsValid() ? StepMarkerActiveValid : StepMarkerActiveInvalid);
                m_pController->CalculateDialogsStatus(PageSetAPSGuidedTour);
            } else {
                // Every APS case other than a new guided set uses the quick page set, including
                // the editing of an existing set during a guided tour. The ACS branch chooses in
                // the same way.
                m_pController->CalculateDialogsStatus(PageSetAPSQuickMode);
            }
        } else if (m_nProcessWizardOption == ProcessWizardACS) {
            m_pController->CalculateDialogsStatus(guidedNew ? PageSetACSGuidedTour : PageSetACSQuickMode);
        }
    }

    UpdateButtonsVisible();
    UpdateButtonsEnabledState();

    // The bar is emptied on the ACS quick page, on process selection and in update mode. A step
    // without a page never counts as current, so it does not empty the bar.
    if (!IsCurrentPage(m_pages[DialogACSQuick]) && !IsCurrentPage(m_pages[DialogProcessSelection])
        && m_nMode == ModeNormal)
        SetProgressBar();
    else
        ShowProgressSegments(0, 0);
}

// Process selection is tested first, so its headline appears even if a work flow or an existing
// file is still set. After that, any option other than APS gets the control set wording.
void CMainWidget::PopulateHeaderLabel()
{
    QString headline;
    if (IsCurrentPage(m_pages[DialogProcessSelection]))
        headline = tr("Selection of Process");
    else if (IsEditingExisting())
        headline = m_nProcessWizardOption == ProcessWizardAPS ? tr("Edit of Assay Parameter Set ") + GetEditedAPSName()
                                                              : tr("Edit of Assay Control Set");
    else
        headline = m_nProcessWizardOption == ProcessWizardAPS ? tr("Creation of Assay Parameter Set")
                                                              : tr("Creation of Assay Control Set");

    const IPage* pPage = CurrentPage();
    const QString title = pPage ? pPage->GetTitle() : QString();
    m_pUi->ContainerHeadLine->setText(headline);
    m_pUi->ContainerSubHeadLine->setText(title);
    // A page without a title shows the headline alone, without a separator.
    m_pUi->ContainerHeadSeperator->setVisible(!title.isEmpty());
    m_pUi->ContainerSubHeadLine->setVisible(!title.isEmpty());
    // The labels are as wide as their texts now: the header is laid out afresh for each page. A
    // label's size hint grows to its minimum size, so the minimum of an earlier, longer text goes
    // first.
    for (QLabel* pLabel : {m_pUi->ContainerHeadLine, m_pUi->ContainerSubHeadLine}) {
        pLabel->setMinimumWidth(0);
        pLabel->setMinimumWidth(pLabel->sizeHint().width());
    }
    // Drops the sizes the layout has cached, so that the new minimum widths are used.
    m_pUi->HeaderFrame->layout()->invalidate();
}

// Next and Finish share one stacked widget, so only one can show: a page that asks for both gets
// Next. Without a current page all four buttons are hidden.
void CMainWidget::UpdateButtonsVisible()
{
    const IPage* pPage = CurrentPage();
    const auto shown = [pPage](IPage::EButton button) { return pPage && pPage->IsButtonShown(button); };

    if (shown(IPage::ButtonNext)) {
        m_pUi->StackedWidgetNextFinish->setVisible(true);
        m_pUi->StackedWidgetNextFinish->setCurrentWidget(m_pUi->pageNext);
        // Needed although the stack page was just switched: the last branch hides the button
        // itself, and it would otherwise stay hidden on the next page that wants it.
        m_pUi->NextButton->setVisible(true);
    } else if (shown(IPage::ButtonFinish)) {
        m_pUi->StackedWidgetNextFinish->setVisible(true);
        m_pUi->StackedWidgetNextFinish->setCurrentWidget(m_pUi->pageFinish);
        m_pUi->FinishButton->setVisible(true);
    } else {
        m_pUi->NextButton->setVisible(false);
        m_pUi->FinishButton->setVisible(false);
        m_pUi->StackedWidgetNextFinish->setVisible(false);
    }
    m_pUi->BackButton->setVisible(shown(IPage::ButtonBack));
    m_pUi->SaveButton->setVisible(shown(IPage::ButtonSave));
}

// Starts with everything off, so an invalid or missing page needs no branch of its own. Back
// depends only on the new guided tour, so the user can step back from a page that is still
// invalid.
void CMainWidget::UpdateButtonsEnabledState()
{
    m_pUi->NextButton->setEnabled(false);
    m_pUi->SaveButton->setEnabled(false);
    m_pUi->FinishButton->setEnabled(false);
    m_pUi->btnUpdateOk->setEnabled(false);

    const bool guidedNew = IsGuidedNew();
    m_pUi->BackButton->setEnabled(guidedNew);

    IPage* pPage = CurrentPage();
    const bool valid = pPage && pPage->IsValid();
    if (valid) {
        m_pUi->NextButton->setEnabled(guidedNew);
        // Save and Finish need the whole definition to be valid, not just this page. For APS there
        // must be a change too: a valid but untouched set leaves both disabled, while a valid ACS
        // set enables them.
        bool complete = false;
        if (m_nProcessWizardOption == ProcessWizardACS)
            complete = IsPlugInDataValid();
        else if (m_nProcessWizardOption == ProcessWizardAPS)
            complete = IsPlugInDataValid() && HasAPSChanges();
        m_pUi->SaveButton->setEnabled(complete);
        m_pUi->FinishButton->setEnabled(complete);
        // Ok in update mode asks only for the current page to be valid, whatever the state of the
        // other steps.
        if (m_nMode == ModeUpdate)
            m_pUi->btnUpdateOk->setEnabled(true);
    }

    // The marker is null for the pattern editor, which has no step.
    CStepMarkerButton* pMarker = MapPageIndexToStepMarkerButton(m_pUi->stackedWidgetProcessWizard->currentIndex());
    if (pMarker)
        pMarker->SetStepMarkerState(valid ? StepMarkerCurrentValid : StepMarkerCurrentInvalid);
}

// A step without a page, or with a page not yet initialised, is not bad. A step that was never
// opened therefore does not by itself block saving.
bool CMainWidget::IsBad(EDialogId step) const
{
    IPage* pPage = StepIPage(step);
    return pPage && pPage->IsInitialized() && !pPage->IsValid();
}

// For optional steps: an unavailable one is ignored even if its page holds invalid input. Without
// a controller no step counts as available.
bool CMainWidget::IsAvailableAndBad(EDialogId step) const
{
    return m_pController && m_pController->IsDialogAvailable(step) && IsBad(step);
}

bool CMainWidget::IsPlugInDataValid()
{
    const bool guidedNew = IsGuidedNew();
    if (m_nProcessWizardOption == ProcessWizardACS) {
        if (!guidedNew) {
            // The quick page stands for the whole set here. Unlike in IsBad, a missing page makes
            // the answer false.
            IPage* pQuick = StepIPage(DialogACSQuick);
            return pQuick && pQuick->IsValid();
        }
        for (const EDialogId step : {DialogApplicationPackage, DialogACSProtocolSelection, DialogACSOverview,
                                     DialogACSElutionVolume, DialogACSBasicInfo})
            if (IsBad(step))
                return false;
        // The internal control step counts only while the protocol offers it: a page left from an
        // earlier set must not block one whose protocol has no such step.
        return !IsAvailableAndBad(DialogACSInternalControl);
    }
    if (m_nProcessWizardOption == ProcessWizardAPS) {
        // The package step is not asked here, in contrast to the ACS list above. Normalization,
        // standards, controls and integrated run count only while available; the other four count
        // regardless.
        if (guidedNew)
            return !(IsBad(DialogAPSAssayDefinition) || IsAvailableAndBad(DialogAPSNormalization)
                     || IsBad(DialogAPSSampleInput) || IsAvailableAndBad(DialogAPSQuantificationStd)
                     || IsAvailableAndBad(DialogAPSAssayControls) || IsBad(DialogAPSAssayOutput)
                     || IsAvailableAndBad(DialogAPSIntegratedRun) || IsBad(DialogAPSAdditionalInfo));
        // Outside a new guided set the edit steps take the place of assay definition and sample
        // input. Standards, controls and integrated run are not asked.
        return !(IsBad(DialogAPSEditProcessAssaySetup2) || IsAvailableAndBad(DialogAPSEditProcessAssaySetup3)
                 || IsAvailableAndBad(DialogAPSNormalization) || IsBad(DialogAPSAssayOutput)
                 || IsBad(DialogAPSAdditionalInfo));
    }
    // No work flow is chosen, so there is nothing to save.
    return false;
}

// The slot's name follows Qt's on_<object>_<signal> pattern, so renaming it or the button would
// break a connection made by name. The controller's call is synchronous, so the traced time covers
// the whole step change, including any refresh done within it.
void CMainWidget::on_NextButton_clicked()
{
    QElapsedTimer timer;
    timer.start();
    GetTracer().Debug("NextButton_clicked");
    if (m_pController)
        m_pController->NextButton();
    GetTracer().Debug("[###][ID: x][###][%d ms] ProcessDefintion Next handled.", int(timer.elapsed()));
}

void CMainWidget::on_BackButton_clicked()
{
    QElapsedTimer timer;
    timer.start();
    GetTracer().Debug("BackButton_clicked");
    if (m_pController)
        m_pController->BackButton();
    // The cast matches the %d in the format: elapsed() returns a 64-bit value.
    GetTracer().Debug("[###][ID: x][###][%d ms] ProcessDefintion Back handled.", int(timer.elapsed()));
}

// Does not test the data again; UpdateButtonsEnabledState keeps the button disabled while the
// definition is incomplete.
void CMainWidget::on_FinishButton_clicked()
{
    QElapsedTimer timer;
    timer.start();
    GetTracer().Debug("FinishButton_clicked");
    if (m_pController)
        m_pController->FinishButton();
    GetTracer().Debug("[###][ID: x][###][%d ms] ProcessDefintion Finish handled.", int(timer.elapsed()));
}

// Neither UpdateButtonsVisible nor UpdateButtonsEnabledState touches Cancel, so it stays usable on
// an invalid page.
void CMainWidget::on_CancelButton_clicked()
{
    QElapsedTimer timer;
    timer.start();
    GetTracer().Debug("CancelButton_clicked");
    if (m_pController)
        m_pController->CancelButton();
    GetTracer().Debug("[###][ID: x][###][%d ms] ProcessDefintion Cancel handled.", int(timer.elapsed()));
}

// Enabled under the same condition as Finish; which of the two a page offers is decided by its
// IsButtonShown.
void CMainWidget::on_SaveButton_clicked()
{
    QElapsedTimer timer;
    timer.start();
    GetTracer().Debug("SaveButton_clicked");
    if (m_pController)
        m_pController->SaveButton();
    GetTracer().Debug("[###][ID: x][###][%d ms] ProcessDefintion Save handled.", int(timer.elapsed()));
}
} // namespace AcsEditor
