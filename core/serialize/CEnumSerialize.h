#pragma once

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/ISerializerFactory.h"

#include <QByteArray>
#include <QString>

#include <functional>

// One enumeration item written as the String of its text. Made on the stack
// for one item by SerializeEnum.
template<typename E>
class CEnumSerialize : public ISerializerFactory
{
public:
    // Text to value: false when the text names no value.
    using FromTextFunction = std::function<bool(const char* text, E* value)>;
    using ToTextFunction = std::function<const char*(E value)>;

    CEnumSerialize(const char* elementName, E* member, FromTextFunction fromText, ToTextFunction toText)
        : m_pszElementName(elementName), m_pMember(member), m_fromText(std::move(fromText)), m_toText(std::move(toText))
    {}

    // Reads the current node's text; a text that names no value fails the node.
    bool LoadElement(ISerializer* serializer, const char* /*className*/) override
    {
        QString text;
        if (!serializer->SerializeString(m_pszElementName, &text, nullptr))
            return false;
        E value{};
        if (!m_fromText(text.toLocal8Bit().constData(), &value))
            return false;
        *m_pMember = value;
        return true;
    }

    bool StoreElements(ISerializer* serializer, const char* name) override
    {
        QString text = QString::fromLocal8Bit(m_toText(*m_pMember));
        return serializer->SerializeString(name, &text, nullptr);
    }

private:
    const char* m_pszElementName;
    E* m_pMember;
    FromTextFunction m_fromText;
    ToTextFunction m_toText;
};

// The enum item operation: reads or writes the member as the text of its value.
template<typename E>
bool SerializeEnum(ISerializer* serializer, const char* elementName, E* member,
                   typename CEnumSerialize<E>::FromTextFunction fromText,
                   typename CEnumSerialize<E>::ToTextFunction toText)
{
    CEnumSerialize<E> factory(elementName, member, std::move(fromText), std::move(toText));
    return serializer->SerializeList(elementName, &factory, nullptr);
}

// The same with the texts of a converter.
template<typename E, typename Converter>
bool SerializeEnum(ISerializer* serializer, const char* elementName, E* member, const Converter& converter)
{
    return SerializeEnum<E>(
        serializer, elementName, member,
        [&converter](const char* text, E* value) { return converter.FromText(text, value); },
        [&converter](E value) { return converter.ToText(value); });
}
