#pragma once

#include <QString>

class IProcEvent;
class QWidget;

namespace FileTransfer
{
// Shows the message of an event after an operation, in the console's message box of the
// event's type: the context (the operation and its file), a verdict ("failed", or by type
// "resulted in the following error", "... warning", "succeeded, but note the following"), a
// colon, a line break and the coded message ("E200002: ..."), then the note after an empty line
// when one is given (what follows from it). An event that is not set shows nothing. False when
// the work must stop: the event is an ERROR. The box stands over the window of pParent (the
// page), whichever window is active then (none, when the user has turned to another program).
bool ShowEvent(QWidget* pParent, bool ok, IProcEvent& event, const QString& context, bool translated,
               const QString& note = QString());
}
