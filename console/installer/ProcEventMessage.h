#pragma once

#include <QString>

class IProcEvent;
class QWidget;

// The console's way of showing a process event to the user. Kept in a
// namespace of the console's own so that it never meets the helpers of the
// same name that other deliverables carry.
namespace Console
{
// The event's localized message text, a blank and the code in parentheses.
QString FormatProcEventMessage(const IProcEvent& event);

// Shows the event in the console message box, titled with the title or, when
// that is empty, the application name. The box follows the event's type:
// ERROR critical, WARNING warning, ACKNOWLEDGE a question with Yes and No,
// anything else information; all but the question offer OK alone. Answers
// the standard button that was clicked.
int ShowProcEventMessage(QWidget* parent, const IProcEvent& event, const QString& title);
}
