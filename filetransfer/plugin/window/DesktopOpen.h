#pragma once

#include <QString>

class CProcEvent;

// Opens a file with the desktop's default application for its kind, never through a shell.
// A file that can be run as a program (any execute bit) is never opened: false with the event
// ProgramNotOpened. False as well when the path is no file or the desktop cannot open it.
bool OpenWithDesktop(const QString& path, CProcEvent& event);
