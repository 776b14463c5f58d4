/*
 * Binds the XML library, parses the whole text in memory and fills objects by walking the nodes.
 * ParseDocument has to succeed first, since it leaves the top node in m_pFirstNode, where
 * LoadObjectElement and LoadAllWithCreator start their search. Both hand the children of a match
 * to LoadChildren, which makes each child the current node before it calls ProcessNode. The Read
 * methods ignore the name they are given and take the value of that current node. ReadObject goes
 * back into LoadChildren for a nested element, so the walk is recursive.
 */
#include "CXMLLoader.h"

#include "core/CoreCodes.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/IObjectCreator.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializedEventClass.h"
#include "platform/klog/CKTracer.h"
#include "xml/common/CCriticalSectionLocker.h"
#include "xml/common/XmlCodes.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>

#include <charconv>
#include <cstring>
#include <string_view>

namespace
{
constexpr int kTypeBufferSize = 64;
constexpr int kClassBufferSize = 128;

// The result points into the caller's text and is valid only as long as that text is; null gives
// an empty view.
std::string_view Trimmed(const char* text)
{
    std::string_view view(text ? text : "");
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!view.empty() && isBlank(view.front()))
        view.remove_prefix(1);
    while (!view.empty() && isBlank(view.back()))
        view.remove_suffix(1);
    return view;
}

// The whole text must be the number (C locale, base 10).
template<typename T>
bool ParseNumber(const char* text, T* value)
{
    std::string_view view = Trimmed(text);
    // from_chars accepts a minus but no plus, so a leading plus is cut here: "+12" reads as 12.
    if (!view.empty() && view.front() == '+')
        view.remove_prefix(1);
    if (view.empty())
        return false;
    // Parsed into a local first, so the caller's value keeps its old content on failure.
    T parsed{};
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), parsed);
    // Checking the end refuses trailing characters: "12abc" parses as 12 but stops at the 'a' and
    // fails. A number too large for T sets the error instead.
    if (error != std::errc() || end != view.data() + view.size())
        return false;
    *value = parsed;
    return true;
}

}

CXMLLoader::CXMLLoader(bool validate, const char* xmlLibraryName)
    : m_xml(xmlLibraryName), m_bValidate(validate), m_bValidateAtCreation(validate)
{}

void CXMLLoader::SetSchema(const QString& schemaPath)
{
    m_strSchema = schemaPath;
}

void CXMLLoader::SuspendValidation()
{
    m_bValidate = false;
}

void CXMLLoader::ResumeValidation()
{
    // Goes back to the constructor's choice, not simply to true: a reader created without
    // validation still does not validate after a suspend and resume.
    m_bValidate = m_bValidateAtCreation;
}

bool CXMLLoader::ParseDocument(IProcEvent& event)
{
    CCriticalSectionLocker lock(&m_xml);
    m_dateTimeReader.Forget();
    // Cleared before anything can fail, so after an unsuccessful parse the searches find no node
    // to start from.
    m_pFirstNode = nullptr;
    SetCurrentNode(nullptr);
    if (!m_xml.Bind()) {
        event.Set(XmlBindingCode::LibraryMissing, ERROR);
        GetTracer().Error("Could not create XMLReader, library klibxml.dll is not available or invalid. "
                          "Also check libxml2.dll!");
        return false;
    }

    // A file is read in the encoding the bounds decide for its bytes, whatever the stream would
    // decode: a byte that does not decode in it refuses the document, with its line, instead of
    // being replaced.
    QByteArray text;
    if (ReadsBytes(m_pStream)) {
        QString refusal;
        if (!ReadBytesAsUtf8(m_pStream, text, refusal)) {
            // The refusal is split at its first colon, with the line in front and the reason
            // behind. Later colons stay in the reason: "12: a: b" gives "12" and "a: b".
            const QByteArray line = CKTracer::Printable(refusal.section(QLatin1Char(':'), 0, 0).trimmed());
            GetTracer().Error("Document refused, line %s: %s%s", line.constData(),
                              CKTracer::Printable(refusal.section(QLatin1Char(':'), 1).trimmed()).constData(),
                              SourceText().constData());
            event.Set(XmlCode::NotValid, ERROR, refusal);
            return false;
        }
    } else if (m_pStream) {
        text = m_pStream->readAll().toUtf8();
    }
    // A validating reader never lets a document pass unchecked: without a
    // readable schema the document is refused.
    if (m_bValidate && (m_strSchema.isEmpty() || !QFile::exists(m_strSchema))) {
        event.Set(XmlCode::SchemaMissing, ERROR, m_strSchema);
        return false;
    }

    const QByteArray schema = QFile::encodeName(m_strSchema);
    HKXMLNODE first = m_xml.ReadMemory(text.constData(), static_cast<int>(text.size()),
                                       m_bValidate ? schema.constData() : nullptr, m_bValidate);
    if (!first) {
        const QString errorText = QString::fromUtf8(m_xml.GetErrorText());
        // The parser's message may quote a value: only its line number is traced.
        const QByteArray line = CKTracer::Printable(errorText.section(QLatin1Char(':'), 0, 0).trimmed());
        // A document read from a file names it, also once its signature was checked.
        const QByteArray source = SourceText();
        // A document beyond a bound of outside documents is refused before it is parsed or
        // checked against a schema: the trace names the bound (the bounds' own words, which
        // quote nothing of the document but an encoding's name in its letters).
        const QString message = errorText.section(QLatin1Char(':'), 1).trimmed();
        // Has to be tested before m_bValidate, or a validating reader would trace a bounds refusal
        // as a schema problem.
        if (message.startsWith(QLatin1String("document out of bounds: ")))
            GetTracer().Error("Document refused, line %s: %s%s", line.constData(),
                              CKTracer::Printable(message).constData(), source.constData());
        else if (m_bValidate)
            GetTracer().Error("Schema validation problem, line %s, validated against xml schema %s%s", line.constData(),
                              CKTracer::Printable(m_strSchema).constData(), source.constData());
        else
            GetTracer().Error("XML parse problem, line %s (not validated against a schema)%s", line.constData(),
                              source.constData());
        // The event gets the full message, including what the trace leaves out.
        event.Set(XmlCode::NotValid, ERROR, errorText);
        // errorText holds its own copy, so the wrapper's text can be cleared now.
        m_xml.ClearErrorText();
        return false;
    }
    if (m_bValidate)
        GetTracer().Info("Successfully validated xml node '%s' against xml schema '%s'", m_xml.GetNodeName(first),
                         CKTracer::Printable(m_strSchema).constData());
    m_pFirstNode = first;
    return true;
}

