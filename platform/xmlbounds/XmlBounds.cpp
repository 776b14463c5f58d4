#include "XmlBounds.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
// Counts that can pass every bound stay at this value instead of wrapping around.
constexpr std::size_t kSaturated = std::numeric_limits<std::size_t>::max() / 4;

std::size_t Add(std::size_t a, std::size_t b)
{
    return std::min(kSaturated, std::min(a, kSaturated) + std::min(b, kSaturated));
}

std::size_t Multiply(std::size_t a, std::size_t b)
{
    if (a == 0 || b == 0)
        return 0;
    return a > kSaturated / b ? kSaturated : a * b;
}

constexpr bool IsSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The code units of a text: bytes for UTF-8 and the encodings that keep ASCII, two or four bytes of
// either order for UTF-16 and UTF-32. Markup is ASCII in every one of them.
template<int Width, bool BigEndian>
class CUnits
{
public:
    CUnits(const unsigned char* data, std::size_t bytes) : m_data(data), m_size(bytes / Width) {}

    static constexpr int kWidth = Width;

    std::size_t Size() const { return m_size; }

    char32_t operator[](std::size_t at) const
    {
        if constexpr (Width == 1) {
            return m_data[at];
        } else {
            const unsigned char* unit = m_data + at * Width;
            char32_t value = 0;
            for (int k = 0; k < Width; ++k)
                value |= char32_t(unit[BigEndian ? k : Width - 1 - k]) << (8 * (Width - 1 - k));
            return value;
        }
    }

    // The first unit c at or after from; Size() when there is none.
    std::size_t Find(char32_t c, std::size_t from) const
    {
        if constexpr (Width == 1) {
            if (from >= m_size)
                return m_size;
            const void* found = std::memchr(m_data + from, static_cast<int>(c), m_size - from);
            return found ? static_cast<std::size_t>(static_cast<const unsigned char*>(found) - m_data) : m_size;
        } else {
            for (; from < m_size; ++from)
                if ((*this)[from] == c)
                    return from;
            return m_size;
        }
    }

    // Whether the ASCII text stands at the position.
    bool Is(std::size_t at, std::string_view ascii) const
    {
        if (at > m_size || m_size - at < ascii.size())
            return false;
        for (std::size_t k = 0; k < ascii.size(); ++k)
            if ((*this)[at + k] != static_cast<unsigned char>(ascii[k]))
                return false;
        return true;
    }

    // The position just after the first ASCII text at or after from; Size() when there is none.
    // The texts searched for are a few characters long, so the search stays linear.
    std::size_t After(std::string_view ascii, std::size_t from) const
    {
        for (from = Find(static_cast<unsigned char>(ascii[0]), from); from < m_size;
             from = Find(static_cast<unsigned char>(ascii[0]), from + 1)) {
            if (Is(from, ascii))
                return from + ascii.size();
        }
        return m_size;
    }

    // The line (from 1) of a position.
    std::size_t Line(std::size_t at) const
    {
        std::size_t line = 1;
        for (std::size_t i = Find('\n', 0); i < std::min(at, m_size); i = Find('\n', i + 1))
            ++line;
        return line;
    }

private:
    const unsigned char* m_data;
    std::size_t m_size;
};

// Elements and attributes of a piece of content, and the most attributes of one of its elements.
struct SCounts
{
    std::size_t elements = 0;
    std::size_t attributes = 0;
    std::size_t mostAttributes = 0;

    void Include(const SCounts& other)
    {
        elements = Add(elements, other.elements);
        attributes = Add(attributes, other.attributes);
        mostAttributes = std::max(mostAttributes, other.mostAttributes);
    }
};

// A general entity of the internal subset: what its replacement text holds itself, the general
// entities it refers to, and, once resolved, what a reference to it brings in all.
struct SGeneralEntity
{
    SCounts own;
    std::vector<std::string> references;
    SCounts total;
    enum class EState
    {
        Open,
        Resolving,
        Resolved
    } state = EState::Open;
};

// A parameter entity of the internal subset: the literals of its replacement text (each may be a
// default attribute value once it is referred to) and whether it can declare anything.
struct SParameterEntity
{
    std::size_t literals = 0;
    bool declares = false;
};

bool IsPredefinedEntity(std::string_view name)
{
    return name == "lt" || name == "gt" || name == "amp" || name == "quot" || name == "apos";
}

template<typename Units>
class CXmlBoundsScanner
{
public:
    CXmlBoundsScanner(const Units& units, const SXmlBounds& bounds, SXmlBoundsCheck& check)
        : m_units(units), m_bounds(bounds), m_check(check)
    {}

