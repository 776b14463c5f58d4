#pragma once

#include <QString>

class FileInfo;
class IProcEvent;

// The plug-in's work on local files: copies that keep the time stamps, the time stamps
// themselves, reading a text file and checking its signature. No widget, no question.
namespace FileTransfer::FileCopy
{
// Copies source to destination with the times of info. Written under a temporary name next to
// the destination and renamed into place: a failed copy leaves the old file as it was, and a
// link at the name is never written through. error tells why it failed.
bool CopyToPlace(const QString& source, const QString& destination, const FileInfo& times, QString& error);
// Copies a file with its own time stamps, as CopyToPlace.
bool CopyFileAndTimestamps(const QString& source, const QString& destination, QString& error);
// Gives the file the modification and access times of the info (its birth time cannot be set).
void SetFileTime(const QString& path, const FileInfo& info);
// The whole file as UTF-8 text; pError (if given) tells why it could not be read.
bool ReadFile(const QString& path, QString& text, QString* pError);
enum class ESignature
{
    Signed,    // the file carries a valid signature
    Unsigned,  // none, or one that does not match, or the file cannot be read
    NotChecked // the installation cannot check it: its digest and cipher module or its key is missing
};
// The signature of a local file; NotChecked tells the installation's fault on pWhyNotChecked
// (when given): code 250003 naming the module's file, or 250002 naming the key file.
ESignature CheckSignature(const QString& path, IProcEvent* pWhyNotChecked = nullptr);
}
