#include "CLoader.h"

#include "checksum/signature/ISignatureTool.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializeItemMetaData.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializedDecorator.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKNodeLineScope.h"
#include "platform/klog/CKTracer.h"
#include "platform/sys/CFileReports.h"
#include "platform/xmlbounds/XmlBounds.h"
#include "xml/common/XmlCodes.h"

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QIODevice>
#include <QString>
#include <QStringConverter>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace
{

const char* OrEmpty(const char* text)
{
    return text ? text : "";
}

// Refuses a file larger than an outside document may be before any of it is read (the parser
// refuses a larger text too, but only once it is in memory); false, with the event set for the
// document of that root name.
bool WithinSizeBound(QTextStream* stream, const char* rootName, IProcEvent& event)
{
    QIODevice* device = stream ? stream->device() : nullptr;
    if (!device || device->isSequential())
        return true;
    const SXmlBoundsCheck check = CheckXmlSize(std::size_t(std::max<qint64>(0, device->size() - device->pos())));
    if (!check.within)
        event.Set(XmlCode::NotValid, ERROR, QString::fromStdString("0: " + check.Message()),
                  QString::fromUtf8(OrEmpty(rootName)));
    return check.within;
}

// The name the stream's device gives the document: its file, or its object name (a file opened
// on a handle has no file name).
QString SourceName(const QTextStream* stream)
{
    const QIODevice* device = stream ? stream->device() : nullptr;
    if (const auto* file = qobject_cast<const QFileDevice*>(device); file && !file->fileName().isEmpty())
        return file->fileName();
    return device ? device->objectName() : QString();
}

// Whether the overruling of the declared encoding by UTF-8 is to be traced for the document the
// device reads (source names it): once per file as it is, however often it is read (the service
// reads its configuration twice in every cycle); a document of no file every time.
bool FirstOverruling(const QIODevice* device, const QString& source, const std::string& declared)
{
    static platform::CFileReports reports;
    const QByteArray cause = "UTF-8 under " + QByteArray::fromStdString(declared);
    if (const auto* file = qobject_cast<const QFile*>(device))
        return reports.Note(*file, cause);
    return reports.Note(source, cause);
}

// The document's source for the time of one reading.
class CSourceScope
{
public:
    CSourceScope(QString& source, const QTextStream* stream) : m_source(source) { m_source = SourceName(stream); }
    ~CSourceScope() { m_source.clear(); }
    CSourceScope(const CSourceScope&) = delete;
    CSourceScope& operator=(const CSourceScope&) = delete;

private:
    QString& m_source;
};
}

void CLoader::TraceRefusal(const IProcEvent& event)
{
    GetTracer().Error("%s%s", CKTracer::Printable(event.GetLogText(false, 0)).constData(), SourceText().constData());
}

QByteArray CLoader::SourceText() const
{
    return m_strSource.isEmpty()
               ? QByteArray()
               : QByteArrayLiteral(", file '") + CKTracer::Printable(m_strSource) + QByteArrayLiteral("'");
}

void CLoader::SetErrorHandler(ILoaderErrorHandler* handler)
{
    m_pErrorHandler = handler;
}

ISerializeItemMetaData* CLoader::FindOwnerItem(ISerializedClass* owner, const char* name)
{
    if (!owner || !name || owner->GetItemMetaDataList().Items().empty())
        return nullptr;
    return owner->GetItemMetaDataList().Find(QLatin1String(name));
}

bool CLoader::IsNodeFor(const char* name)
{
    return m_nNodeState == NODE_UNCLAIMED && name && std::strcmp(OrEmpty(GetNodeName()), name) == 0;
}

void CLoader::KeepItemValue(ISerializeItemMetaData* item, bool claims)
{
    // After a read every item keeps its member's value as it stood at the item's last visit, the
    // one of the element's last child; a visit of an earlier node that the item does not read is
    // followed by that one, and a value that still compares equal to the kept one need not be
    // kept again. Keeping a large member (a list of thousands of commands) at every child node
    // would copy it as many times.
    if (item && (claims || (m_bLastNode && item->IsChanged())))
        item->SaveValue();
}

