#pragma once

#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializer.h"

#include <QString>

// The smallest persisted object: element "Item" with one String item "Name".
class CNameItem : public ISerializedClass
{
public:
    const char* GetClassName() const override { return "Item"; }
    bool Serialize(ISerializer* serializer) override { return serializer->SerializeString("Name", &m_name); }

    QString m_name;
};
