#include "XmlBounds.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <initializer_list>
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

// The code units of a text: bytes for UTF-8 and ISO-8859-1, two or four bytes of either order for
// UTF-16 and UTF-32. Markup is ASCII in every one of them.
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

    // The first unit c at or after from and before end; Size() when there is none.
    std::size_t Find(char32_t c, std::size_t from, std::size_t end = std::numeric_limits<std::size_t>::max()) const
    {
        end = std::min(end, m_size);
        if constexpr (Width == 1) {
            if (from >= end)
                return m_size;
            const void* found = std::memchr(m_data + from, static_cast<int>(c), end - from);
            return found ? static_cast<std::size_t>(static_cast<const unsigned char*>(found) - m_data) : m_size;
        } else {
            for (; from < end; ++from)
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

// What a piece of content brings where it stands: its elements and attributes, the most
// attributes of one of its elements, the text of the entities it is made of, the names it has
// looked up through namespaces (element names and prefixed attribute names), the namespaces it
// declares, and how deep its elements nest.
struct SCounts
{
    std::size_t elements = 0;
    std::size_t attributes = 0;
    std::size_t mostAttributes = 0;
    std::size_t text = 0;
    std::size_t lookups = 0;
    std::size_t declarations = 0;
    std::size_t depth = 0;

    // What a reference at that nesting level of the piece adds to it.
    void Include(const SCounts& other, std::size_t level)
    {
        elements = Add(elements, other.elements);
        attributes = Add(attributes, other.attributes);
        mostAttributes = std::max(mostAttributes, other.mostAttributes);
        text = Add(text, other.text);
        lookups = Add(lookups, other.lookups);
        declarations = Add(declarations, other.declarations);
        depth = std::max(depth, Add(level, other.depth));
    }
};

// What a piece of the document type brings where it stands: the text of the entities it is made
// of, the attributes it declares (those with a default value, and of these the namespace
// declarations), whether it declares entities, and whether it refers to text that is not counted
// (an entity that is not declared, or a general entity in a default value).
struct SDeclarationCounts
{
    std::size_t text = 0;
    std::size_t definitions = 0;
    std::size_t defaults = 0;
    std::size_t namespaceDefaults = 0;
    bool declares = false;
    bool unknown = false;

    void Include(const SDeclarationCounts& other, std::size_t /*level*/)
    {
        text = Add(text, other.text);
        definitions = Add(definitions, other.definitions);
        defaults = Add(defaults, other.defaults);
        namespaceDefaults = Add(namespaceDefaults, other.namespaceDefaults);
        declares = declares || other.declares;
        unknown = unknown || other.unknown;
    }
};

// A reference inside an entity's replacement text, and how many elements of that text are open
// where it stands.
struct SReference
{
    std::string name;
    std::size_t level = 0;
};

// An entity of the internal subset: what its replacement text holds itself, the entities it
// refers to, and, once resolved, what a reference to it brings in all.
template<typename Counts>
struct SEntity
{
    Counts own;
    std::vector<SReference> references;
    Counts total;
    enum class EState
    {
        Open,
        Resolving,
        Resolved
    } state = EState::Open;
};

using SGeneralEntity = SEntity<SCounts>;
using SParameterEntity = SEntity<SDeclarationCounts>;

template<typename Counts>
using EntityMap = std::unordered_map<std::string, SEntity<Counts>>;

// Resolves what a reference to the entity brings: its own content and that of the entities it
// refers to, each entity resolved once. A loop of references counts once round (a parser refuses
// it); a reference to an entity that is not declared brings 'missing'.
template<typename Counts>
void Resolve(EntityMap<Counts>& entities, SEntity<Counts>& root, const Counts& missing)
{
    using EState = typename SEntity<Counts>::EState;
    if (root.state != EState::Open)
        return;
    std::vector<std::pair<SEntity<Counts>*, std::size_t>> stack;
    root.state = EState::Resolving;
    root.total = root.own;
    stack.emplace_back(&root, 0);
    while (!stack.empty()) {
        SEntity<Counts>* const entity = stack.back().first;
        const std::size_t next = stack.back().second;
        if (next == entity->references.size()) {
            entity->state = EState::Resolved;
            stack.pop_back();
            if (!stack.empty()) {
                SEntity<Counts>* const parent = stack.back().first;
                parent->total.Include(entity->total, parent->references[stack.back().second - 1].level);
            }
            continue;
        }
        ++stack.back().second;
        const SReference& reference = entity->references[next];
        const auto found = entities.find(reference.name);
        if (found == entities.end()) {
            entity->total.Include(missing, reference.level);
        } else if (found->second.state == EState::Resolved) {
            entity->total.Include(found->second.total, reference.level);
        } else if (found->second.state == EState::Open) {
            found->second.state = EState::Resolving;
            found->second.total = found->second.own;
            stack.emplace_back(&found->second, 0);
        }
    }
}

bool IsPredefinedEntity(std::string_view name)
{
    return name == "lt" || name == "gt" || name == "amp" || name == "quot" || name == "apos";
}

template<typename Units>
class CXmlBoundsScanner
{
public:
    CXmlBoundsScanner(const Units& units, const SXmlBounds& bounds, SXmlBoundsCheck& check)
        : m_units(units)
        , m_bounds(bounds)
        , m_check(check)
        , m_nStepBudget(Multiply(bounds.maxNamespaceStepsPerByte, units.Size() * Units::kWidth))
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

    // The replacement text of a parameter entity, which stands among the declarations of the
    // internal subset: what it declares and the parameter entities it refers to.
    void ScanParameterFragment(SParameterEntity& entity)
    {
        m_pParameter = &entity;
        while (m_pos < Size())
            InternalSubset();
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

    bool RefuseUnknown(std::size_t at) { return Refuse(at, "a reference to an entity whose content is not known"); }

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

    // The end of the literal whose quote stands at the position: its closing quote, or Size().
    std::size_t LiteralEnd(std::size_t quote) const { return m_units.Find(m_units[quote], quote + 1); }

    // Past the literal whose quote stands at m_pos.
    void SkipLiteral() { m_pos = std::min(Size(), LiteralEnd(m_pos) + 1); }

    // Whether references to entities in text and values can bring anything.
    bool EntitiesDeclared() const { return m_pFragment || !m_entities.empty() || m_bUnknownEntities; }

    bool ScanContent()
    {
        while (m_pos < Size()) {
            const std::size_t markup = m_units.Find('<', m_pos);
            // Entities are declared before the root element: only their references count.
            if (EntitiesDeclared() && !ScanReferences(m_pos, markup, [this](std::string name, std::size_t at) {
                    return Reference(std::move(name), at);
                }))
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

    // Hands every reference to a general entity in the text from 'from' up to 'end' (its name and
    // position) to 'reference'; false when it refuses the document.
    template<typename Reference>
    bool ScanReferences(std::size_t from, std::size_t end, Reference reference)
    {
        for (std::size_t at = m_units.Find('&', from, end); at < end; at = m_units.Find('&', at + 1, end)) {
            const std::size_t nameEnd = NameEnd(at + 1);
            if (m_units.Is(nameEnd, ";")) {
                std::string name = NameAt(at + 1, nameEnd);
                if (!name.empty() && name.front() != '#' && !IsPredefinedEntity(name)
                    && !reference(std::move(name), at))
                    return false;
            }
            at = nameEnd - 1;
        }
        return true;
    }

    // A reference to a general entity in content or in an attribute value.
    bool Reference(std::string name, std::size_t at)
    {
        if (m_pFragment) {
            m_pFragment->references.push_back({std::move(name), std::size_t(m_nDepth)});
            return true;
        }
        const auto entity = m_entities.find(name);
        if (entity != m_entities.end())
            return Bring(entity->second.total, at);
        if (m_bUnknownEntities)
            return RefuseUnknown(at);
        return true;
    }

    // What a reference to a general entity brings, counted where it stands.
    bool Bring(const SCounts& brought, std::size_t at)
    {
        if (brought.mostAttributes + m_nDefaults > static_cast<std::size_t>(m_bounds.maxAttributesPerElement))
            return RefuseAttributesPerElement(at);
        m_check.elements = Add(m_check.elements, brought.elements);
        m_check.attributes = Add(m_check.attributes, Add(brought.attributes, Multiply(brought.elements, m_nDefaults)));
        m_check.entityText = Add(m_check.entityText, brought.text);
        // Its names are looked up where it stands, through the namespaces in scope there and those
        // it declares, and the elements it is nested in there and in itself.
        CountLookups(Add(brought.lookups, Multiply(brought.elements, m_nDefaults)),
                     Add(brought.declarations, Multiply(brought.elements, m_nDefaultDeclarations)), brought.depth);
        return CheckTotals(at);
    }

    // Counts the steps of that many look-ups of names through the namespaces in scope with those
    // declared besides, nested that much deeper than the current element.
    void CountLookups(std::size_t lookups, std::size_t declarations, std::size_t depth)
    {
        const std::size_t inScope = Add(m_nDeclarationsInScope, declarations);
        if (inScope > 0)
            m_check.namespaceSteps = Add(m_check.namespaceSteps,
                                         Multiply(lookups, Add(inScope, Add(std::size_t(m_nDepth), depth))));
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
            return DocumentType();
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
        CloseElement();
    }

    // The current element ends: the namespaces it declared go out of scope.
    void CloseElement()
    {
        m_nDepth = std::max(0, m_nDepth - 1);
        while (!m_scopes.empty() && m_scopes.back().first > m_nDepth) {
            m_nDeclarationsInScope -= m_scopes.back().second;
            m_scopes.pop_back();
        }
        while (!m_runs.empty() && m_runs.back().first > m_nDepth)
            m_runs.pop_back();
    }

    // Whether the name from 'from' to 'end' declares a namespace ("xmlns" or "xmlns:" and a prefix).
    bool DeclaresNamespace(std::size_t from, std::size_t end) const
    {
        return m_units.Is(from, "xmlns") && (end - from == 5 || m_units.Is(from + 5, ":"));
    }

    bool HasPrefix(std::size_t from, std::size_t end) const { return m_units.Find(':', from, end) < end; }

    // The prefix of the name from 'from' to 'end'; empty when it has none.
    std::string Prefix(std::size_t from, std::size_t end) const
    {
        const std::size_t colon = m_units.Find(':', from, end);
        return colon < end ? NameAt(from, colon) : std::string();
    }

    bool StartTag()
    {
        const std::size_t start = m_pos++;
        while (m_pos < Size() && !IsSpace(m_units[m_pos]) && m_units[m_pos] != '>' && m_units[m_pos] != '/')
            ++m_pos;
        const std::size_t nameEnd = m_pos;
        if (!CountElement(start))
            return false;
        std::size_t attributes = 0;
        std::size_t declarations = 0;
        std::size_t prefixed = 0;
        while (true) {
            SkipSpaces();
            if (m_pos >= Size())
                return StartTagRead(start, nameEnd, declarations, prefixed);
            const char32_t c = m_units[m_pos];
            if (c == '>') {
                ++m_pos;
                return StartTagRead(start, nameEnd, declarations, prefixed);
            }
            if (c == '/') {
                if (m_units.Is(++m_pos, ">")) {
                    ++m_pos;
                    if (!StartTagRead(start, nameEnd, declarations, prefixed))
                        return false;
                    CloseElement();
                    return true;
                }
                continue;
            }
            // Not well-formed: a parser stops here; the markup that follows is looked at anew.
            if (c == '<')
                return StartTagRead(start, nameEnd, declarations, prefixed);
            const std::size_t name = m_pos;
            while (m_pos < Size() && !IsSpace(m_units[m_pos]) && m_units[m_pos] != '=' && m_units[m_pos] != '>'
                   && m_units[m_pos] != '/' && m_units[m_pos] != '<')
                ++m_pos;
            if (DeclaresNamespace(name, m_pos))
                ++declarations;
            else if (HasPrefix(name, m_pos))
                ++prefixed;
            SkipSpaces();
            if (m_units.Is(m_pos, "=")) {
                ++m_pos;
                SkipSpaces();
                if (m_units.Is(m_pos, "\"") || m_units.Is(m_pos, "'")) {
                    // A reader expands the references of the value.
                    const std::size_t end = LiteralEnd(m_pos);
                    if (EntitiesDeclared()
                        && !ScanReferences(m_pos + 1, end, [this](std::string reference, std::size_t at) {
                               return Reference(std::move(reference), at);
                           }))
                        return false;
                    m_pos = std::min(Size(), end + 1);
                }
            }
            if (!CountAttribute(++attributes, name))
                return false;
        }
    }

    bool CountElement(std::size_t at)
    {
        ++m_nDepth;
        if (m_pFragment) {
            ++m_pFragment->own.elements;
            m_pFragment->own.depth = std::max(m_pFragment->own.depth, std::size_t(m_nDepth));
            return true;
        }
        m_check.elements = Add(m_check.elements, 1);
        if (m_nDepth > m_bounds.maxDepth)
            return Refuse(at, "elements nested deeper than " + std::to_string(m_bounds.maxDepth));
        m_check.attributes = Add(m_check.attributes, m_nDefaults);
        return CheckTotals(at);
    }

    // The start tag at 'start' is read, with the namespaces it declares and its prefixed
    // attributes: its names are looked up through the namespaces in scope (its own included),
    // which stay in scope until it ends.
    bool StartTagRead(std::size_t start, std::size_t nameEnd, std::size_t declarations, std::size_t prefixed)
    {
        if (m_pFragment) {
            m_pFragment->own.lookups = Add(m_pFragment->own.lookups, 1 + prefixed);
            m_pFragment->own.declarations = Add(m_pFragment->own.declarations, declarations);
            return true;
        }
        declarations = Add(declarations, m_nDefaultDeclarations);
        m_nDeclarationsInScope = Add(m_nDeclarationsInScope, declarations);
        if (declarations > 0)
            m_scopes.emplace_back(m_nDepth, declarations);
        if (m_nDeclarationsInScope == 0)
            return CheckTotals(start);
        // libxml2's tree looks the element's namespace up from its parent on, and finds it at the
        // parent when that has the same prefix; the elements of one prefix nested in each other
        // are kept as one run.
        std::string prefix = Prefix(start + 1, nameEnd);
        if (m_runs.empty() || m_runs.back().second != prefix)
            m_runs.emplace_back(m_nDepth, std::move(prefix));
        const bool parentAlike = m_runs.back().first < m_nDepth;
        m_check.namespaceSteps = Add(m_check.namespaceSteps,
                                     Add(m_nDeclarationsInScope, parentAlike ? 1 : std::size_t(m_nDepth)));
        // Its prefixed attributes, and those the document type may default (which may be prefixed).
        CountLookups(Add(prefixed, m_nDefaults), 0, 0);
        return CheckTotals(start);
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
        if (m_check.entityText > m_bounds.maxEntityText)
            return Refuse(at, "entity references bringing more than " + std::to_string(m_bounds.maxEntityText)
                                  + " characters");
        if (m_check.namespaceSteps > m_nStepBudget)
            return Refuse(at, "namespace look-ups of more than " + std::to_string(m_bounds.maxNamespaceStepsPerByte)
                                  + " steps per byte");
        return true;
    }

    // Every element may be given every attribute the document type declares: a reader goes
    // through all of them at every element.
    bool CheckDeclarations(std::size_t at)
    {
        if (m_nDefinitions > static_cast<std::size_t>(m_bounds.maxAttributesPerElement))
            return Refuse(at, "a document type declaring more than " + std::to_string(m_bounds.maxAttributesPerElement)
                                  + " attributes");
        return CheckTotals(at);
    }

    // From "<!DOCTYPE" past its end. The internal subset may declare attributes of elements
    // (each default value a defaulted attribute of every element) and entities whose references
    // bring elements, attributes and text: all are counted where they take effect.
    bool DocumentType()
    {
        m_pos += 9;
        while (m_pos < Size()) {
            const char32_t c = m_units[m_pos];
            if (c == '"' || c == '\'') {
                SkipLiteral();
            } else if (c == '[') {
                ++m_pos;
                if (!InternalSubset())
                    return false;
            } else {
                ++m_pos;
                if (c == '>')
                    break;
            }
        }
        ResolveEntities();
        // A reader expands the references of default values where they are declared.
        for (auto& [name, at] : m_defaultReferences) {
            if (!Reference(std::move(name), at))
                return false;
        }
        m_defaultReferences.clear();
        return true;
    }

    // The declarations up to the end of the internal subset (or of a parameter entity's text);
    // false when the document is refused.
    bool InternalSubset()
    {
        while (m_pos < Size()) {
            const std::size_t at = m_pos;
            const char32_t c = m_units[m_pos];
            if (c == ']') {
                ++m_pos;
                return true;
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
                if (!AttributeListDeclaration(at))
                    return false;
            } else if (m_units.Is(m_pos, "<!")) {
                m_pos += 2;
                Declaration();
            } else if (c == '%') {
                const std::size_t nameEnd = NameEnd(m_pos + 1);
                if (m_units.Is(nameEnd, ";") && !ParameterReference(NameAt(m_pos + 1, nameEnd), at))
                    return false;
                m_pos = nameEnd;
            } else {
                ++m_pos;
            }
        }
        return true;
    }

    // Past the end of a declaration.
    void Declaration()
    {
        while (m_pos < Size()) {
            const char32_t c = m_units[m_pos];
            if (c == '"' || c == '\'') {
                SkipLiteral();
            } else {
                ++m_pos;
                if (c == '>')
                    break;
            }
        }
    }

    // From after "<!ATTLIST" (at 'at') past its end: the element's name, then for every attribute
    // its name, its type and its default (#REQUIRED, #IMPLIED, or a value, #FIXED or not).
    bool AttributeListDeclaration(std::size_t at)
    {
        enum class EExpect
        {
            ElementName,
            AttributeName,
            Type,
            Notation,
            Default
        } expect = EExpect::ElementName;
        SDeclarationCounts declared;
        bool namespaceAttribute = false;
        while (m_pos < Size()) {
            const char32_t c = m_units[m_pos];
            if (IsSpace(c)) {
                ++m_pos;
            } else if (c == '>') {
                ++m_pos;
                break;
            } else if (c == '"' || c == '\'') {
                const std::size_t end = LiteralEnd(m_pos);
                if (!DefaultValueReferences(m_pos + 1, end))
                    return false;
                m_pos = std::min(Size(), end + 1);
                if (expect == EExpect::Default) {
                    ++declared.definitions;
                    ++declared.defaults;
                    declared.namespaceDefaults += namespaceAttribute ? 1 : 0;
                    expect = EExpect::AttributeName;
                }
            } else if (c == '(') {
                m_pos = std::min(Size(), m_units.Find(')', m_pos) + 1);
                if (expect == EExpect::Type || expect == EExpect::Notation)
                    expect = EExpect::Default;
            } else {
                const std::size_t token = m_pos;
                while (m_pos < Size() && !IsSpace(m_units[m_pos]) && m_units[m_pos] != '>' && m_units[m_pos] != '"'
                       && m_units[m_pos] != '\'' && m_units[m_pos] != '(')
                    ++m_pos;
                const auto is = [&](std::string_view word) {
                    return m_pos - token == word.size() && m_units.Is(token, word);
                };
                switch (expect) {
                case EExpect::ElementName: expect = EExpect::AttributeName; break;
                case EExpect::AttributeName:
                    namespaceAttribute = DeclaresNamespace(token, m_pos);
                    expect = EExpect::Type;
                    break;
                case EExpect::Type: expect = is("NOTATION") ? EExpect::Notation : EExpect::Default; break;
                case EExpect::Notation: expect = EExpect::Default; break;
                case EExpect::Default:
                    // "#FIXED" comes before the value.
                    if (is("#REQUIRED") || is("#IMPLIED")) {
                        ++declared.definitions;
                        expect = EExpect::AttributeName;
                    }
                    break;
                }
            }
        }
        if (m_pParameter) {
            m_pParameter->own.Include(declared, 0);
            return true;
        }
        return Declare(declared, at);
    }

    // The references to general entities in a default value, which a reader expands where the
    // declaration stands: counted once the entities are known (in a parameter entity's text, they
    // are not counted: the entity's text is not known).
    bool DefaultValueReferences(std::size_t from, std::size_t end)
    {
        return ScanReferences(from, end, [this](std::string name, std::size_t at) {
            if (m_pParameter)
                m_pParameter->own.unknown = true;
            else
                m_defaultReferences.emplace_back(std::move(name), at);
            return true;
        });
    }

    // What declarations bring where they stand in the internal subset.
    bool Declare(const SDeclarationCounts& declared, std::size_t at)
    {
        m_check.entityText = Add(m_check.entityText, declared.text);
        m_nDefinitions = Add(m_nDefinitions, declared.definitions);
        m_nDefaults = Add(m_nDefaults, declared.defaults);
        m_nDefaultDeclarations = Add(m_nDefaultDeclarations, declared.namespaceDefaults);
        m_bUnknownEntities = m_bUnknownEntities || declared.declares;
        return CheckDeclarations(at);
    }

    // A reference to a parameter entity among the declarations: a reader reads its text there.
    bool ParameterReference(std::string name, std::size_t at)
    {
        if (m_pParameter) {
            m_pParameter->references.push_back({std::move(name), 0});
            return true;
        }
        const auto entity = m_parameterEntities.find(name);
        if (entity == m_parameterEntities.end())
            return !m_bUnknownEntities || RefuseUnknown(at);
        SDeclarationCounts missing;
        missing.unknown = true;
        Resolve(m_parameterEntities, entity->second, missing);
        if (entity->second.total.unknown)
            return RefuseUnknown(at);
        return Declare(entity->second.total, at);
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
        std::string entityName = NameAt(name, m_pos);
        SkipSpaces();
        if (m_pParameter) {
            // A parameter entity's text that declares entities: they are not known.
            m_pParameter->own.declares = true;
        } else if (m_units.Is(m_pos, "\"") || m_units.Is(m_pos, "'")) {
            const std::size_t value = m_pos + 1;
            const std::size_t end = LiteralEnd(m_pos);
            m_pos = std::min(Size(), end + 1);
            if (parameter)
                m_parameterEntities.emplace(std::move(entityName), ParameterEntity(value, end));
            else
                m_entities.emplace(std::move(entityName), GeneralEntity(value, end));
        }
        // An external entity is never loaded: the rest of the declaration names it.
        Declaration();
    }

    // An entity's replacement text: character references resolved, what is not ASCII standing as
    // a letter (it takes no part in markup), one character for every unit.
    std::string ReplacementText(std::size_t from, std::size_t end) const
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
        return text;
    }

    // A general entity: what its replacement text holds.
    SGeneralEntity GeneralEntity(std::size_t from, std::size_t end) const
    {
        const std::string text = ReplacementText(from, end);
        SGeneralEntity entity;
        entity.own.text = text.size();
        SXmlBoundsCheck unused;
        const CUnits<1, false> units(reinterpret_cast<const unsigned char*>(text.data()), text.size());
        CXmlBoundsScanner<CUnits<1, false>>(units, m_bounds, unused).ScanFragment(entity);
        return entity;
    }

    // A parameter entity: what its replacement text declares.
    SParameterEntity ParameterEntity(std::size_t from, std::size_t end) const
    {
        const std::string text = ReplacementText(from, end);
        SParameterEntity entity;
        entity.own.text = text.size();
        SXmlBoundsCheck unused;
        const CUnits<1, false> units(reinterpret_cast<const unsigned char*>(text.data()), text.size());
        CXmlBoundsScanner<CUnits<1, false>>(units, m_bounds, unused).ScanParameterFragment(entity);
        return entity;
    }

    // What a reference to each general entity brings. A reference to an entity that is not
    // declared brings nothing, unless parameter entities may have declared it.
    void ResolveEntities()
    {
        SCounts missing;
        if (m_bUnknownEntities)
            missing = {kSaturated, kSaturated, kSaturated, kSaturated, kSaturated, kSaturated, kSaturated};
        for (auto& [name, entity] : m_entities)
            Resolve(m_entities, entity, missing);
    }

    const Units& m_units;
    const SXmlBounds& m_bounds;
    SXmlBoundsCheck& m_check;
    // The steps the namespace look-ups of the whole document may take.
    const std::size_t m_nStepBudget;
    std::size_t m_pos = 0;
    int m_nDepth = 0;
    // The attributes the document type declares, those it may default on every element, and of
    // these the namespace declarations.
    std::size_t m_nDefinitions = 0;
    std::size_t m_nDefaults = 0;
    std::size_t m_nDefaultDeclarations = 0;
    // The namespace declarations in scope, and for every element that declares some, its depth
    // and how many.
    std::size_t m_nDeclarationsInScope = 0;
    std::vector<std::pair<int, std::size_t>> m_scopes;
    // While namespaces are declared: the open elements as runs of one prefix, by the depth of the
    // run's first element.
    std::vector<std::pair<int, std::string>> m_runs;
    EntityMap<SCounts> m_entities;
    EntityMap<SDeclarationCounts> m_parameterEntities;
    // The references in default values, counted at the end of the document type.
    std::vector<std::pair<std::string, std::size_t>> m_defaultReferences;
    // Whether parameter entities may have declared entities that were not looked at.
    bool m_bUnknownEntities = false;
    // The entity whose replacement text is scanned; both null for the document.
    SGeneralEntity* m_pFragment = nullptr;
    SParameterEntity* m_pParameter = nullptr;
};

SXmlBoundsCheck Scan(std::string_view text, const SXmlBounds& bounds, SXmlBoundsCheck check)
{
    const auto scan = [&](auto units) {
        CXmlBoundsScanner<decltype(units)>(units, bounds, check).ScanDocument();
        return check;
    };
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    switch (check.encoding) {
    case EXmlEncoding::Utf16LE: return scan(CUnits<2, false>(data, text.size()));
    case EXmlEncoding::Utf16BE: return scan(CUnits<2, true>(data, text.size()));
    case EXmlEncoding::Utf32LE: return scan(CUnits<4, false>(data, text.size()));
    case EXmlEncoding::Utf32BE: return scan(CUnits<4, true>(data, text.size()));
    case EXmlEncoding::Utf8:
    case EXmlEncoding::Latin1: break;
    }
    return scan(CUnits<1, false>(data, text.size()));
}

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

// The byte order marks, longest first where one begins like another.
using namespace std::string_view_literals;
constexpr std::pair<std::string_view, EXmlEncoding> kMarks[] = {
    {"\xEF\xBB\xBF"sv, EXmlEncoding::Utf8},    {"\0\0\xFE\xFF"sv, EXmlEncoding::Utf32BE},
    {"\xFF\xFE\0\0"sv, EXmlEncoding::Utf32LE}, {"\xFE\xFF"sv, EXmlEncoding::Utf16BE},
    {"\xFF\xFE"sv, EXmlEncoding::Utf16LE},
};

// The first character "<" of a text without a mark, in the forms only UTF-16 and UTF-32 give it.
constexpr std::pair<std::string_view, EXmlEncoding> kFirstCharacters[] = {
    {"\0\0\0<"sv, EXmlEncoding::Utf32BE},
    {"<\0\0\0"sv, EXmlEncoding::Utf32LE},
    {"\0<"sv, EXmlEncoding::Utf16BE},
    {"<\0"sv, EXmlEncoding::Utf16LE},
};

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? char(x - 32) : x) == (y >= 'a' && y <= 'z' ? char(y - 32) : y);
           });
}