    // The whole document; false at the first bound it passes.
    bool ScanDocument()
    {
        if (!ScanContent())
            return false;
        m_check.bytesLooked = m_units.Size() * Units::kWidth;
        return true;
    }

    // The replacement text of a general entity: what it holds and the entities it refers to.
    void ScanFragment(SGeneralEntity& entity)
    {
        m_pFragment = &entity;
        ScanContent();
    }

private:
    std::size_t Size() const { return m_units.Size(); }

    bool Refuse(std::size_t at, std::string reason)
    {
        m_check.within = false;
        m_check.reason = std::move(reason);
        m_check.line = m_units.Line(at);
        m_check.bytesLooked = at * Units::kWidth;
        return false;
    }

    std::string NameAt(std::size_t from, std::size_t end) const
    {
        std::string name;
        for (std::size_t i = from; i < end; ++i) {
            const char32_t c = m_units[i];
            if (c < 0x80) {
                name += static_cast<char>(c);
            } else {
                // Any spelling that tells two names apart will do: they are only compared.
                name += '\x80';
                for (int shift = 24; shift >= 0; shift -= 8)
                    name += static_cast<char>((c >> shift) & 0xFF);
            }
        }
        return name;
    }

    void SkipSpaces()
    {
        while (m_pos < Size() && IsSpace(m_units[m_pos]))
            ++m_pos;
    }

    // Past the literal whose quote stands at m_pos.
    void SkipLiteral() { m_pos = m_units.After(std::string_view(m_units[m_pos] == '"' ? "\"" : "'"), m_pos + 1); }

    bool ScanContent()
    {
        while (m_pos < Size()) {
            const std::size_t markup = m_units.Find('<', m_pos);
            // Entities are declared before the root element: only their references count.
            if ((m_pFragment || !m_entities.empty() || m_bUnknownEntities) && !ScanReferences(markup))
                return false;
            if (markup >= Size())
                break;
            m_pos = markup;
            if (!ScanMarkup())
                return false;
        }
        return true;
    }

    // The end of the name that starts at the position: the first unit that cannot belong to it.
    std::size_t NameEnd(std::size_t from) const
    {
        for (; from < Size(); ++from) {
            const char32_t c = m_units[from];
            if (IsSpace(c) || c == ';' || c == '&' || c == '%' || c == '<' || c == '>' || c == '"' || c == '\'')
                break;
        }
        return from;
    }

    // The entity references of the text from m_pos up to end.
    bool ScanReferences(std::size_t end)
    {
        for (std::size_t at = m_units.Find('&', m_pos); at < end; at = m_units.Find('&', at + 1)) {
            const std::size_t nameEnd = NameEnd(at + 1);
            if (m_units.Is(nameEnd, ";")) {
                const std::string name = NameAt(at + 1, nameEnd);
                if (!name.empty() && name.front() != '#' && !IsPredefinedEntity(name) && !Reference(name, at))
                    return false;
            }
            at = nameEnd - 1;
        }
        return true;
    }

    bool Reference(const std::string& name, std::size_t at)
    {
        if (m_pFragment) {
            m_pFragment->references.push_back(name);
            return true;
        }
        const auto entity = m_entities.find(name);
        SCounts brought;
        if (entity != m_entities.end())
            brought = entity->second.total;
        else if (m_bUnknownEntities)
            return Refuse(at, "a reference to an entity whose content is not known");
        if (brought.mostAttributes + m_nDefaults > static_cast<std::size_t>(m_bounds.maxAttributesPerElement))
            return RefuseAttributesPerElement(at);
        m_check.elements = Add(m_check.elements, brought.elements);
        m_check.attributes = Add(m_check.attributes, Add(brought.attributes, Multiply(brought.elements, m_nDefaults)));
        return CheckTotals(at);
    }

    bool ScanMarkup()
    {
        if (m_units.Is(m_pos, "<!--"))
            m_pos = m_units.After("-->", m_pos + 4);
        else if (m_units.Is(m_pos, "<![CDATA["))
            m_pos = m_units.After("]]>", m_pos + 9);
        else if (m_units.Is(m_pos, "<?"))
            m_pos = m_units.After("?>", m_pos + 2);
        else if (m_units.Is(m_pos, "<!DOCTYPE") && !m_pFragment)
            DocumentType();
        else if (m_units.Is(m_pos, "<!"))
            m_pos = m_units.After(">", m_pos + 2);
        else if (m_units.Is(m_pos, "</"))
            EndTag();
        else
            return StartTag();
        return true;
    }

