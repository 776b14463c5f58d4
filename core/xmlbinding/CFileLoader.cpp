#include "CFileLoader.h"

#include "CUnreadableFiles.h"
#include "ILoader.h"
#include "core/CoreCodes.h"
#include "core/procevent/CProcEvent.h"
#include "platform/klog/CKQuietScope.h"
#include "platform/klog/CKTracer.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/PlainFile.h"

#include <QBuffer>
#include <QFile>
#include <QStringConverter>
#include <QTextStream>

#include <mutex>

namespace
{
// The files whose reading failed, for every loader of the process (loaders are made per read).
std::mutex s_failuresLock;
CUnreadableFiles& Failures()
{
    static CUnreadableFiles failures;
    return failures;
}

// Whether the failure to read the file was traced and the file has not changed since.
bool FailureTraced(const QString& path)
{
    const std::lock_guard<std::mutex> lock(s_failuresLock);
    return Failures().Knows(path);
}
} // namespace

CFileLoader::CFileLoader(ILoader* loader) : m_pLoader(loader) {}

bool CFileLoader::LoadFileWithEvent(const char* path, const char* rootName, ISerializedClass* object, IProcEvent& event,
                                    const char* nsPrefix)
{
    if (!path || !rootName)
        return false;

    const QString filePath = QString::fromLocal8Bit(path);
    QFile file;
    bool opened = false;
    {
        // An unchanged file whose failure was traced is read again without a word: a folder of
        // junk read again and again traces each file once.
        const CKQuietScope quiet(FailureTraced(filePath));
        // A plain file only (a link the owner put in its place leads to one), opened without
        // blocking: a FIFO or a device at the name neither holds the reader nor is read.
        opened = platform::OpenPlainFile(file, filePath, nullptr, platform::ELinks::Followed)
                 == platform::EPlainOpen::Opened;
    }
    if (!opened)
        return CannotOpen(filePath, event);
    return LoadOpenFileWithEvent(file, path, rootName, object, event, nsPrefix);
}

bool CFileLoader::LoadFileInFolderWithEvent(const platform::CFolder& folder, const QString& name, const char* path,
                                            const char* rootName, ISerializedClass* object, IProcEvent& event,
                                            const char* nsPrefix)
{
    if (!path || !rootName)
        return false;
    const QString filePath = QString::fromLocal8Bit(path);
    QFile file;
    bool opened = false;
    {
        const CKQuietScope quiet(FailureTraced(filePath));
        opened = folder.OpenPlainFile(file, name) == platform::EPlainOpen::Opened;
    }
    if (!opened)
        return CannotOpen(filePath, event);
    return LoadOpenFileWithEvent(file, path, rootName, object, event, nsPrefix);
}

bool CFileLoader::CannotOpen(const QString& path, IProcEvent& event) const
{
    if (TraceFailure(path))
        GetTracer().Error("Cannot open file %s", CKTracer::Printable(path).constData());
    event.Set(XmlBindingCode::CannotOpenFile, ERROR, path);
    return false;
}

bool CFileLoader::LoadOpenFileWithEvent(QIODevice& file, const char* path, const char* rootName,
                                        ISerializedClass* object, IProcEvent& event, const char* nsPrefix)
{
    if (!path || !rootName)
        return false;
    const QString filePath = QString::fromLocal8Bit(path);
    bool result = false;
    {
        const CKQuietScope quiet(FailureTraced(filePath));
        result = LoadDevice(file, rootName, object, event, nsPrefix);
    }
    TraceResult(filePath, result);
    return result;
}

bool CFileLoader::LoadFileBytes(const QByteArray& bytes, const char* path, const char* rootName,
                                ISerializedClass* object, const char* nsPrefix)
{
    CProcEvent event;
    return LoadFileBytesWithEvent(bytes, path, rootName, object, event, nsPrefix);
}

bool CFileLoader::LoadFileBytesWithEvent(const QByteArray& bytes, const char* path, const char* rootName,
                                         ISerializedClass* object, IProcEvent& event, const char* nsPrefix)
{
    if (!path || !rootName)
        return false;
    QBuffer buffer;
    // The reader names the file in what it traces.
    buffer.setObjectName(QString::fromLocal8Bit(path));
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return LoadOpenFileWithEvent(buffer, path, rootName, object, event, nsPrefix);
}

bool CFileLoader::LoadDevice(QIODevice& device, const char* rootName, ISerializedClass* object, IProcEvent& event,
                             const char* nsPrefix)
{
    QTextStream stream(&device);
    stream.setEncoding(QStringConverter::Utf8);
    return m_pLoader && m_pLoader->Load(&stream, rootName, object, event, nsPrefix);
}

void CFileLoader::TraceResult(const QString& path, bool result) const
{
    if (result) {
        ForgetFailure(path);
        GetTracer().Info("Reading file %s -> %s", CKTracer::Printable(path).constData(), "ok");
    } else if (TraceFailure(path)) {
        GetTracer().Warn("Reading file %s -> %s", CKTracer::Printable(path).constData(), "failed");
    }
}

bool CFileLoader::TraceFailure(const QString& path)
{
    const std::lock_guard<std::mutex> lock(s_failuresLock);
    return Failures().Report(path);
}

void CFileLoader::ForgetFailure(const QString& path)
{
    const std::lock_guard<std::mutex> lock(s_failuresLock);
    Failures().Forget(path);
}

bool CFileLoader::LoadFile(const char* path, const char* rootName, ISerializedClass* object, const char* nsPrefix)
{
    CProcEvent event;
    return LoadFileWithEvent(path, rootName, object, event, nsPrefix);
}
