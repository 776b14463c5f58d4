/*
 * Puts up a note while a blocking call to the instrument runs, and a warning if that call fails.
 * BeginWait makes the note or reuses the one still standing, EndWait deletes it, and NotAnswering
 * ends the wait before it warns. The parent window is asked for each time one is needed, so it may
 * change between calls.
 */
#include "CSessionWaitNote.h"

#include "core/procevent/IProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "filetransfer/widgets/CInfoDlg.h"
#include "filetransfer/widgets/WaitNoteTexts.h"
#include "widgets/eventdisplay/ProcEventDisplay.h"

#include <QCoreApplication>

namespace AcsEditor
{
namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("AcsEditor::CSessionWaitNote", text);
}
} // namespace

CSessionWaitNote::CSessionWaitNote(std::function<QWidget*()> parent) : m_parent(std::move(parent)) {}

CSessionWaitNote::~CSessionWaitNote()
{
    // The QPointer is null if the note's parent has already deleted it, and deleting null does
    // nothing.
    delete m_pNote.data();
}

QString CSessionWaitNote::WaitText(const QString& host, int port, int readTimeoutMs)
{
    return Tr("Asking the instrument %1:%2 for the rights of the session, please wait...\n(%3).")
        .arg(host, QString::number(port), WaitNoteTexts::AnswerBound(readTimeoutMs));
}

QString CSessionWaitNote::NotAnsweringText(const QString& host, int port, const IProcEvent& event)
{
    return Tr("Asking the instrument %1:%2 for the rights of the session failed:\n%3\n\nThe process definition "
              "editor goes on without them: until the session changes, sets are not saved as maker-standard, and "
              "the session's user is not entered as their author.")
        .arg(host, QString::number(port), event.GetShortText(1));
}

void CSessionWaitNote::BeginWait(const QString& host, int port, int readTimeoutMs)
{
    const QString text = WaitText(host, port, readTimeoutMs);
    if (!m_pNote)
        m_pNote = new CInfoDlg(m_parent ? m_parent() : nullptr, text);
    else
        m_pNote->SetText(text);
    // The caller blocks next: the note is on the screen, its text painted, before it does.
    m_pNote->ShowNow();
}

void CSessionWaitNote::EndWait()
{
    // Gone before the program takes input again: nothing the user does afterwards meets it.
    delete m_pNote.data();
}

// The note goes first, so that it does not stand beside the warning. The read time-out is not
// used.
void CSessionWaitNote::NotAnswering(const QString& host, int port, int, const IProcEvent& event)
{
    EndWait();
    ShowEventMessage(NotAnsweringText(host, port, event), WARNING, m_parent ? m_parent() : nullptr,
                     QCoreApplication::applicationName());
}
} // namespace AcsEditor
