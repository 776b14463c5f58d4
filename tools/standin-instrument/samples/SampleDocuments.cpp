/*
 * Turns model objects or finished XML text into the bytes that go to disk. StoredXml passes its
 * text through SignedText when asked to sign, and both report failure as an empty array.
 */
#include "SampleDocuments.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "core/xmlbinding/IStorageInterface.h"

#include <QTextStream>

namespace StandinSamples
{
QByteArray SignedText(QString text)
{
    CXMLChecksumSignature signature;
    CProcEvent event;
    return signature.Sign(event, text) ? text.toUtf8() : QByteArray();
}

QByteArray StoredXml(ISerializedClass* object, const char* rootName, bool sign, QString& error)
{
    CStoragePlugIn storage;
    if (!storage.CreateWriter(false) || !storage.GetStorage()) {
        error = QStringLiteral("the XML writer library could not be loaded");
        return {};
    }
    QString text;
    QTextStream stream(&text);
    const bool written = storage.GetStorage()->Store(&stream, rootName, object, nullptr);
    stream.flush();
    // A failed store, a failed signature and an empty document all end as empty bytes, so the one
    // test below covers them with the same message.
    const QByteArray bytes = !written ? QByteArray() : sign ? SignedText(text) : text.toUtf8();
    if (bytes.isEmpty())
        error = QStringLiteral("the %1 could not be written").arg(QLatin1String(rootName));
    return bytes;
}
} // namespace StandinSamples
