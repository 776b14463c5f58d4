#pragma once

#include "platform/sys/CFolder.h"
#include "platform/sys/CReportedOnce.h"
#include "platform/sys/FileStatus.h"

#include <QString>

#include <functional>

// The HTML files that printing refused: beyond the printing budget, or laying them out crashed
// the printing child. A refused file is not tried again while its size and modification time
// are those it had when it was refused, however many files are refused: a refusal is remembered
// while its file is there unchanged, and forgotten (Prune) once the file is gone or changed. The
// refusals are kept in a state file (written through a temporary file and renamed), so that a
// restarted service does not try them again either. Its folder is reached under the owner rule
// and must hold its names safely (platform::CFolder::OpenHolding), for reading and writing alike. The state file holds at most MaxFileSize
// octets; the refusals it has no room for (the latest) are remembered until the service ends and
// tried once more after a restart, and GetUnkeptCount tells how many there are.
class CPrintRefusals
{
public:
    // The longest state file written and read: some 100,000 refusals of paths of usual length.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    // stateFile: where the refusals are kept; empty: in memory only.
    explicit CPrintRefusals(const QString& stateFile = QString());

    // Reads the state file (a missing one is no refusal); false with the reason when it cannot be
    // read or is not a plain file (then nothing is remembered). Malformed lines are left out. The
    // file is read only where the service's account or root owns it and no other account may
    // write it (platform::CFolder::OpenOwnPlainFile); pRefused: the opening, where the owner rule
    // refused the file or a step on its way.
    bool Load(QString* pError = nullptr, platform::SFolderOpening* pRefused = nullptr);
    // Whether the file, as it is now (its status given, or looked at by its path), was refused.
    bool IsRefusedUnchanged(const QString& path, const platform::SFileStatus& status) const;
    bool IsRefusedUnchanged(const QString& path) const;
    // Remembers the file as it is now; Save keeps it.
    void Remember(const QString& path, const platform::SFileStatus& status);
    void Remember(const QString& path);

    // How a remembered file is now, as the caller finds it.
    enum class ELook
    {
        Found,  // status holds its status
        Gone,   // nothing has its name
        Unknown // the caller cannot look now (its folder is not open): the refusal is kept
    };
    using FLook = std::function<ELook(const QString& path, platform::SFileStatus& status)>;
    // Forgets the refusals whose file is gone or has changed since: looked at by look, or by
    // their paths.
    void Prune(const FLook& look);
    void Prune();
    // Writes the state file when the refusals changed since it was read or written; false with
    // the reason when it cannot be written (the refusals stay remembered, and the next Save tries
    // again).
    bool Save(QString* pError = nullptr);
    int Count() const { return int(m_refused.Count()); }
    // The refusals that the state file written last had no room for.
    int GetUnkeptCount() const { return m_nUnkept; }
    QString GetStateFile() const { return m_strStateFile; }

private:
    // The state file's folder, under the owner rule, and its name there; error: why it cannot be
    // used (empty when it is missing).
    platform::CFolder OpenStateFolder(QString& name, QString& error,
                                      platform::SFolderOpening* pOpening = nullptr) const;
    QString m_strStateFile;
    // path (its octets) -> "size modification time" of the file refused, oldest first.
    platform::CReportedOnce m_refused{platform::CReportedOnce::EPolicy::UntilItChanges};
    bool m_bChanged = false;
    int m_nUnkept = 0;
};
