#pragma once

#include "SApsFileEntry.h"

#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CStoragePlugIn.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QString>

#include <memory>

class CXMLChecksumSignature;
class ISignatureTool;
class IStorageInterface;

namespace AcsEditor
{

// The file side of the editing manager: the set directory, the file entries read from it, the
// directory check's listing, the entries the running reload read, the backup and report
// folders, the manager's own reader of support files, the writer and the signature tool, and
// why the last save was refused. The manager does what needs its component (reading the
// directory into the list, loading a set) and keeps the state here; the set directory is read
// and written under the component's lock, as the manager does.
class CApsEditFiles
{
public:
    // A file of the directory as the directory check saw it.
    struct SListedFile
    {
        qint64 size = 0;
        qint64 modified = 0; // milliseconds since the epoch
        qint64 changed = 0;  // status change (a rename or replacement), milliseconds
        // The content's digest, taken when the times cannot tell a later rewrite: the file
        // changed within the file system clock's resolution of the listing. Empty otherwise.
        QByteArray digest;
        bool operator==(const SListedFile& other) const = default;
    };
    // How close to a listing (milliseconds) a change may be for the file's times to miss a
    // rewrite of the same size: file times are only as fine as the file system's clock.
    static constexpr qint64 kUnsureTimesMs = 2000;

    // Makes the manager's own reader, the signature tool and the writer; failures go to the
    // editor log.
    CApsEditFiles();
    ~CApsEditFiles();
    CApsEditFiles(const CApsEditFiles&) = delete;
    CApsEditFiles& operator=(const CApsEditFiles&) = delete;

    // The writer was made.
    bool IsMade() const { return m_made; }

    // ---- The set directory (the caller holds the component's lock) ----
    const QString& DirectoryText() const { return m_directoryText; }
    const QDir& Directory() const { return m_directory; }
    // The text as given; the directory lists with the filter.
    void SetDirectory(const QString& directory, QDir::Filters filter);

    // ---- The file entries ----
    ApsFileEntryList& FileEntries() { return m_fileEntries; }
    const ApsFileEntryList& FileEntries() const { return m_fileEntries; }

    // ---- The directory check ----
    // The file as listed at 'now' (milliseconds since the epoch). 'previous' is the record of
    // the same file from an earlier listing: when it holds a digest and the times and size are
    // unchanged, the digest is taken again so that the two tell whether the content changed.
    static SListedFile ListedFile(const QFileInfo& info, qint64 now, const SListedFile* previous = nullptr);
    // Lists the directory with the filter; whether it is not currentDirectory, or its files
    // differ from those listed at the last check of the same directory. The listing becomes the
    // one remembered.
    bool IsDirectoryChanged(const QString& directory, const QString& currentDirectory, QDir::Filters filter);

    // ---- The entries of the running reload of the directory ----
    // From Begin to End the entries of the files read are kept; they are used once after.
    void BeginReload();
    void EndReload(bool reloaded);
    void KeepEntryOfReload(const QString& absolutePath, const SApsFileEntry& entry);
    // The kept entry of the file when it has not changed since; null otherwise.
    const SApsFileEntry* EntryOfReload(const QFileInfo& info) const;
    void ClearEntriesOfReload() { m_entriesOfReload.clear(); }

    // ---- Backups and reports ----
    // The set directory's path followed by "_backup".
    void SetBackupDirectory(const QString& setDirectoryPath);
    void EnsureBackupDirectory();
    QString GetBackupDirectory() const { return m_backupDirectory.path(); }
    QString GetBackupFileName(const SApsFileEntry& entry) const;
    // Moves the entry's file into the backup folder of the set directory (made when missing,
    // under the owner rule of CSetFolder) under its backup name, or, where that name is taken, the
    // first free one after it (BackUpFile). The path the file was given, or empty, with the reason
    // for the user in why, when it was not moved.
    QString MoveToBackup(const SApsFileEntry& entry, QString* why = nullptr) const;
    // Empty when the directory does not exist and cannot be made.
    void SetReportDirectory(const QString& path);
    QString GetReportDirectory() const { return m_reportDirectory; }

    // ---- Reading, writing and signing ----
    CLoaderPlugIn& SupportLoader() { return m_supportLoaderPlugIn; }
    // Signs the file in place; false without a signature tool or when it cannot be signed.
    bool SignFile(const QString& path);
    // The tool the writer signs and the own reader verifies with.
    ISignatureTool& SignatureTool() const;
    // The writer of set files (null when it was not made).
    IStorageInterface* Storage() const;
    // Replaces the signature tool of the writer and of the own reader (a null tool is ignored).
    void SetSignatureTool(std::unique_ptr<CXMLChecksumSignature> tool);

    // ---- Why the last save was refused ----
    const QString& GetSaveFailureText() const { return m_saveFailureText; }
    void SetSaveFailureText(const QString& text) { m_saveFailureText = text; }

private:
    std::unique_ptr<CXMLChecksumSignature> m_pSignatureTool;
    // The manager's own reader (support files); set files go through the component's reader.
    CLoaderPlugIn m_supportLoaderPlugIn;
    CStoragePlugIn m_storagePlugIn;
    QString m_directoryText;
    QDir m_directory;
    ApsFileEntryList m_fileEntries;
    // The directory check: the directory listed last and its files by name.
    QString m_listedDirectory;
    QHash<QString, SListedFile> m_listedFiles;
    bool m_keepEntriesOfReload = false;
    QHash<QString, QPair<SListedFile, SApsFileEntry>> m_entriesOfReload;
    QDir m_backupDirectory;
    QString m_reportDirectory;
    QString m_saveFailureText;
    bool m_made = false;
};
} // namespace AcsEditor