// Item values are never traced: a value may hold an enciphered password.
template<typename T, typename Read>
bool CLoader::ReadItem(const char* name, T* value, ISerializedClass* owner, Read read)
{
    ISerializeItemMetaData* item = FindOwnerItem(owner, name);
    const bool claims = IsNodeFor(name);
    KeepItemValue(item, claims);
    if (!claims)
        return false;

    if (!value || !read(value)) {
        m_nNodeState = NODE_FAILED;
        GetTracer().Error("Loading node %s failed", name);
        return false;
    }
    m_nNodeState = NODE_READ;
    if (GetTracer().IsDebugEnabled())
        GetTracer().Debug("Loaded node %s OK", name);
    if (item)
        item->MarkDefined();
    return true;
}

bool CLoader::SerializeDouble(const char* name, double* value, ISerializedClass* owner)
{
    return ReadItem(name, value, owner, [&](double* v) { return ReadDouble(name, v); });
}

bool CLoader::SerializeUInt(const char* name, unsigned int* value, ISerializedClass* owner)
{
    return ReadItem(name, value, owner, [&](unsigned int* v) { return ReadUInt(name, v); });
}

bool CLoader::SerializeInt(const char* name, int* value, ISerializedClass* owner)
{
    return ReadItem(name, value, owner, [&](int* v) { return ReadInt(name, v); });
}

bool CLoader::SerializeBool(const char* name, bool* value, ISerializedClass* owner)
{
    return ReadItem(name, value, owner, [&](bool* v) { return ReadBool(name, v); });
}

bool CLoader::SerializeVolume(const char* name, CVolume* value, ISerializedClass* owner)
{
    return ReadItem(name, value, owner, [&](CVolume* v) { return ReadVolume(name, v); });
}

bool CLoader::SerializeDateTime(const char* name, QDateTime* value, ISerializedClass* owner)
{
    return ReadItem(name, value, owner, [&](QDateTime* v) { return ReadDateTime(name, v); });
}

bool CLoader::SerializeString(const char* name, QString* value, ISerializedClass* owner)
{
    return ReadItem(name, value, owner, [&](QString* v) { return ReadString(name, v); });
}

bool CLoader::SerializeObject(const char* name, ISerializedClass* object, ISerializedClass* owner)
{
    if (!object) {
        // Only asks whether the node is an object element; the node stays unclaimed.
        const bool claims = IsNodeFor(name);
        KeepItemValue(FindOwnerItem(owner, name), claims);
        if (!claims)
            return false;
        return ReadObject(name, nullptr);
    }
    return ReadItem(name, object, owner, [&](ISerializedClass* o) { return ReadObject(name, o); });
}

bool CLoader::SerializeList(const char* name, ISerializerFactory* factory, ISerializedClass* /*owner*/)
{
    if (m_nNodeState != NODE_UNCLAIMED || !factory)
        return false;
    const bool anyName = !name || !*name;
    if (!anyName && std::strcmp(OrEmpty(GetNodeName()), name) != 0)
        return false;

    QString className;
    GetNodeClass(&className);
    const bool loaded = factory->LoadElement(this, className.toUtf8().constData());
    m_nNodeState = loaded ? NODE_READ : NODE_FAILED;
    if (loaded) {
        if (GetTracer().IsDebugEnabled()) {
            if (anyName)
                GetTracer().Debug("Loaded empty node OK");
            else
                GetTracer().Debug("Loaded node %s OK", name);
        }
    } else if (anyName) {
        GetTracer().Error("Loading empty node failed");
    } else {
        GetTracer().Error("Loading node %s failed", name);
    }
    return loaded;
}

bool CLoader::ProcessNode(ISerializedClass* object)
{
    ILoaderErrorHandler* const enclosingHandler = m_pErrorHandler;
    m_pErrorHandler = nullptr;
    m_nNodeState = NODE_UNCLAIMED;

    const bool serialized = object->Serialize(this);
    bool result = true;
    if ((!serialized || m_nNodeState == NODE_FAILED) && m_pErrorHandler) {
        // The handler names the node by its line, never by its value.
        const CKNodeLineScope line(GetNodeLine());
        result = m_pErrorHandler->HandleNode(OrEmpty(GetNodeName()), OrEmpty(GetNodeValue()));
    } else if (m_nNodeState == NODE_FAILED) {
        result = false;
    } else if (m_nNodeState == NODE_UNCLAIMED) {
        GetTracer().Warn("Unknown node '%s' in XML file found. The node and its value will be ignored.",
                         OrEmpty(GetNodeName()));
    }

    m_pErrorHandler = enclosingHandler;
    return result;
}