    void EndTag()
    {
        m_pos = m_units.After(">", m_pos + 2);
        if (m_nDepth > 0)
            --m_nDepth;
    }

    bool StartTag()
    {
        const std::size_t start = m_pos++;
        while (m_pos < Size() && !IsSpace(m_units[m_pos]) && m_units[m_pos] != '>' && m_units[m_pos] != '/')
            ++m_pos;
        if (!CountElement(start))
            return false;
        std::size_t attributes = 0;
        while (true) {
            SkipSpaces();
            if (m_pos >= Size())
                return true;
            const char32_t c = m_units[m_pos];
            if (c == '>') {
                ++m_pos;
                return true;
            }
            if (c == '/') {
                if (m_units.Is(++m_pos, ">")) {
                    ++m_pos;
                    m_nDepth = std::max(0, m_nDepth - 1);
                    return true;
                }
                continue;
            }
            // Not well-formed: a parser stops here; the markup that follows is looked at anew.
            if (c == '<')
                return true;
            const std::size_t name = m_pos;
            while (m_pos < Size() && !IsSpace(m_units[m_pos]) && m_units[m_pos] != '=' && m_units[m_pos] != '>'
                   && m_units[m_pos] != '/' && m_units[m_pos] != '<')
                ++m_pos;
            SkipSpaces();
            if (m_units.Is(m_pos, "=")) {
                ++m_pos;
                SkipSpaces();
                if (m_units.Is(m_pos, "\"") || m_units.Is(m_pos, "'"))
                    SkipLiteral();
            }
            if (!CountAttribute(++attributes, name))
                return false;
        }
    }

    bool CountElement(std::size_t at)
    {
        if (m_pFragment) {
            ++m_pFragment->own.elements;
            return true;
        }
        m_check.elements = Add(m_check.elements, 1);
        if (++m_nDepth > m_bounds.maxDepth)
            return Refuse(at, "elements nested deeper than " + std::to_string(m_bounds.maxDepth));
        if (m_nDefaults > static_cast<std::size_t>(m_bounds.maxAttributesPerElement))
            return RefuseAttributesPerElement(at);
        m_check.attributes = Add(m_check.attributes, m_nDefaults);
        return CheckTotals(at);
    }

    bool CountAttribute(std::size_t attributes, std::size_t at)
    {
        if (m_pFragment) {
            ++m_pFragment->own.attributes;
            m_pFragment->own.mostAttributes = std::max(m_pFragment->own.mostAttributes, attributes);
            return true;
        }
        m_check.attributes = Add(m_check.attributes, 1);
        if (Add(attributes, m_nDefaults) > static_cast<std::size_t>(m_bounds.maxAttributesPerElement))
            return RefuseAttributesPerElement(at);
        return CheckTotals(at);
    }

    bool RefuseAttributesPerElement(std::size_t at)
    {
        return Refuse(at,
                      "an element with more than " + std::to_string(m_bounds.maxAttributesPerElement) + " attributes");
    }

    bool CheckTotals(std::size_t at)
    {
        if (m_check.elements > m_bounds.maxElements)
            return Refuse(at, "more than " + std::to_string(m_bounds.maxElements) + " elements");
        if (m_check.attributes > m_bounds.maxAttributes)
            return Refuse(at, "more than " + std::to_string(m_bounds.maxAttributes) + " attributes");
        return true;
    }

    // From "<!DOCTYPE" past its end. The internal subset may default attributes on elements (each
    // literal of an attribute list declaration one) and declare entities whose references bring
    // elements and attributes: both are counted where they take effect.
    void DocumentType()
    {
        m_pos += 9;
        while (m_pos < Size()) {
            const char32_t c = m_units[m_pos];
            if (c == '"' || c == '\'') {
                SkipLiteral();
            } else if (c == '[') {
                ++m_pos;
                InternalSubset();
            } else {
                ++m_pos;
                if (c == '>')
                    break;
            }
        }
        ResolveEntities();
    }

    void InternalSubset()
    {
        while (m_pos < Size()) {
            const char32_t c = m_units[m_pos];
            if (c == ']') {
                ++m_pos;
                return;
            }
            if (m_units.Is(m_pos, "<!--")) {
                m_pos = m_units.After("-->", m_pos + 4);
            } else if (m_units.Is(m_pos, "<?")) {
                m_pos = m_units.After("?>", m_pos + 2);
            } else if (m_units.Is(m_pos, "<!ENTITY")) {
                m_pos += 8;
                EntityDeclaration();
            } else if (m_units.Is(m_pos, "<!ATTLIST")) {
                m_pos += 9;
                m_nDefaults = Add(m_nDefaults, Declaration());
            } else if (m_units.Is(m_pos, "<!")) {
                m_pos += 2;
                Declaration();
            } else if (c == '%') {
                const std::size_t nameEnd = NameEnd(m_pos + 1);
                const auto entity = m_units.Is(nameEnd, ";") ? m_parameterEntities.find(NameAt(m_pos + 1, nameEnd))
                                                             : m_parameterEntities.end();
                if (entity != m_parameterEntities.end()) {
                    m_nDefaults = Add(m_nDefaults, entity->second.literals);
                    m_bUnknownEntities = m_bUnknownEntities || entity->second.declares;
                }
                m_pos = nameEnd;
            } else {
                ++m_pos;
            }
        }
    }

