#pragma once

// The one pass over the text of an outside XML document (or the replacement text of one of its
// entities) that counts what a reader of it will do.

#include "XmlBounds.h"
#include "XmlEntities.h"
#include "XmlNames.h"
#include "XmlTokenComparisons.h"
#include "XmlUnits.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace xmlbounds
{
template<typename Units>
class CXmlBoundsScanner
{
public:
    // The look at a document, or (with the names of the document and the work its declarations
    // may take) at the text of one of its entities.
    CXmlBoundsScanner(const Units& units, const SXmlBounds& bounds, SXmlBoundsCheck& check,
                      CNameSet* documentNames = nullptr, std::size_t documentWorkBudget = 0)
        : m_units(units)
        , m_bounds(bounds)
        , m_check(check)
        , m_nStepBudget(Multiply(bounds.maxNamespaceStepsPerByte, units.Size() * Units::kWidth))
        , m_nDeclarationWorkBudget(documentNames ? documentWorkBudget
                                                 : DeclarationWorkBudget(bounds, units.Size() * Units::kWidth))
        , m_nBytesPerUnit(Utf8BytesPerUnit(check.encoding))
        , m_names(documentNames ? *documentNames : m_ownNames)
    {}

    // The whole document; false at the first bound it passes.
    bool ScanDocument()
    {
        // The names met after the last element (in instructions) count as well.
        if (!ScanContent() || !CheckTotals(Size()))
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
    void ScanFragment(SParameterEntity& entity)
    {
        m_pParameter = &entity;
        while (m_pos < Size())
            InternalSubset();
    }

private:
    std::size_t Size() const { return m_units.Size(); }

    // The work the declarations of a document of that many bytes may take besides the reading of
    // its bytes: the document's reading may take maxWorkPerByte times a comment of its size, and
    // at least the floor.
    static std::size_t DeclarationWorkBudget(const SXmlBounds& bounds, std::size_t bytes)
    {
        const std::size_t budget = std::max(Multiply(bounds.maxWorkPerByte, bytes), bounds.workFloor);
        return budget > bytes ? budget - bytes : 0;
    }

    // The work of that many comparisons of tokens, of that many bytes in all.
    std::size_t ComparisonWork(std::size_t comparisons, std::size_t bytes) const
    {
        return Add(Multiply(comparisons, m_bounds.workPerComparison), Multiply(bytes, m_bounds.workPerComparedByte));
    }

    // The most bytes a code unit of the encoding takes in UTF-8, in which libxml2 compares tokens.
    static std::size_t Utf8BytesPerUnit(EXmlEncoding encoding)
    {
        switch (encoding) {
        case EXmlEncoding::Utf8: return 1;
        case EXmlEncoding::Latin1: return 2;
        case EXmlEncoding::Utf32LE:
        case EXmlEncoding::Utf32BE: return 4;
        // A byte of TSCII may stand for a syllable of several letters.
        case EXmlEncoding::Converted: return 12;
        case EXmlEncoding::Utf16LE:
        case EXmlEncoding::Utf16BE:
        case EXmlEncoding::SingleByte: break;
        }
        return 3;
    }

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

    // The reader keeps the name. Once past the bound, the document is refused at the next count:
    // the names after it need no room.
    void Keep(const CNameHash& name)
    {
        if (m_names.Size() <= m_bounds.maxNames)
            m_names.Add(name.Value());
    }

    // The name from 'from' to 'end' is kept by the reader: its prefix and its local part each
    // when it has a prefix (libxml2 keeps them apart).
    void KeepName(std::size_t from, std::size_t end, bool parts = true)
    {
        CNameHash part;
        for (std::size_t i = from; i < end; ++i) {
            const char32_t c = m_units[i];
            if (c == ':' && parts) {
                Keep(part);
                part = {};
            } else {
                part.Add(c);
            }
        }
        Keep(part);
    }

    // Past the name that starts at m_pos, up to the first unit for which 'end' holds: the reader
    // keeps it, its prefix and its local part apart. Whether it has a prefix.
    template<typename End>
    bool SkipName(End end)
    {
        bool prefixed = false;
        CNameHash part;
        for (; m_pos < Size(); ++m_pos) {
            const char32_t c = m_units[m_pos];
            if (end(c))
                break;
            if (c == ':') {
                Keep(part);
                part = {};
                prefixed = true;
            } else {
                part.Add(c);
            }
        }
        Keep(part);
        return prefixed;
    }

    // Past the name that starts at m_pos, which the reader keeps; its characters are those of a
    // name in a declaration.
    void SkipKeptName()
    {
        const std::size_t from = m_pos;
        while (m_pos < Size() && IsNameUnit(m_units[m_pos]))
            ++m_pos;
        KeepName(from, m_pos);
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
        if (Add(brought.mostAttributes, m_nDefaults) > static_cast<std::size_t>(m_bounds.maxAttributesPerElement))
            return RefuseAttributesPerElement(brought.mostAttributes, at);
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
            Instruction();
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

    // From "<?" past its end: its target is a name the reader keeps.
    void Instruction()
    {
        m_pos += 2;
        const std::size_t target = m_pos;
        while (m_pos < Size() && !IsSpace(m_units[m_pos]) && m_units[m_pos] != '?')
            ++m_pos;
        KeepName(target, m_pos, false);
        m_pos = m_units.After("?>", m_pos);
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

    // The prefix of the name from 'from' to 'end'; empty when it has none.
    std::string Prefix(std::size_t from, std::size_t end) const
    {
        const std::size_t colon = m_units.Find(':', from, end);
        return colon < end ? NameAt(from, colon) : std::string();
    }

    bool StartTag()
    {
        const std::size_t start = m_pos++;
        SkipName([](char32_t c) { return IsSpace(c) || c == '>' || c == '/'; });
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
            const bool hasPrefix = SkipName(
                [](char32_t u) { return IsSpace(u) || u == '=' || u == '>' || u == '/' || u == '<'; });
            const bool declares = DeclaresNamespace(name, m_pos);
            if (declares)
                ++declarations;
            else if (hasPrefix)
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
                    // The namespace a declaration names is kept as a name too.
                    if (declares)
                        KeepName(m_pos + 1, end, false);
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
        if (m_nDefaults > static_cast<std::size_t>(m_bounds.maxAttributesPerElement))
            return RefuseAttributesPerElement(0, at);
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
            return RefuseAttributesPerElement(attributes, at);
        return CheckTotals(at);
    }

    // An element over the bound of attributes, of which 'written' are its own: the others are
    // those the document type defaults, and the refusal says so.
    bool RefuseAttributesPerElement(std::size_t written, std::size_t at)
    {
        std::string reason = "an element with more than " + std::to_string(m_bounds.maxAttributesPerElement)
                             + " attributes";
        if (written <= static_cast<std::size_t>(m_bounds.maxAttributesPerElement))
            reason += ", counting the " + std::to_string(m_nDefaults) + " the document type defaults";
        return Refuse(at, std::move(reason));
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
        m_check.names = m_names.Size();
        if (m_check.names > m_bounds.maxNames)
            return Refuse(at, "more than " + std::to_string(m_bounds.maxNames) + " distinct names");
        return true;
    }

    // Every element may be given every attribute the document type declares: a reader goes
    // through all of them at every element. Every declaration is kept, whether anything uses it
    // or not.
    bool CheckDeclarations(std::size_t at)
    {
        if (m_nDefinitions > static_cast<std::size_t>(m_bounds.maxDeclaredAttributes))
            return Refuse(at, "a document type declaring more than " + std::to_string(m_bounds.maxDeclaredAttributes)
                                  + " attributes");
        if (!CheckTotals(at))
            return false;
        if (m_check.declarations > m_bounds.maxDeclarations)
            return Refuse(at,
                          "a document type of more than " + std::to_string(m_bounds.maxDeclarations) + " declarations");
        if (m_check.declarationText > m_bounds.maxDeclarationText)
            return Refuse(at, "a document type whose declarations take more than "
                                  + std::to_string(m_bounds.maxDeclarationText) + " characters");
        if (m_check.declarationWork > m_nDeclarationWorkBudget)
            return Refuse(at, "a document type whose reading costs more than "
                                  + (m_bounds.maxWorkPerByte == 2 ? std::string("twice")
                                                                  : std::to_string(m_bounds.maxWorkPerByte) + " times")
                                  + " a comment of the document's size");
        return true;
    }

    // The document type and its declarations (XmlDeclarationScan.h).
    bool DocumentType();
    bool InternalSubset();
    bool CountDeclaration(std::size_t at, std::size_t names = 0);
    bool CountWork(std::size_t at, std::size_t work);
    void Declaration();
    std::size_t NamedDeclaration();
    std::size_t ElementDeclaration();
    std::size_t TokenGroup(bool keepNames, SDeclarationCounts& declared);
    bool AttributeListDeclaration(std::size_t at);
    bool DefaultValueReferences(std::size_t from, std::size_t end);
    bool Declare(const SDeclarationCounts& declared, std::size_t at);
    bool ParameterReference(std::string name, std::size_t at);
    std::size_t EntityDeclaration();
    std::size_t ReplacementText(std::size_t from, std::size_t end, std::string& text) const;
    template<typename Entity>
    Entity EntityOf(std::size_t from, std::size_t end);
    void ResolveEntities();

    const Units& m_units;
    const SXmlBounds& m_bounds;
    SXmlBoundsCheck& m_check;
    // The steps the namespace look-ups of the whole document may take, the work its declarations
    // may take besides the reading of its bytes, and the bytes of UTF-8 a unit of its text takes
    // at most.
    const std::size_t m_nStepBudget;
    const std::size_t m_nDeclarationWorkBudget;
    const std::size_t m_nBytesPerUnit;
    // The distinct names of the document (the document's own when this looks at an entity's
    // text).
    CNameSet m_ownNames;
    CNameSet& m_names;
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
} // namespace xmlbounds

#include "XmlDeclarationScan.h"