bool CXMLLoader::OpenDocument()
{
    // The code and text of a failure are dropped with this local event; the caller learns only the
    // result.
    CProcEvent event;
    return ParseDocument(event);
}

bool CXMLLoader::IsObjectNode(HKXMLNODE node)
{
    char type[kTypeBufferSize] = {};
    // The comparison is exact, so a Type of "object" does not count.
    return m_xml.GetAttribute("Type", type, kTypeBufferSize, node) && std::strcmp(type, "Object") == 0;
}

// Node and name belong together: whoever sets one field without the other makes GetNodeName answer
// for a different element.
void CXMLLoader::SetCurrentNode(HKXMLNODE node)
{
    m_pCurrentNode = node;
    m_pszCurrentNodeName = node ? m_xml.GetNodeName(node) : nullptr;
}

// Searches only the siblings from m_pFirstNode on, not their children. An element with the right
// name but without the Object type is passed over, and the first full match decides: if loading it
// fails, no later one is tried.
bool CXMLLoader::LoadObjectElement(const char* name, ISerializedClass* object, const char* /*nsPrefix*/)
{
    if (!name || !object)
        return false;
    for (HKXMLNODE node = m_pFirstNode; node; node = m_xml.GetNextNode(node)) {
        const char* nodeName = m_xml.GetNodeName(node);
        if (nodeName && std::strcmp(nodeName, name) == 0 && IsObjectNode(node))
            return LoadChildren(object, m_xml.GetChildNode(node));
    }
    return false;
}

bool CXMLLoader::LoadChildren(ISerializedClass* object, HKXMLNODE firstChild)
{
    ISerializedEventClass* handler = object->GetEventHandler();
    // A handler that refuses here ends the load before any child is read, and its OnEndReading is
    // not called.
    if (handler && !handler->OnBeginReading())
        return false;

    // Saved because ReadObject calls this method while an outer loop stands on the enclosing
    // element. Without the restore below, GetNodeName, GetNodeValue and GetNodeLine would still
    // answer for the last inner child once the nested object is done.
    const HKXMLNODE enclosingNode = m_pCurrentNode;
    const char* const enclosingName = m_pszCurrentNodeName;
    const bool enclosingLast = m_bLastNode;
    bool result = true;
    for (HKXMLNODE node = firstChild; node;) {
        const HKXMLNODE next = m_xml.GetNextNode(node);
        SetCurrentNode(node);
        m_bLastNode = next == nullptr;
        // A failing child makes the result false but does not end the loop, so the remaining
        // children are still read. An element without children succeeds.
        if (!ProcessNode(object))
            result = false;
        node = next;
    }
    m_pCurrentNode = enclosingNode;
    m_pszCurrentNodeName = enclosingName;
    m_bLastNode = enclosingLast;

    // Called after failed children too; its refusal also fails the object.
    if (handler && !handler->OnEndReading()) {
        GetTracer().Error("Event Handler OnEndReading returned false");
        result = false;
    }
    return result;
}

