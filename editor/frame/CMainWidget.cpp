/*
 * Builds and tears down the editor's main widget and links its page stack to the controller. The
 * constructor sets up the form first, then creates the pages and the step markers, and connects
 * the controller's signals last; the destructor disconnects before it frees the form. AddPage puts
 * a page on the stack and records it by step id, and RegisterPage then reports its stack position
 * to the controller, so a page has to be added before it is registered. The lookups by step and by
 * current widget rest on that same page array and stack. Without a controller the calls meant for
 * it do nothing and the tour queries answer false.
 */
#include "CMainWidget.h"

#include "CController.h"
#include "ProcessPageContext.h"
#include "editor/contract/IPage.h"
#include "ui_CMainWidget.h"

#include "editor/managers/apsedit/IApsChanges.h"
#include "editor/managers/apsedit/IApsDocument.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/klog/KSoftCheck.h"

#include "ZELGUIControls/CStepMarkerButton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QStyleFactory>

namespace AcsEditor
{
// Passes an empty factory. It must be tested before it is called, since an empty std::function
// throws when invoked.
CMainWidget::CMainWidget(CController* pController, QWidget* pParent) : CMainWidget(pController, pParent, PageFactory())
{}

// The context receives *this before setupUi has run and before the mode fields are initialised, so
// it may keep the frame but must not use it yet.
CMainWidget::CMainWidget(CController* pController, QWidget* pParent, const PageFactory& factory)
    : CPluginBaseWidget(pParent)
    , m_pUi(new Ui_CMainWindowClass)
    , m_pController(pController)
    , m_context(ProcessPageContext(*this))
{
    m_pUi->setupUi(this);
    // Header and page titles come from the edited files as well: never read as markup.
    m_pUi->ContainerHeadLine->setTextFormat(Qt::PlainText);
    m_pUi->ContainerSubHeadLine->setTextFormat(Qt::PlainText);

    // Room for the info symbol above the help text.
    m_pUi->grpInfoBox->SetVerticalTextSpacingDepth(38);

    SetEditorMode(true);
    m_pUi->BackButton->SetButtonType(FooterButtonArrowLeft);
    m_pUi->NextButton->SetButtonType(FooterButtonArrowRight);

    // The footer buttons get a style of their own each; Cancel keeps the application's.
    for (QWidget* pButton :
         std::initializer_list<QWidget*>{m_pUi->btnUpdateOk, m_pUi->btnUpdateCancel, m_pUi->BackButton,
                                         m_pUi->NextButton, m_pUi->FinishButton, m_pUi->SaveButton}) {
        QStyle* pStyle = QStyleFactory::create(QStringLiteral("Fusion"));
        // The factory answers null for a style it cannot make; that button then keeps the style it
        // has.
        if (!pStyle)
            continue;
        // QWidget::setStyle does not take ownership, so the style is made a child of this widget
        // to be deleted with it.
        pStyle->setParent(this);
        m_buttonStyles.append(pStyle);
        pButton->setStyle(pStyle);
    }

    SetMode(ModeNormal);

    CreatePages(factory);

    m_progressSegments = {m_pUi->m_frmProg1, m_pUi->m_frmProg2, m_pUi->m_frmProg3, m_pUi->m_frmProg4, m_pUi->m_frmProg5,
                          m_pUi->m_frmProg6, m_pUi->m_frmProg7, m_pUi->m_frmProg8, m_pUi->m_frmProg9};
    CreateStepMarkerButtons();

    // Connected last, so a signal raised while the pages are being registered does not reach the
    // slots before the markers exist.
    HandleConnections(true);
}

CMainWidget::~CMainWidget()
{
    // The controller outlives this widget, so its signals are cut off while m_pUi is still there;
    // a slot running after the delete would use a dangling pointer. The delete frees only the form
    // object, as the widgets themselves are children of this one.
    HandleConnectionStepMarkerButtons(false);
    HandleConnections(false);
    delete m_pUi;
}

// The stack takes ownership of the page. An id outside 0 to kStepCount - 1 still gets its place on
// the stack but no entry in m_pages, so the lookups by step do not find that page.
void CMainWidget::AddPage(QWidget* pPage, EDialogId step)
{
    m_pUi->stackedWidgetProcessWizard->addWidget(pPage);
    if (int(step) >= 0 && int(step) < kStepCount)
        m_pages[step] = pPage;
}

// The step must be within the range of m_pages, which is indexed here without a test. A page that
// is not an IPage is registered with a null interface.
void CMainWidget::RegisterPage(EPageSet pageSet, EDialogId step)
{
    QWidget* pPage = m_pages[step];
    if (!KSOFT_CHECK(pPage && m_pController))
        return;
    const int stepId = step;
    const int index = m_pUi->stackedWidgetProcessWizard->indexOf(pPage);
    const bool valid = false;
    m_pController->RegisterDialog(pageSet, stepId, index, dynamic_cast<IPage*>(pPage), valid);
}

// Each connect has its matching disconnect; a new signal needs both. Calling it twice with true
// would run each slot twice per signal.
void CMainWidget::HandleConnections(bool connect)
{
    if (!m_pController)
        return;
    if (connect) {
        QObject::connect(m_pController, &CController::DialogAvailibilityChanged, this,
                         &CMainWidget::OnDialogAvailibilityChanged);
        QObject::connect(m_pController, &CController::DialogValidityChanged, this,
                         &CMainWidget::OnDialogValidityChanged);
    } else {
        QObject::disconnect(m_pController, &CController::DialogAvailibilityChanged, this,
                            &CMainWidget::OnDialogAvailibilityChanged);
        QObject::disconnect(m_pController, &CController::DialogValidityChanged, this,
                            &CMainWidget::OnDialogValidityChanged);
    }
}

// sendEvent delivers at once and leaves ownership with the caller, so the event must not be
// deleted or kept here.
void CMainWidget::customEvent(QEvent* pEvent)
{
    // The console posts its events to the plug-in's page; the controller handles them.
    if (m_pController)
        QCoreApplication::sendEvent(m_pController, pEvent);
}

void CMainWidget::closeEvent(QCloseEvent* pEvent)
{
    pEvent->accept();
}

bool CMainWidget::IsGuidedTour() const
{
    return m_pController && m_pController->IsGuidedTour();
}

bool CMainWidget::IsEditingExisting() const
{
    return m_pController && m_pController->IsEditingExisting();
}

// False without a controller, which leaves Next and Back disabled.
bool CMainWidget::IsGuidedNew() const
{
    return IsGuidedTour() && !IsEditingExisting();
}

bool CMainWidget::HasAPSChanges() const
{
    return m_context.apsChanges.HasChanges();
}

QString CMainWidget::GetEditedAPSName() const
{
    return m_context.apsDocument.GetAssayParameterSetName();
}

IPage* CMainWidget::CurrentPage() const
{
    return dynamic_cast<IPage*>(m_pUi->stackedWidgetProcessWizard->currentWidget());
}

IPage* CMainWidget::StepIPage(EDialogId step) const
{
    return dynamic_cast<IPage*>(GetStepPage(step));
}

QWidget* CMainWidget::GetStepPage(EDialogId step) const
{
    return int(step) >= 0 && int(step) < kStepCount ? m_pages[step] : nullptr;
}

bool CMainWidget::IsCurrentPage(const QWidget* pPage) const
{
    return pPage && m_pUi->stackedWidgetProcessWizard->currentWidget() == pPage;
}

// The result counts only when *pFound is true; the process selection step returned otherwise is
// just a filler. pFound must not be null.
EDialogId CMainWidget::CurrentStep(bool* pFound) const
{
    const QWidget* pCurrent = m_pUi->stackedWidgetProcessWizard->currentWidget();
    for (int step = 0; step < kStepCount; ++step) {
        // The null test matters when the stack has no current widget: without it, a step without a
        // page would compare equal to the null current widget.
        if (m_pages[step] && m_pages[step] == pCurrent) {
            *pFound = true;
            return EDialogId(step);
        }
    }
    *pFound = false;
    return DialogProcessSelection;
}

// Changes only the footer's stack. Whether Ok is enabled and whether the progress bar shows also
// depend on the mode, but follow at the next Populate. Any value but ModeUpdate shows the normal
// footer.
void CMainWidget::SetMode(int mode)
{
    m_nMode = mode;
    if (mode == ModeUpdate) {
        m_pUi->ButtonStackedWidget->setCurrentIndex(1);
        GetTracer().Debug("Mode set to UpdateMode");
    } else {
        m_pUi->ButtonStackedWidget->setCurrentIndex(0);
        GetTracer().Debug("Mode set to NormalMode");
    }
}

void CMainWidget::ShowCancelButton()
{
    m_pUi->CancelButton->setVisible(true);
}

int CMainWidget::ShowCancelButtonAndGetProcessChoice()
{
    ShowCancelButton();
    return ProcessWizardNone;
}

void CMainWidget::StartACSProcess()
{
    if (m_pController)
        m_pController->StartACSProcess();
}

void CMainWidget::StartAPSProcess()
{
    if (m_pController)
        m_pController->StartAPSProcess();
}
} // namespace AcsEditor

#include "moc_CMainWidget.cpp"