bool NamedAs(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::any_of(names.begin(), names.end(), [&](std::string_view known) { return SameName(name, known); });
}

// The encoding the XML declaration at the start of a text in bytes names; empty when it names none.
std::string_view DeclaredEncoding(std::string_view text)
{
    if (!StartsWith(text, "<?xml") || text.size() < 6 || !IsSpace(text[5]))
        return {};
    const std::string_view declaration = text.substr(0, text.find("?>"));
    for (std::size_t at = declaration.find("encoding"); at != std::string_view::npos;
         at = declaration.find("encoding", at + 1)) {
        std::size_t pos = at + 8;
        while (pos < declaration.size() && IsSpace(declaration[pos]))
            ++pos;
        if (!IsSpace(declaration[at - 1]) || pos >= declaration.size() || declaration[pos] != '=')
            continue;
        ++pos;
        while (pos < declaration.size() && IsSpace(declaration[pos]))
            ++pos;
        if (pos >= declaration.size() || (declaration[pos] != '"' && declaration[pos] != '\''))
            continue;
        const std::size_t close = declaration.find(declaration[pos], pos + 1);
        return declaration.substr(pos + 1, close == std::string_view::npos ? 0 : close - pos - 1);
    }
    return {};
}

// The name as a refusal says it: the characters an encoding's name is made of, at most 40.
std::string PrintableName(std::string_view name)
{
    std::string printable;
    for (const char c : name.substr(0, 40)) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
            || c == '-')
            printable += c;
    }
    return printable;
}

