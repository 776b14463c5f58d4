#include "CWaitDialogHelper.h"

#include "CInfoDlg.h"
#include "platform/klog/CKTracer.h"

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
    delete m_pDialog.data();
}

void CWaitDialogHelper::Show()
{
    GetTracer().ApiDebug("CWaitDialogHelper::Show");
    if (!m_pTimer->isActive() && m_pDialog)
        m_pDialog->show();
    m_pTimer->start();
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
    m_pTimer->stop();
}

#include "moc_CWaitDialogHelper.cpp"
