/*
 * Store makes the caller's stream current and lets the derived writer produce the document. A
 * writer runs an object through SerializeMembers, the object calls the Serialize methods, and
 * these check the pointer and pass the value to the typed writer. Signing and decorating both work
 * by switching the current stream to a string buffer for a while, so writers must ask GetStream
 * each time instead of keeping the pointer.
 */
#include "CStorage.h"

#include "checksum/signature/ISignatureTool.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializedDecorator.h"
#include "core/xmlbinding/ISerializerFactory.h"

#include <QDateTime>
#include <QIODevice>
#include <QTextStream>

#include <charconv>

namespace
{
// Pushes what the stream buffered to its device; false when that failed
// (full disk, closed device) or the stream failed before.
bool FlushStream(QTextStream* stream)
{
    // Flushing comes first, because a write error of the device may show in the status only then.
    stream->flush();
    return stream->status() == QTextStream::Ok;
}
}

bool CStorage::Store(QTextStream* stream, const char* rootName, ISerializedClass* object, const char* nsPrefix)
{
    if (!stream || !rootName || !object)
        return false;
    m_pStream = stream;
    m_bError = false;

    // Without a tool, or for an object that is not signed, the text goes straight to the caller's
    // stream, which may hold a partial document after a failure.
    if (!m_pSignatureTool || !object->IsSigned()) {
        const bool written = WriteDocument(rootName, object, nsPrefix);
        const bool flushed = FlushStream(stream);
        return written && flushed;
    }

    // Signed: the whole document is signed before anything reaches the caller.
    QString text;
    bool written = false;
    {
        QTextStream buffer(&text, QIODevice::WriteOnly);
        SwitchStream(&buffer);
        written = WriteDocument(rootName, object, nsPrefix);
        // The text stream buffers, so the string is complete only after this. The caller's stream
        // is put back before the buffer goes out of scope.
        buffer.flush();
        SwitchStream(stream);
    }
    if (!written)
        return false;
    CProcEvent event;
    if (!m_pSignatureTool->Sign(event, text, -1))
        return false;
    *stream << text;
    return FlushStream(stream);
}

ISerializedDecorator* CStorage::SetDecorator(ISerializedDecorator* decorator)
{
    return ReplaceDecorator(decorator);
}

void CStorage::SetSignatureTool(ISignatureTool* tool)
{
    m_pSignatureTool = tool;
}

void CStorage::SetErrorHandler(ILoaderErrorHandler*)
{
    // Writing asks no error handler.
}

bool CStorage::Fail()
{
    // Remembered in the member, so an object whose Serialize ignores the false it got back still
    // fails in SerializeMembers.
    m_bError = true;
    return false;
}

bool CStorage::SerializeList(const char* name, ISerializerFactory* factory, ISerializedClass*)
{
    if (!factory || !factory->StoreElements(this, name))
        return Fail();
    return true;
}

bool CStorage::SerializeDouble(const char* name, double* value, ISerializedClass*)
{
    return value && WriteDouble(name, *value) ? true : Fail();
}

bool CStorage::SerializeUInt(const char* name, unsigned int* value, ISerializedClass*)
{
    return value && WriteUInt(name, *value) ? true : Fail();
}

bool CStorage::SerializeInt(const char* name, int* value, ISerializedClass*)
{
    return value && WriteInt(name, *value) ? true : Fail();
}

bool CStorage::SerializeBool(const char* name, bool* value, ISerializedClass*)
{
    return value && WriteBool(name, *value) ? true : Fail();
}

bool CStorage::SerializeVolume(const char* name, CVolume* value, ISerializedClass*)
{
    return value && WriteVolume(name, *value) ? true : Fail();
}

bool CStorage::SerializeDateTime(const char* name, QDateTime* value, ISerializedClass*)
{
    return value && WriteDateTime(name, *value) ? true : Fail();
}

bool CStorage::SerializeString(const char* name, QString* value, ISerializedClass*)
{
    if (!value)
        return Fail();
    // A skipped string counts as success; the item is simply missing from the output.
    if (m_bSkipEmptyStrings && value->isEmpty())
        return true;
    return WriteString(name, *value) ? true : Fail();
}

bool CStorage::SerializeObject(const char* name, ISerializedClass* object, ISerializedClass*)
{
    if (!object || !WriteObjectElement(name, object, nullptr))
        return Fail();
    return true;
}

bool CStorage::IsLoading()
{
    return false;
}

void CStorage::SetSkipEmptyStrings(bool skip)
{
    m_bSkipEmptyStrings = skip;
}

QTextStream* CStorage::GetStream()
{
    return m_pStream;
}

QString CStorage::DateTimeText(const QDateTime& value)
{
    // For example "20240131 10:20:30.005", a form that CXMLLoader::ReadDateTime accepts.
    return value.toString(QStringLiteral("yyyyMMdd HH:mm:ss.zzz"));
}

QString CStorage::GeneralNumberText(double value, int precision)
{
    char text[64];
    const std::to_chars_result result = std::to_chars(text, text + sizeof(text), value, std::chars_format::general,
                                                      precision);
    // to_chars writes no terminating zero, so the length comes from its end pointer. With
    // precision 6, 0.00001 gives "1e-05".
    return QString::fromLatin1(text, result.ptr - text);
}

bool CStorage::WriteRoot(const char* name, ISerializedClass* object, const char* prefix)
{
    ISerializedDecorator* decorator = GetDecorator();
    if (!decorator)
        return WriteObjectElement(name, object, prefix);

    QString wrapped;
    bool written = false;
    {
        QTextStream buffer(&wrapped, QIODevice::WriteOnly);
        // The previous stream may itself be the signing buffer of Store, so it is remembered here
        // rather than assumed to be the caller's.
        QTextStream* previous = SwitchStream(&buffer);
        written = WriteObjectElement(name, object, prefix);
        buffer.flush();
        SwitchStream(previous);
    }
    if (!written)
        return false;
    // Declared at this level so that the text and its reader outlive the writing of the decorator
    // below.
    QTextStream wrappedText(&wrapped, QIODevice::ReadOnly);
    if (!decorator->SetDecoratedText(&wrappedText))
        return false;
    return WriteObjectElement(decorator->GetElementName(), decorator, prefix);
}

bool CStorage::SerializeMembers(ISerializedClass* object)
{
    // Keeps a nested failure from marking the enclosing element directly. That happens only when
    // SerializeObject sees the false result and calls Fail, by which time the outer mark is back
    // in place.
    const bool enclosingMark = m_bError;
    m_bError = false;
    const bool serialized = object->Serialize(this);
    const bool succeeded = serialized && !m_bError;
    m_bError = enclosingMark;
    return succeeded;
}

QTextStream* CStorage::SwitchStream(QTextStream* stream)
{
    QTextStream* previous = m_pStream;
    m_pStream = stream;
    return previous;
}
