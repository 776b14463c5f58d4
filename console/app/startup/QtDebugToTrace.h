#pragma once

// Qt's debug and info lines in the console (its own, its plug-ins' and Qt's) go to the trace,
// category "Qt", at their levels, instead of standard error: the terminal of the run command
// shows neither the plug-in scan nor a line per download. Warnings and worse stay where Qt
// writes them. Installed when the message log (-MessageLog, or Shift held at start) is not on:
// that log takes every message.
void RouteQtDebugToTrace();
