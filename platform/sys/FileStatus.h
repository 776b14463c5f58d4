#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <limits>
#include <vector>

class QFile;

namespace platform
{
// What a name in a folder is, the name itself: a symbolic link is one, whatever it leads to.
enum class EFileKind
{
    Plain,
    Folder,
    Link,
    Pipe,   // a FIFO
    Device, // a character or block device
    Socket,
    Other
};

// The kind as a log names it: "a plain file", "a folder", "a symbolic link", "a FIFO",
// "a device", "a socket", "a file of unknown kind".
const char* FileKindText(EFileKind kind);

// What one status call tells of a file. The times are milliseconds since the epoch (UTC): a
// listing of many files turns them into local time itself, once per file and without asking the
// C library for the time zone each time.
struct SFileStatus
{
    EFileKind kind = EFileKind::Other; // of the name itself: a link is not followed
    qint64 size = 0;                   // bytes
    quint64 device = 0;                // the file system that holds it, and its number there:
    quint64 inode = 0;                 // together they name the file, whatever its name
    quint32 owner = 0;                 // the user id of the account that owns it (of a link: the link's)
    quint32 permissions = 0;           // its permission bits (07777 of the mode)
    quint32 names = 1;                 // its names (hard links) in every folder
    qint64 birthMs = -1;               // creation; -1 where the file system keeps no birth time
    qint64 changeMs = 0;               // last change of the file's status
    qint64 modifiedMs = 0;             // last change of its contents
    qint64 accessedMs = 0;             // last access
    qint64 changeNs = 0;               // the last changes of status and of contents to the
    qint64 modifiedNs = 0;             // nanosecond, as far as the file system keeps them

    bool IsPlain() const { return kind == EFileKind::Plain; }
};

// Whether the two statuses are of one file (its file system and its number there), whatever its
// names were.
bool SameFile(const SFileStatus& a, const SFileStatus& b);
// Whether the file is as it was: the same file, of the same kind and size, whose contents and
// status have not changed since (the times of the last change of either). A folder is unchanged
// while it is the same folder, whatever comes and goes in it.
bool Unchanged(const SFileStatus& before, const SFileStatus& after);
// What Unchanged compares, as bytes to remember (CReportedOnce): two statuses have the same stamp
// exactly when one is the other unchanged.
QByteArray ChangeStamp(const SFileStatus& status);

// Whether a symbolic link at the name is looked at itself or at what it leads to.
enum class ELinks
{
    NotFollowed, // the link itself
    Followed     // the file it leads to (a dangling link: nothing has the name)
};

// The status of the file at path: of the name itself unless links are followed. False, with
// status untouched, when the file cannot be examined.
bool ReadFileStatus(const QString& path, SFileStatus& status, ELinks links = ELinks::NotFollowed);
// The same for a path as the file system holds it (also a name that is no UTF-8 text).
bool ReadNativeFileStatus(const QByteArray& nativePath, SFileStatus& status, ELinks links = ELinks::NotFollowed);
// The status of the file that file has open (the file read, whatever its name is now); false
// when it is not open.
bool ReadFileStatus(const QFile& file, SFileStatus& status);
// The same for an open descriptor.
bool ReadDescriptorStatus(int fd, SFileStatus& status);
// The status of the name in the folder open as folderFd (the name itself unless links are
// followed); false, with errno set, when it cannot be examined.
bool ReadFileStatusAt(int folderFd, const QByteArray& name, SFileStatus& status, ELinks links = ELinks::NotFollowed);

enum class ENameOrder
{
    ByName,  // as QDir sorts by name
    AsStored // the file system's own order, as a folder read without sorting gives it
};

// A name as the file system holds it, as text: every character kept, a byte-order mark that
// begins it too (QFile::decodeName and QString::fromUtf8 drop one). True when the text names the
// very bytes again (QFile::encodeName gives them back), and only then may a path made of it open,
// examine or move the file; false for bytes that are no UTF-8 text (name then holds them with
// replacement characters, good for matching a pattern and nothing else).
bool DecodeFileName(const QByteArray& native, QString& name);

// One name of a folder: the bytes the file system holds and their text (DecodeFileName).
struct SFolderEntry
{
    QByteArray native;
    QString name;
    bool decoded = false; // name maps back to native
};

// The names in a folder that are not hidden (not starting with a dot), in the order asked,
// without examining the files: the caller looks at each name's status as it needs. Each maps back
// to the bytes of its file; a name that is no UTF-8 text is left out (ListUndecodableFileNames
// names those). Empty when the folder cannot be read.
QStringList ListFileNames(const QString& directory, ENameOrder order = ENameOrder::ByName);

// The names of the plain files in a folder that are no UTF-8 text, as the file system holds them,
// in byte order, at most limit of them; hidden ones (starting with a dot) only with withHidden.
// No QString names such a file again, so Qt's folder listings and ListFileNames leave them out,
// and a reader of a folder asks for them here to say that it cannot read them. Empty when the
// folder cannot be read.
QList<QByteArray> ListUndecodableFileNames(const QString& directory, bool withHidden, qsizetype limit);
} // namespace platform
