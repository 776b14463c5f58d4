/*
 * Turns a click on one of two buttons into a call on the host frame. The constructor builds the
 * form and connects each button to its slot; a slot calls the host, then logs how long that call
 * took. The choice is not stored here.
 */
#include "CProcessSelectionDlg.h"
#include "ui_CProcessSelectionDlg.h"

#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "platform/klog/CKTracer.h"

#include "ZELGUIControls/CAdjustButton.h"

#include <QElapsedTimer>

namespace AcsEditor
{
CProcessSelectionDlg::CProcessSelectionDlg(const CPageContext& context, QWidget* parent)
    : QWidget(parent), m_host(context.host)
{
    m_pUi = std::make_unique<Ui::DlgProcessSelection>();
    m_pUi->setupUi(this);

    // The buttons exist only after setupUi has run, so the connections must follow it.
    connect(m_pUi->btnACSProcess, &QAbstractButton::clicked, this, &CProcessSelectionDlg::OnACSProcessSelected);
    connect(m_pUi->btnAPSProcess, &QAbstractButton::clicked, this, &CProcessSelectionDlg::OnAPSProcessSelected);
    SetInitialized(true);
}

// Defined here because unique_ptr needs the complete form type to delete it, and the class header
// only forward-declares that type.
CProcessSelectionDlg::~CProcessSelectionDlg() = default;

void CProcessSelectionDlg::Populate(int /*mode*/)
{
    // The page holds no data.
}

QString CProcessSelectionDlg::GetTitle() const
{
    // The frame's headline names this page.
    return QString();
}

QString CProcessSelectionDlg::GetHelpText() const
{
    return tr("According to the selection the corresponding process definition dialogs appear.");
}

bool CProcessSelectionDlg::IsValid()
{
    return true;
}

bool CProcessSelectionDlg::IsButtonShown(int /*button*/) const
{
    return false;
}

void CProcessSelectionDlg::OnACSProcessSelected()
{
    QElapsedTimer timer;
    timer.start();
    m_host.StartACSProcess();
    // Logged once the host call has returned; elapsed() gives a 64-bit count, so the cast is
    // needed to match %d.
    GetTracer().Debug("[###][ID: none][###][%d ms] ACS selected.", static_cast<int>(timer.elapsed()));
}

void CProcessSelectionDlg::OnAPSProcessSelected()
{
    QElapsedTimer timer;
    timer.start();
    m_host.StartAPSProcess();
    GetTracer().Debug("[###][ID: 21][###][%d ms] APS selected.", static_cast<int>(timer.elapsed()));
}
} // namespace AcsEditor

#include "moc_CProcessSelectionDlg.cpp"
