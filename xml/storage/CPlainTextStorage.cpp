/*
 * Writes each item as one bracketed group to the current stream and nests an object by putting its
 * items in braces. SerializeMembers runs the object, whose calls come back through the typed
 * writers here; these turn the value into text and end in WriteItem, or in WriteQuotedItem for
 * dates and strings.
 */
#include "CPlainTextStorage.h"

#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializedClass.h"

#include <QTextStream>

void CPlainTextStorage::SetOmitTypeAttributes(bool omit)
{
    m_bOmitTypeAttributes = omit;
}

bool CPlainTextStorage::WriteObjectElement(const char* name, ISerializedClass* object, const char*)
{
    if (!object)
        return false;
    *GetStream() << '[' << name << "={";
    // The result is kept until the closing brackets are out, so they balance even when a member
    // failed.
    const bool succeeded = SerializeMembers(object);
    *GetStream() << "}]";
    return succeeded;
}

bool CPlainTextStorage::WriteDocument(const char* name, ISerializedClass* object, const char* prefix)
{
    return WriteRoot(name, object, prefix);
}

bool CPlainTextStorage::WriteItem(const char* name, const QString& value)
{
    *GetStream() << '[' << name << '=' << value << ']';
    return true;
}

bool CPlainTextStorage::WriteQuotedItem(const char* name, const QString& value)
{
    *GetStream() << '[' << name << "='" << value << "']";
    return true;
}

bool CPlainTextStorage::WriteDouble(const char* name, double value)
{
    // Six significant digits: 1234567 is written as 1.23457e+06, so larger values lose their last
    // digits.
    return WriteItem(name, GeneralNumberText(value, 6));
}

bool CPlainTextStorage::WriteUInt(const char* name, unsigned int value)
{
    return WriteItem(name, QString::number(value));
}

bool CPlainTextStorage::WriteInt(const char* name, int value)
{
    return WriteItem(name, QString::number(value));
}

bool CPlainTextStorage::WriteBool(const char* name, bool value)
{
    return WriteItem(name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool CPlainTextStorage::WriteVolume(const char* name, const CVolume& value)
{
    return WriteItem(name, value.ToString());
}

bool CPlainTextStorage::WriteDateTime(const char* name, const QDateTime& value)
{
    return WriteQuotedItem(name, DateTimeText(value));
}

bool CPlainTextStorage::WriteString(const char* name, const QString& value)
{
    return WriteQuotedItem(name, value);
}
