#pragma once

#include <QMessageBox>
#include <QString>

class IProcEvent;
class QWidget;

// The one way a process event reaches the user: the console and every
// plug-in show events through these.

// Writes every box the suite's message box shows from now on to the program's trace (category
// "ZEL.MessageBox"): its title and text on one line, at the level of its kind (a critical box an
// error, a warning box a warning, every other box information), so that what a user saw can be
// read there afterwards. The console calls it when it starts; showing an event calls it too.
void TraceShownMessageBoxes();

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
