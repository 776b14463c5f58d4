/*
 * Unpacks zip archives through a function loaded from a shared library on first use. The public
 * methods open the archive and the destination folder, and both ways of unpacking end in Extract,
 * which hands the two descriptors to the library and turns its result into the error text and the
 * refused flag. The removing variant first renames the archive to a private name, unpacks from
 * there, and either deletes it or renames it back. The outcome fields are reset as a call begins,
 * so they have to be read before the object is used again.
 */
#include "CZip.h"

#include "KZipApi.h"

#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/PlainFile.h"
#include "platform/sys/SharedLibrary.h"
#include "platform/sys/SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

KLOG_FILE_CATEGORY("Zip")

namespace
{
// The outcome of loading: either extract is set, or it is null and error holds the reason.
struct CZipLibrary
{
    KZipExtractFunction extract = nullptr;
    QString error;
};

// libkZip (and libzip with it) is loaded when the first archive is unpacked, once per process.
const CZipLibrary& Library()
{
    // The initializer of a function-local static runs once, even when several threads arrive
    // together. A failed load is kept as well, so later archives meet the same error without
    // another try.
    static const CZipLibrary library = [] {
        CZipLibrary loaded;
        platform::CSharedLibrary handle;
        if (handle.Load(QStringLiteral("kZip")))
            loaded.extract = handle.ResolveFunction<KZipExtractFunction>(KZIP_EXTRACT_FUNCTION);
        // Covers both a library that did not load and one that lacks the function, since extract
        // stays null in either case.
        if (!loaded.extract) {
            loaded.error = QStringLiteral("cannot load the archive library: %1").arg(handle.ErrorString());
            KLOG_FILE_TRACER().Error("%s", CKTracer::Printable(loaded.error).constData());
        }
        // The library stays in the process when the handle goes (see CSharedLibrary).
        return loaded;
    }();
    return library;
}

// A destination folder a path names, made when missing; created tells whether it was.
platform::CFolder OpenDestination(const QString& path, bool& created, QString& error)
{
    // Has to be asked before mkpath, which would make the answer always false. Callers use it to
    // decide whether to take the folder away again after a failure.
    created = !QFileInfo::exists(path);
    if (created && !QDir().mkpath(path)) {
        error = QStringLiteral("cannot create the folder '%1'").arg(path);
        return platform::CFolder();
    }
    platform::SFolderOpening opening;
    platform::CFolder folder = platform::CFolder::Open(path, &opening, platform::CTrustedOwners::Anyone());
    if (!folder.IsOpen())
        error = QStringLiteral("cannot open the folder '%1': %2").arg(path, platform::SystemErrorText(opening.error));
    return folder;
}
}

CZip::CZip(const QString& archive, const QString& targetDirectory)
    : m_archive(archive), m_targetDirectory(targetDirectory)
{}

bool CZip::extract(const QString& destination)
{
    m_lastError.clear();
    m_bRefused = false;
    m_keptBeside.clear();
    const QString target = destination.isEmpty() ? m_targetDirectory : destination;
    if (target.isEmpty()) {
        m_lastError = QStringLiteral("no destination folder");
        return false;
    }
    // The archive is the plain file of the name, never what a link there leads to, and a FIFO
    // or a device put in its place holds nothing up.
    QFile archive;
    if (platform::OpenPlainFile(archive, m_archive, &m_lastError) != platform::EPlainOpen::Opened)
        return false;
    bool created = false;
    const platform::CFolder folder = OpenDestination(target, created, m_lastError);
    // When the folder is not open, Extract is skipped, so the message from OpenDestination is not
    // cleared. No reserved name is given, as the archive is not to be removed here.
    const bool unpacked = folder.IsOpen() && Extract(archive.handle(), m_archive, folder, QString());
    // A destination that did not exist does not exist afterwards either.
    if (!unpacked && created)
        QDir().rmdir(target);
    return unpacked;
}

bool CZip::extract(const platform::CFolder& folder, const QString& archiveName)
{
    QFile archive;
    m_lastError.clear();
    m_bRefused = false;
    if (folder.OpenPlainFile(archive, archiveName, &m_lastError) != platform::EPlainOpen::Opened)
        return false;
    return Extract(archive.handle(), folder.PathOf(archiveName), folder, QString());
}

