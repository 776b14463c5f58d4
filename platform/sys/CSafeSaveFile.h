#pragma once

#include "CFolder.h"
#include "StoreWithoutReplacing.h"

#include <QFile>
#include <QString>

#include <memory>

namespace platform
{
class CSaveTemporary;

// Writes one file without ever opening it: the content goes into a new temporary file in the
// target's folder (a CSaveTemporary, marked as in use while the write runs), which is renamed
// over the target's name once it is complete. A symbolic link
// at the name is therefore never written through; a name that is a link (dangling or not), or a
// folder or anything but a plain file, is refused outright. A write that fails or is given up
// leaves the name as it was and no temporary file behind. The temporary file is flushed to the
// disk before its rename, and the rename flushes the folder (CFolder::Rename): a saved file
// survives a loss of power whole, or not at all.
//
// The target's folder is opened once, by descriptor, when the file is opened; the temporary
// file, the checks of the name and the rename all go through it. A folder the caller opened
// itself (CFolder) is used as it is: a name on the way swapped since changes nothing.
//
//   CSafeSaveFile file(path);
//   if (!file.Open()) ... file.ErrorString()
//   if (!file.Write(...) || !file.Commit()) ... file.ErrorString()
class CSafeSaveFile
{
public:
    enum class EMode
    {
        Replace,      // a plain file of the name is replaced
        KeepExisting, // the file is put in place only where nothing has the name
        KeepBeside    // a plain file of the name stays; the file is kept beside it under a
                      // time-stamped name unless one of them holds the same octets
                      // (StoreWithoutReplacing); a link or a folder of the name is refused
    };

    enum class EError
    {
        None,
        NameIsLink,   // the name is a symbolic link
        NameNotAFile, // the name is a folder, a device or anything but a plain file
        NameTaken,    // KeepExisting: something has the name
        OpenFailed,   // the temporary file cannot be made
        WriteFailed,  // writing, flushing or closing it failed
        RenameFailed  // it cannot be renamed over the name
    };

    // path: a path the user names; its folder is reached as the system reaches it.
    explicit CSafeSaveFile(const QString& path, EMode mode = EMode::Replace);
    // The name in a folder opened by descriptor (a duplicate of it is kept).
    CSafeSaveFile(const CFolder& folder, const QString& name, EMode mode = EMode::Replace);
    ~CSafeSaveFile();

    CSafeSaveFile(const CSafeSaveFile&) = delete;
    CSafeSaveFile& operator=(const CSafeSaveFile&) = delete;

    // Checks the name and makes the temporary file, open for writing. A replaced file's
    // permissions are kept; a new file gets the usual ones (0666 less the umask).
    bool Open();
    // The permission bits the file is written with from Open on (a file that holds secrets:
    // 0600), instead of the replaced file's or the usual ones.
    void SetPermissions(quint32 permissions) { m_permissions = permissions; }
    // The temporary file; write to it between Open and Commit.
    QFile& Device() { return m_file; }
    // Writes all of data to the temporary file; false, with the reason of the failed call (the
    // disk full, say) in ErrorString, when it cannot.
    bool Write(const QByteArray& data);
    // Flushes the temporary file to the disk and renames it over the name, checked again.
    bool Commit();
    // Gives the write up: the temporary file goes, the name is untouched.
    void Cancel();

    QString FileName() const { return m_path; }
    // KeepBeside: how and where the committed octets are stored.
    EStored Stored() const { return m_stored.how; }
    QString StoredPath() const { return m_stored.path; }
    EError Error() const { return m_error; }
    QString ErrorString() const { return m_errorString; }

    // Writes all of data to the device. A file may take part of it without a reason (the disk
    // fills up in the middle); the write of the rest then fails and the device names the cause.
    static bool WriteAll(QIODevice& device, const QByteArray& data);
    // Whether the path itself is a symbolic link (it is not followed).
    static bool IsLink(const QString& path);
    // Whether anything has the name, a dangling link included.
    static bool NameTaken(const QString& path);

private:
    bool Fail(EError error, const QString& text);
    bool CheckName();
    // Opens the target's folder when the file was named by its path.
    bool OpenFolder();

    QString m_path;
    CFolder m_folder;
    QString m_name;
    EMode m_eMode;
    quint32 m_permissions = 0; // 0: those of the replaced file, or the usual ones
    QFile m_file;
    std::unique_ptr<CSaveTemporary> m_pTemporary;
    SStored m_stored;
    EError m_error = EError::None;
    QString m_errorString;
};
}
