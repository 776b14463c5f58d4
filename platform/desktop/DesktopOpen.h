#pragma once

#include <QString>

// Opening a document with the desktop's default application for its kind. The
// path reaches the desktop as one argument of a started program, never through
// a shell, and nothing waits for the application. Tests answer the requests
// with QDesktopServices::setUrlHandler("file", ...), so no viewer starts.
namespace DesktopOpen
{
enum class EResult
{
    Opened,
    // The path names no file.
    NoFile,
    // The file can be run as a program (an execute bit is set): never opened.
    Program,
    // The desktop could not open it.
    NotOpened,
};

EResult OpenWithDesktop(const QString& path);
} // namespace DesktopOpen
