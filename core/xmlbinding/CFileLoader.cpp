#include "CFileLoader.h"

#include "ILoader.h"
#include "core/CoreCodes.h"
#include "core/procevent/CProcEvent.h"
#include "platform/klog/CKTracer.h"

#include <QBuffer>
#include <QFile>
#include <QStringConverter>
#include <QTextStream>

CFileLoader::CFileLoader(ILoader* loader) : m_pLoader(loader) {}

bool CFileLoader::LoadFileWithEvent(const char* path, const char* rootName, ISerializedClass* object, IProcEvent& event,
                                    const char* nsPrefix)
{
    if (!path || !rootName)
        return false;

    const QString filePath = QString::fromLocal8Bit(path);
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        GetTracer().Error("Cannot open file %s", path);
        event.Set(XmlBindingCode::CannotOpenFile, ERROR, filePath);
        return false;
    }

    return LoadDevice(file, path, rootName, object, event, nsPrefix);
}

bool CFileLoader::LoadFileBytes(const QByteArray& bytes, const char* path, const char* rootName,
                                ISerializedClass* object, const char* nsPrefix)
{
    if (!path || !rootName)
        return false;
    QBuffer buffer;
    // The reader names the file in what it traces.
    buffer.setObjectName(QString::fromLocal8Bit(path));
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CProcEvent event;
    return LoadDevice(buffer, path, rootName, object, event, nsPrefix);
}

bool CFileLoader::LoadDevice(QIODevice& device, const char* path, const char* rootName, ISerializedClass* object,
                             IProcEvent& event, const char* nsPrefix)
{
    QTextStream stream(&device);
    stream.setEncoding(QStringConverter::Utf8);
    const bool result = m_pLoader && m_pLoader->Load(&stream, rootName, object, event, nsPrefix);
    if (result)
        GetTracer().Info("Reading file %s -> %s", path, "ok");
    else
        GetTracer().Warn("Reading file %s -> %s", path, "failed");
    return result;
}

bool CFileLoader::LoadFile(const char* path, const char* rootName, ISerializedClass* object, const char* nsPrefix)
{
    CProcEvent event;
    return LoadFileWithEvent(path, rootName, object, event, nsPrefix);
}
