#pragma once

#include <cstring>
#include <initializer_list>
#include <map>
#include <utility>

// The texts of an enumeration's values (8-bit texts that live as long as the
// converter, usually literals) and the text for a value without one.
template<typename E>
class CEnumConverter
{
public:
    CEnumConverter() = default;
    CEnumConverter(std::initializer_list<std::pair<const E, const char*>> entries, const char* defaultText = nullptr)
        : m_texts(entries), m_pszDefaultText(defaultText)
    {}
    virtual ~CEnumConverter() = default;

    void Add(E value, const char* text) { m_texts[value] = text; }
    void SetDefaultText(const char* text) { m_pszDefaultText = text; }

    // The mapped text; for a value outside the map the default text, or "".
    const char* ToText(E value) const
    {
        const auto it = m_texts.find(value);
        if (it != m_texts.end())
            return it->second;
        return m_pszDefaultText ? m_pszDefaultText : "";
    }

    // The first value (in ascending order) whose text equals the text, exactly;
    // false and the value unchanged when none does.
    bool FromText(const char* text, E* value) const
    {
        if (!text || !value)
            return false;
        for (const auto& [entry, entryText] : m_texts) {
            if (entryText && std::strcmp(entryText, text) == 0) {
                *value = entry;
                return true;
            }
        }
        return false;
    }

private:
    std::map<E, const char*> m_texts;
    const char* m_pszDefaultText = nullptr;
};
