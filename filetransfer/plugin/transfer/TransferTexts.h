#pragma once

#include <QList>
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

// A file that a transfer would overwrite: its name and, when the file there is newer than the
// one that would replace it, both modification times as shown.
struct SOverwrittenFile
{
    QString name;
    bool replacesNewer = false;
    QString newerTime;
    QString olderTime;
};
// The question whether the files that exist on the other side are to be overwritten, toRemote
// telling which side that is: it names each file (at most kNamedFiles of them, then how many
// more) and says where an older file replaces a newer one.
QString OverwriteQuestion(const QList<SOverwrittenFile>& files, bool toRemote);
inline constexpr int kNamedFiles = 10;

// The wait note of a transfer's first call to the instrument, which may wait up to the read
// time-out before anything moves: it names the file, the instrument and that bound, or that there
// is none (markup, every part escaped).
QString TransferWaitNote(bool download, const QString& fileName, const QString& host, int port, int readTimeoutMs);
}
