#include "CZipUnpacker.h"

#include "KZipApi.h"

#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/StoreWithoutReplacing.h"
#include "platform/sys/SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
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

bool IsInside(const QString& path, const QString& root)
{
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

// Whether what already exists of root/relative (the path itself or its
// nearest existing folder) stays inside root once links are followed.
bool StaysInside(const QDir& root, const QString& canonicalRoot, const QString& relative)
{
    QString path = root.absoluteFilePath(relative);
    while (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        path = QFileInfo(path).absolutePath();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && IsInside(canonical, canonicalRoot);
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

// Where root/relative lands once the folders on its way that exist already
// are followed (a folder may be a link to another folder of root), as a path
// relative to root; the path itself when it lands outside (refused elsewhere).
QString LandingPath(const QDir& root, const QString& canonicalRoot, const QString& relative)
{
    const QFileInfo path(root.absoluteFilePath(relative));
    QString folder = path.absolutePath();
    QString rest = path.fileName();
    while (!QFileInfo::exists(folder) && folder != QFileInfo(folder).absolutePath()) {
        rest.prepend(QFileInfo(folder).fileName() + QLatin1Char('/'));
        folder = QFileInfo(folder).absolutePath();
    }
    const QString landing = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/') + rest;
    return landing.startsWith(canonicalRoot + QLatin1Char('/')) ? landing.mid(canonicalRoot.size() + 1) : relative;
}

// Renames in one step, replacing a file of the new name.
bool Rename(const QString& from, const QString& to)
{
    return platform::RenamePath(from, to, platform::EReplace::Replace) == 0;
}

// Puts the unpacked files into the destination and takes every step back
// when one of them fails: replaced files return, new files and new folders go.
class CPlacement
{
public:
    CPlacement(const QDir& root, const QString& backupFolder, bool keepExisting)
        : m_root(root), m_backupFolder(backupFolder), m_bKeepExisting(keepExisting)
    {}
    ~CPlacement()
    {
        if (!m_done)
            Undo();
    }

    // Creates the folder and the missing folders above it (up to the root).
    bool MakeFolder(const QString& path)
    {
        QStringList missing;
        for (QString folder = path; !QFileInfo::exists(folder) && folder != m_root.absolutePath();
             folder = QFileInfo(folder).absolutePath())
            missing.prepend(folder);
        for (const QString& folder : std::as_const(missing)) {
            if (!QDir().mkdir(folder))
                return false;
            m_createdFolders.append(folder);
        }
        return QFileInfo(path).isDir();
    }

    bool PlaceFile(const QString& staged, const QString& target)
    {
        if (m_bKeepExisting) {
            const platform::SStored stored = platform::StoreWithoutReplacing(staged, target);
            if (stored.how == platform::EStored::Failed)
                return false;
            if (stored.how == platform::EStored::Beside)
                m_keptBeside.append({target, stored.path});
            if (stored.how != platform::EStored::SameThere)
                m_placed.push_back({stored.path, QString()});
            return true;
        }
        QString backup;
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            backup = m_backupFolder + QLatin1Char('/') + QString::number(m_placed.size());
            if (!Rename(target, backup))
                return false;
        }
        if (!Rename(staged, target)) {
            if (!backup.isEmpty())
                Rename(backup, target);
            return false;
        }
        m_placed.push_back({target, backup});
        return true;
    }

    void Commit() { m_done = true; }
    const QList<QPair<QString, QString>>& KeptBeside() const { return m_keptBeside; }

private:
    void Undo()
    {
        for (auto placed = m_placed.rbegin(); placed != m_placed.rend(); ++placed) {
            QFile::remove(placed->target);
            if (!placed->backup.isEmpty())
                Rename(placed->backup, placed->target);
        }
        for (auto folder = m_createdFolders.crbegin(); folder != m_createdFolders.crend(); ++folder)
            QDir().rmdir(*folder);
    }

    struct CPlaced
    {
        QString target;
        QString backup; // where the file it replaced waits, or empty
    };
    QDir m_root;
    QString m_backupFolder;
    std::vector<CPlaced> m_placed;
    QStringList m_createdFolders;
    bool m_bKeepExisting;
    QList<QPair<QString, QString>> m_keptBeside;
    bool m_done = false;
};
}

CZipUnpacker::CZipUnpacker(int archive, const QString& shownArchive, const CZip::Limits& limits)
    : m_nArchive(archive), m_archive(shownArchive), m_limits(limits)
{}

bool CZipUnpacker::Fail(const QString& reason)
{
    m_lastError = reason;
    // The reason may name entries of the archive: texts from outside, shown escaped.
    KLOG_FILE_TRACER().Error("Cannot unpack '%s': %s", CKTracer::Printable(m_archive).constData(),
                             CKTracer::Printable(reason).constData());
    return false;
}

bool CZipUnpacker::Extract(int destination, const QString& shownTarget, const QString& reservedName)
{
    m_lastError.clear();
    m_keptBeside.clear();
    if (destination < 0)
        return Fail(QStringLiteral("no destination folder"));
    const QString reserved = SafeRelativePath(reservedName).value_or(QString());
    // The folder opened, by the system's name of its descriptor.
    const QString target = QStringLiteral("/proc/self/fd/%1").arg(destination);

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
        return Fail(reason);
    }

    // Check every entry before anything is written.
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > m_limits.maxEntries)
        return Fail(QStringLiteral("the archive holds %1 entries, more than %2").arg(count).arg(m_limits.maxEntries));
    std::vector<CEntry> entries;
    entries.reserve(count > 0 ? static_cast<size_t>(count) : 0);
    zip_uint64_t totalSize = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return Fail(QString::fromLocal8Bit(zip_strerror(archive.get())));
        const QString name = QString::fromUtf8(stat.name);

        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive.get(), index, 0, &system, &attributes) != 0)
            return Fail(QString::fromLocal8Bit(zip_strerror(archive.get())));
        if (system == ZIP_OPSYS_UNIX) {
            const mode_t type = (attributes >> 16) & S_IFMT;
            if (type != 0 && type != S_IFREG && type != S_IFDIR)
                return Fail(QStringLiteral("entry '%1' is not a plain file or folder").arg(name));
        }

        const std::optional<QString> path = SafeRelativePath(name);
        if (!path)
            return Fail(QStringLiteral("entry '%1' would be written outside the destination").arg(name));
        CEntry entry;
        entry.index = index;
        entry.path = *path;
        entry.directory = name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
        entry.size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
        if (entry.path.isEmpty() && !entry.directory)
            return Fail(QStringLiteral("entry '%1' has no file name").arg(name));
        if (TakesName(entry.path, reserved))
            return Fail(QStringLiteral("entry '%1' would take the place of '%2'").arg(name, reserved));

        totalSize += entry.size;
        if (totalSize > zip_uint64_t(m_limits.maxTotalSize))
            return Fail(QStringLiteral("the archive unpacks to more than %1 octets").arg(m_limits.maxTotalSize));
        const zip_uint64_t packed = (stat.valid & ZIP_STAT_COMP_SIZE) ? std::max<zip_uint64_t>(stat.comp_size, 1) : 1;
        if (entry.size > zip_uint64_t(m_limits.ratioFreeSize)
            && double(entry.size) > double(m_limits.maxRatio) * double(packed))
            return Fail(
                QStringLiteral("entry '%1' is packed more densely than %2 to 1").arg(name).arg(m_limits.maxRatio));
        entries.push_back(entry);
    }

    // Where the destination lies, and what of it exists already.
    QDir root(target);
    const QString rootPath = root.absolutePath();
    const QString canonicalRoot = QFileInfo(rootPath).canonicalFilePath();
    if (canonicalRoot.isEmpty() || !QFileInfo(canonicalRoot).isDir())
        return Fail(QStringLiteral("the folder '%1' cannot be reached").arg(shownTarget));
    // Files and folders already there may be links leading elsewhere, and a
    // folder cannot take the place of a file or the other way round.
    for (const CEntry& entry : entries) {
        if (!StaysInside(root, canonicalRoot, entry.path))
            return Fail(QStringLiteral("'%1' leads outside the destination").arg(entry.path));
        if (TakesName(LandingPath(root, canonicalRoot, entry.path), reserved))
            return Fail(QStringLiteral("'%1' would take the place of '%2'").arg(entry.path, reserved));
        const QFileInfo existing(root.absoluteFilePath(entry.path));
        if (!entry.path.isEmpty() && existing.exists() && existing.isDir() != entry.directory)
            return Fail(QStringLiteral("'%1' is in the way of the archive's entry").arg(entry.path));
    }

    // Unpack into a hidden folder of our own in the destination (on its file system, and reached
    // through its descriptor too).
    QTemporaryDir staging(rootPath + QStringLiteral("/.unpack-XXXXXX"));
    if (!staging.isValid())
        return Fail(QStringLiteral("cannot create a temporary folder in '%1'").arg(shownTarget));
    const QDir unpacked(staging.filePath(QStringLiteral("files")));
    const QString backups = staging.filePath(QStringLiteral("replaced"));
    if (!QDir().mkpath(unpacked.absolutePath()) || !QDir().mkpath(backups))
        return Fail(QStringLiteral("cannot create a temporary folder in '%1'").arg(shownTarget));

    std::vector<char> buffer(64 * 1024);
    zip_uint64_t totalWritten = 0;
    QStringList files; // in archive order, each once
    QSet<QString> seen;
    for (const CEntry& entry : entries) {
        if (entry.path.isEmpty())
            continue;
        const QString path = unpacked.absoluteFilePath(entry.path);
        const QString folder = entry.directory ? path : QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder))
            return Fail(QStringLiteral("cannot create the folder '%1'").arg(entry.path));
        if (entry.directory)
            continue;

        EntryPtr source(zip_fopen_index(archive.get(), entry.index, 0));
        if (!source)
            return Fail(QString::fromLocal8Bit(zip_strerror(archive.get())));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return Fail(QStringLiteral("cannot write '%1': %2").arg(entry.path, file.errorString()));
        zip_uint64_t written = 0;
        for (;;) {
            const zip_int64_t read = zip_fread(source.get(), buffer.data(), buffer.size());
            if (read < 0)
                return Fail(QStringLiteral("cannot read '%1': %2")
                                .arg(entry.path, QString::fromLocal8Bit(zip_file_strerror(source.get()))));
            if (read == 0)
                break;
            written += static_cast<zip_uint64_t>(read);
            totalWritten += static_cast<zip_uint64_t>(read);
            // The sizes the archive states were checked; what it really holds must not exceed them.
            if (written > entry.size || totalWritten > zip_uint64_t(m_limits.maxTotalSize))
                return Fail(QStringLiteral("'%1' holds more than the archive states").arg(entry.path));
            if (file.write(buffer.data(), read) != read)
                return Fail(QStringLiteral("cannot write '%1': %2").arg(entry.path, file.errorString()));
        }
        if (written != entry.size)
            return Fail(QStringLiteral("'%1' is truncated").arg(entry.path));
        file.close();
        if (file.error() != QFileDevice::NoError)
            return Fail(QStringLiteral("cannot write '%1': %2").arg(entry.path, file.errorString()));
        if (!seen.contains(entry.path)) {
            seen.insert(entry.path);
            files.append(entry.path);
        }
    }

    // Every entry is there: move them into place.
    CPlacement placement(root, backups, m_bKeepExisting);
    for (const CEntry& entry : entries) {
        if (entry.directory && !entry.path.isEmpty() && !placement.MakeFolder(root.absoluteFilePath(entry.path)))
            return Fail(QStringLiteral("cannot create the folder '%1'").arg(entry.path));
    }
    for (const QString& file : std::as_const(files)) {
        const QString destinationPath = root.absoluteFilePath(file);
        if (!placement.MakeFolder(QFileInfo(destinationPath).absolutePath()))
            return Fail(QStringLiteral("cannot create the folder for '%1'").arg(file));
        if (!StaysInside(root, canonicalRoot, file))
            return Fail(QStringLiteral("'%1' leads outside the destination").arg(file));
        if (TakesName(LandingPath(root, canonicalRoot, file), reserved))
            return Fail(QStringLiteral("'%1' would take the place of '%2'").arg(file, reserved));
        if (!placement.PlaceFile(unpacked.absoluteFilePath(file), destinationPath))
            return Fail(QStringLiteral("cannot put '%1' in place").arg(file));
    }
    placement.Commit();
    // Named as the caller names the destination.
    const auto shown = [&](const QString& path) {
        return path.startsWith(rootPath + QLatin1Char('/')) ? shownTarget + path.mid(rootPath.size()) : path;
    };
    for (const auto& [existing, storedAs] : placement.KeptBeside())
        m_keptBeside.append({shown(existing), shown(storedAs)});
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
    return unpacked ? 1 : 0;
}
