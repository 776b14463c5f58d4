#pragma once

#include "CStorage.h"

#include <QString>
#include <QStringView>

// The XML writer: one declaration line, one element per item, one blank of
// indentation per nesting level, LF line ends, String values escaped outside
// CDATA sections, an optional namespace prefix on every tag.
class CXMLStorage : public CStorage
{
public:
    CXMLStorage() = default;

    void SetOmitTypeAttributes(bool omit) override;

    bool WriteObjectElement(const char* name, ISerializedClass* object, const char* prefix) override;
    bool WriteDocument(const char* name, ISerializedClass* object, const char* prefix) override;
    bool WriteDouble(const char* name, double value) override;
    bool WriteUInt(const char* name, unsigned int value) override;
    bool WriteInt(const char* name, int value) override;
    bool WriteBool(const char* name, bool value) override;
    bool WriteVolume(const char* name, const CVolume& value) override;
    bool WriteDateTime(const char* name, const QDateTime& value) override;
    bool WriteString(const char* name, const QString& value) override;
    virtual bool WriteHeader();  // slot 23: the declaration line
    virtual bool WriteTrailer(); // slot 24: nothing

    // "&", "<", ">", "'" and '"' replaced by their entities, CDATA sections
    // kept byte for byte. A section start without end is escaped as text.
    static QString Escape(const QString& text);
    // Where the text holds a character that an XML 1.0 document cannot carry (a control
    // character other than tab, line feed and carriage return, U+FFFE, U+FFFF or half a
    // surrogate pair); -1 when it holds none. A string with such a character is not written.
    static qsizetype FirstCharacterNotAllowed(QStringView text);
    // The Double text: %.15g in the C locale.
    static QString DoubleText(double value);

protected:
    int GetDepth() const { return m_nDepth; }
    void IncreaseDepth() { ++m_nDepth; }
    void DecreaseDepth() { --m_nDepth; }
    // Writes text to the current stream as it is.
    void Write(const QString& text);
    void Write(const char* text);

private:
    bool WriteValueElement(const char* name, const char* typeName, const QString& value);
    void WriteIndentation();

    int m_nDepth = 0;
    QString m_strPrefix; // empty, or the prefix followed by ':'
    bool m_bOmitTypeAttributes = false;
};