bool CLoader::ReadsBytes(const QTextStream* stream)
{
    const QIODevice* const device = stream ? stream->device() : nullptr;
    return device && !stream->string() && device->isReadable() && !device->isSequential()
           && stream->encoding() == QStringConverter::Utf8;
}

bool CLoader::ReadBytesAsUtf8(QTextStream* stream, QByteArray& text, QString& refusal)
{
    text.clear();
    QIODevice* const device = stream->device();
    // Where the stream stands in its file: the bytes before were read off by the caller.
    const qint64 position = stream->pos();
    if (position < 0 || !device->seek(0)) {
        refusal = QStringLiteral("0: cannot be read");
        return false;
    }
    QByteArray bytes = device->readAll();
    const std::string_view whole(bytes.constData(), std::size_t(bytes.size()));
    const SXmlBoundsCheck decided = DecideXmlEncoding(whole);
    if (!decided.within) {
        refusal = QStringLiteral("%1: %2").arg(decided.line).arg(QString::fromStdString(decided.Message()));
        return false;
    }
    if (!decided.overruled.empty() && FirstOverruling(device, m_strSource, decided.overruled))
        GetTracer().Warn("The declaration names encoding %s, but the text is UTF-8: read as UTF-8%s",
                         CKTracer::Printable(QString::fromStdString(decided.overruled)).constData(),
                         SourceText().constData());
    std::string utf8;
    const bool transcode = decided.encoding != EXmlEncoding::Utf8;
    if (const SXmlBoundsCheck decoded = DecodeXmlText(whole, decided, transcode ? &utf8 : nullptr); !decoded.within) {
        refusal = QStringLiteral("%1: %2").arg(decoded.line).arg(QString::fromStdString(decoded.reason));
        return false;
    }
    const std::size_t start = std::max<std::size_t>(decided.markBytes, std::size_t(position));
    if (!transcode) {
        bytes.remove(0, qsizetype(std::min(start, whole.size())));
        text = std::move(bytes);
        return true;
    }
    // The characters read off are those of the bytes before the stream's place.
    std::size_t readOff = 0;
    if (start > decided.markBytes) {
        std::string before;
        DecodeXmlText(whole.substr(0, start), decided, &before);
        readOff = std::min(before.size(), utf8.size());
    }
    text = QByteArray(utf8.data() + readOff, qsizetype(utf8.size() - readOff));
    return true;
}

bool CLoader::ReadAndVerify(QTextStream* stream, QString* text, IProcEvent& event)
{
    if (!stream || !text)
        return false;
    if (ReadsBytes(stream)) {
        // The file's own encoding decides, so that the signature is checked over its letters and
        // bytes that do not decode are refused as such, not as a text the signature does not fit.
        QByteArray utf8;
        QString refusal;
        if (!ReadBytesAsUtf8(stream, utf8, refusal)) {
            event.Set(XmlCode::NotValid, ERROR, refusal);
            return false;
        }
        *text = QString::fromUtf8(utf8);
    } else {
        *text = stream->readAll();
    }
    // Without a tool nothing can vouch for the text.
    return m_pSignatureTool && m_pSignatureTool->Verify(event, *text, -1);
}

bool CLoader::ReadVerified(QTextStream* stream, QString* text)
{
    CProcEvent event;
    return ReadAndVerify(stream, text, event);
}

bool CLoader::Load(QTextStream* stream, const char* rootName, ISerializedClass* object, IProcEvent& event,
                   const char* nsPrefix)
{
    const CSourceScope source(m_strSource, stream);
    if (!WithinSizeBound(stream, rootName, event)) {
        TraceRefusal(event);
        return false;
    }
    QString verifiedText;
    std::optional<QTextStream> verifiedStream;
    if (m_pSignatureTool && object && object->IsSigned()) {
        if (!ReadAndVerify(stream, &verifiedText, event)) {
            TraceRefusal(event);
            return false;
        }
        verifiedStream.emplace(&verifiedText, QIODevice::ReadOnly);
        stream = &*verifiedStream;
    }

    if (!stream || !rootName || !object)
        return false;
    m_pStream = stream;
    const bool result = LoadRoot(rootName, object, nsPrefix, event);
    m_pStream = nullptr;
    return result;
}

