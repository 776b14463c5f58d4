#include "CFileStorage.h"

#include "IStorageInterface.h"
#include "platform/klog/CKTracer.h"

#include <QSaveFile>
#include <QStringConverter>
#include <QTextStream>

CFileStorage::CFileStorage(IStorageInterface* storage, bool omitTypeAttributes)
    : m_pStorage(storage), m_bOmitTypeAttributes(omitTypeAttributes)
{}

bool CFileStorage::Save(const char* path, const char* rootName, ISerializedClass* object, const char* nsPrefix)
{
    if (!path || !rootName)
        return false;

    QSaveFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        GetTracer().Error("Cannot open file %s: %s", path, qPrintable(file.errorString()));
        return false;
    }

    bool result = false;
    if (m_pStorage) {
        QTextStream stream(&file);
        stream.setEncoding(QStringConverter::Utf8);
        stream.setGenerateByteOrderMark(true);
        m_pStorage->SetOmitTypeAttributes(m_bOmitTypeAttributes);
        result = m_pStorage->Store(&stream, rootName, object, nsPrefix);
        stream.flush();
        result = result && stream.status() == QTextStream::Ok;
    }
    // Only a complete document replaces the file.
    if (result)
        result = file.commit();
    else
        file.cancelWriting();

    GetTracer().Info("Writing %s -> %s", path, result ? "ok" : "failed");
    if (!result && file.error() != QFileDevice::NoError)
        GetTracer().Error("Cannot write file %s: %s", path, qPrintable(file.errorString()));
    return result;
}
