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
#include <unordered_map>
#include <utility>
#include <vector>

namespace xmlbounds
{
template<typename Units>
class CXmlBoundsScanner
{
public:
    // The look at a document, or (with the names of the document and the most work the document
    // may take beyond its reading) at the text of one of its entities.
    CXmlBoundsScanner(const Units& units, const SXmlBounds& bounds, SXmlBoundsCheck& check,
                      CNameSet* documentNames = nullptr, const SReaderValues* documentMostWork = nullptr)
        : m_units(units)
        , m_bounds(bounds)
        , m_check(check)
        , m_nStepBudget(Multiply(bounds.maxNamespaceStepsPerByte, units.Size() * Units::kWidth))
        , m_nBytesPerUnit(Utf8BytesPerUnit(check.encoding))
        , m_names(documentNames ? *documentNames : m_ownNames)
    {
        const double bytes = double(units.Size() * Units::kWidth);
        for (std::size_t reader = 0; reader < kXmlReaders; ++reader) {
            const SXmlReaderWork& work = bounds.work.readers[reader];
            m_mostReadingPerByte[reader] = 1 + std::max(work.element / 4, work.attribute / 5);
            m_mostWork[reader] = documentMostWork ? (*documentMostWork)[reader]
                                                  : AllowedWork(bytes * m_mostReadingPerByte[reader]);
            if (!documentNames)
                m_check.reading[reader] = bytes;
        }
    }

