#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>

class IOption;
class QLabel;
class SessionInfo;

namespace Ui
{
class CBottomPanel;
}

// The strip at the foot of the main window that shows the current session: login time, account
// and host, and a key that tells whether a session is open. On every change of the session it
// asks the instrument's session manager for the session's record, off the window's thread.
class CBottomPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CBottomPanel(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~CBottomPanel() override;

    // The console's options ("Host", "Port", "SessionId"); not owned.
    void SetOptions(IOption* options) { m_pOptions = options; }

    QLabel* GetTextLabel() const;
    QLabel* GetIconLabel() const;
    // Whether a session query is under way.
    bool IsQueryRunning() const { return m_queryRunning; }

    // The key with a warning triangle (no session, or no record of it) and with a check mark.
    static QPixmap NoSessionImage();
    static QPixmap SessionImage();

    // The panel's rich text for a session (instrument texts escaped).
    static QString SessionText(const QString& account, const QDateTime& loginTime, const QString& host);
    // The text of a session whose record could not be read: the host alone.
    static QString HostText(const QString& host);

signals:
    // A session query has ended and the panel shows its outcome.
    void SessionShown(bool recordRead);

public slots:
    void OnSessionChanged(bool connected);

private:
    void ShowSession(quint64 query, const QString& host, int port, bool recordRead, const SessionInfo& info,
                     const class CProcEvent& event);

    std::unique_ptr<Ui::CBottomPanel> m_pUi;
    IOption* m_pOptions = nullptr;
    // The latest query; the outcome of an older one is dropped.
    quint64 m_query = 0;
    bool m_queryRunning = false;
};
