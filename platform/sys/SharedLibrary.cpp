/*
 * Maps Windows-style library names to shared object paths and wraps dlopen, dlsym and dlclose in a
 * movable owner of one handle. A name becomes a file name, then a path containing a slash, and
 * only that path reaches dlopen, which therefore does not search. LoadBeside puts candidate paths
 * through Load until one succeeds, and Resolve needs a successful load before it. Failures leave
 * their text in m_errorString.
 */
#include "SharedLibrary.h"

#include "ProgramDirectory.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <dlfcn.h>

#include <utility>

namespace platform
{
namespace
{
QString LastLoaderError()
{
    // dlerror hands out the pending message and clears it, so a failure can be read only once.
    const char* text = dlerror();
    return text ? QString::fromLocal8Bit(text) : QString();
}
}

QString SharedLibraryFileName(const QString& name)
{
    QString file = QFileInfo(name).fileName();
    static const QRegularExpression soSuffix(QStringLiteral("\\.so(\\.\\d+)*$"));
    // "libfoo.so.1.2" passes unchanged, while "Codec.DLL" goes on to lose four characters and
    // becomes "libCodec.so".
    if (soSuffix.match(file).hasMatch())
        return file;
    if (file.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
        file.chop(4);
    return QStringLiteral("lib") + file + QStringLiteral(".so");
}

QString SharedObjectDirectory(const void* address)
{
    Dl_info info{};
    // dladdr reports failure with 0, unlike most calls of the C library.
    if (!address || dladdr(address, &info) == 0 || !info.dli_fname || !*info.dli_fname)
        return QString();
    const QFileInfo file(QFile::decodeName(info.dli_fname));
    // The program itself may be named as it was started: only an absolute name is taken.
    return file.isAbsolute() ? file.absolutePath() : QString();
}

QString SharedLibraryPath(const QString& name)
{
    const QFileInfo info(name);
    const QString directory = info.isAbsolute() ? info.absolutePath() : ProgramDirectory();
    return directory + QLatin1Char('/') + SharedLibraryFileName(name);
}

CSharedLibrary::CSharedLibrary(CSharedLibrary&& other) noexcept
    : m_pHandle(std::exchange(other.m_pHandle, nullptr))
    , m_filePath(std::move(other.m_filePath))
    , m_errorString(std::move(other.m_errorString))
{}

CSharedLibrary& CSharedLibrary::operator=(CSharedLibrary&& other) noexcept
{
    if (this != &other) {
        // The handle held so far is given back first; overwriting it would leak its dlopen
        // reference.
        Unload();
        // The source is left with null, so its destructor does not close the same handle again.
        m_pHandle = std::exchange(other.m_pHandle, nullptr);
        m_filePath = std::move(other.m_filePath);
        m_errorString = std::move(other.m_errorString);
    }
    return *this;
}

bool CSharedLibrary::Load(const QString& name)
{
    Unload();
    m_errorString.clear();
    if (QFileInfo(name).fileName().isEmpty()) {
        m_errorString = QStringLiteral("No library name given");
        return false;
    }
    // Set before dlopen, so FilePath() names the file tried even when loading fails.
    m_filePath = SharedLibraryPath(name);
    // The library stays resident after its last Unload: what it registered with the process
    // (Qt's meta types, the type tables of process events) must outlive the handle, and
    // loading it again must meet those registrations intact.
    m_pHandle = dlopen(QFile::encodeName(m_filePath).constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!m_pHandle) {
        m_errorString = LastLoaderError();
        return false;
    }
    return true;
}

bool CSharedLibrary::LoadBeside(const void* address, const QString& name)
{
    const QString file = SharedLibraryFileName(name);
    QStringList paths;
    const QString here = SharedObjectDirectory(address);
    if (!here.isEmpty())
        paths.append(here + QLatin1Char('/') + file);
    // Mapping the name a second time changes nothing, because it already ends in ".so".
    paths.append(SharedLibraryPath(file));
    // Code that lies in the program directory yields the same path twice; it is tried and reported
    // once.
    paths.removeDuplicates();
    QStringList failures;
    for (const QString& path : std::as_const(paths)) {
        if (Load(path))
            return true;
        // Each Load clears m_errorString, so the reasons are gathered here and joined after the
        // last attempt.
        failures.append(m_errorString.isEmpty() ? path : m_errorString);
    }
    m_errorString = failures.join(QStringLiteral("; "));
    return false;
}

void CSharedLibrary::Unload()
{
    if (m_pHandle) {
        dlclose(m_pHandle);
        m_pHandle = nullptr;
    }
}

void* CSharedLibrary::Resolve(const char* symbol)
{
    if (!m_pHandle) {
        m_errorString = QStringLiteral("Library not loaded");
        return nullptr;
    }
    // Discards an older pending message, so that the text read below belongs to this look-up.
    dlerror();
    void* address = dlsym(m_pHandle, symbol);
    if (!address)
        m_errorString = LastLoaderError();
    return address;
}
}
