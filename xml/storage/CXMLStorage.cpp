/*
 * Turns a serialized object into indented XML text on the stream that GetStream returns.
 * WriteDocument chains header, root and trailer; WriteObjectElement writes an object's tags and
 * calls SerializeMembers between them, while the typed writers turn their value into text and pass
 * it to WriteValueElement, which emits one line. Depth and namespace prefix are shared by these
 * writers: WriteObjectElement changes both for the members and puts them back afterwards. Only
 * string values are checked for forbidden characters and escaped.
 */
#include "CXMLStorage.h"

#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/KFileTrace.h"
#include "xml/common/XmlNamespaces.h"

#include <QDateTime>
#include <QTextStream>

KLOG_FILE_CATEGORY("CXMLStorage")

namespace
{
const QLatin1StringView CDATA_START("<![CDATA[");
const QLatin1StringView CDATA_END("]]>");

bool NeedsEscaping(const QString& text)
{
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&':
        case '<':
        case '>':
        case '\'':
        case '"': return true;
        default: break;
        }
    }
    return false;
}

// Works one character at a time and doesn't recognise entities already present, so text must pass
// through here once only: a second pass would escape the ampersands that the first one produced.
void AppendEscaped(QStringView text, QString& out)
{
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1StringView("&amp;"); break;
        case '<': out += QLatin1StringView("&lt;"); break;
        case '>': out += QLatin1StringView("&gt;"); break;
        case '\'': out += QLatin1StringView("&apos;"); break;
        case '"': out += QLatin1StringView("&quot;"); break;
        default: out += c; break;
        }
    }
}
}

void CXMLStorage::SetOmitTypeAttributes(bool omit)
{
    m_bOmitTypeAttributes = omit;
}

void CXMLStorage::Write(const QString& text)
{
    *GetStream() << text;
}

void CXMLStorage::Write(const char* text)
{
    *GetStream() << text;
}

void CXMLStorage::WriteIndentation()
{
    if (m_nDepth > 0)
        *GetStream() << QString(m_nDepth, QLatin1Char(' '));
}

bool CXMLStorage::WriteHeader()
{
    Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    return true;
}

// Takes part in the WriteDocument chain so that a derived writer can add closing text; here the
// document ends with the root element.
bool CXMLStorage::WriteTrailer()
{
    return true;
}

bool CXMLStorage::WriteDocument(const char* name, ISerializedClass* object, const char* prefix)
{
    // The chain stops at the first step that fails; what earlier steps wrote stays in the stream.
    return WriteHeader() && WriteRoot(name, object, prefix) && WriteTrailer();
}

bool CXMLStorage::WriteObjectElement(const char* name, ISerializedClass* object, const char* prefix)
{
    // Tested before any output or state change, so a null object leaves stream, depth and prefix
    // untouched.
    if (!object)
        return false;
    WriteIndentation();
    // Raised after the opening tag's indentation and lowered before the closing tag's, so both
    // tags line up and the members sit one blank deeper.
    ++m_nDepth;

    // An object without a prefix of its own inherits the enclosing one. With prefix "a" the member
    // becomes "a:" and is put before every tag name down to this element's end, unless a nested
    // object brings another.
    const QString enclosingPrefix = m_strPrefix;
    const bool declaresPrefix = prefix && *prefix;
    if (declaresPrefix)
        m_strPrefix = QString::fromUtf8(prefix) + QLatin1Char(':');

    QTextStream& out = *GetStream();
    const char* className = object->GetClassName();
    out << '<' << m_strPrefix << name << " Type=\"Object\" Class =\"" << (className ? className : "") << '"';
    // Declared on the element that introduces the prefix, so that its own tag and the inherited
    // uses below it resolve.
    if (declaresPrefix)
        out << " xmlns:" << prefix << "=\"" << XmlNamespaces::DOCUMENT << '"';
    out << ">\n";

    // The result is kept instead of returning at once: even after a failure the closing tag is
    // written and depth and prefix are restored.
    const bool succeeded = SerializeMembers(object);

    --m_nDepth;
    WriteIndentation();
    out << "</" << m_strPrefix << name << ">\n";
    m_strPrefix = enclosingPrefix;
    return succeeded;
}