bool CLoader::Load(QTextStream* stream, const char* rootName, ISerializedClass* object, const char* nsPrefix)
{
    CProcEvent event;
    return Load(stream, rootName, object, event, nsPrefix);
}

bool CLoader::LoadWithFactory(QTextStream* stream, IObjectCreator* creator, const char* nsPrefix)
{
    const CSourceScope source(m_strSource, stream);
    if (CProcEvent sizeEvent; !WithinSizeBound(stream, nullptr, sizeEvent)) {
        TraceRefusal(sizeEvent);
        return false;
    }
    QString verifiedText;
    std::optional<QTextStream> verifiedStream;
    if (m_pSignatureTool) {
        CProcEvent event;
        if (!ReadAndVerify(stream, &verifiedText, event)) {
            TraceRefusal(event);
            return false;
        }
        verifiedStream.emplace(&verifiedText, QIODevice::ReadOnly);
        stream = &*verifiedStream;
    }
    if (!stream || !creator)
        return false;

    m_pStream = stream;
    bool result = false;
    if (OpenDocument()) {
        QString unwrapped;
        if (GetDecorator() && UnwrapDecorator(nsPrefix, &unwrapped))
            result = ReadNested(unwrapped, [&] { return OpenDocument() && LoadAllWithCreator(creator); });
        else
            result = LoadAllWithCreator(creator);
    }
    m_pStream = nullptr;
    return result;
}

bool CLoader::LoadRoot(const char* name, ISerializedClass* object, const char* nsPrefix, IProcEvent& event)
{
    if (!ParseDocument(event)) {
        event.SetParameter(1, QString::fromUtf8(name));
        return false;
    }

    if (GetDecorator()) {
        QString unwrapped;
        if (!UnwrapDecorator(nsPrefix, &unwrapped)) {
            GetTracer().Error("Failed to load decorated object, although decorator was set.");
            return false;
        }
        // The wrapped document reports into the caller's event as well.
        return ReadNested(unwrapped, [&] { return LoadRoot(name, object, nsPrefix, event); });
    }

    if (!LoadObjectElement(name, object, nsPrefix)) {
        event.SetCode(XmlCode::NoRootObject);
        return false;
    }
    return true;
}

bool CLoader::LoadRoot(const char* name, ISerializedClass* object, const char* nsPrefix)
{
    CProcEvent event;
    return LoadRoot(name, object, nsPrefix, event);
}

bool CLoader::UnwrapDecorator(const char* nsPrefix, QString* text)
{
    ISerializedDecorator* decorator = GetDecorator();
    const char* elementName = OrEmpty(decorator->GetElementName());
    if (!LoadObjectElement(elementName, decorator, nsPrefix)) {
        GetTracer().Error("Object '%s' could not be loaded.", elementName);
        return false;
    }
    QString buffer;
    QTextStream stream(&buffer);
    if (!decorator->GetDecoratedText(&stream)) {
        GetTracer().Error("Checksum check failed. Object is not valid!");
        return false;
    }
    stream.flush();
    *text = buffer;
    return true;
}

template<typename Step>
bool CLoader::ReadNested(const QString& text, Step step)
{
    SuspendValidation();
    ISerializedDecorator* const decorator = ReplaceDecorator(nullptr);
    QTextStream* const outerStream = m_pStream;
    QString nestedText = text;
    QTextStream nestedStream(&nestedText, QIODevice::ReadOnly);
    m_pStream = &nestedStream;
    m_bNested = true;

    const bool result = step();

    m_bNested = false;
    m_pStream = outerStream;
    ReplaceDecorator(decorator);
    ResumeValidation();
    return result;
}

ISerializedDecorator* CLoader::SetDecorator(ISerializedDecorator* decorator)
{
    return ReplaceDecorator(decorator);
}

void CLoader::SetSignatureTool(ISignatureTool* tool)
{
    m_pSignatureTool = tool;
}
