#pragma once

class ISerializer;

// The list interface of persisted lists: entries are repeated elements of one name.
class ISerializerFactory
{
public:
    virtual ~ISerializerFactory() = default;
    // Reads the current node into a new entry and appends it; false when the
    // node is not one of the entries or its value is refused.
    virtual bool LoadElement(ISerializer* serializer, const char* className) = 0;
    // Writes every entry under the name.
    virtual bool StoreElements(ISerializer* serializer, const char* name) = 0;
};
