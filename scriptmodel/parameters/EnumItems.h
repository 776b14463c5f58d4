#pragma once

#include "CEnumTextTable.h"
#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ISerializer.h"

#include <QString>

class ISerializedClass;

// Enumeration items of the parameter sets: String elements holding the text of
// the value. A set reads them in its factory's LoadElement and writes them in
// StoreElements, through these helpers.
namespace SCRIPTMODEL_NS
{
// Takes the member's new value into the owner's item meta data: the reader
// marks an item defined before the set has converted the text it read.
void MarkItemRead(ISerializedClass* owner, const char* name);

// Converts a text read for the member; false leaves the member unchanged.
template<typename E>
bool TakeEnumText(const CEnumTextTable<E>& table, const QString& text, E& member, ISerializedClass* owner = nullptr,
                  const char* name = nullptr)
{
    if (!table.FromText(text, member))
        return false;
    if (owner)
        MarkItemRead(owner, name);
    return true;
}

// Writes the text of the value; a value without a text traces the table's
// message on the set's tracer and writes the fall-back text.
template<typename E>
bool WriteEnumText(ISerializer* serializer, const char* name, E value, const CEnumTextTable<E>& table,
                   const CKTracer& tracer, ISerializedClass* owner = nullptr)
{
    QString text = table.ToText(value, tracer);
    return serializer->SerializeString(name, &text, owner);
}
} // namespace SCRIPTMODEL_NS
