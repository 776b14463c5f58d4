#include "CFileStorage.h"

#include "IStorageInterface.h"
#include "platform/klog/CKTracer.h"
#include "platform/sys/CSafeSaveFile.h"

#include <QCoreApplication>
#include <QStringConverter>
#include <QTextStream>

CFileStorage::CFileStorage(IStorageInterface* storage, bool omitTypeAttributes)
    : m_pStorage(storage), m_bOmitTypeAttributes(omitTypeAttributes)
{}

bool CFileStorage::Make(QByteArray& document, const char* rootName, ISerializedClass* object, const char* nsPrefix)
{
    m_strError.clear();
    document.clear();
    bool result = false;
    if (m_pStorage && rootName) {
        QTextStream stream(&document, QIODevice::WriteOnly);
        stream.setEncoding(QStringConverter::Utf8);
        stream.setGenerateByteOrderMark(true);
        m_pStorage->SetOmitTypeAttributes(m_bOmitTypeAttributes);
        result = m_pStorage->Store(&stream, rootName, object, nsPrefix);
        stream.flush();
        result = result && stream.status() == QTextStream::Ok;
    }
    if (!result)
        m_strError = QCoreApplication::translate("CFileStorage", "the XML writer could not write the document");
    return result;
}

bool CFileStorage::Save(const char* path, const char* rootName, ISerializedClass* object, const char* nsPrefix)
{
    m_strError.clear();
    if (!path || !rootName)
        return false;

    // Written beside the file under a temporary name and renamed over it; a name that is a
    // symbolic link is refused, never written through.
    const QString filePath = QString::fromLocal8Bit(path);
    const QByteArray shownPath = CKTracer::Printable(filePath);
    platform::CSafeSaveFile file(filePath);
    file.SetPermissions(m_permissions);
    if (!file.Open()) {
        m_strError = file.ErrorString();
        GetTracer().Error("Cannot open file %s: %s", shownPath.constData(),
                          CKTracer::Printable(m_strError).constData());
        return false;
    }

    // The document is made in memory first, so that a failed write of the file has a reason of
    // its own.
    QByteArray document;
    bool result = Make(document, rootName, object, nsPrefix);
    // Only a complete document replaces the file.
    if (!result) {
        file.Cancel();
    } else if (!file.Write(document) || !file.Commit()) {
        m_strError = file.ErrorString();
        result = false;
    }

    GetTracer().Info("Writing %s -> %s", shownPath.constData(), result ? "ok" : "failed");
    if (!result)
        GetTracer().Error("Cannot write file %s: %s", shownPath.constData(),
                          CKTracer::Printable(m_strError).constData());
    return result;
}
