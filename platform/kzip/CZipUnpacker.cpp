#include "CZipUnpacker.h"

#include "KZipApi.h"

#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/StoreWithoutReplacing.h"
#include "platform/sys/SystemError.h"

#include <QFile>
#include <QHash>

#include <zip.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

KLOG_FILE_CATEGORY("Zip")

namespace
{
struct CArchiveCloser
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ArchivePtr = std::unique_ptr<zip_t, CArchiveCloser>;

struct CEntryCloser
{
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using EntryPtr = std::unique_ptr<zip_file_t, CEntryCloser>;

struct CEntry
{
    zip_uint64_t index = 0;
    QString path; // relative to the destination, '/' separated, no "." or ".." steps
    bool directory = false;
    zip_uint64_t size = 0;
};

// Why an entry cannot be put where it belongs: the reason, and whether it refuses the archive
// (something on the entry's way that the program does not go through: a link, a file or folder
// in the way, a folder of an account it does not trust) rather than a failure of the system's
// that may pass (a folder that cannot be made or opened, a file that cannot be moved).
struct SFault
{
    QString reason;
    bool refusal = false;

    void Refuse(const QString& why)
    {
        reason = why;
        refusal = true;
    }
    void Fail(const QString& why)
    {
        reason = why;
        refusal = false;
    }
    bool IsSet() const { return !reason.isEmpty(); }
};

// Whether libzip's error is a fault of the archive itself (it is no archive, or a damaged or
// unsupported one), which reading it again would meet again.
bool IsArchiveFault(int code)
{
    switch (code) {
    case ZIP_ER_NOZIP:
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_EOF:
    case ZIP_ER_ZLIB:
    case ZIP_ER_MULTIDISK:
    case ZIP_ER_INVAL: return true;
    default: return false;
    }
}

// The entry's path inside the destination (empty for the destination
// itself), or nothing when the name would leave it: an absolute path, a
// drive letter or a ".." step.
std::optional<QString> SafeRelativePath(const QString& name)
{
    QString normalized = name;
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normalized.startsWith(QLatin1Char('/')))
        return std::nullopt;
    if (normalized.size() >= 2 && normalized.at(1) == QLatin1Char(':'))
        return std::nullopt;
    QStringList kept;
    for (const QString& step : normalized.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (step == QLatin1String(".."))
            return std::nullopt;
        if (step != QLatin1String("."))
            kept.append(step);
    }
    return kept.join(QLatin1Char('/'));
}

// Whether the path takes the reserved name, as a file or as a folder on its
// way. Compared without regard to case: on the volumes archives travel on,
// names that differ only in case are one file.
bool TakesName(const QString& path, const QString& reserved)
{
    if (reserved.isEmpty() || path.isEmpty())
        return false;
    return path.compare(reserved, Qt::CaseInsensitive) == 0
           || path.startsWith(reserved + QLatin1Char('/'), Qt::CaseInsensitive);
}

// The names of a path's steps ("a/b/c" -> a, b, c).
QStringList Steps(const QString& path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// The folder part of a path ("a/b/c" -> "a/b", "c" -> "").
QString FolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

QString NameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The folders below the destination, each reached from the one above it by descriptor: a name
// is never looked up through a link, and a folder is used only while an account the program
// trusts (its own, root) owns it, so that another account that may write the destination can
// neither lead an entry elsewhere nor have the program write into a folder of its own. Each
// folder is opened once; the folders it makes are remembered and taken back, empty, with Undo.
class CFolderTree
{
public:
    explicit CFolderTree(const platform::CFolder& root) : m_root(root), m_owners(platform::CTrustedOwners::Own()) {}

    // The folder at the relative path (empty: the destination itself), made where missing when
    // make is set. Null when it cannot be used, with the fault; null with no fault set when a
    // step is missing and make is not set.
    const platform::CFolder* Reach(const QString& relative, bool make, SFault& fault)
    {
        fault = SFault();
        const platform::CFolder* current = &m_root;
        QString path;
        for (const QString& step : Steps(relative)) {
            path = path.isEmpty() ? step : path + QLatin1Char('/') + step;
            const auto known = m_opened.find(path);
            if (known != m_opened.end()) {
                current = &known->second;
                continue;
            }
            platform::SFileStatus status;
            bool made = false;
            if (!current->ReadStatus(step, status)) {
                if (errno != ENOENT) {
                    fault.Fail(
                        QStringLiteral("'%1' cannot be examined: %2").arg(path, platform::SystemErrorText(errno)));
                    return nullptr;
                }
                if (!make)
                    return nullptr;
                const int error = current->MakeFolder(step, 0777);
                if (error != 0 && error != EEXIST) {
                    fault.Fail(QStringLiteral("cannot create the folder '%1': %2")
                                   .arg(path, platform::SystemErrorText(error)));
                    return nullptr;
                }
                made = error == 0;
            } else if (status.kind == platform::EFileKind::Link) {
                fault.Refuse(QStringLiteral("'%1' is a symbolic link, which is not followed").arg(path));
                return nullptr;
            } else if (status.kind != platform::EFileKind::Folder) {
                fault.Refuse(QStringLiteral("'%1' is in the way of the archive's entry").arg(path));
                return nullptr;
            }
            platform::CFolder folder;
            const int error = current->OpenFolder(step, folder);
            if (error != 0) {
                // Swapped for a link or anything else since it was looked at: in the way as well.
                if (error == ENOTDIR || error == ELOOP)
                    fault.Refuse(QStringLiteral("'%1' is no longer a folder").arg(path));
                else
                    fault.Fail(
                        QStringLiteral("cannot open the folder '%1': %2").arg(path, platform::SystemErrorText(error)));
                return nullptr;
            }
            // What was opened is judged, never the name again.
            if (!folder.ReadStatus(status)) {
                fault.Fail(QStringLiteral("'%1' cannot be examined: %2").arg(path, platform::SystemErrorText(errno)));
                return nullptr;
            }
            if (made)
                m_made.push_back({current, step, status});
            if (!m_owners.Trusts(status.owner)) {
                fault.Refuse(QStringLiteral("the folder '%1' belongs to account %2, which the program does not trust")
                                 .arg(path)
                                 .arg(status.owner));
                return nullptr;
            }
            current = &m_opened.emplace(path, std::move(folder)).first->second;
        }
        return current;
    }

    // Removes the folders made, the deepest first, each only while it is still the one made and
    // empty.
    void Undo()
    {
        for (auto made = m_made.rbegin(); made != m_made.rend(); ++made) {
            platform::SFileStatus status;
            if (made->parent->ReadStatus(made->name, status) && platform::SameFile(status, made->status))
                made->parent->RemoveFolder(made->name);
        }
        m_made.clear();
    }

private:
    struct SMade
    {
        const platform::CFolder* parent;
        QString name;
        platform::SFileStatus status;
    };
    const platform::CFolder& m_root;
    const platform::CTrustedOwners m_owners;
    // std::map: a folder stays where it is as others are added, so that pointers to it hold.
    std::map<QString, platform::CFolder> m_opened;
    std::vector<SMade> m_made;
};

// The staging folders of unpackings: ".unpack-" and a random part, hidden in the destination.
const QString kStagingStem = QStringLiteral(".unpack-");
// Times a staging folder is made again when another process took it for a leftover in the moment
// between its making and its lock.
constexpr int kStagingAttempts = 10;
// Names of a destination looked at for leftover staging folders.
constexpr qsizetype kMaxLeftoverNames = 100000;

// The lock an unpacking holds on its staging folder while it runs (flock, which goes with the
// process however it ends): LOCK_EX by the unpacking, taken without waiting by a look for
// leftovers. The result of flock, errno set.
int LockFolder(const platform::CFolder& folder)
{
    int result = 0;
    do
        result = ::flock(folder.Descriptor(), LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result;
}

// Whether the file system keeps no such locks (rather than a lock being held).
bool LocksUnsupported(int error)
{
    return error == EINVAL || error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

// Whether the name is that of a staging folder: the stem and eight small letters or digits.
bool IsStagingName(const QString& name)
{
    if (!name.startsWith(kStagingStem) || name.size() != kStagingStem.size() + 8)
        return false;
    return std::all_of(name.cbegin() + kStagingStem.size(), name.cend(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    });
}

// The names an unpacking gives the files in its staging folder: entries unpacked ("entry-"),
// placed files taken back ("taken-back-"), and files an entry replaced ("replaced-"), which are
// another's files and stay where they are should the unpacking be cut off.
bool IsStagedName(const QString& name)
{
    return name.startsWith(QLatin1String("entry-")) || name.startsWith(QLatin1String("taken-back-"));
}

// Removes the staging folders in the destination that an unpacking cut off (its process killed)
// left behind: folders of the program's own account and of its own mode whose lock nobody holds,
// with everything in them that the unpacking made. One that still holds a file an entry replaced
// stays, traced. Each destination (its file system, folder number and birth) is looked at once
// per process, at its first unpacking: a staging folder left behind is one of a process that
// ended, and the listing of a large destination is not repeated for every archive.
void RemoveLeftoverStaging(const platform::CFolder& root)
{
    platform::SFileStatus rootStatus;
    if (!root.ReadStatus(rootStatus))
        return;
    static std::mutex mutex;
    static std::set<std::tuple<quint64, quint64, qint64>> lookedAt;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!lookedAt.insert({rootStatus.device, rootStatus.inode, rootStatus.birthMs}).second)
            return;
    }
    // The names first, then the folders: nothing is removed while the destination is read.
    QStringList names;
    for (const platform::SFolderEntry& entry : root.List(platform::ENameOrder::AsStored, true, kMaxLeftoverNames)) {
        if (entry.decoded && IsStagingName(entry.name))
            names << entry.name;
    }
    for (const QString& name : std::as_const(names)) {
        platform::CFolder staging;
        platform::SFileStatus status;
        if (root.OpenFolder(name, staging) != 0 || !staging.ReadStatus(status) || status.owner != ::geteuid()
            || (status.permissions & 077) != 0 || LockFolder(staging) != 0)
            continue;
        // Its unpacking is over: only while its name is still the folder looked at.
        platform::SFileStatus named;
        if (!root.ReadStatus(name, named) || !platform::SameFile(named, status))
            continue;
        bool kept = false;
        for (const platform::SFolderEntry& entry : staging.List(platform::ENameOrder::AsStored, true)) {
            if (entry.decoded && IsStagedName(entry.name))
                staging.Remove(entry.name);
            else
                kept = true;
        }
        if (kept || root.RemoveFolder(name) != 0)
            KLOG_FILE_TRACER().Warn("The staging folder '%s' of an unpacking cut off is left as it is: it holds "
                                    "files of others",
                                    CKTracer::Printable(root.PathOf(name)).constData());
        else
            KLOG_FILE_TRACER().Info("Removed the staging folder '%s' of an unpacking cut off",
                                    CKTracer::Printable(root.PathOf(name)).constData());
    }
}

// A hidden folder of the program's own in the destination (on its file system) that holds the
// entries unpacked until they are put in place, and the files they replace; removed with
// everything in it when the unpacking ends, however it ends: with the object, or, where the
// process is cut off, by the next unpacking into the destination (RemoveLeftoverStaging), which
// tells it from one in use by the lock the object holds on it.
class CStaging
{
public:
    explicit CStaging(const platform::CFolder& root) : m_root(root)
    {
        RemoveLeftoverStaging(root);
        for (int attempt = 0; attempt < kStagingAttempts && !m_folder.IsOpen(); ++attempt) {
            if (!Make())
                return;
        }
    }
    ~CStaging() { Remove(); }
    CStaging(const CStaging&) = delete;
    CStaging& operator=(const CStaging&) = delete;

    bool IsReady() const { return m_folder.IsOpen(); }
    const platform::CFolder& Folder() const { return m_folder; }

private:
    // Makes the folder, opens and examines it as opened, and locks it; false when no attempt
    // more is of use. Whatever comes of it, the folder made goes with the object.
    bool Make()
    {
        Remove();
        if (m_root.MakeUniqueFolder(kStagingStem, 0700, m_name) != 0) {
            m_name.clear();
            return false;
        }
        platform::CFolder folder;
        if (m_root.OpenFolder(m_name, folder) != 0 || !folder.ReadStatus(m_status)) {
            // Not even examined: taken back by its name, which removes nothing but an empty folder.
            m_root.RemoveFolder(m_name);
            m_name.clear();
            return false;
        }
        m_bExamined = true;
        // Used only while it is the program's own and nobody else's, and once it is locked (where
        // the file system keeps no locks, no look for leftovers removes it either). A look for
        // leftovers in the moment between its making and its lock may have taken it for one and
        // removed it: it is made again under another name.
        if (m_status.owner != ::geteuid() || (m_status.permissions & 077) != 0)
            return false;
        if (LockFolder(folder) != 0 && !LocksUnsupported(errno))
            return false;
        platform::SFileStatus named;
        if (m_root.ReadStatus(m_name, named) && platform::SameFile(named, m_status))
            m_folder = std::move(folder);
        return true;
    }
    // Removes the folder with everything in it, while its name is still the folder made.
    void Remove()
    {
        if (m_bExamined) {
            // Nobody else may write the folder: everything in it is the unpacking's own.
            if (m_folder.IsOpen()) {
                for (const platform::SFolderEntry& entry : m_folder.List(platform::ENameOrder::AsStored, true))
                    m_folder.Remove(QFile::decodeName(entry.native));
            }
            platform::SFileStatus status;
            if (m_root.ReadStatus(m_name, status) && platform::SameFile(status, m_status))
                m_root.RemoveFolder(m_name);
        }
        m_folder = platform::CFolder();
        m_name.clear();
        m_bExamined = false;
    }

    const platform::CFolder& m_root;
    QString m_name;
    bool m_bExamined = false;
    platform::CFolder m_folder;
    platform::SFileStatus m_status;
};

// Puts the unpacked files into the destination and takes every step back when one of them
// fails: replaced files return, new files and new folders go. Everything moves between folder
// descriptors, and a file is taken back only while it is the very file placed.
class CPlacement
{
public:
    CPlacement(CFolderTree& tree, const platform::CFolder& staging, bool keepExisting)
        : m_tree(tree), m_staging(staging), m_bKeepExisting(keepExisting)
    {}
    ~CPlacement()
    {
        if (!m_done)
            Undo();
    }

    // Puts the staged file of the name at the relative path; false with the fault.
    bool PlaceFile(const QString& stagedName, const QString& relative, SFault& fault)
    {
        const platform::CFolder* folder = m_tree.Reach(FolderOf(relative), true, fault);
        if (!folder)
            return false;
        const QString name = NameOf(relative);
        platform::SFileStatus staged;
        if (!m_staging.ReadStatus(stagedName, staged)) {
            fault.Fail(QStringLiteral("cannot put '%1' in place: %2").arg(relative, platform::SystemErrorText(errno)));
            return false;
        }
        platform::SFileStatus existing;
        const bool taken = folder->ReadStatus(name, existing);
        if (taken && existing.kind == platform::EFileKind::Link) {
            fault.Refuse(QStringLiteral("'%1' is a symbolic link, which is not followed").arg(relative));
            return false;
        }
        if (taken && existing.kind == platform::EFileKind::Folder) {
            fault.Refuse(QStringLiteral("'%1' is in the way of the archive's entry").arg(relative));
            return false;
        }
        if (m_bKeepExisting) {
            const platform::SStored stored = platform::StoreWithoutReplacing(m_staging, stagedName, *folder, name);
            if (stored.how == platform::EStored::Failed) {
                fault.Fail(QStringLiteral("cannot put '%1' in place: %2").arg(relative, stored.error));
                return false;
            }
            if (stored.how == platform::EStored::Beside)
                m_keptBeside.append({folder->PathOf(name), stored.path});
            if (stored.how != platform::EStored::SameThere)
                m_placed.push_back({folder, NameOf(stored.path), staged, QString()});
            return true;
        }
        QString backup;
        if (taken) {
            backup = QStringLiteral("replaced-%1").arg(m_placed.size());
            if (const int error = folder->Rename(name, m_staging, backup)) {
                fault.Fail(
                    QStringLiteral("cannot put '%1' in place: %2").arg(relative, platform::SystemErrorText(error)));
                return false;
            }
        }
        if (const int error = m_staging.Rename(stagedName, *folder, name)) {
            if (!backup.isEmpty())
                m_staging.Rename(backup, *folder, name);
            fault.Fail(QStringLiteral("cannot put '%1' in place: %2").arg(relative, platform::SystemErrorText(error)));
            return false;
        }
        m_placed.push_back({folder, name, staged, backup});
        return true;
    }

    void Commit() { m_done = true; }
    const QList<QPair<QString, QString>>& KeptBeside() const { return m_keptBeside; }

private:
    void Undo()
    {
        for (auto placed = m_placed.rbegin(); placed != m_placed.rend(); ++placed) {
            // Taken back into the staging folder first, and removed there only when it is the
            // file placed; anything else that took its name meanwhile goes back where it was.
            const QString back = QStringLiteral("taken-back-%1").arg(m_placed.rend() - placed);
            if (placed->folder->Rename(placed->name, m_staging, back) == 0) {
                platform::SFileStatus status;
                if (m_staging.ReadStatus(back, status) && platform::SameFile(status, placed->status))
                    m_staging.Remove(back);
                else
                    m_staging.Rename(back, *placed->folder, placed->name);
            }
            if (!placed->backup.isEmpty())
                m_staging.Rename(placed->backup, *placed->folder, placed->name);
        }
        m_tree.Undo();
    }

    struct SPlaced
    {
        const platform::CFolder* folder;
        QString name;
        platform::SFileStatus status; // of the file placed
        QString backup;               // the staging folder's name of the file it replaced, or empty
    };
    CFolderTree& m_tree;
    const platform::CFolder& m_staging;
    std::vector<SPlaced> m_placed;
    bool m_bKeepExisting;
    QList<QPair<QString, QString>> m_keptBeside;
    bool m_done = false;
};
}

CZipUnpacker::CZipUnpacker(int archive, const QString& shownArchive, const CZip::Limits& limits)
    : m_nArchive(archive), m_archive(shownArchive), m_limits(limits)
{}

bool CZipUnpacker::Fail(const QString& reason, bool refusal)
{
    m_bRefused = refusal;
    m_lastError = reason;
    // The reason may name entries of the archive: texts from outside, shown escaped.
    KLOG_FILE_TRACER().Error("Cannot unpack '%s': %s", CKTracer::Printable(m_archive).constData(),
                             CKTracer::Printable(reason).constData());
    return false;
}

bool CZipUnpacker::Extract(int destination, const QString& shownTarget, const QString& reservedName)
{
    m_lastError.clear();
    m_bRefused = false;
    m_keptBeside.clear();
    if (destination < 0)
        return Fail(QStringLiteral("no destination folder"));
    const QString reserved = SafeRelativePath(reservedName).value_or(QString());

    // The archive is the plain file the caller opened (never through a link, never blocking).
    const int fd = ::fcntl(m_nArchive, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return Fail(platform::SystemErrorText(errno));
    int errorCode = 0;
    ArchivePtr archive(zip_fdopen(fd, ZIP_CHECKCONS, &errorCode));
    if (!archive) {
        ::close(fd);
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        const QString reason = QString::fromLocal8Bit(zip_error_strerror(&error));
        zip_error_fini(&error);
        // What libzip finds wrong with the archive itself refuses it; its own failures to read,
        // seek or allocate may pass.
        return IsArchiveFault(errorCode) ? Refuse(reason) : Fail(reason);
    }

    // Check every entry before anything is written.
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > m_limits.maxEntries)
        return Refuse(QStringLiteral("the archive holds %1 entries, more than %2").arg(count).arg(m_limits.maxEntries));
    std::vector<CEntry> entries;
    entries.reserve(count > 0 ? static_cast<size_t>(count) : 0);
    zip_uint64_t totalSize = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return Refuse(QString::fromLocal8Bit(zip_strerror(archive.get())));
        const QString name = QString::fromUtf8(stat.name);

        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive.get(), index, 0, &system, &attributes) != 0)
            return Refuse(QString::fromLocal8Bit(zip_strerror(archive.get())));
        if (system == ZIP_OPSYS_UNIX) {
            const mode_t type = (attributes >> 16) & S_IFMT;
            if (type != 0 && type != S_IFREG && type != S_IFDIR)
                return Refuse(QStringLiteral("entry '%1' is not a plain file or folder").arg(name));
        }

        const std::optional<QString> path = SafeRelativePath(name);
        if (!path)
            return Refuse(QStringLiteral("entry '%1' would be written outside the destination").arg(name));
        CEntry entry;
        entry.index = index;
        entry.path = *path;
        entry.directory = name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
        entry.size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
        if (entry.path.isEmpty() && !entry.directory)
            return Refuse(QStringLiteral("entry '%1' has no file name").arg(name));
        if (TakesName(entry.path, reserved))
            return Refuse(QStringLiteral("entry '%1' would take the place of '%2'").arg(name, reserved));

        totalSize += entry.size;
        if (totalSize > zip_uint64_t(m_limits.maxTotalSize))
            return Refuse(QStringLiteral("the archive unpacks to more than %1 octets").arg(m_limits.maxTotalSize));
        const zip_uint64_t packed = (stat.valid & ZIP_STAT_COMP_SIZE) ? std::max<zip_uint64_t>(stat.comp_size, 1) : 1;
        if (entry.size > zip_uint64_t(m_limits.ratioFreeSize)
            && double(entry.size) > double(m_limits.maxRatio) * double(packed))
            return Refuse(
                QStringLiteral("entry '%1' is packed more densely than %2 to 1").arg(name).arg(m_limits.maxRatio));
        entries.push_back(entry);
    }

    // The destination is the folder of the descriptor, and everything below it is reached from it.
    const platform::CFolder root = platform::CFolder::OfDescriptor(destination, shownTarget);
    if (!root.IsOpen())
        return Fail(QStringLiteral("the folder '%1' cannot be reached").arg(shownTarget));
    CFolderTree tree(root);
    // What exists already: nothing on an entry's way is a link, a folder cannot take the place
    // of a file or the other way round, and a folder used is one the program trusts.
    for (const CEntry& entry : entries) {
        if (entry.path.isEmpty())
            continue;
        SFault fault;
        const platform::CFolder* folder = tree.Reach(FolderOf(entry.path), false, fault);
        if (fault.IsSet())
            return Fail(fault.reason, fault.refusal);
        platform::SFileStatus existing;
        if (!folder || !folder->ReadStatus(NameOf(entry.path), existing))
            continue;
        if (existing.kind == platform::EFileKind::Link)
            return Refuse(QStringLiteral("'%1' is a symbolic link, which is not followed").arg(entry.path));
        if ((existing.kind == platform::EFileKind::Folder) != entry.directory)
            return Refuse(QStringLiteral("'%1' is in the way of the archive's entry").arg(entry.path));
    }

    // Unpacked into a hidden folder of the program's own in the destination first.
    const CStaging staging(root);
    if (!staging.IsReady())
        return Fail(QStringLiteral("cannot create a temporary folder in '%1'").arg(shownTarget));
    const platform::CFolder& unpacked = staging.Folder();

    std::vector<char> buffer(64 * 1024);
    zip_uint64_t totalWritten = 0;
    QStringList files;                // in archive order, each once
    QHash<QString, QString> stagedAs; // an entry's path -> its name in the staging folder
    for (const CEntry& entry : entries) {
        if (entry.path.isEmpty() || entry.directory)
            continue;
        EntryPtr source(zip_fopen_index(archive.get(), entry.index, 0));
        if (!source)
            return IsArchiveFault(zip_error_code_zip(zip_get_error(archive.get())))
                       ? Refuse(QString::fromLocal8Bit(zip_strerror(archive.get())))
                       : Fail(QString::fromLocal8Bit(zip_strerror(archive.get())));
        platform::CDescriptor fd;
        QString name;
        if (const int error = unpacked.CreateUnique(fd, QStringLiteral("entry-"), 0666, name))
            return Fail(QStringLiteral("cannot write '%1': %2").arg(entry.path, platform::SystemErrorText(error)));
        QFile file;
        if (!file.open(fd.Get(), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
            return Fail(QStringLiteral("cannot write '%1': %2").arg(entry.path, file.errorString()));
        fd.Release();
        zip_uint64_t written = 0;
        for (;;) {
            const zip_int64_t read = zip_fread(source.get(), buffer.data(), buffer.size());
            if (read < 0)
                return Refuse(QStringLiteral("cannot read '%1': %2")
                                  .arg(entry.path, QString::fromLocal8Bit(zip_file_strerror(source.get()))));
            if (read == 0)
                break;
            written += static_cast<zip_uint64_t>(read);
            totalWritten += static_cast<zip_uint64_t>(read);
            // The sizes the archive states were checked; what it really holds must not exceed them.
            if (written > entry.size || totalWritten > zip_uint64_t(m_limits.maxTotalSize))
                return Refuse(QStringLiteral("'%1' holds more than the archive states").arg(entry.path));
            if (file.write(buffer.data(), read) != read)
                return Fail(QStringLiteral("cannot write '%1': %2").arg(entry.path, file.errorString()));
        }
        if (written != entry.size)
            return Refuse(QStringLiteral("'%1' is truncated").arg(entry.path));
        file.close();
        if (file.error() != QFileDevice::NoError)
            return Fail(QStringLiteral("cannot write '%1': %2").arg(entry.path, file.errorString()));
        // A later entry of the same path wins, as it would have written over the earlier one.
        const auto earlier = stagedAs.constFind(entry.path);
        if (earlier == stagedAs.cend())
            files.append(entry.path);
        else
            unpacked.Remove(*earlier);
        stagedAs.insert(entry.path, name);
    }

    // Every entry is there: move them into place.
    CPlacement placement(tree, unpacked, m_bKeepExisting);
    for (const CEntry& entry : entries) {
        SFault fault;
        if (entry.directory && !entry.path.isEmpty() && !tree.Reach(entry.path, true, fault))
            return Fail(fault.reason, fault.refusal);
    }
    for (const QString& file : std::as_const(files)) {
        SFault fault;
        if (!placement.PlaceFile(stagedAs.value(file), file, fault))
            return Fail(fault.reason, fault.refusal);
    }
    placement.Commit();
    m_keptBeside = placement.KeptBeside();
    KLOG_FILE_TRACER().Debug("Unpacked '%s' to '%s'", CKTracer::Printable(m_archive).constData(),
                             CKTracer::Printable(shownTarget).constData());
    return true;
}

int kZipExtractAt(int archive, int destination, const char* shownArchive, const char* shownDestination,
                  const KZipLimits* limits, const char* reservedName, const KZipOptions* options, char* error,
                  size_t errorSize)
{
    CZip::Limits checked;
    if (limits) {
        checked.maxEntries = limits->maxEntries;
        checked.maxTotalSize = limits->maxTotalSize;
        checked.maxRatio = limits->maxRatio;
        checked.ratioFreeSize = limits->ratioFreeSize;
    }
    CZipUnpacker unpacker(archive, QFile::decodeName(shownArchive ? shownArchive : ""), checked);
    unpacker.SetKeepExisting(options && options->keepExisting);
    const bool unpacked = unpacker.Extract(destination, QFile::decodeName(shownDestination ? shownDestination : ""),
                                           QFile::decodeName(reservedName ? reservedName : ""));
    if (unpacked && options && options->keptBeside) {
        for (const auto& kept : unpacker.GetKeptBeside())
            options->keptBeside(options->context, QFile::encodeName(kept.first).constData(),
                                QFile::encodeName(kept.second).constData());
    }
    if (error && errorSize > 0) {
        // Cut at a whole character: the reason reaches the caller as valid UTF-8.
        QByteArray reason = unpacker.GetLastError().toUtf8();
        qsizetype length = qMin(reason.size(), qsizetype(errorSize - 1));
        while (length > 0 && length < reason.size() && (uchar(reason.at(length)) & 0xC0) == 0x80)
            --length;
        std::memcpy(error, reason.constData(), size_t(length));
        error[length] = '\0';
    }
    return unpacked ? 1 : unpacker.IsRefused() ? -1 : 0;
}