// Inserts the value as it stands, so the caller must pass text that is already valid element
// content, as WriteString does by escaping first.
bool CXMLStorage::WriteValueElement(const char* name, const char* typeName, const QString& value)
{
    // The line is put together first and handed to the stream once: a stream
    // takes every piece it is given through a conversion of its own.
    const QLatin1StringView element(name);
    const QLatin1StringView type(typeName);
    QString line;
    // The 16 covers the fixed pieces, which come to 14 characters with the Type attribute, so the
    // line grows without reallocating.
    line.reserve(m_nDepth + 2 * (m_strPrefix.size() + element.size()) + type.size() + value.size() + 16);
    line.fill(QLatin1Char(' '), m_nDepth > 0 ? m_nDepth : 0);
    line += QLatin1Char('<');
    line += m_strPrefix;
    line += element;
    if (!m_bOmitTypeAttributes) {
        line += QLatin1StringView(" Type=\"");
        line += type;
        line += QLatin1Char('"');
    }
    line += QLatin1Char('>');
    line += value;
    line += QLatin1StringView("</");
    line += m_strPrefix;
    line += element;
    line += QLatin1StringView(">\n");
    *GetStream() << line;
    return true;
}

QString CXMLStorage::DoubleText(double value)
{
    // Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 is written as 0.3, but
    // not every double can be read back bit for bit.
    return GeneralNumberText(value, 15);
}

bool CXMLStorage::WriteDouble(const char* name, double value)
{
    return WriteValueElement(name, "Double", DoubleText(value));
}

bool CXMLStorage::WriteUInt(const char* name, unsigned int value)
{
    return WriteValueElement(name, "UInt", QString::number(value));
}

bool CXMLStorage::WriteInt(const char* name, int value)
{
    return WriteValueElement(name, "Int", QString::number(value));
}

bool CXMLStorage::WriteBool(const char* name, bool value)
{
    return WriteValueElement(name, "Bool", value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool CXMLStorage::WriteVolume(const char* name, const CVolume& value)
{
    return WriteValueElement(name, "CVolume", value.ToString());
}

bool CXMLStorage::WriteDateTime(const char* name, const QDateTime& value)
{
    return WriteValueElement(name, "DateTime", DateTimeText(value));
}

bool CXMLStorage::WriteString(const char* name, const QString& value)
{
    // A document holding such a character could never be read back: the write fails, so the
    // caller keeps the file it had.
    const qsizetype bad = FirstCharacterNotAllowed(value);
    if (bad >= 0) {
        KLOG_FILE_TRACER().Error(
            "Cannot write element %s: its text holds the character U+%04X at position %lld, which XML "
            "cannot carry",
            name ? name : "", unsigned(value.at(bad).unicode()), static_cast<long long>(bad));
        return false;
    }
    return WriteValueElement(name, "String", Escape(value));
}

qsizetype CXMLStorage::FirstCharacterNotAllowed(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Must come before the range test below, which would otherwise reject these three.
        if (c == 0x9 || c == 0xA || c == 0xD)
            continue;
        if (c < 0x20 || c == 0xFFFE || c == 0xFFFF)
            return i;
        if (QChar::isHighSurrogate(c)) {
            // Only a complete pair stands for a character.
            if (i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
                // Steps over the low half; the next round would otherwise report it as unpaired.
                // For the units 0061 D83D DE00 the loop visits 0 and 1, skips 2 and returns -1.
                ++i;
                continue;
            }
            return i;
        }
        if (QChar::isLowSurrogate(c))
            return i;
    }
    return -1;
}

QString CXMLStorage::Escape(const QString& text)
{
    qsizetype sectionStart = text.indexOf(CDATA_START);
    // Text with nothing to replace is returned unchanged, without building a second string.
    if (sectionStart < 0 && !NeedsEscaping(text))
        return text;

    QString out;
    out.reserve(text.size() + text.size() / 8 + 16);
    // Everything before position has already been copied to the output. With a section start at 3
    // and its end marker at 15, characters 0 to 2 are escaped, 3 to 17 are copied as they are, and
    // position becomes 18.
    qsizetype position = 0;
    while (sectionStart >= 0) {
        const qsizetype sectionEnd = text.indexOf(CDATA_END, sectionStart + CDATA_START.size());
        if (sectionEnd < 0)
            break; // no end: the rest is text
        AppendEscaped(QStringView(text).mid(position, sectionStart - position), out);
        position = sectionEnd + CDATA_END.size();
        out += QStringView(text).mid(sectionStart, position - sectionStart);
        sectionStart = text.indexOf(CDATA_START, position);
    }
    // Handles the text after the last complete section, or from an unclosed start marker's
    // preceding text onwards, because the break leaves position unmoved.
    AppendEscaped(QStringView(text).mid(position), out);
    return out;
}
