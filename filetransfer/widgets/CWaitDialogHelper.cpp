/*
 * Shows a wait box before a blocking call and hides it by timer; the timeout arrives only when the
 * event loop runs again, so the box outlasts the block.
 */
#include "CWaitDialogHelper.h"

#include "CInfoDlg.h"
#include "platform/klog/CKTracer.h"

#include <QLabel>
#include <QTimer>

CWaitDialogHelper::CWaitDialogHelper(QWidget* pParent, const QString& text, int intervalMs)
    : m_pDialog(new CInfoDlg(pParent, text)), m_pTimer(new QTimer(this))
{
    m_pTimer->setInterval(intervalMs);
    connect(m_pTimer, &QTimer::timeout, this, &CWaitDialogHelper::OnTimeOut);
}

CWaitDialogHelper::~CWaitDialogHelper()
{
    GetTracer().ApiDebug("CWaitDialogHelper::Hide");
    m_pTimer->stop();
    disconnect(m_pTimer, nullptr, this, nullptr);
    delete m_pTimer;
    // The QPointer is null once the parent has deleted the box, and deleting null does nothing.
    delete m_pDialog.data();
}

void CWaitDialogHelper::Show()
{
    GetTracer().ApiDebug("CWaitDialogHelper::Show");
    // The caller blocks next: the box must be on the screen with its text before it does.
    if (!m_pTimer->isActive() && m_pDialog)
        m_pDialog->ShowNow();
    // Starting an active timer restarts its interval, so a repeated Show prolongs the box.
    m_pTimer->start();
}

void CWaitDialogHelper::SetText(const QString& text)
{
    if (m_pDialog)
        m_pDialog->SetText(text);
}

QString CWaitDialogHelper::Text() const
{
    return m_pDialog ? m_pDialog->GetLabel()->text() : QString();
}

bool CWaitDialogHelper::IsShown() const
{
    return m_pDialog && m_pDialog->isVisible();
}

void CWaitDialogHelper::OnTimeOut()
{
    GetTracer().ApiDebug("CWaitDialogHelper::Hide");
    if (m_pDialog)
        m_pDialog->hide();
    // The timer repeats unless stopped; an inactive timer also lets the next Show call ShowNow
    // again.
    m_pTimer->stop();
}

#include "moc_CWaitDialogHelper.cpp"
