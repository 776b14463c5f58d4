/*
 * Shows the session in two labels and refreshes them by a query on a background thread.
 * OnSessionChanged shows the host at once and starts the query; its outcome returns to the panel's
 * thread in ShowSession, which fills in the record or falls back to the host. Every change of the
 * session raises m_query, and an outcome is used only while its number is still the latest.
 * SetOptions has to come before the first connected change, since without options no query starts.
 */
#include "CBottomPanel.h"

#include "BottomPanelImages.h"
#include "console/app/login/CBackgroundCall.h"
#include "console/app/login/LoginMessages.h"
#include "console/contract/IOption.h"

#include "console/contract/ConsoleSession.h"
#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "core/stubs/CRemoteSessionManagerStub.h"
#include "core/stubs/SessionInfo.h"

#include "ui_CBottomPanel.h"

#include <QLabel>
#include <QLocale>
#include <QPainter>

#include <memory>

namespace
{
const QString kPairGap = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

QString Pair(const QString& label, const QString& value)
{
    // The two-argument arg replaces both markers in one pass, so a %2 inside the label is not
    // taken for a marker. Escaping keeps < and & in the values from being read as markup.
    return QStringLiteral("<font color=#8AB0D6>%1:</font> <font color=#B5CEE5>%2</font>")
        .arg(label.toHtmlEscaped(), value.toHtmlEscaped());
}

// The outcome of one session query, filled on the query's thread and read on the panel's.
struct SQuery
{
    bool recordRead = false;
    SessionInfo info;
    CProcEvent event;
};
}

CBottomPanel::CBottomPanel(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_pUi(std::make_unique<Ui::CBottomPanel>())
{
    m_pUi->setupUi(this);
}

CBottomPanel::~CBottomPanel() = default;

QLabel* CBottomPanel::GetTextLabel() const
{
    return m_pUi->sessionText;
}

QLabel* CBottomPanel::GetIconLabel() const
{
    return m_pUi->sessionIcon;
}

namespace
{
// The key with the mark laid over it at the point.
QPixmap KeyWith(const char* const* markXpm, QPoint at)
{
    QPixmap image(kKeyXpm);
    QPainter painter(&image);
    painter.drawPixmap(at, QPixmap(markXpm));
    return image;
}
}

QPixmap CBottomPanel::NoSessionImage()
{
    // The 9 x 8 mark at (7, 8) ends at column 15 and row 15, the last ones of the 16 x 16 key.
    return KeyWith(kWarningXpm, QPoint(7, 8));
}

QPixmap CBottomPanel::SessionImage()
{
    return KeyWith(kCheckXpm, QPoint(8, 8));
}

QString CBottomPanel::SessionText(const QString& account, const QDateTime& loginTime, const QString& host)
{
    // An invalid time leaves the value empty, but its label stays.
    const QString time = loginTime.isValid() ? QLocale::system().toString(loginTime, QLocale::ShortFormat) : QString();
    return Pair(tr("Login"), time) + kPairGap + Pair(tr("Account"), account) + kPairGap + Pair(tr("Host"), host);
}

QString CBottomPanel::HostText(const QString& host)
{
    return Pair(tr("Host"), host);
}

void CBottomPanel::OnSessionChanged(bool connected)
{
    // Raised on a disconnect too: if query 3 is running when the session closes, the number
    // becomes 4 and the late outcome of 3 is dropped.
    ++m_query;
    if (!connected) {
        m_queryRunning = false;
        m_pUi->sessionText->clear();
        m_pUi->sessionIcon->setPixmap(NoSessionImage());
        return;
    }
    if (!m_pOptions)
        return;

    const SConsoleSession session = SConsoleSession::Read(m_pOptions);
    // Until the instrument has answered, the panel names the host only.
    m_pUi->sessionText->setText(HostText(session.host));
    m_pUi->sessionIcon->setPixmap(NoSessionImage());
    m_queryRunning = true;

    const quint64 query = m_query;
    // Both callbacks share the outcome. It needs no lock, because the second runs only after the
    // first has ended.
    auto outcome = std::make_shared<SQuery>();
    CBackgroundCall::Start(
        this,
        [outcome, session] {
            CRemoteSessionManagerStub sessionManager(CInetAddress(session.host.toLatin1().toStdString(), session.port));
            outcome->recordRead = sessionManager.GetSession(session.sessionId, outcome->info, outcome->event);
        },
        [this, outcome, query, session] {
            ShowSession(query, session.host, session.port, outcome->recordRead, outcome->info, outcome->event);
        });
}

void CBottomPanel::ShowSession(quint64 query, const QString& host, int port, bool recordRead, const SessionInfo& info,
                               const CProcEvent& event)
{
    if (query != m_query)
        return; // the session changed again meanwhile
    m_queryRunning = false;
    ShowLoginResult(this, recordRead, event, QStringLiteral("Getting session info from %1:%2").arg(host).arg(port), 1);
    if (query != m_query)
        return; // changed while the message was shown
    if (recordRead) {
        m_pUi->sessionText->setText(SessionText(info.m_sAccount, info.m_loginTime, host));
        m_pUi->sessionIcon->setPixmap(SessionImage());
    } else {
        m_pUi->sessionText->setText(HostText(host));
        m_pUi->sessionIcon->setPixmap(NoSessionImage());
    }
    // Sent after the labels are set, and not for a dropped outcome.
    emit SessionShown(recordRead);
}

#include "moc_CBottomPanel.cpp"
