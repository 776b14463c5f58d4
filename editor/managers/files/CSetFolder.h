#pragma once

#include "platform/sys/CFolder.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/PlainFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QFile;

namespace AcsEditor
{
// A folder of definition sets as the editors read and save it, opened once by descriptor for a
// whole reading of it or a whole save, so that what is listed, read, written, moved and swept is in
// the folder that was opened, whatever its path leads to meanwhile.
//
// The set folder is the one the user configures, reached as the system reaches a path the user
// names (an administrator's link to a folder elsewhere is followed). Its backup folder lies beside
// it, "<set folder>_backup", and takes the older versions of the sets: the editors make files
// there, so it is used only under the owner rule of the folders a program makes its own files in.
// It is this account's or root's and no other account may write it (sticky is not enough: another
// account could make the names the saves make there first); a symbolic link at its name is
// followed only where this account or root made it and no other account can change the folder
// holding it, and its target is reached under the same rule (so that a backup on another disk, an
// administrator's link, goes on working); in a folder that other accounts may write (a shared
// sticky folder), the name is used only as a folder this account or root owns. A backup folder of
// another account, or its link, is never used: a save that needs it is refused with its cause.
class CSetFolder
{
public:
    // Whether the backup folder is made when nothing has its name.
    enum class EBackupUse
    {
        MakeWhenMissing, // a save that backs up files
        OnlyWhereItIs    // a sweep of what saves left there
    };

    // The names of a set folder's files (CFolder::List): every name but the temporary files of
    // saves, in the order of their texts (as QDir sorts by name; without regard to case when
    // asked), and the names that are no UTF-8 text apart, as the file system holds them (no text
    // names them again, so no reader can open them).
    struct SListing
    {
        QStringList names;
        QList<QByteArray> undecodable;
    };

    CSetFolder() = default;
    CSetFolder(CSetFolder&&) noexcept = default;
    CSetFolder& operator=(CSetFolder&&) noexcept = default;
    CSetFolder(const CSetFolder&) = delete;
    CSetFolder& operator=(const CSetFolder&) = delete;

    // Opens the set folder at path (made absolute); not open, with the reason for the user in why,
    // when it cannot be opened (an empty path names none).
    static CSetFolder Open(const QString& path, QString* why = nullptr);

    bool IsOpen() const { return m_folder.IsOpen(); }
    const platform::CFolder& Folder() const { return m_folder; }
    // The folder's path as it was opened (absolute), for messages and the paths of its files.
    const QString& Path() const { return m_path; }
    QString PathOf(const QString& name) const { return m_folder.PathOf(name); }

    // Lists the folder afresh: hidden names only with withHidden.
    SListing List(bool withHidden, Qt::CaseSensitivity order = Qt::CaseSensitive) const;
    // Opens the file of the name for reading as a plain file only (CFolder::OpenPlainFile): a
    // link, a FIFO, a device, a socket or a folder is not opened, and the opening never blocks.
    // pMet: the status of what was met at the name (the file opened, or what is no plain file).
    platform::EPlainOpen OpenFile(QFile& file, const QString& name, QString* why = nullptr,
                                  platform::SFileStatus* pMet = nullptr) const;

    // The backup folder's path: the set folder's path followed by "_backup".
    QString BackupPath() const { return m_path + QStringLiteral("_backup"); }
    // The backup folder, opened once for the life of this object under the owner rule above and
    // made (one level, mode 0755 less the umask, in the folder that holds the set folder) when
    // nothing has its name and use says so. Null, with the reason for the user in why, when it
    // cannot be used; null with an empty reason when it is missing and was not to be made.
    const platform::CFolder* Backup(EBackupUse use, QString* why = nullptr);

private:
    CSetFolder(platform::CFolder folder, const QString& path) : m_folder(std::move(folder)), m_path(path) {}

    platform::CFolder m_folder;
    QString m_path;
    // The backup folder once it was looked for (open, or not with the reason in m_backupFault).
    std::optional<platform::CFolder> m_backup;
    QString m_backupFault;
};

// The account the owner rule names in the editors' messages.
QString EditorAccountText();
} // namespace AcsEditor
