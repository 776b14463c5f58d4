/*
 * Turns the event of a login or session query into a message box and an answer whether to go on,
 * with the text built apart from the box.
 */
#include "LoginMessages.h"

#include "widgets/eventdisplay/ProcEventDisplay.h"

#include "core/procevent/IProcEvent.h"
#include "core/procevent/ProcEventEnums.h"

#include <QCoreApplication>

QString FormatLoginResult(bool loggedIn, const IProcEvent& event, const QString& caption, int mode)
{
    const QString shortText = event.GetShortText(mode);
    if (caption.isEmpty())
        return shortText;
    QString phrase;
    if (!loggedIn)
        phrase = QObject::tr("failed");
    else if (event.GetType() == ERROR)
        phrase = QObject::tr("resulted in the following error");
    else if (event.GetType() == WARNING)
        phrase = QObject::tr("resulted in the following warning");
    else if (event.GetType() == INFO)
        phrase = QObject::tr("succeeded, but note the following");
    // Caption "Login" with a failed login gives "Login failed:" and the short text below. A type
    // without a phrase gives "Login:". The texts go in together, so a "%2" inside the caption is
    // not taken for a marker.
    return QStringLiteral("%1%2:\n%3")
        .arg(caption, phrase.isEmpty() ? QString() : QLatin1Char(' ') + phrase, shortText);
}

bool ShowLoginResult(QWidget* pParent, bool loggedIn, const IProcEvent& event, const QString& caption, int mode)
{
    if (!event.IsSet())
        return true;
    const int type = event.GetType();
    ShowEventMessage(FormatLoginResult(loggedIn, event, caption, mode), type, pParent,
                     QCoreApplication::applicationName());
    return type != ERROR;
}
