#pragma once

#include "ISerializeItemMetaData.h"

class ISerializer;
class ISerializedEventClass;
class QString;

// The interface of every persisted object. One Serialize serves reading and
// writing; the serializer's IsLoading tells the two apart. Every object
// carries the list of its item meta data, created empty with it and
// destroyed (items included) with it.
class ISerializedClass
{
public:
    ISerializedClass() = default;
    // A copy starts with an empty list: the copy registers its own items.
    ISerializedClass(const ISerializedClass&) {}
    // Assignment leaves the list alone; derived classes call AssignItemStates
    // after they copied their members.
    ISerializedClass& operator=(const ISerializedClass&) { return *this; }

    virtual ~ISerializedClass() = default; // slot 0
    // Class name written in the Class attribute of the object's element.
    virtual const char* GetClassName() const = 0; // slot 1
    // Names every item on the serializer; the reader calls it once per child node.
    virtual bool Serialize(ISerializer* serializer) = 0;                 // slot 2
    virtual ISerializedEventClass* GetEventHandler() { return nullptr; } // slot 3
    // true: the document text is signed when written and verified when read.
    virtual bool IsSigned() const { return false; } // slot 4

    CSerializeItemMetaDataList& GetItemMetaDataList() { return m_itemMetaData; }
    const CSerializeItemMetaDataList& GetItemMetaDataList() const { return m_itemMetaData; }

    // The first item of that element name, or null.
    ISerializeItemMetaData* FindItem(const QString& name) const { return m_itemMetaData.Find(name); }
    // Same-named items are marked defined where the other's are, else keep their value.
    void AssignItemStates(const CSerializeItemMetaDataList& other) { m_itemMetaData = other; }

private:
    CSerializeItemMetaDataList m_itemMetaData;
};
