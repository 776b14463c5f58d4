#include "kzip/CZip.h"

#include "klog/CKLog.h"
#include "klog/CKTracer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <sys/stat.h>

#include <memory>
#include <optional>
#include <vector>

namespace
{
const CKTracer& Tracer()
{
    return CKLog::GetCategory("Zip");
}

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
    for (const QString& step : normalized.split(QLatin1Char('/'), Qt::SkipEmptyParts))
    {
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
}

CZip::CZip(const QString& archive, const QString& targetDirectory)
    : m_archive(archive)
    , m_targetDirectory(targetDirectory)
{
}

bool CZip::Fail(const QString& reason)
{
    m_lastError = reason;
    Tracer().Error("Cannot unpack '%s': %s", qPrintable(m_archive), qPrintable(reason));
    return false;
}

bool CZip::extract(const QString& destination)
{
    m_lastError.clear();
    const QString target = destination.isEmpty() ? m_targetDirectory : destination;
    if (target.isEmpty())
        return Fail(QStringLiteral("no destination folder"));

    int errorCode = 0;
    ArchivePtr archive(zip_open(QFile::encodeName(m_archive).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &errorCode));
    if (!archive)
    {
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        const QString reason = QString::fromLocal8Bit(zip_error_strerror(&error));
        zip_error_fini(&error);
        return Fail(reason);
    }

    // Check every entry before anything is written.
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::vector<CEntry> entries;
    entries.reserve(count > 0 ? static_cast<size_t>(count) : 0);
    for (zip_int64_t i = 0; i < count; ++i)
    {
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
        if (system == ZIP_OPSYS_UNIX)
        {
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
        entries.push_back(entry);
    }

    QDir root(target);
    if (!root.mkpath(QStringLiteral(".")))
        return Fail(QStringLiteral("cannot create the folder '%1'").arg(target));
    const QString canonicalRoot = QFileInfo(root.absolutePath()).canonicalFilePath();
    // Files and folders already there may be links leading elsewhere.
    for (const CEntry& entry : entries)
    {
        if (!StaysInside(root, canonicalRoot, entry.path))
            return Fail(QStringLiteral("'%1' leads outside the destination").arg(entry.path));
    }

    std::vector<char> buffer(64 * 1024);
    for (const CEntry& entry : entries)
    {
        if (entry.path.isEmpty())
            continue;
        const QString path = root.absoluteFilePath(entry.path);
        const QString folder = entry.directory ? path : QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder))
            return Fail(QStringLiteral("cannot create the folder '%1'").arg(folder));
        if (!StaysInside(root, canonicalRoot, entry.path))
            return Fail(QStringLiteral("'%1' leads outside the destination").arg(entry.path));
        if (entry.directory)
            continue;

        EntryPtr source(zip_fopen_index(archive.get(), entry.index, 0));
        if (!source)
            return Fail(QString::fromLocal8Bit(zip_strerror(archive.get())));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return Fail(QStringLiteral("cannot write '%1': %2").arg(path, file.errorString()));
        zip_uint64_t written = 0;
        for (;;)
        {
            const zip_int64_t read = zip_fread(source.get(), buffer.data(), buffer.size());
            if (read < 0)
                return Fail(QStringLiteral("cannot read '%1': %2")
                                .arg(entry.path, QString::fromLocal8Bit(zip_file_strerror(source.get()))));
            if (read == 0)
                break;
            if (file.write(buffer.data(), read) != read)
                return Fail(QStringLiteral("cannot write '%1': %2").arg(path, file.errorString()));
            written += static_cast<zip_uint64_t>(read);
        }
        if (written != entry.size)
            return Fail(QStringLiteral("'%1' is truncated").arg(entry.path));
        if (!file.commit())
            return Fail(QStringLiteral("cannot write '%1': %2").arg(path, file.errorString()));
    }
    Tracer().Debug("Unpacked '%s' to '%s'", qPrintable(m_archive), qPrintable(target));
    return true;
}