    // Past the end of a declaration; the number of its literals.
    std::size_t Declaration()
    {
        std::size_t literals = 0;
        while (m_pos < Size()) {
            const char32_t c = m_units[m_pos];
            if (c == '"' || c == '\'') {
                SkipLiteral();
                ++literals;
            } else {
                ++m_pos;
                if (c == '>')
                    break;
            }
        }
        return literals;
    }

    void EntityDeclaration()
    {
        SkipSpaces();
        const bool parameter = m_units.Is(m_pos, "%");
        if (parameter) {
            ++m_pos;
            SkipSpaces();
        }
        const std::size_t name = m_pos;
        while (m_pos < Size() && !IsSpace(m_units[m_pos]) && m_units[m_pos] != '"' && m_units[m_pos] != '\''
               && m_units[m_pos] != '>')
            ++m_pos;
        const std::string entityName = NameAt(name, m_pos);
        SkipSpaces();
        if (m_units.Is(m_pos, "\"") || m_units.Is(m_pos, "'")) {
            const std::size_t value = m_pos + 1;
            const std::size_t end = m_units.Find(m_units[m_pos], value);
            m_pos = std::min(Size(), end + 1);
            if (parameter)
                m_parameterEntities.emplace(entityName, ParameterEntity(value, end));
            else
                m_entities.emplace(entityName, GeneralEntity(value, end));
        }
        // An external entity is never loaded: the rest of the declaration names it.
        Declaration();
    }

    SParameterEntity ParameterEntity(std::size_t from, std::size_t end) const
    {
        SParameterEntity entity;
        for (std::size_t i = from; i < end; ++i) {
            const char32_t c = m_units[i];
            if (c == '"' || c == '\'')
                ++entity.literals;
            else if (c == '<' || c == '%' || (c == '&' && m_units.Is(i + 1, "#")))
                entity.declares = true;
        }
        entity.literals = (entity.literals + 1) / 2;
        return entity;
    }

    // The entity's replacement text (character references resolved; what is not ASCII stands as a
    // letter, as it takes no part in markup) and what it holds.
    SGeneralEntity GeneralEntity(std::size_t from, std::size_t end) const
    {
        std::string text;
        text.reserve(end - from);
        for (std::size_t i = from; i < end; ++i) {
            const char32_t c = m_units[i];
            if (c == '&' && m_units.Is(i + 1, "#")) {
                const bool hex = m_units.Is(i + 2, "x");
                std::uint32_t value = 0;
                std::size_t digit = i + (hex ? 3 : 2);
                for (; digit < end && m_units[digit] != ';'; ++digit) {
                    const char32_t d = m_units[digit];
                    const int v = d >= '0' && d <= '9'          ? int(d - '0')
                                  : hex && d >= 'a' && d <= 'f' ? int(d - 'a' + 10)
                                  : hex && d >= 'A' && d <= 'F' ? int(d - 'A' + 10)
                                                                : -1;
                    value = v < 0 || value > 0x10FFFF ? 0x110000 : value * (hex ? 16 : 10) + std::uint32_t(v);
                }
                text += value > 0 && value < 0x80 ? static_cast<char>(value) : 'x';
                i = std::min(digit, end);
            } else {
                text += c < 0x80 ? static_cast<char>(c) : 'x';
            }
        }
        SGeneralEntity entity;
        SXmlBoundsCheck unused;
        const CUnits<1, false> units(reinterpret_cast<const unsigned char*>(text.data()), text.size());
        CXmlBoundsScanner<CUnits<1, false>>(units, m_bounds, unused).ScanFragment(entity);
        return entity;
    }

