#pragma once

#include "platform/sys/CFolder.h"

#include <QHash>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class CProcEvent;
class QFile;

// The folders one cycle of the transfer agent works in, each opened by descriptor once, when the
// cycle checks its configuration (platform::CFolder): the base directory from "/", and from it,
// step by step, the instrument folders, their sent and failed folders, the transfer folders and
// their printed folders. A step on the way (a folder or a link) is trusted only when a trusted
// account owns it and the folder that holds it cannot be changed by another account; a trusted
// link's target is resolved the same way. A transfer folder others may write (users drop files
// into it) is used, but nothing in it is followed. Jobs, factories and printing find a folder by the path the
// configuration gives it and work through its descriptor: a name on the way swapped for a link
// after the check changes nothing, and a folder not opened in this cycle is not worked in.
class CTransferFolders
{
public:
    // Forgets the folders of the last cycle (printing keeps those it was handed).
    void Clear();
    // Opens the base directory; its path is how every other folder is found.
    platform::SFolderOpening OpenBase(const QString& base, const platform::CTrustedOwners& owners);
    // Opens the folder at path, below the base: from the nearest folder on its way opened
    // before, else from the base, else (a path outside the base) from "/". A folder opened before
    // is not opened again. own: a folder the service makes and uses in the folder it is in (sent,
    // failed, printed): where others may write that folder, used only while a trusted account
    // owns it, never through a link (platform::CFolder::OpenOwnFolder).
    platform::SFolderOpening Open(const QString& path, const platform::CTrustedOwners& owners, bool own = false);
    // The folder opened at the path in this cycle, or null.
    const platform::CFolder* Find(const QString& path) const;
    // The same, shared with a thread that works on after the cycle (printing); null when the
    // folder was not opened.
    std::shared_ptr<const platform::CFolder> Share(const QString& path) const;

    // One of the service's own files (every file it reads or writes to run: its settings file and
    // the suite's that names the cipher key file, the key, its configuration, its refusal store,
    // its logs) and what it is, as an event names it ("the cipher key file").
    struct SOwnFile
    {
        platform::SFileStatus status;
        QString what;
    };
    // The own files of this cycle: never sent, printed, moved or written over, whatever folder
    // they are found in, under whatever name (they are known by device and inode).
    void SetOwnFiles(std::vector<SOwnFile> files) { m_ownFiles = std::move(files); }
    // Finds them: the configuration file and the refusal store at the paths given, the cipher key
    // file the installation names, the service's system-scope settings file, the suite's that
    // names the key file, and the files the logs are written to with those rolled over beside
    // them ("<log>.1", "<log>.2" ...); each as the file a link at its name leads to.
    void FindOwnFiles(const QString& configurationPath, const QString& refusalStore);
    // The own files, the PDF file being printed among them.
    std::vector<SOwnFile> GetOwnFiles() const;
    // What the file of the status is when it is one of the own files, else empty.
    static QString OwnFileOf(const std::vector<SOwnFile>& files, const platform::SFileStatus& status);
    QString OwnFileOf(const platform::SFileStatus& status) const { return OwnFileOf(GetOwnFiles(), status); }
    // The service's system-scope settings file (RootDir, PdfOutputDirectory, the printing
    // budget), whether it is there or not.
    static QString ServiceSettingsFile();
    // The PDF file the printing thread writes now (its partial file), one of the own files while
    // it is written: set from that thread when it is made, and with null once it is gone or in
    // place.
    void SetFileBeingPrinted(const platform::SFileStatus* status);

    // Opens the plain file at path that the service reads to run, in its folder (the service's
    // data folder) reached under the owner rule from "/", a folder of the service's own files
    // (platform::CFolder::OpenHolding): the file as opened there, never through a link, and only
    // where the service's account or root owns it and no other account may write it
    // (platform::CFolder::OpenOwnPlainFile; file stays closed otherwise). The opening: IsUntrusted
    // when another account can change a step or the file itself (named in it).
    static platform::SFolderOpening OpenDataFile(const QString& path, const platform::CTrustedOwners& owners,
                                                 QFile& file);
    // The event (310026) that names the folder left out and the step on its way another account
    // can change, as the opening found it: the step, its owner, and what it is with its mode.
    static CProcEvent UntrustedStepEvent(const QString& folder, const platform::SFolderOpening& opening);
    // The event (310041) that names a file the service reads to run and does not read, as the
    // opening refused it (the file, its owner, what it is with its mode); what: "the
    // configuration file", ...
    static CProcEvent OwnFileRefusedEvent(const QString& what, const platform::SFolderOpening& opening);
    // The event of a refused opening of the file what at a path in folder: 310041 where the file
    // itself is refused, else 310026 naming the step on its way.
    static CProcEvent RefusalEvent(const QString& folder, const QString& what, const platform::SFolderOpening& opening);

private:
    QHash<QString, std::shared_ptr<const platform::CFolder>> m_folders;
    std::vector<SOwnFile> m_ownFiles;
    mutable std::mutex m_printingMutex;
    std::optional<platform::SFileStatus> m_printing;
};