SXmlBoundsCheck RefuseEncoding(std::string_view name)
{
    SXmlBoundsCheck check;
    check.within = false;
    check.reason = "a document in encoding " + PrintableName(name) + " that is not read";
    check.line = 1;
    return check;
}
} // namespace

const char* XmlEncodingName(EXmlEncoding encoding)
{
    switch (encoding) {
    case EXmlEncoding::Latin1: return "ISO-8859-1";
    case EXmlEncoding::Utf16LE: return "UTF-16LE";
    case EXmlEncoding::Utf16BE: return "UTF-16BE";
    case EXmlEncoding::Utf32LE: return "UTF-32LE";
    case EXmlEncoding::Utf32BE: return "UTF-32BE";
    case EXmlEncoding::Utf8: break;
    }
    return "UTF-8";
}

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
    if (SXmlBoundsCheck check = CheckXmlSize(text.size(), bounds); !check.within)
        return check;
    SXmlBoundsCheck check;
    for (const auto& [mark, encoding] : kMarks) {
        if (StartsWith(text, mark)) {
            check.encoding = encoding;
            check.markBytes = mark.size();
            return Scan(text, bounds, check);
        }
    }
    for (const auto& [first, encoding] : kFirstCharacters) {
        if (StartsWith(text, first)) {
            check.encoding = encoding;
            return Scan(text, bounds, check);
        }
    }
    // "<?xm" in EBCDIC, which libxml2 would take for a document in it.
    if (StartsWith(text, "\x4C\x6F\xA7\x94"))
        return RefuseEncoding("EBCDIC");
    const std::string_view declared = DeclaredEncoding(text);
    if (!declared.empty() && !NamedAs(declared, {"UTF-8", "UTF8", "US-ASCII", "ASCII"})) {
        if (!NamedAs(declared, {"ISO-8859-1", "ISO_8859-1", "LATIN1"}))
            return RefuseEncoding(declared);
        check.encoding = EXmlEncoding::Latin1;
    }
    return Scan(text, bounds, check);
}

SXmlBoundsCheck CheckXmlBounds(std::string_view text, EXmlEncoding encoding, const SXmlBounds& bounds)
{
    if (SXmlBoundsCheck check = CheckXmlSize(text.size(), bounds); !check.within)
        return check;
    SXmlBoundsCheck check;
    check.encoding = encoding;
    for (const auto& [mark, markEncoding] : kMarks) {
        if (markEncoding == encoding && StartsWith(text, mark))
            check.markBytes = mark.size();
    }
    return Scan(text, bounds, check);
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