bool CZip::Extract(int archive, const QString& shownArchive, const platform::CFolder& destination,
                   const QString& reservedName)
{
    m_lastError.clear();
    m_bRefused = false;
    m_keptBeside.clear();
    const CZipLibrary& library = Library();
    if (!library.extract) {
        m_lastError = library.error;
        return false;
    }
    const KZipLimits limits{m_limits.maxEntries, m_limits.maxTotalSize, m_limits.maxRatio, m_limits.ratioFreeSize};
    // Captures nothing, so it converts to a plain function pointer; the object comes back through
    // context, which is the this stored in the options below.
    const auto keptBeside = [](void* context, const char* existing, const char* storedAs) {
        static_cast<CZip*>(context)->m_keptBeside.append({QFile::decodeName(existing), QFile::decodeName(storedAs)});
    };
    const KZipOptions options{m_bKeepExisting ? 1 : 0, keptBeside, this};
    // Zeroed, so that the text read after a failure is a valid empty string if nothing was written
    // to it.
    char error[1024] = {};
    // The encoded names are temporaries that live until the end of this full expression, so their
    // pointers hold for the length of the call. An empty reserved name is passed as null.
    const int result = library.extract(archive, destination.Descriptor(), QFile::encodeName(shownArchive).constData(),
                                       QFile::encodeName(destination.Path()).constData(), &limits,
                                       reservedName.isEmpty() ? nullptr : QFile::encodeName(reservedName).constData(),
                                       &options, error, sizeof error);
    if (result == 1)
        return true;
    // Of the results other than 1, a negative one marks the archive as refused, while zero is a
    // failure that may pass on another try.
    m_bRefused = result < 0;
    m_lastError = QString::fromUtf8(error);
    return false;
}

bool CZip::extractAndRemove(const QString& destination)
{
    m_lastError.clear();
    m_bRefused = false;
    m_bRemovalFailed = false;
    const QString target = destination.isEmpty() ? m_targetDirectory : destination;
    const QFileInfo archive(m_archive);
    // The archive's name as a path in the destination (none when it lies elsewhere).
    const QString relative = QDir(target).relativeFilePath(archive.absoluteFilePath());
    // With the target /data/in, the archive /data/in/a.zip gives "a.zip" and is inside, while
    // /data/b.zip gives "../b.zip" and is outside. Testing for "../" with its slash keeps a file
    // named "..a.zip" inside.
    const bool outside = relative == QLatin1String("..") || relative.startsWith(QLatin1String("../"));
    QString archiveName;
    platform::SFolderOpening opening;
    const platform::CFolder archiveFolder = platform::OpenFolderOf(m_archive, archiveName, &opening);
    if (!archiveFolder.IsOpen()) {
        m_lastError = QStringLiteral("cannot set the archive aside: %1").arg(platform::SystemErrorText(opening.error));
        return false;
    }
    bool created = false;
    const platform::CFolder folder = OpenDestination(target, created, m_lastError);
    if (!folder.IsOpen())
        return false;
    const bool unpacked = ExtractAndRemove(archiveFolder, archiveName, folder, outside ? QString() : relative);
    if (!unpacked && created)
        QDir().rmdir(target);
    return unpacked;
}

bool CZip::extractAndRemove(const platform::CFolder& folder, const QString& archiveName)
{
    m_lastError.clear();
    m_bRefused = false;
    m_bRemovalFailed = false;
    // One folder serves as source and destination, so the archive's own name is always the
    // reserved one.
    return ExtractAndRemove(folder, archiveName, folder, archiveName);
}

bool CZip::ExtractAndRemove(const platform::CFolder& archiveFolder, const QString& archiveName,
                            const platform::CFolder& destination, const QString& reservedName)
{
    // Set aside under a private name of its folder: the name is taken by an empty file of ours
    // first, which the rename then replaces.
    QString privateName;
    platform::CDescriptor reserved;
    int error = archiveFolder.CreateUnique(reserved, QLatin1Char('.') + archiveName + QStringLiteral(".unpack-"), 0600,
                                           privateName);
    // Only the name is needed from here on, not the open placeholder.
    reserved.Reset();
    if (error == 0) {
        // On failure the archive still has its own name, so only the placeholder has to be cleaned
        // up.
        error = archiveFolder.Rename(archiveName, archiveFolder, privateName, platform::EReplace::Replace);
        if (error != 0)
            archiveFolder.Remove(privateName);
    }
    if (error != 0) {
        m_lastError = QStringLiteral("cannot set the archive aside: %1").arg(platform::SystemErrorText(error));
        return false;
    }
    const QString privatePath = archiveFolder.PathOf(privateName);
    // Appends to m_lastError, so the cause of the failure must be stored before this is called. If
    // the rename back fails too, the message tells under which path the archive remains.
    const auto putBack = [&]() {
        if (const int back = archiveFolder.Rename(privateName, archiveFolder, archiveName))
            m_lastError +=
                QStringLiteral("; the archive is kept as %1: %2").arg(privatePath, platform::SystemErrorText(back));
    };
    QFile archive;
    QString openError;
    if (archiveFolder.OpenPlainFile(archive, privateName, &openError) != platform::EPlainOpen::Opened) {
        m_lastError = openError;
        putBack();
        return false;
    }
    // Extract has already set the error text and the refused flag, and putBack leaves that flag
    // alone.
    if (!Extract(archive.handle(), privatePath, destination, reservedName)) {
        putBack();
        return false;
    }
    archive.close();
    // Reached only with everything unpacked, so a failure here leaves the new files in place.
    // RemovalFailed lets the caller tell this case from a failed unpacking, although both return
    // false.
    if (archiveFolder.Remove(privateName) != 0) {
        m_bRemovalFailed = true;
        m_lastError = QStringLiteral("cannot remove the archive");
        putBack();
        return false;
    }
    return true;
}
