#pragma once

#include "widgets/eventdisplay/ProcEventDisplay.h"

#include <QString>

class IProcEvent;
class QWidget;

// Reports the outcome of a login or session query: shows the event's short text when its code
// is not 0, after the caption and, with a caption, a phrase ("failed" when not logged in, else
// by the message type). True unless the event is an ERROR (the result may be taken over). The
// box stands over the window of pParent (the console's), whichever window is active then.
bool ShowLoginResult(QWidget* pParent, bool loggedIn, const IProcEvent& event, const QString& caption, int mode);

// The text ShowLoginResult shows: "<caption><phrase>:\n<short text>", or the short text alone
// without a caption.
QString FormatLoginResult(bool loggedIn, const IProcEvent& event, const QString& caption, int mode);
