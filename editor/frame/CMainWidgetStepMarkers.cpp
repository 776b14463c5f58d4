// The main widget's step markers, marker sets, page switching, validity marks and progress bar.
#include "CController.h"
#include "CMainWidget.h"
#include "editor/contract/IPage.h"
#include "ui_CMainWidget.h"

#include "ZELGUIControls/CBackGroundWidget.h"
#include "ZELGUIControls/CStepMarkerButton.h"
#include "ZELGUIControls/CStepMarkerGroupBox.h"
#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELLineEdit.h"

#include <QKeySequence>
#include <QSpacerItem>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace AcsEditor
{
namespace
{
// The markers from top to bottom, with the slot their click reaches.
struct SMarkerRow
{
    EDialogId step;
    void (CMainWidget::*slot)();
};

// The row order is the order on the screen and serves both APS tours with one set of buttons:
// normalization stands after setup 3 for the quick tour and between assay definition and sample
// input for the guided one. A step without a row, such as process selection, gets no marker.
const SMarkerRow kMarkerRows[] = {
    {DialogApplicationPackage, &CMainWidget::OnApplicationPackage},
    {DialogACSProtocolSelection, &CMainWidget::OnACSGuidedTourProtocolSelection},
    {DialogACSElutionVolume, &CMainWidget::OnACSGuidedTourElutionVolumeSelection},
    {DialogACSInternalControl, &CMainWidget::OnACSGuidedTourInternalControlSelection},
    {DialogACSOverview, &CMainWidget::OnACSGuidedTourACSOverView},
    {DialogACSBasicInfo, &CMainWidget::OnACSGuidedTourACSBasicInfo},
    {DialogACSQuick, &CMainWidget::OnACSQuickTourComplete},
    {DialogAPSEditProcessAssaySetup2, &CMainWidget::OnAPSQuickTourStep2},
    {DialogAPSEditProcessAssaySetup3, &CMainWidget::OnAPSQuickTourStep3},
    {DialogAPSAssayDefinition, &CMainWidget::OnAPSGuidedTourAssayDefinition},
    {DialogAPSNormalization, &CMainWidget::OnNormalizationStepSelected},
    {DialogAPSSampleInput, &CMainWidget::OnAPSGuidedTourSampleInput},
    {DialogAPSQuantificationStd, &CMainWidget::OnAPSGuidedTourAssayStandards},
    {DialogAPSAssayControls, &CMainWidget::OnAPSGuidedTourAssayControls},
    {DialogAPSAssayOutput, &CMainWidget::OnAPSGuidedTourAssayOutput},
    {DialogAPSIntegratedRun, &CMainWidget::OnAPSIntegratedRun},
    {DialogAPSAdditionalInfo, &CMainWidget::OnAPSGuidedTourAdditionalInfo},
    {DialogAPSEditProcessAssaySetup1, &CMainWidget::OnAPSQuickTourStep1},
};

// What a marker set does with one marker.
enum EMarkerAction
{
    // Leaves both visibility and enabled state as they are.
    Untouched,
    // Hidden and Shown change visibility only; the enabled state stays as an earlier set or
    // availability change left it.
    Hidden,
    HiddenDisabled,
    Shown,
    ShownDisabled,
    // Shown (or shown and disabled) with the text read again from the page's title.
    ShownReread,
    ShownDisabledReread,
};

// The columns of the marker sets.
enum EMarkerSet
{
    // The values index SMarkerSetRow::actions, so a new set needs a new column in each row and a
    // larger array.
    SetACSGuided = 0,
    SetACSQuick = 1,
    SetAPSGuided = 2,
    SetAPSQuick = 3,
    // This column hides every marker, including that of setup 1, which the quick APS set leaves
    // untouched.
    SetNone = 4,
};

struct SMarkerSetRow
{
    EDialogId step;
    // One action per EMarkerSet value, in that order. A row written with too few actions would be
    // filled up with zeros, which means Untouched.
    EMarkerAction actions[5];
};

// The steps are the same as in kMarkerRows, though the order here has no effect. A marker without
// a row here would keep its state through each change of set. The quick ACS column hides
// everything, so that mode shows no markers.
const SMarkerSetRow kMarkerSets[] = {
    {DialogApplicationPackage, {ShownDisabled, Hidden, ShownDisabled, Hidden, Hidden}},
    {DialogACSProtocolSelection, {ShownDisabled, Hidden, Hidden, Hidden, Hidden}},
    {DialogACSElutionVolume, {ShownDisabled, Hidden, Hidden, Hidden, Hidden}},
    {DialogACSInternalControl, {ShownDisabled, Hidden, Hidden, Hidden, Hidden}},
    {DialogACSOverview, {ShownDisabled, Hidden, Hidden, Hidden, Hidden}},
    {DialogACSBasicInfo, {ShownDisabled, Hidden, Hidden, Hidden, Hidden}},
    {DialogACSQuick, {Hidden, Hidden, Hidden, Hidden, Hidden}},
    {DialogAPSAssayDefinition, {Hidden, Hidden, ShownDisabled, Hidden, Hidden}},
    {DialogAPSSampleInput, {Hidden, Hidden, ShownDisabled, Hidden, Hidden}},
    {DialogAPSQuantificationStd, {Hidden, Hidden, ShownDisabled, Hidden, Hidden}},
    {DialogAPSAssayControls, {Hidden, Hidden, ShownDisabled, Hidden, Hidden}},
    {DialogAPSAssayOutput, {Hidden, Hidden, ShownDisabledReread, ShownReread, Hidden}},
    {DialogAPSAdditionalInfo, {Hidden, Hidden, ShownDisabledReread, ShownReread, Hidden}},
    {DialogAPSIntegratedRun, {Hidden, Hidden, ShownDisabledReread, Hidden, Hidden}},
    {DialogAPSEditProcessAssaySetup1, {Hidden, Hidden, Hidden, Untouched, Hidden}},
    {DialogAPSEditProcessAssaySetup2, {Hidden, Hidden, Hidden, Shown, Hidden}},
    {DialogAPSEditProcessAssaySetup3, {Hidden, Hidden, Hidden, Shown, Hidden}},
    {DialogAPSNormalization, {HiddenDisabled, Hidden, ShownDisabled, Shown, Hidden}},
};

// Dynamic property that a style sheet can select on; after a change the widget has to be polished
// again.
const QString kActiveProperty = QStringLiteral("IsActive");
const QString kInvalidMarkerStyleSheet = QStringLiteral(
    "QPushButton:checked {background-image: url(:/StepInValidSelected.png); color: #404040;} "
    "QPushButton:!checked {background-image: url(:/StepInvalidUnselected.png); color: #404040;}");
const QString kInvalidTextEditStyleSheet = QStringLiteral("QTextEdit {background-color: rgb(255, 242, 198)}");
const QColor kProgressDone(38, 38, 38);
const QColor kProgressOpen(140, 140, 140);
// Nine segments: the application package and the eight further steps of the guided APS order in
// SetAPSProgressBar.
constexpr int kSegmentCount = 9;
} // namespace

// Makes a marker hidden and inactive; a marker set shows it later. The group box is its parent and
// so owns it.
CStepMarkerButton* CMainWidget::CreateStepMarkerButton(const QString& text)
{
    auto* pMarker = new CStepMarkerButton(m_pUi->grpStepMarkerProcessWizard);
    pMarker->setText(text);
    // A page title is plain text: no '&' of it becomes a keyboard shortcut.
    pMarker->setShortcut(QKeySequence());
    pMarker->setCheckable(true);
    // Markers share one parent, so checking one unchecks the one checked before. The Show methods
    // rely on this and never uncheck a marker.
    pMarker->setAutoExclusive(true);
    pMarker->setVisible(false);
    // Starts as true, like DialogInfo::available, so the first repolish comes when the step is
    // reported unavailable.
    pMarker->setProperty(kActiveProperty.toLatin1().constData(), true);
    pMarker->SetStepMarkerState(StepMarkerInactive);
    pMarker->setFixedSize(120, 44);
    m_pUi->grpStepMarkerProcessWizard->setContentsMargins(1, 1, 0, 0);
    return pMarker;
}

// Needs the pages to exist already, since the texts are their titles; a step without a page gets a
// marker with no text. Call it once: the group box can take only one layout, and a second run
// would also make a second set of buttons.
void CMainWidget::CreateStepMarkerButtons()
{
    auto* pLayout = new QVBoxLayout(m_pUi->grpStepMarkerProcessWizard);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    for (const SMarkerRow& row : kMarkerRows) {
        const IPage* pPage = StepIPage(row.step);
        CStepMarkerButton* pMarker = CreateStepMarkerButton(pPage ? pPage->GetTitle() : QString());
        m_markers[row.step] = pMarker;
        pLayout->addWidget(pMarker);
    }
    // The expanding spacer takes the free height and keeps the visible markers together at the
    // top.
    pLayout->addItem(new QSpacerItem(81, 281, QSizePolicy::Minimum, QSizePolicy::Expanding));
    HandleConnectionStepMarkerButtons(true);
}

// Calls with true and false must alternate: connecting twice would make one click run its slot
// twice.
void CMainWidget::HandleConnectionStepMarkerButtons(bool connect)
{
    for (const SMarkerRow& row : kMarkerRows) {
        CStepMarkerButton* pMarker = m_markers[row.step];
        if (!pMarker)
            continue;
        if (connect)
            QObject::connect(pMarker, &QAbstractButton::clicked, this, row.slot);
        else
            QObject::disconnect(pMarker, &QAbstractButton::clicked, this, row.slot);
    }
}

// Null for a step outside 0 to kStepCount - 1, where indexing m_markers directly would read past
// the array.
CStepMarkerButton* CMainWidget::GetStepMarker(EDialogId step) const
{
    return int(step) >= 0 && int(step) < kStepCount ? m_markers[step] : nullptr;
}

// Finds the marker from a position in the page stack, which is what DialogInfo carries. The
// position is not the step number, because pages are stacked in the page table's order, so each
// step's page is looked up. Pages without a marker, such as the pattern editor, give null.
CStepMarkerButton* CMainWidget::MapPageIndexToStepMarkerButton(int index) const
{
    // indexOf returns -1 for a widget that is not in the stack; without this test an index of -1
    // would match such a page.
    if (index < 0)
        return nullptr;
    for (int step = 0; step < kStepCount; ++step) {
        if (m_pages[step] && m_markers[step] && m_pUi->stackedWidgetProcessWizard->indexOf(m_pages[step]) == index)
            return m_markers[step];
    }
    return nullptr;
}

void CMainWidget::RereadStepMarkerText(EDialogId step)
{
    const IPage* pPage = StepIPage(step);
    if (m_markers[step] && pPage) {
        m_markers[step]->setText(pPage->GetTitle());
        // setText derives a shortcut from the text each time, for example Alt+D from "R&D", so it
        // has to be cleared again after it.
        m_markers[step]->setShortcut(QKeySequence());
    }
}

// Applies one column of kMarkerSets, given as an EMarkerSet value; the column is not
// range-checked. Shown does not enable a marker that another set disabled: that is left to
// OnDialogAvailibilityChanged.
void CMainWidget::ApplyStepMarkerSet(int column)
{
    for (const SMarkerSetRow& row : kMarkerSets) {
        CStepMarkerButton* pMarker = m_markers[row.step];
        if (!pMarker)
            continue;
        switch (row.actions[column]) {
        case Untouched: break;
        case Hidden: pMarker->setVisible(false); break;
        case HiddenDisabled:
            pMarker->setVisible(false);
            pMarker->setEnabled(false);
            break;
        // The text is read before the marker is shown, so a title changed since creation appears
        // at once.
        case ShownReread: RereadStepMarkerText(row.step); [[fallthrough]];
        case Shown: pMarker->setVisible(true); break;
        case ShownDisabledReread: RereadStepMarkerText(row.step); [[fallthrough]];
        case ShownDisabled:
            pMarker->setVisible(true);
            pMarker->setEnabled(false);
            break;
        }
    }
}

void CMainWidget::ResetStepMarkerButtonsForACSInGuidedTour()
{
    ApplyStepMarkerSet(SetACSGuided);
}

void CMainWidget::ResetStepMarkerButtonsForACSInQuickTour()
{
    ApplyStepMarkerSet(SetACSQuick);
}

void CMainWidget::ResetStepMarkerButtonsForAPSInGuidedTour()
{
    ApplyStepMarkerSet(SetAPSGuided);
}

// Besides the markers, this set also turns Next and Back off; the other sets leave these buttons
// alone.
void CMainWidget::ResetStepMarkerButtonsForAPSInQuickTour()
{
    ApplyStepMarkerSet(SetAPSQuick);
    m_pUi->NextButton->setEnabled(false);
    m_pUi->BackButton->setEnabled(false);
}

void CMainWidget::HideAllStepMarkerButtons()
{
    ApplyStepMarkerSet(SetNone);
}

// Picks the marker set from the work flow and the tour: APS in the guided tour takes SetAPSGuided,
// ACS outside it takes SetACSQuick. With any other option the markers stay as they are.
void CMainWidget::InitStepMarker()
{
    const bool guided = IsGuidedTour();
    if (m_nProcessWizardOption == ProcessWizardACS) {
        if (guided)
            ResetStepMarkerButtonsForACSInGuidedTour();
        else
            ResetStepMarkerButtonsForACSInQuickTour();
    } else if (m_nProcessWizardOption == ProcessWizardAPS) {
        if (guided)
            ResetStepMarkerButtonsForAPSInGuidedTour();
        else
            ResetStepMarkerButtonsForAPSInQuickTour();
    }
}

void CMainWidget::OnDialogAvailibilityChanged(DialogInfo& info)
{
    CStepMarkerButton* pMarker = MapPageIndexToStepMarkerButton(info.index);
    if (!pMarker)
        return;
    // An available step counts as valid until OnDialogValidityChanged says otherwise, so a
    // validity report has to follow the availability report to last.
    StepMarkerStates state = StepMarkerActiveValid;
    if (!info.available) {
        // Removes the invalid look that SetWidgetValidity may have left; it would otherwise cover
        // the inactive state.
        pMarker->setStyleSheet(QString());
        state = StepMarkerInactive;
    }
    const QByteArray property = kActiveProperty.toLatin1();
    // Qt does not evaluate style sheets again when a dynamic property changes, so the marker is
    // unpolished and polished by hand, and only on a real change.
    if (pMarker->property(property.constData()).toBool() != info.available) {
        pMarker->setProperty(property.constData(), info.available);
        pMarker->style()->unpolish(pMarker);
        pMarker->style()->polish(pMarker);
    }
    // When IsGuidedNew holds, the enabled state is not touched here, so a marker that its set
    // disabled stays disabled even if the step is available.
    if (!IsGuidedNew())
        pMarker->setEnabled(info.available);
    pMarker->SetStepMarkerState(state);
}

void CMainWidget::OnDialogValidityChanged(DialogInfo& info)
{
    CStepMarkerButton* pMarker = MapPageIndexToStepMarkerButton(info.index);
    if (pMarker)
        pMarker->SetStepMarkerState(info.valid ? StepMarkerActiveValid : StepMarkerActiveInvalid);
}

// The first matching class decides how the mark is made; null or a widget of another class is
// ignored. For text edits and push buttons the whole style sheet is replaced, and emptied when
// valid, so a sheet of their own would be lost.
void CMainWidget::SetWidgetValidity(QWidget* pWidget, bool valid)
{
    if (auto* pTextEdit = qobject_cast<QTextEdit*>(pWidget)) {
        pTextEdit->setStyleSheet(valid ? QString() : kInvalidTextEditStyleSheet);
    } else if (auto* pLineEdit = qobject_cast<CZELLineEdit*>(pWidget)) {
        pLineEdit->SetValidity(valid);
    } else if (auto* pCombo = qobject_cast<CZELComboBox*>(pWidget)) {
        pCombo->SetComboValidity(valid);
    } else if (auto* pButton = qobject_cast<QPushButton*>(pWidget)) {
        pButton->setStyleSheet(valid ? QString() : kInvalidMarkerStyleSheet);
    }
}

// Switches the stack, checks the step's marker and then populates. Without a page nothing happens
// and the current page stays.
void CMainWidget::ShowStepPage(EDialogId step)
{
    QWidget* pPage = GetStepPage(step);
    if (!pPage)
        return;
    m_pUi->stackedWidgetProcessWizard->setCurrentWidget(pPage);
    // setChecked emits toggled but not clicked, and the slots hang on clicked, so showing a page
    // does not call back into the controller.
    if (m_markers[step])
        m_markers[step]->setChecked(true);
    Populate(IPage::PopulateShow);
}

// Two steps need more than ShowStepPage: process selection also hides the markers and the Cancel
// button, and assay controls clears its selection first.
void CMainWidget::ShowStep(EDialogId step)
{
    switch (step) {
    case DialogProcessSelection: ShowProcessSelectionDlg(); break;
    case DialogAPSAssayControls: ShowAPSAssayControlsDlg(); break;
    default: ShowStepPage(step); break;
    }
}

void CMainWidget::ShowApplicationPackageDlg()
{
    ShowStepPage(DialogApplicationPackage);
}

void CMainWidget::ShowACSProtocolSelectionDlg()
{
    ShowStepPage(DialogACSProtocolSelection);
}

void CMainWidget::ShowACSElutionVolumeDlg()
{
    ShowStepPage(DialogACSElutionVolume);
}

void CMainWidget::ShowACSInternalControlDlg()
{
    ShowStepPage(DialogACSInternalControl);
}

void CMainWidget::ShowACSOverviewDlg()
{
    ShowStepPage(DialogACSOverview);
}

void CMainWidget::ShowACSBasicInfoDlg()
{
    ShowStepPage(DialogACSBasicInfo);
}

void CMainWidget::ShowACSQuickDlg()
{
    ShowStepPage(DialogACSQuick);
}

void CMainWidget::ShowAPSAssayDefinitionDlg()
{
    ShowStepPage(DialogAPSAssayDefinition);
}

void CMainWidget::ShowAPSSampleInputDlg()
{
    ShowStepPage(DialogAPSSampleInput);
}

void CMainWidget::ShowAPSQuantificationStdDlg()
{
    ShowStepPage(DialogAPSQuantificationStd);
}

void CMainWidget::ShowAPSAssayOutputDlg()
{
    ShowStepPage(DialogAPSAssayOutput);
}

void CMainWidget::ShowAPSAdditionalInfoDlg()
{
    ShowStepPage(DialogAPSAdditionalInfo);
}

void CMainWidget::ShowAPSIntegratedRunDlg()
{
    ShowStepPage(DialogAPSIntegratedRun);
}

void CMainWidget::ShowAPSEditProcessAssaySetup1Dlg()
{
    ShowStepPage(DialogAPSEditProcessAssaySetup1);
}

void CMainWidget::ShowAPSEditProcessAssaySetup2Dlg()
{
    ShowStepPage(DialogAPSEditProcessAssaySetup2);
}

void CMainWidget::ShowAPSEditProcessAssaySetup3Dlg()
{
    ShowStepPage(DialogAPSEditProcessAssaySetup3);
}

void CMainWidget::ShowAPSNormalizationDlg()
{
    ShowStepPage(DialogAPSNormalization);
}

// The page has no marker, so all markers are hidden instead of one being checked. Unlike
// ShowStepPage it goes on when the page is missing. The Cancel button is not shown again here.
void CMainWidget::ShowProcessSelectionDlg()
{
    m_pUi->CancelButton->setVisible(false);
    if (m_pages[DialogProcessSelection])
        m_pUi->stackedWidgetProcessWizard->setCurrentWidget(m_pages[DialogProcessSelection]);
    HideAllStepMarkerButtons();
    Populate(IPage::PopulateShow);
}

// The editor has no marker of its own; the assay output's is checked, the page to which Ok and
// Cancel return.
void CMainWidget::ShowAPSPatternParametersEditDlg()
{
    if (!m_pPatternEditor)
        return;
    m_pUi->stackedWidgetProcessWizard->setCurrentWidget(m_pPatternEditor);
    if (m_markers[DialogAPSAssayOutput])
        m_markers[DialogAPSAssayOutput]->setChecked(true);
    Populate(IPage::PopulateShow);
}

// The marker slots switch no page themselves: each passes the click to the controller.
// m_pController must therefore be set before a marker can be clicked.
void CMainWidget::OnApplicationPackage()
{
    m_pController->ShowApplicationPackage();
}

void CMainWidget::OnACSGuidedTourProtocolSelection()
{
    m_pController->ShowACSGuidedTourProtocolSelection();
}

void CMainWidget::OnACSGuidedTourElutionVolumeSelection()
{
    m_pController->ShowACSGuidedTourElutionVolumeSelection();
}

void CMainWidget::OnACSGuidedTourInternalControlSelection()
{
    m_pController->ShowACSGuidedTourInternalControlSelection();
}

void CMainWidget::OnACSGuidedTourACSOverView()
{
    m_pController->ShowACSGuidedTourACSOverView();
}

void CMainWidget::OnACSGuidedTourACSBasicInfo()
{
    m_pController->ShowACSGuidedTourACSBasicInfo();
}

void CMainWidget::OnACSQuickTourComplete()
{
    m_pController->ShowACSQuickTourComplete();
}

void CMainWidget::OnAPSQuickTourStep2()
{
    m_pController->ShowAPSQuickTourStep2();
}

void CMainWidget::OnAPSQuickTourStep3()
{
    m_pController->ShowAPSQuickTourStep3();
}

void CMainWidget::OnAPSGuidedTourAssayDefinition()
{
    m_pController->ShowAPSGuidedTourAssayDefinition();
}

// One marker and one slot serve both APS tours.
void CMainWidget::OnNormalizationStepSelected()
{
    m_pController->ShowNormalizationDlg();
}

void CMainWidget::OnAPSGuidedTourSampleInput()
{
    m_pController->ShowAPSGuidedTourSampleInput();
}

void CMainWidget::OnAPSGuidedTourAssayStandards()
{
    m_pController->ShowAPSGuidedTourAssayStandards();
}

void CMainWidget::OnAPSGuidedTourAssayControls()
{
    m_pController->ShowAPSGuidedTourAssayControls();
}

// Despite its name this also serves the quick tour, whose marker set shows the same button; the
// same holds for additional information.
void CMainWidget::OnAPSGuidedTourAssayOutput()
{
    m_pController->ShowAPSGuidedTourAssayOutput();
}

void CMainWidget::OnAPSIntegratedRun()
{
    m_pController->ShowAPSIntegratedRun();
}

void CMainWidget::OnAPSGuidedTourAdditionalInfo()
{
    m_pController->ShowAPSGuidedTourAdditionalInfo();
}

void CMainWidget::OnAPSQuickTourStep1()
{
    m_pController->ShowAPSQuickTourStep1();
}

// Shows the first count segments and paints the first done of them dark. With count 5 and done 2,
// segments 0 to 4 are visible and 0 and 1 are dark. A done above count is harmless and darkens all
// visible ones; a count of 0 hides the bar.
void CMainWidget::ShowProgressSegments(int count, int done)
{
    for (int i = 0; i < kSegmentCount && i < m_progressSegments.size(); ++i) {
        CBackGroundWidget* pSegment = m_progressSegments[i];
        pSegment->setVisible(i < count);
        pSegment->SetBackGroundWidgetBrush(QBrush(i < done ? kProgressDone : kProgressOpen));
        pSegment->update();
    }
}

void CMainWidget::SetProgressBar()
{
    ShowProgressSegments(0, 0);
    if (m_nProcessWizardOption == ProcessWizardAPS) {
        SetAPSProgressBar();
        return;
    }
    const EDialogId guided[] = {DialogApplicationPackage, DialogACSProtocolSelection, DialogACSElutionVolume,
                                DialogACSInternalControl, DialogACSOverview,          DialogACSBasicInfo};
    // The index of the current page, so its own segment stays open: on the elution volume page,
    // index 2, two of six segments are dark. Zero stands for the first page and also for a page
    // outside the list.
    int done = 0;
    for (int i = 0; i < int(std::size(guided)); ++i)
        if (IsCurrentPage(m_pages[guided[i]]))
            done = i;
    ShowProgressSegments(int(std::size(guided)), done);
}

// Unlike the ACS bar, this one counts the current page as done. The application package is tested
// first and gives one dark segment of nine in either tour.
void CMainWidget::SetAPSProgressBar()
{
    // Ten, one more than there are segments: it darkens the whole bar when the current page is not
    // in the tour's order, such as the pattern editor.
    const auto allDone = kSegmentCount + 1;
    int count = 0;
    int done = 0;
    if (IsCurrentPage(m_pages[DialogApplicationPackage])) {
        count = kSegmentCount;
        done = 1;
    } else if (IsGuidedNew()) {
        count = kSegmentCount;
        done = allDone;
        const EDialogId order[] = {DialogAPSAssayDefinition,   DialogAPSNormalization, DialogAPSSampleInput,
                                   DialogAPSQuantificationStd, DialogAPSAssayControls, DialogAPSAssayOutput,
                                   DialogAPSIntegratedRun,     DialogAPSAdditionalInfo};
        // The application package holds the first segment, hence i + 2: assay definition gives 2
        // and additional information, at index 7, gives 9.
        for (int i = 0; i < int(std::size(order)); ++i)
            if (IsCurrentPage(m_pages[order[i]]))
                done = i + 2;
    } else {
        count = 5;
        done = allDone;
        const EDialogId order[] = {DialogAPSEditProcessAssaySetup2, DialogAPSEditProcessAssaySetup3,
                                   DialogAPSNormalization, DialogAPSAssayOutput, DialogAPSAdditionalInfo};
        // The quick bar has no segment for the application package, hence i + 1: setup 2 gives 1
        // and additional information gives 5 of 5.
        for (int i = 0; i < int(std::size(order)); ++i)
            if (IsCurrentPage(m_pages[order[i]]))
                done = i + 1;
    }
    ShowProgressSegments(count, done);
}
} // namespace AcsEditor