    // The whole document; false at the first bound it passes.
    bool ScanDocument()
    {
        // The names met after the last element (in instructions) count as well.
        if (!ScanContent() || !CheckTotals(Size()))
            return false;
        // The work is weighed against the whole document's reading.
        for (std::size_t reader = 0; reader < kXmlReaders; ++reader) {
            if (m_bounds.readBy[reader] && m_check.work[reader] > AllowedWork(m_check.reading[reader]))
                return RefuseWork(std::min(m_nFirstOverWork, Size()));
        }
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

    // The work beyond its reading a document may take when its reading is 'reading': its whole
    // reading may take maxWorkPerByte times the reading, and that work the floor at least (text
    // that asks no work of the document type, a signature's comment appended, say, never takes
    // away from what the document may take).
    double AllowedWork(double reading) const
    {
        return std::max(double(m_bounds.maxWorkPerByte - std::min<std::size_t>(m_bounds.maxWorkPerByte, 1)) * reading,
                        double(m_bounds.workFloor));
    }

    // Whether that many comparisons of tokens, of that many bytes in all, take every reader the
    // document is given to more work than the most a document of this size could take (a reader that
    // does not compare tokens is past it from the first: what it is given is not counted for it).
    bool ComparisonsPastMostWork(std::size_t comparisons, std::size_t bytes) const
    {
        for (std::size_t reader = 0; reader < kXmlReaders; ++reader) {
            const SXmlReaderWork& work = m_bounds.work.readers[reader];
            const double perComparison = work[EXmlWork::TokenComparison];
            const double perByte = work[EXmlWork::ComparedByte];
            if (m_bounds.readBy[reader] && (perComparison > 0 || perByte > 0)
                && double(comparisons) * perComparison + double(bytes) * perByte <= m_mostWork[reader])
                return false;
        }
        return true;
    }

    // The counts of the declaration about to be read, empty (one declaration is read at a time).
    SDeclarationCounts& FreshCounts()
    {
        m_declared.Clear();
        return m_declared;
    }

    // That much work of the kind, in the counts of a piece of the document type.
    static void Count(SWorkCounts& counts, EXmlWork kind, std::size_t count)
    {
        counts[std::size_t(kind)] = Add(counts[std::size_t(kind)], count);
    }

    // That much work of the kind, done where the look stands in the document.
    void Work(EXmlWork kind, std::size_t count)
    {
        if (count == 0)
            return;
        Count(m_check.workCounts, kind, count);
        for (std::size_t reader = 0; reader < kXmlReaders; ++reader)
            m_check.work[reader] += double(count) * m_bounds.work.readers[reader][kind];
    }

    // The reading of that many of the document's own elements and attributes.
    void Read(std::size_t elements, std::size_t attributes)
    {
        for (std::size_t reader = 0; reader < kXmlReaders; ++reader) {
            const SXmlReaderWork& work = m_bounds.work.readers[reader];
            m_check.reading[reader] += double(elements) * work.element + double(attributes) * work.attribute;
        }
    }

    // The work of every kind of a piece of the document type, done where it stands.
    void Work(const SDeclarationCounts& counts)
    {
        counts.EachKind([&](std::size_t kind) { Work(EXmlWork(kind), counts.work[kind]); });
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

    bool RefuseWork(std::size_t at)
    {
        return Refuse(at, "a document type that makes the document cost more than "
                              + (m_bounds.maxWorkPerByte == 2 ? std::string("twice")
                                                              : std::to_string(m_bounds.maxWorkPerByte) + " times")
                              + " as much to read");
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
                    return Reference(std::move(name), at, false);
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

    // A reference to a general entity in content or (inValue) in an attribute value.
    bool Reference(std::string name, std::size_t at, bool inValue)
    {
        if (m_pFragment) {
            ++m_pFragment->own.references;
            m_pFragment->references.push_back({std::move(name), std::size_t(m_nDepth)});
            return true;
        }
        const auto entity = m_entities.find(name);
        if (entity != m_entities.end()) {
            Work(inValue ? EXmlWork::ValueEntityReference : EXmlWork::EntityReference, 1);
            return Bring(entity->second.total, at);
        }
        if (m_bUnknownEntities)
            return RefuseUnknown(at);
        return true;
    }

    // What a reference to a general entity brings, counted where it stands. Its elements are
    // given as many defaults as the element of the most defaults the document type gives.
    bool Bring(const SCounts& brought, std::size_t at)
    {
        if (Add(brought.mostAttributes, m_nMostDefaults) > static_cast<std::size_t>(m_bounds.maxAttributesPerElement))
            return RefuseAttributesPerElement(brought.mostAttributes, m_nMostDefaults, at);
        m_check.elements = Add(m_check.elements, brought.elements);
        m_check.attributes = Add(m_check.attributes,
                                 Add(brought.attributes, Multiply(brought.elements, m_nMostDefaults)));
        m_check.entityText = Add(m_check.entityText, brought.text);
        Work(EXmlWork::EntityReference, brought.references);
        Work(EXmlWork::EntityCharacter, brought.text);
        Work(EXmlWork::BroughtElement, brought.elements);
        Work(EXmlWork::BroughtAttribute, brought.attributes);
        ElementWork(brought.elements, m_nMostDefaults, brought.mostAttributes);
        if (m_nDeclaredAttributes > 0)
            Work(EXmlWork::AttributeLookup, brought.attributes);
        // Its names are looked up where it stands, through the namespaces in scope there and those
        // it declares, and the elements it is nested in there and in itself.
        CountLookups(Add(brought.lookups, Multiply(brought.elements, m_nMostPrefixedDefaults)),
                     Add(brought.declarations, Multiply(brought.elements, m_nMostNamespaceDefaults)), brought.depth);
        return CheckTotals(at);
    }

    // The work of that many elements of that many defaults and written attributes each, beyond
    // their reading: their look-up among the elements given defaults, the attributes the
    // document type declares passed, the defaults applied and compared with the other attributes.
    void ElementWork(std::size_t elements, std::size_t defaults, std::size_t written)
    {
        if (m_bDefaultsDeclared)
            Work(EXmlWork::DefaultsLookup, elements);
        Work(EXmlWork::DeclaredAttributePassed, Multiply(elements, m_nDeclaredAttributes));
        Work(EXmlWork::DeclaredDefaultPassed, Multiply(elements, m_nDeclaredDefaults));
        Work(EXmlWork::DefaultApplied, Multiply(elements, defaults));
        // Each default against the attributes before it when it is added, and every attribute
        // against those before it once all are there.
        Work(EXmlWork::DefaultComparison, Multiply(elements, Multiply(defaults, defaults > 0 ? defaults - 1 : 0)));
        Work(EXmlWork::WrittenComparison, Multiply(elements, Multiply(2, Multiply(defaults, written))));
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

    // The defaults the document type gives an element, by the hash of its name.
    struct SDefaults
    {
        std::size_t attributes = 0;
        std::size_t namespaces = 0;
        std::size_t prefixed = 0;
    };

    // The hash of the name from 'from' to 'end' as a whole.
    std::uint64_t NameHash(std::size_t from, std::size_t end) const
    {
        CNameHash hash;
        for (std::size_t i = from; i < end; ++i)
            hash.Add(m_units[i]);
        return hash.Value();
    }

    // The hash of an element's and an attribute's name together.
    static std::uint64_t PairHash(std::uint64_t element, std::uint64_t attribute)
    {
        return element * 0x9E3779B97F4A7C15ULL ^ attribute;
    }

    bool StartTag()
    {
        const std::size_t start = m_pos++;
        SkipName([](char32_t c) { return IsSpace(c) || c == '>' || c == '/'; });
        const std::size_t nameEnd = m_pos;
        // The defaults the document type gives the element (in an entity's text, counted where a
        // reference brings it).
        SDefaults defaults;
        if (!m_pFragment && !m_defaults.empty()) {
            const auto found = m_defaults.find(NameHash(start + 1, nameEnd));
            if (found != m_defaults.end())
                defaults = found->second;
        }
        m_elementDefaults = defaults;
        if (!CountElement(start))
            return false;
        std::size_t attributes = 0;
        std::size_t declarations = 0;
        std::size_t prefixed = 0;
        while (true) {
            SkipSpaces();
            if (m_pos >= Size())
                return StartTagRead(start, nameEnd, declarations, prefixed, attributes);
            const char32_t c = m_units[m_pos];
            if (c == '>') {
                ++m_pos;
                return StartTagRead(start, nameEnd, declarations, prefixed, attributes);
            }
            if (c == '/') {
                if (m_units.Is(++m_pos, ">")) {
                    ++m_pos;
                    if (!StartTagRead(start, nameEnd, declarations, prefixed, attributes))
                        return false;
                    CloseElement();
                    return true;
                }
                continue;
            }
            // Not well-formed: a parser stops here; the markup that follows is looked at anew.
            if (c == '<')
                return StartTagRead(start, nameEnd, declarations, prefixed, attributes);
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
                               return Reference(std::move(reference), at, true);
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
        Read(1, 0);
        m_check.attributes = Add(m_check.attributes, m_elementDefaults.attributes);
        if (m_elementDefaults.attributes > static_cast<std::size_t>(m_bounds.maxAttributesPerElement))
            return RefuseAttributesPerElement(0, m_elementDefaults.attributes, at);
        return CheckTotals(at);
    }

    // The start tag at 'start' is read, with the namespaces it declares and its prefixed
    // attributes: its names are looked up through the namespaces in scope (its own included),
    // which stay in scope until it ends.
    bool StartTagRead(std::size_t start, std::size_t nameEnd, std::size_t declarations, std::size_t prefixed,
                      std::size_t written)
    {
        if (m_pFragment) {
            m_pFragment->own.lookups = Add(m_pFragment->own.lookups, 1 + prefixed);
            m_pFragment->own.declarations = Add(m_pFragment->own.declarations, declarations);
            return true;
        }
        ElementWork(1, m_elementDefaults.attributes, written);
        declarations = Add(declarations, m_elementDefaults.namespaces);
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
        // Its prefixed attributes, and the prefixed ones the document type defaults.
        CountLookups(Add(prefixed, m_elementDefaults.prefixed), 0, 0);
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
        Read(0, 1);
        if (m_nDeclaredAttributes > 0)
            Work(EXmlWork::AttributeLookup, 1);
        if (Add(attributes, m_elementDefaults.attributes) > static_cast<std::size_t>(m_bounds.maxAttributesPerElement))
            return RefuseAttributesPerElement(attributes, m_elementDefaults.attributes, at);
        return CheckTotals(at);
    }

    // An element over the bound of attributes, of which 'written' are its own: the others are
    // the 'defaulted' its document type gives it, and the refusal says so.
    bool RefuseAttributesPerElement(std::size_t written, std::size_t defaulted, std::size_t at)
    {
        std::string reason = "an element with more than " + std::to_string(m_bounds.maxAttributesPerElement)
                             + " attributes";
        if (written <= static_cast<std::size_t>(m_bounds.maxAttributesPerElement))
            reason += ", counting the " + std::to_string(defaulted) + " the document type defaults";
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
        return CheckWork(at);
    }

    // The work beyond the reading against what the document may take: refused once it is more
    // than the document could take whatever follows (the rest of its bytes read at the most each
    // can cost: an element of four bytes, an attribute of five), or at the end; the refusal stands
    // at the first place at which it was more than the document up to there could take.
    bool CheckWork(std::size_t at)
    {
        const double rest = double((Size() - std::min(Size(), at)) * Units::kWidth);
        for (std::size_t reader = 0; reader < kXmlReaders; ++reader) {
            const double work = m_check.work[reader];
            const double reading = m_check.reading[reader];
            if (!m_bounds.readBy[reader] || work <= AllowedWork(reading))
                continue;
            m_nFirstOverWork = std::min(m_nFirstOverWork, at);
            if (work > AllowedWork(reading + rest * (m_mostReadingPerByte[reader] - 1)))
                return RefuseWork(m_nFirstOverWork);
        }
        return true;
    }

    // Every declaration is kept, whether anything uses it or not.
    bool CheckDeclarations(std::size_t at)
    {
        if (!CheckTotals(at))
            return false;
        if (m_check.declarations > m_bounds.maxDeclarations)
            return Refuse(at,
                          "a document type of more than " + std::to_string(m_bounds.maxDeclarations) + " declarations");
        if (m_check.declarationText > m_bounds.maxDeclarationText)
            return Refuse(at, "a document type whose declarations take more than "
                                  + std::to_string(m_bounds.maxDeclarationText) + " characters");
        return true;
    }

    // The document type and its declarations (XmlDeclarationScan.h).
    bool DocumentType();
    bool InternalSubset();
    bool CountDeclaration(std::size_t at, SDeclarationCounts& declared);
    void Declaration();
    void NameCharacters(std::size_t from, std::size_t end, SDeclarationCounts& declared) const;
    bool NamedDeclaration(std::size_t at);
    bool ElementDeclaration(std::size_t at);
    void TokenGroup(bool keepNames, SDeclarationCounts& declared);
    bool AttributeListDeclaration(std::size_t at);
    bool DefaultValueReferences(std::size_t from, std::size_t end);
    bool Declare(const SDeclarationCounts& declared, std::size_t at, bool redeclarationsCount = true);
    void DeclareAttribute(const SAttributeDeclared& attribute);
    bool ParameterReference(std::string name, std::size_t at);
    bool EntityDeclaration(std::size_t at);
    std::size_t ReplacementText(std::size_t from, std::size_t end, std::string& text) const;
    template<typename Entity>
    Entity EntityOf(std::size_t from, std::size_t end);
    void ResolveEntities();

    const Units& m_units;
    const SXmlBounds& m_bounds;
    SXmlBoundsCheck& m_check;
    // The steps the namespace look-ups of the whole document may take, and the bytes of UTF-8 a
    // unit of its text takes at most; for each reader, the most reading a byte of it can bring
    // (its own, and an element of four bytes or an attribute of five) and the most work beyond its
    // reading it could take.
    const std::size_t m_nStepBudget;
    const std::size_t m_nBytesPerUnit;
    SReaderValues m_mostReadingPerByte{};
    SReaderValues m_mostWork{};
    // The distinct names of the document (the document's own when this looks at an entity's
    // text).
    CNameSet m_ownNames;
    CNameSet& m_names;
    std::size_t m_pos = 0;
    int m_nDepth = 0;
    // The distinct attributes the document type declares (by the hashes of their element's and
    // their own names), those of a default value, whether it gives any a default value, and the
    // defaults it gives each element by the hash of its name: the most any element gets, and of
    // those the most that are prefixed and that declare namespaces; and the element and notation
    // names it declares. The defaults of the element being read.
    CNameSet m_declaredAttributes;
    std::size_t m_nDeclaredAttributes = 0;
    std::size_t m_nDeclaredDefaults = 0;
    bool m_bDefaultsDeclared = false;
    std::unordered_map<std::uint64_t, SDefaults> m_defaults;
    std::size_t m_nMostDefaults = 0;
    std::size_t m_nMostPrefixedDefaults = 0;
    std::size_t m_nMostNamespaceDefaults = 0;
    CNameSet m_declaredElements;
    CNameSet m_declaredNotations;
    SDefaults m_elementDefaults;
    // The counts of the declaration being read.
    SDeclarationCounts m_declared;
    // The first place at which the work beyond the reading was more than the document up to
    // there could take.
    std::size_t m_nFirstOverWork = std::size_t(-1);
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
