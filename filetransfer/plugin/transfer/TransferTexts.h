#pragma once

#include <QString>

// The texts of the file transfer plug-in's window and its transfer part.
namespace FileTransfer::TransferTexts
{
// A text of the window, translated in the window's context ("CMainWindowClass").
QString Translate(const char* text);
// A message pattern of the plug-in as plain text: its markup tags ("<html>", "<b>" ...) are
// taken out, so that the console's message box (which never reads markup) shows it cleanly.
// Parameters are filled in afterwards and stay as they are.
QString PlainMessage(const QString& pattern);
}
