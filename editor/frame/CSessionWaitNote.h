#pragma once

#include "editor/managers/session/ISessionCallWait.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CInfoDlg;

namespace AcsEditor
{
// What the editor shows while it asks the instrument's session manager for the session's rights:
// the console's wait note, naming the instrument and how long each answer is waited for, over the
// editor (or the console's window before the editor is made); and, when the instrument does not
// answer, a warning that says so and what the editor does without the rights.
class CSessionWaitNote : public ISessionCallWait
{
public:
    // parent gives the window the note and the warning stand over (null: none).
    explicit CSessionWaitNote(std::function<QWidget*()> parent);
    ~CSessionWaitNote() override;
    CSessionWaitNote(const CSessionWaitNote&) = delete;
    CSessionWaitNote& operator=(const CSessionWaitNote&) = delete;

    void BeginWait(const QString& host, int port, int readTimeoutMs) override;
    void EndWait() override;
    void NotAnswering(const QString& host, int port, int readTimeoutMs, const IProcEvent& event) override;

    // The note's text for the instrument and the read time-out.
    static QString WaitText(const QString& host, int port, int readTimeoutMs);
    // The warning's text for the instrument and the failed call's event.
    static QString NotAnsweringText(const QString& host, int port, const IProcEvent& event);

private:
    std::function<QWidget*()> m_parent;
    // The note while a call waits; its parent may take it down first.
    QPointer<CInfoDlg> m_pNote;
};
} // namespace AcsEditor