    // What a reference to each general entity brings, its own content and that of the entities it
    // refers to, each entity resolved once. A loop of references counts once round (a parser
    // refuses it); a reference to an entity that is not declared brings nothing, unless parameter
    // entities may have declared it.
    void ResolveEntities()
    {
        using EState = SGeneralEntity::EState;
        std::vector<std::pair<SGeneralEntity*, std::size_t>> stack;
        for (auto& [name, root] : m_entities) {
            if (root.state != EState::Open)
                continue;
            root.state = EState::Resolving;
            root.total = root.own;
            stack.emplace_back(&root, 0);
            while (!stack.empty()) {
                auto& [entity, next] = stack.back();
                if (next == entity->references.size()) {
                    entity->state = EState::Resolved;
                    const SCounts total = entity->total;
                    stack.pop_back();
                    if (!stack.empty())
                        stack.back().first->total.Include(total);
                    continue;
                }
                const auto found = m_entities.find(entity->references[next++]);
                if (found == m_entities.end()) {
                    if (m_bUnknownEntities)
                        entity->total.Include({kSaturated, kSaturated, kSaturated});
                } else if (found->second.state == EState::Resolved) {
                    entity->total.Include(found->second.total);
                } else if (found->second.state == EState::Open) {
                    found->second.state = EState::Resolving;
                    found->second.total = found->second.own;
                    stack.emplace_back(&found->second, 0);
                }
            }
        }
    }

    const Units& m_units;
    const SXmlBounds& m_bounds;
    SXmlBoundsCheck& m_check;
    std::size_t m_pos = 0;
    int m_nDepth = 0;
    // The attributes that the document type may default on every element.
    std::size_t m_nDefaults = 0;
    std::unordered_map<std::string, SGeneralEntity> m_entities;
    std::unordered_map<std::string, SParameterEntity> m_parameterEntities;
    // Whether parameter entities may have declared entities that were not looked at.
    bool m_bUnknownEntities = false;
    // The entity whose replacement text is scanned; null for the document.
    SGeneralEntity* m_pFragment = nullptr;
};

template<int Width, bool BigEndian>
SXmlBoundsCheck Scan(std::string_view text, const SXmlBounds& bounds)
{
    SXmlBoundsCheck check;
    const CUnits<Width, BigEndian> units(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    CXmlBoundsScanner<CUnits<Width, BigEndian>>(units, bounds, check).ScanDocument();
    return check;
}

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}
} // namespace

SXmlBoundsCheck CheckXmlSize(std::size_t bytes, const SXmlBounds& bounds)
{
    SXmlBoundsCheck check;
    if (bytes > bounds.maxBytes) {
        check.within = false;
        check.reason = "larger than " + std::to_string(bounds.maxBytes) + " bytes";
    }
    return check;
}

SXmlBoundsCheck CheckXmlBounds(std::string_view text, const SXmlBounds& bounds)
{
    using namespace std::string_view_literals;
    if (SXmlBoundsCheck check = CheckXmlSize(text.size(), bounds); !check.within)
        return check;
    if (StartsWith(text, "\0\0\xFE\xFF"sv) || StartsWith(text, "\0\0\0<"sv))
        return Scan<4, true>(text, bounds);
    if (StartsWith(text, "\xFF\xFE\0\0"sv) || StartsWith(text, "<\0\0\0"sv))
        return Scan<4, false>(text, bounds);
    if (StartsWith(text, "\xFE\xFF"sv) || StartsWith(text, "\0<"sv))
        return Scan<2, true>(text, bounds);
    if (StartsWith(text, "\xFF\xFE"sv) || StartsWith(text, "<\0"sv))
        return Scan<2, false>(text, bounds);
    return Scan<1, false>(text, bounds);
}

SXmlBoundsCheck CheckXmlFileBounds(const char* path, const SXmlBounds& bounds)
{
    std::string text;
    return ReadXmlFileWithinBounds(path, text, bounds);
}

SXmlBoundsCheck ReadXmlFileWithinBounds(const char* path, std::string& text, const SXmlBounds& bounds)
{
    std::ifstream file(path ? path : "", std::ios::binary);
    text.clear();
    if (file) {
        // One byte more than allowed tells a file that is too large without reading all of it.
        const std::size_t limit = bounds.maxBytes < kSaturated ? bounds.maxBytes + 1 : kSaturated;
        text.resize(std::min<std::size_t>(limit, 1 << 16));
        std::size_t read = 0;
        while (file && read < limit) {
            if (read == text.size())
                text.resize(std::min(limit, text.size() * 2));
            file.read(text.data() + read, static_cast<std::streamsize>(text.size() - read));
            read += static_cast<std::size_t>(file.gcount());
        }
        text.resize(read);
    }
    if (!file && !file.eof()) {
        SXmlBoundsCheck check;
        check.within = false;
        check.reason = "cannot be read";
        return check;
    }
    return CheckXmlBounds(text, bounds);
}
