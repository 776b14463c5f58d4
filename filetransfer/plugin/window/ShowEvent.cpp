/*
 * Turns an event into one message, with the context and a verdict above its text and the note
 * below, and shows it. An event that is not set shows nothing and counts as success. Otherwise the
 * event's type alone decides the result, while ok only changes the wording.
 */
#include "ShowEvent.h"

#include "core/procevent/IProcEvent.h"
#include "widgets/eventdisplay/ProcEventDisplay.h"

#include <QCoreApplication>

namespace FileTransfer
{
bool ShowEvent(QWidget* pParent, bool ok, IProcEvent& event, const QString& context, bool translated,
               const QString& note)
{
    if (!event.IsSet())
        return true;
    const int mode = translated ? 1 : 0;
    QString text = event.GetShortText(mode);
    if (!context.isEmpty()) {
        QString verdict;
        if (!ok) {
            verdict = QCoreApplication::translate("QObject", "failed");
        } else {
            switch (event.GetType()) {
            case ERROR: verdict = QCoreApplication::translate("QObject", "resulted in the following error"); break;
            case WARNING: verdict = QCoreApplication::translate("QObject", "resulted in the following warning"); break;
            case INFO: verdict = QCoreApplication::translate("QObject", "succeeded, but note the following"); break;
            default: break;
            }
        }
        // Context "Uploading" with ok false gives "Uploading failed:" and the event's text on the
        // next line. All three parts go in with one arg call, so a "%1" inside the context or the
        // text is not replaced.
        text =
            QStringLiteral("%1%2:\n%3").arg(context, verdict.isEmpty() ? QString() : QLatin1Char(' ') + verdict, text);
    }
    if (!note.isEmpty())
        text += QStringLiteral("\n\n") + note;
    ShowEventMessage(text, event.GetType(), pParent, QCoreApplication::applicationName());
    return event.GetType() != ERROR;
}
}
