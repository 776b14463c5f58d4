#pragma once

#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/ISerializerFactory.h"

#include <QString>

#include <cstddef>
#include <iterator>
#include <type_traits>

// A list member written as a nested object whose children are the entries,
// one element per entry under the entry element name. Entries of type QString
// are String items, every other entry type (a persisted class) Object items.
// The list itself is not owned. Derived classes add and fetch entries.
template<typename TList, typename Elem>
class CBaseContainerSerialize : public ISerializerFactory, public ISerializedClass
{
public:
    // elementName: name of the entries' elements; the class name when null.
    CBaseContainerSerialize(const char* className, TList* list, const char* elementName = nullptr)
        : m_pszClassName(className), m_pszElementName(elementName ? elementName : className), m_pList(list)
    {}
    ~CBaseContainerSerialize() override = default;

    // ISerializedClass
    const char* GetClassName() const override { return m_pszClassName; }
    bool Serialize(ISerializer* serializer) override
    {
        IsTextElementEmpty(serializer);
        return serializer->SerializeList(m_pszElementName, this, nullptr);
    }
    ISerializedEventClass* GetEventHandler() override { return nullptr; }
    bool IsSigned() const override { return false; }

    // ISerializerFactory
    bool LoadElement(ISerializer* serializer, const char* /*className*/) override
    {
        Elem element{};
        if (!ReadElement(serializer, m_pszElementName, element))
            return false;
        AppendElement(element);
        return true;
    }
    bool StoreElements(ISerializer* serializer, const char* name) override
    {
        bool result = true;
        const std::size_t count = m_pList ? static_cast<std::size_t>(std::size(*m_pList)) : 0;
        for (std::size_t position = 0; position < count; ++position) {
            Elem element = GetElement(position);
            if (!WriteElement(serializer, name, element))
                result = false;
        }
        return result;
    }

    virtual void AppendElement(const Elem& element) = 0;
    virtual Elem GetElement(std::size_t position) const = 0;

    const char* GetElementName() const { return m_pszElementName; }
    TList* GetList() const { return m_pList; }

protected:
    // Claims a text node of the container's element while reading; the answer
    // is whether that text was empty (writing: always true).
    bool IsTextElementEmpty(ISerializer* serializer)
    {
        if (!serializer->IsLoading())
            return true;
        QString text;
        if (!serializer->SerializeString("text", &text, nullptr))
            return false;
        return text.isEmpty();
    }

    static bool ReadElement(ISerializer* serializer, const char* name, Elem& element)
    {
        if constexpr (std::is_same_v<Elem, QString>)
            return serializer->SerializeString(name, &element, nullptr);
        else
            return serializer->SerializeObject(name, &element, nullptr);
    }
    static bool WriteElement(ISerializer* serializer, const char* name, Elem& element)
    {
        return ReadElement(serializer, name, element); // one operation serves both directions
    }

    const char* m_pszClassName;
    const char* m_pszElementName;
    TList* m_pList;
};