// Reads every object element on the top level whose class the creator can make. Elements without a
// class, or with one the creator refuses, are skipped without an error. True means at least one
// object was read completely: with three objects of which two fail, the answer is still true.
bool CXMLLoader::LoadAllWithCreator(IObjectCreator* creator)
{
    bool anyRead = false;
    for (HKXMLNODE node = m_pFirstNode; node; node = m_xml.GetNextNode(node)) {
        if (!IsObjectNode(node))
            continue;
        char className[kClassBufferSize] = {};
        if (!m_xml.GetAttribute("Class", className, kClassBufferSize, node) || !*className)
            continue;
        if (!creator->Create(QString::fromUtf8(className)))
            continue;
        ISerializedClass* object = creator->GetObject();
        // Makes the object's own element current, so that during OnBeginReading and OnEndReading
        // the node methods describe that element.
        SetCurrentNode(node);
        const bool read = object && LoadChildren(object, m_xml.GetChildNode(node));
        // Follows each successful Create, also when no object came back or loading failed. The
        // object must not be used after this.
        creator->Release();
        anyRead = anyRead || read;
    }
    return anyRead;
}

const char* CXMLLoader::GetNodeName()
{
    return m_pszCurrentNodeName ? m_pszCurrentNodeName : "";
}

void CXMLLoader::GetNodeClass(QString* className)
{
    if (!className)
        return;
    // Cleared first, so a node that is no object, or has no class, leaves an empty name rather
    // than the previous one.
    className->clear();
    if (!m_pCurrentNode || !IsObjectNode(m_pCurrentNode))
        return;
    char buffer[kClassBufferSize] = {};
    if (m_xml.GetAttribute("Class", buffer, kClassBufferSize, m_pCurrentNode))
        *className = QString::fromUtf8(buffer);
}

int CXMLLoader::GetNodeLine()
{
    return m_pCurrentNode ? m_xml.GetNodeLine(m_pCurrentNode) : 0;
}

const char* CXMLLoader::GetNodeValue()
{
    // Null becomes an empty text below, so the Read methods need no check of their own.
    const char* value = m_pCurrentNode ? m_xml.GetNodeValue(m_pCurrentNode) : nullptr;
    return value ? value : "";
}

bool CXMLLoader::ReadDouble(const char*, double* value)
{
    // The text must use a point: "1.5e3" reads as 1500, while "1,5" stops at the comma and fails.
    // An empty element fails as well.
    return ParseNumber(GetNodeValue(), value);
}

bool CXMLLoader::ReadUInt(const char*, unsigned int* value)
{
    // from_chars takes no sign for unsigned numbers: "-5" fails instead of wrapping.
    return ParseNumber(GetNodeValue(), value);
}

bool CXMLLoader::ReadInt(const char*, int* value)
{
    return ParseNumber(GetNodeValue(), value);
}

bool CXMLLoader::ReadBool(const char*, bool* value)
{
    // Only the number 1 is true. "0", "2" and "-1" are valid and give false, whereas the word
    // "true" is no number and fails.
    long long number = 0;
    if (!ParseNumber(GetNodeValue(), &number))
        return false;
    *value = number == 1;
    return true;
}

bool CXMLLoader::ReadVolume(const char*, CVolume* value)
{
    const std::string_view text = Trimmed(GetNodeValue());
    // Tested before the number, since this word stands for an undefined volume and would fail to
    // parse.
    if (text == "unknown") {
        value->SetValue(CVolume::UNDEFINED);
        return true;
    }
    double number = 0.0;
    if (!ParseNumber(GetNodeValue(), &number))
        return false;
    value->SetValue(number);
    return true;
}

bool CXMLLoader::ReadDateTime(const char*, QDateTime* value)
{
    if (m_dateTimeReader.Read(Trimmed(GetNodeValue()), value))
        return true;
    // Reached only when m_dateTimeReader did not take the text; the slower Qt formats follow in
    // turn.
    const QString text = QString::fromUtf8(GetNodeValue()).trimmed();
    if (text.isEmpty())
        return true; // an element without a value keeps the date
    // Each format must match the whole text: "20240131 10:20:30" fails the first, for lack of
    // milliseconds, and fits the second.
    for (const char* format : {"yyyyMMdd HH:mm:ss.zzz", "yyyyMMdd HH:mm:ss"}) {
        const QDateTime dateTime = QDateTime::fromString(text, QLatin1String(format));
        if (dateTime.isValid()) {
            *value = dateTime;
            return true;
        }
    }
    QDateTime dateTime = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dateTime.isValid()) {
        // A date alone, such as "31.01.2024", becomes the start of that day in local time.
        const QDate date = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
        if (date.isValid())
            dateTime = date.startOfDay();
    }
    if (!dateTime.isValid())
        return false;
    *value = dateTime;
    return true;
}

// Takes the text untrimmed, and an element without a value empties the string, unlike
// ReadDateTime, which then keeps the old content.
bool CXMLLoader::ReadString(const char*, QString* value)
{
    *value = QString::fromUtf8(GetNodeValue());
    return true;
}

bool CXMLLoader::ReadObject(const char*, ISerializedClass* object)
{
    if (!m_pCurrentNode || !IsObjectNode(m_pCurrentNode))
        return false;
    // Without a target the element counts as read and its children are skipped.
    if (!object)
        return true;
    return LoadChildren(object, m_xml.GetChildNode(m_pCurrentNode));
}
