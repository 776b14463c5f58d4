#pragma once

#include <QMessageBox>
#include <QString>

class IProcEvent;
class QWidget;

// The one way a process event reaches the user: the console and every
// plug-in show events through these.

// The event's localized message text, a blank and the code in parentheses.
QString FormatProcEventMessage(const IProcEvent& event);

// Shows a text in the console's message box of the event type's kind: errors
// a critical box, warnings a warning box and acknowledgements a Yes/No
// question; every other type an information box with OK. Answers the button
// the user chose.
QMessageBox::StandardButton ShowEventMessage(const QString& text, int type, QWidget* pParent, const QString& title);

// Shows the process event (FormatProcEventMessage) in the box of its type,
// titled with the caption or, when that is empty, the application's name.
QMessageBox::StandardButton ShowProcEventMessage(QWidget* pParent, const IProcEvent& event, const QString& caption);
