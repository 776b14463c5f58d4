#pragma once

class CVolume;
class ILoaderErrorHandler;
class ISerializedClass;
class ISerializerFactory;
class QDateTime;
class QString;

// The reader's or writer's side handed to ISerializedClass::Serialize.
//
// Item operations take the element name, a pointer to the member and the
// owner whose item meta data describe the item (or null). While reading, an
// item operation answers true only when the current node has the item's name
// and its value was read; while writing it writes one element and answers true.
class ISerializer
{
public:
    virtual ~ISerializer() = default;                               // slot 0
    virtual void SetErrorHandler(ILoaderErrorHandler* handler) = 0; // slot 1
    virtual bool SerializeList(const char* name, ISerializerFactory* factory,
                               ISerializedClass* owner = nullptr) = 0;                                         // slot 2
    virtual bool SerializeDouble(const char* name, double* value, ISerializedClass* owner = nullptr) = 0;      // 3
    virtual bool SerializeUInt(const char* name, unsigned int* value, ISerializedClass* owner = nullptr) = 0;  // 4
    virtual bool SerializeInt(const char* name, int* value, ISerializedClass* owner = nullptr) = 0;            // 5
    virtual bool SerializeBool(const char* name, bool* value, ISerializedClass* owner = nullptr) = 0;          // 6
    virtual bool SerializeVolume(const char* name, CVolume* value, ISerializedClass* owner = nullptr) = 0;     // 7
    virtual bool SerializeDateTime(const char* name, QDateTime* value, ISerializedClass* owner = nullptr) = 0; // 8
    virtual bool SerializeString(const char* name, QString* value, ISerializedClass* owner = nullptr) = 0;     // 9
    virtual bool SerializeObject(const char* name, ISerializedClass* object,
                                 ISerializedClass* owner = nullptr) = 0; // 10
    virtual bool IsLoading() = 0;                                        // slot 11
};
