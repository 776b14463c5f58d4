/*
 * Binds a list of texts to XML. Serialize passes the list itself to SerializeList as the element
 * factory: LoadElement takes in one text, StoreElements writes them all, both under the item name.
 * Loading appends without clearing, so a filled list keeps its old entries.
 */
#include "CStringList.h"

#include "core/serialize/BlankText.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"

#include <cstring>

CStringList::CStringList(const QString& itemName) : m_itemName(itemName.toUtf8()) {}

CStringList::CStringList(const CStringList& other)
    : ISerializedClass(other)
    , CKTracerSupport(other)
    , ILoaderErrorHandler(other)
    , ISerializerFactory(other)
    , m_itemName(other.m_itemName)
    , m_strings(other.m_strings)
{}

CStringList& CStringList::operator=(const CStringList& other)
{
    if (this != &other) {
        m_itemName = other.m_itemName;
        m_strings = other.m_strings;
    }
    return *this;
}

bool CStringList::Serialize(ISerializer* serializer)
{
    // An empty list is written as its element with a line break and the
    // indentation inside; that text is no entry and no unknown node.
    if (ClaimBlankText(serializer))
        return true;
    return serializer->SerializeList(m_itemName.constData(), this, nullptr);
}

bool CStringList::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}

bool CStringList::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    QString text;
    // Appended only after a successful read, so a failed one leaves no empty entry.
    if (!serializer->SerializeString(m_itemName.constData(), &text, nullptr))
        return false;
    m_strings.append(text);
    return true;
}

bool CStringList::StoreElements(ISerializer* serializer, const char* name)
{
    // Another list's name is no failure, there is just nothing to write.
    if (!name || m_itemName != name)
        return true;
    bool result = true;
    // Iterates over copies because SerializeString takes a non-const pointer. The call stands
    // before "&& result", so later texts are still written after a failure.
    for (QString text : m_strings)
        result = serializer->SerializeString(m_itemName.constData(), &text, nullptr) && result;
    return result;
}
