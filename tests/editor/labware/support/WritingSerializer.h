/*
 * Plays the part of a serializer in writing mode, so a test can see which elements a class
 * serializes and in what order. Every Serialize call passes its name to Record, ignores the value
 * pointers and answers true, so the caller never meets a failed write. IsLoading answers false,
 * which is how a class that asks learns that it is being written.
 */
#pragma once

#include "core/xmlbinding/ISerializer.h"

#include <QStringList>

// A serializer that writes: it records the names handed to it.
class CWritingSerializer : public ISerializer
{
public:
    void SetErrorHandler(ILoaderErrorHandler*) override {}
    bool SerializeList(const char* name, ISerializerFactory*, ISerializedClass*) override { return Record(name); }
    bool SerializeDouble(const char* name, double*, ISerializedClass*) override { return Record(name); }
    bool SerializeUInt(const char* name, unsigned int*, ISerializedClass*) override { return Record(name); }
    bool SerializeInt(const char* name, int*, ISerializedClass*) override { return Record(name); }
    bool SerializeBool(const char* name, bool*, ISerializedClass*) override { return Record(name); }
    bool SerializeVolume(const char* name, CVolume*, ISerializedClass*) override { return Record(name); }
    bool SerializeDateTime(const char* name, QDateTime*, ISerializedClass*) override { return Record(name); }
    bool SerializeString(const char* name, QString*, ISerializedClass*) override { return Record(name); }
    bool SerializeObject(const char* name, ISerializedClass*, ISerializedClass*) override { return Record(name); }
    bool IsLoading() override { return false; }

    QStringList m_names;

private:
    bool Record(const char* name)
    {
        // Appended without looking for duplicates, so a name serialized twice appears twice.
        m_names << QString::fromLatin1(name);
        return true;
    }
};
