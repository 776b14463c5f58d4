#include "CFileStorage.h"

#include "IStorageInterface.h"
#include "platform/klog/CKTracer.h"
#include "platform/sys/CSafeSaveFile.h"

#include <QStringConverter>
#include <QTextStream>

CFileStorage::CFileStorage(IStorageInterface* storage, bool omitTypeAttributes)
    : m_pStorage(storage), m_bOmitTypeAttributes(omitTypeAttributes)
{}

bool CFileStorage::Save(const char* path, const char* rootName, ISerializedClass* object, const char* nsPrefix)
{
    if (!path || !rootName)
        return false;

    // Written beside the file under a temporary name and renamed over it; a name that is a
    // symbolic link is refused, never written through.
    const QString filePath = QString::fromLocal8Bit(path);
    const QByteArray shownPath = CKTracer::Printable(filePath);
    platform::CSafeSaveFile file(filePath);
    if (!file.Open()) {
        GetTracer().Error("Cannot open file %s: %s", shownPath.constData(),
                          CKTracer::Printable(file.ErrorString()).constData());
        return false;
    }

    bool result = false;
    if (m_pStorage) {
        QTextStream stream(&file.Device());
        stream.setEncoding(QStringConverter::Utf8);
        stream.setGenerateByteOrderMark(true);
        m_pStorage->SetOmitTypeAttributes(m_bOmitTypeAttributes);
        result = m_pStorage->Store(&stream, rootName, object, nsPrefix);
        stream.flush();
        result = result && stream.status() == QTextStream::Ok;
    }
    // Only a complete document replaces the file.
    if (result)
        result = file.Commit();
    else
        file.Cancel();

    GetTracer().Info("Writing %s -> %s", shownPath.constData(), result ? "ok" : "failed");
    if (!result && !file.ErrorString().isEmpty())
        GetTracer().Error("Cannot write file %s: %s", shownPath.constData(),
                          CKTracer::Printable(file.ErrorString()).constData());
    return result;
}
