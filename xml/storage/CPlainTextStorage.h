#pragma once

#include "CStorage.h"

// The compact bracketed text: "[Name={[Item=1][Text='a']}]", no declaration,
// no line breaks, no prefixes and no escaping.
class CPlainTextStorage : public CStorage
{
public:
    CPlainTextStorage() = default;

    // Kept, but plain text has no type attributes to omit.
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

private:
    bool WriteItem(const char* name, const QString& value);
    bool WriteQuotedItem(const char* name, const QString& value);

    bool m_bOmitTypeAttributes = false;
};
