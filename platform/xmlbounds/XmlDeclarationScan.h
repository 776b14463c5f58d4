#pragma once

// The look at the document type of an outside XML document: its declarations, and what they bring
// where they take effect. Part of CXmlBoundsScanner (included at the end of its header).

#include "CXmlBoundsScanner.h"

namespace xmlbounds
{
// Appends the character to text in UTF-8.
inline void AppendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// From "<!DOCTYPE" past its end. The internal subset may declare attributes of elements (each
// default value a defaulted attribute of every element) and entities whose references bring
// elements, attributes and text: all are counted where they take effect.
template<typename Units>
bool CXmlBoundsScanner<Units>::DocumentType()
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
        if (!Reference(std::move(name), at, true))
            return false;
    }
    m_defaultReferences.clear();
    return true;
}

// The declarations up to the end of the internal subset (or of a parameter entity's text); false
// when the document is refused.
template<typename Units>
bool CXmlBoundsScanner<Units>::InternalSubset()
{
    while (m_pos < Size()) {
        const std::size_t at = m_pos;
        const char32_t c = m_units[m_pos];
        if (c == ']') {
            ++m_pos;
            return true;
        }
        bool counted = true;
        if (c != '<' && c != '%') {
            ++m_pos;
        } else if (m_units.Is(m_pos, "<!--") || m_units.Is(m_pos, "<?")) {
            if (m_units.Is(m_pos, "<?"))
                Instruction();
            else
                m_pos = m_units.After("-->", m_pos + 4);
            if (m_pParameter) {
                m_pParameter->own.Count(EXmlWork::DeclarationMarkup, 1);
            } else {
                Work(EXmlWork::DeclarationMarkup, 1);
                counted = CheckDeclarations(at);
            }
        } else if (m_units.Is(m_pos, "<!ENTITY")) {
            m_pos += 8;
            counted = EntityDeclaration(at);
        } else if (m_units.Is(m_pos, "<!ATTLIST")) {
            m_pos += 9;
            counted = AttributeListDeclaration(at);
        } else if (m_units.Is(m_pos, "<!ELEMENT")) {
            m_pos += 9;
            counted = ElementDeclaration(at);
        } else if (m_units.Is(m_pos, "<!")) {
            m_pos += 2;
            counted = NamedDeclaration(at);
        } else if (c == '%') {
            const std::size_t nameEnd = NameEnd(m_pos + 1);
            const bool reference = m_units.Is(nameEnd, ";");
            if (reference) {
                KeepName(m_pos + 1, nameEnd, false);
                counted = ParameterReference(NameAt(m_pos + 1, nameEnd), at);
            }
            m_pos = reference ? nameEnd + 1 : nameEnd;
            if (counted && reference) {
                SDeclarationCounts& declared = FreshCounts();
                declared.Count(EXmlWork::ParameterReference, 1);
                counted = CountDeclaration(at, declared);
            }
        } else {
            ++m_pos;
        }
        if (!counted)
            return false;
    }
    return true;
}

// A declaration (or a reference to a parameter entity) from 'at' up to the position, whose work is
// counted in 'declared', was read: it counts where it stands, or in the parameter entity whose text
// it is.
template<typename Units>
bool CXmlBoundsScanner<Units>::CountDeclaration(std::size_t at, SDeclarationCounts& declared)
{
    declared.declarations = 1;
    declared.declarationText = m_units.Characters(at, m_pos);
    if (m_pParameter) {
        m_pParameter->own.Include(declared, 0);
        return true;
    }
    return Declare(declared, at);
}

// Past the end of a declaration.
template<typename Units>
void CXmlBoundsScanner<Units>::Declaration()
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

// The characters of the name from 'from' to 'end', which a declaration gives.
template<typename Units>
void CXmlBoundsScanner<Units>::NameCharacters(std::size_t from, std::size_t end, SDeclarationCounts& declared) const
{
    declared.Count(EXmlWork::NameCharacter, m_units.Characters(from, end));
}

// From after "<!" (at 'at') past the end of a declaration of a notation (or of another kind a
// reader refuses): the name after its keyword is kept, and the notation declared.
template<typename Units>
bool CXmlBoundsScanner<Units>::NamedDeclaration(std::size_t at)
{
    while (m_pos < Size() && IsNameUnit(m_units[m_pos]))
        ++m_pos;
    SkipSpaces();
    SDeclarationCounts& declared = FreshCounts();
    declared.Count(EXmlWork::NotationDeclaration, 1);
    const std::size_t name = m_pos;
    SkipKeptName();
    NameCharacters(name, m_pos, declared);
    if (m_pos > name)
        declared.notations.push_back(NameHash(name, m_pos));
    Declaration();
    return CountDeclaration(at, declared);
}

// From after "<!ELEMENT" (at 'at') past its end: the element's name and its content model, whose
// every name and group a reader keeps, and the element declared.
template<typename Units>
bool CXmlBoundsScanner<Units>::ElementDeclaration(std::size_t at)
{
    SkipSpaces();
    SDeclarationCounts& declared = FreshCounts();
    declared.Count(EXmlWork::ElementDeclaration, 1);
    const std::size_t name = m_pos;
    SkipKeptName();
    NameCharacters(name, m_pos, declared);
    declared.elements.push_back(NameHash(name, m_pos));
    while (m_pos < Size()) {
        const char32_t c = m_units[m_pos];
        if (c == '"' || c == '\'') {
            SkipLiteral();
        } else if (IsNameUnit(c)) {
            const std::size_t token = m_pos;
            while (m_pos < Size() && IsNameUnit(m_units[m_pos]))
                ++m_pos;
            const auto is = [&](std::string_view word) {
                return m_pos - token == word.size() && m_units.Is(token, word);
            };
            if (!is("EMPTY") && !is("ANY") && !is("#PCDATA")) {
                KeepName(token, m_pos);
                declared.Count(EXmlWork::ContentModelName, 1);
                NameCharacters(token, m_pos, declared);
            }
        } else {
            ++m_pos;
            if (c == '>')
                break;
            if (c == '(')
                declared.Count(EXmlWork::ContentModelGroup, 1);
        }
    }
    return CountDeclaration(at, declared);
}

// From the "(" at the position past the ")" that ends the group of tokens of an enumeration or
// of a NOTATION type (whose names the reader keeps): every token is compared by the reader with
// every distinct token before it (EXmlWork::TokenComparison and ComparedByte). Once the
// comparisons alone pass the most work a document of this size could take, the bytes of the
// tokens after are no longer counted: the document is refused (or, in a parameter entity's text,
// at a reference to it).
template<typename Units>
void CXmlBoundsScanner<Units>::TokenGroup(bool keepNames, SDeclarationCounts& declared)
{
    ++m_pos;
    std::size_t tokens = 0;
    std::size_t compared = 0;
    CTokenComparisons<Units> comparisons(m_units);
    while (m_pos < Size() && m_units[m_pos] != ')' && m_units[m_pos] != '>') {
        if (!IsNameUnit(m_units[m_pos])) {
            ++m_pos;
            continue;
        }
        const std::size_t token = m_pos;
        while (m_pos < Size() && IsNameUnit(m_units[m_pos]))
            ++m_pos;
        if (keepNames)
            KeepName(token, m_pos);
        ++tokens;
        if (!ComparisonsPastMostWork(comparisons.Comparisons(), compared))
            compared = Add(compared, Multiply(comparisons.Add(token, m_pos), m_nBytesPerUnit));
        declared.Count(keepNames ? EXmlWork::NotationTokenCharacter : EXmlWork::TokenCharacter,
                       m_units.Characters(token, m_pos));
    }
    if (m_units.Is(m_pos, ")"))
        ++m_pos;
    declared.Count(EXmlWork::Token, tokens);
    declared.Count(EXmlWork::TokenComparison, comparisons.Comparisons());
    declared.Count(EXmlWork::ComparedByte, compared);
}

// From after "<!ATTLIST" (at 'at') past its end: the element's name, then for every attribute its
// name, its type and its default (#REQUIRED, #IMPLIED, or a value, #FIXED or not). The element's
// and the attributes' names, and the tokens of their types, are names the declaration gives.
template<typename Units>
bool CXmlBoundsScanner<Units>::AttributeListDeclaration(std::size_t at)
{
    enum class EExpect
    {
        ElementName,
        AttributeName,
        Type,
        Notation,
        Default
    } expect = EExpect::ElementName;
    SDeclarationCounts& declared = FreshCounts();
    declared.Count(EXmlWork::AttributeList, 1);
    SAttributeDeclared attribute;
    // The attribute whose name was read is declared with its default, or without one.
    const auto define = [&](bool withDefault) {
        attribute.withDefault = withDefault;
        declared.attributes.push_back(attribute);
        expect = EExpect::AttributeName;
    };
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
            if (expect == EExpect::Default) {
                declared.Count(EXmlWork::DefaultValue, 1);
                declared.Count(EXmlWork::DefaultValueCharacter, m_units.Characters(m_pos + 1, end));
                define(true);
            }
            m_pos = std::min(Size(), end + 1);
        } else if (c == '(') {
            TokenGroup(expect == EExpect::Notation, declared);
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
            case EExpect::ElementName:
                KeepName(token, m_pos);
                NameCharacters(token, m_pos, declared);
                attribute.element = NameHash(token, m_pos);
                expect = EExpect::AttributeName;
                break;
            case EExpect::AttributeName:
                KeepName(token, m_pos);
                NameCharacters(token, m_pos, declared);
                declared.Count(EXmlWork::AttributeDefinition, 1);
                attribute.attribute = NameHash(token, m_pos);
                attribute.namespaceDeclaration = DeclaresNamespace(token, m_pos);
                attribute.prefixed = !attribute.namespaceDeclaration && m_units.Find(':', token, m_pos) < m_pos;
                expect = EExpect::Type;
                break;
            case EExpect::Type: expect = is("NOTATION") ? EExpect::Notation : EExpect::Default; break;
            case EExpect::Notation: expect = EExpect::Default; break;
            case EExpect::Default:
                // "#FIXED" comes before the value.
                if (is("#REQUIRED") || is("#IMPLIED"))
                    define(false);
                break;
            }
        }
    }
    return CountDeclaration(at, declared);
}

// The references to general entities in a default value, which a reader expands where the
// declaration stands: counted once the entities are known (in a parameter entity's text, they are
// not counted: the entity's text is not known).
template<typename Units>
bool CXmlBoundsScanner<Units>::DefaultValueReferences(std::size_t from, std::size_t end)
{
    return ScanReferences(from, end, [this](std::string name, std::size_t at) {
        if (m_pParameter)
            m_pParameter->own.unknown = true;
        else
            m_defaultReferences.emplace_back(std::move(name), at);
        return true;
    });
}

// What declarations bring where they stand in the internal subset; an element or notation
// declared again counts as such where 'redeclarationsCount'.
template<typename Units>
bool CXmlBoundsScanner<Units>::Declare(const SDeclarationCounts& declared, std::size_t at, bool redeclarationsCount)
{
    m_check.entityText = Add(m_check.entityText, declared.text);
    // The text of parameter entities is read again at every reference.
    Work(EXmlWork::ParameterCharacter, declared.text);
    m_check.declarations = Add(m_check.declarations, declared.declarations);
    m_check.declarationText = Add(m_check.declarationText, declared.declarationText);
    Work(declared);
    for (const SAttributeDeclared& attribute : declared.attributes)
        DeclareAttribute(attribute);
    // An element or notation declared again.
    for (const std::uint64_t element : declared.elements) {
        if (!m_declaredElements.Add(element) && redeclarationsCount)
            Work(EXmlWork::Redeclaration, 1);
    }
    for (const std::uint64_t notation : declared.notations) {
        if (!m_declaredNotations.Add(notation) && redeclarationsCount)
            Work(EXmlWork::NotationRedeclaration, 1);
    }
    m_bUnknownEntities = m_bUnknownEntities || declared.declares;
    return CheckDeclarations(at);
}

// An attribute an attribute list declares: a reader compares it with every attribute declared
// before it; the first declaration of an attribute of an element is the one that counts (its
// default is given to every element of that name), a later one is declared again.
template<typename Units>
void CXmlBoundsScanner<Units>::DeclareAttribute(const SAttributeDeclared& attribute)
{
    Work(EXmlWork::AttributePair, m_nDeclaredAttributes);
    if (!m_declaredAttributes.Add(PairHash(attribute.element, attribute.attribute))) {
        Work(EXmlWork::Redeclaration, 1);
        return;
    }
    ++m_nDeclaredAttributes;
    if (!attribute.withDefault)
        return;
    ++m_nDeclaredDefaults;
    m_bDefaultsDeclared = true;
    SDefaults& defaults = m_defaults[attribute.element];
    ++defaults.attributes;
    defaults.namespaces += attribute.namespaceDeclaration ? 1 : 0;
    defaults.prefixed += attribute.prefixed ? 1 : 0;
    m_nMostDefaults = std::max(m_nMostDefaults, defaults.attributes);
    m_nMostNamespaceDefaults = std::max(m_nMostNamespaceDefaults, defaults.namespaces);
    m_nMostPrefixedDefaults = std::max(m_nMostPrefixedDefaults, defaults.prefixed);
}

// A reference to a parameter entity among the declarations: a reader reads its text there.
template<typename Units>
bool CXmlBoundsScanner<Units>::ParameterReference(std::string name, std::size_t at)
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
    // libxml2 spends on a declaration a parameter entity's text holds alone what it spends on one
    // of the document type's own declared the first time, whether it declares it again or not; on
    // the elements and attributes of a text of several declarations more, and more again on each
    // declared again.
    const SDeclarationCounts& total = entity->second.total;
    const bool several = total.declarations > 1;
    if (several) {
        Work(EXmlWork::ParameterDeclaration, Add(total.work[std::size_t(EXmlWork::ElementDeclaration)],
                                                 total.work[std::size_t(EXmlWork::AttributeDefinition)]));
    }
    return Declare(total, at, several);
}

// From after "<!ENTITY" (at 'at') past its end: the entity is kept with what its text holds.
template<typename Units>
bool CXmlBoundsScanner<Units>::EntityDeclaration(std::size_t at)
{
    SkipSpaces();
    const bool parameter = m_units.Is(m_pos, "%");
    if (parameter) {
        ++m_pos;
        SkipSpaces();
    }
    SDeclarationCounts& declared = FreshCounts();
    declared.Count(EXmlWork::EntityDeclaration, 1);
    const std::size_t name = m_pos;
    while (m_pos < Size() && !IsSpace(m_units[m_pos]) && m_units[m_pos] != '"' && m_units[m_pos] != '\''
           && m_units[m_pos] != '>')
        ++m_pos;
    KeepName(name, m_pos, false);
    NameCharacters(name, m_pos, declared);
    std::string entityName = NameAt(name, m_pos);
    SkipSpaces();
    if (m_units.Is(m_pos, "\"") || m_units.Is(m_pos, "'")) {
        const std::size_t value = m_pos + 1;
        const std::size_t end = LiteralEnd(m_pos);
        m_pos = std::min(Size(), end + 1);
        // A character reference is one character of the value, and a reference besides.
        std::size_t characters = m_units.Characters(value, end);
        for (std::size_t at = m_units.Find('&', value, end); at < end; at = m_units.Find('&', at + 1, end)) {
            const std::size_t semicolon = m_units.Find(';', at, end);
            if (!m_units.Is(at + 1, "#") || semicolon >= end)
                continue;
            declared.Count(EXmlWork::CharacterReference, 1);
            characters -= std::min(characters, m_units.Characters(at, semicolon));
        }
        declared.Count(EXmlWork::EntityValueCharacter, characters);
        if (m_pParameter) {
            // A parameter entity's text that declares entities: they are not known.
            m_pParameter->own.declares = true;
        } else if (parameter) {
            m_parameterEntities.emplace(std::move(entityName), EntityOf<SParameterEntity>(value, end));
        } else {
            m_entities.emplace(std::move(entityName), EntityOf<SGeneralEntity>(value, end));
        }
    } else if (m_pParameter) {
        m_pParameter->own.declares = true;
    }
    // An external entity is never loaded: the rest of the declaration names it.
    Declaration();
    return CountDeclaration(at, declared);
}

// An entity's replacement text into 'text', in UTF-8: character references resolved, what is not
// ASCII as it stands (it takes no part in markup, and names stay apart). The characters it counts.
template<typename Units>
std::size_t CXmlBoundsScanner<Units>::ReplacementText(std::size_t from, std::size_t end, std::string& text) const
{
    std::size_t characters = 0;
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
            AppendUtf8(text, value > 0 && value <= 0x10FFFF ? value : 'x');
            ++characters;
            i = std::min(digit, end);
        } else if (Units::kWidth == 1 && m_units.IsUtf8()) {
            // The bytes of UTF-8 as they are: a byte that continues a character adds no character.
            text += static_cast<char>(c);
            characters += m_units.Continues(i) ? 0 : 1;
        } else if (!m_units.Continues(i)) {
            // A pair of surrogates is one character.
            char32_t character = c;
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < end && m_units.Continues(i + 1))
                character = 0x10000 + ((c - 0xD800) << 10) + (m_units[i + 1] - 0xDC00);
            AppendUtf8(text, character);
            ++characters;
        }
    }
    return characters;
}

// An entity of the internal subset: what its replacement text holds (a general entity's) or
// declares (a parameter entity's), and the names the reader keeps of it.
template<typename Units>
template<typename Entity>
Entity CXmlBoundsScanner<Units>::EntityOf(std::size_t from, std::size_t end)
{
    Entity entity;
    // Text without markup or references (most values) brings its characters alone.
    if (m_units.Find('<', from, end) >= end && m_units.Find('&', from, end) >= end
        && m_units.Find('%', from, end) >= end) {
        entity.own.text = m_units.Characters(from, end);
        return entity;
    }
    std::string text;
    entity.own.text = ReplacementText(from, end, text);
    SXmlBoundsCheck unused;
    const CUnits<1, false> units(reinterpret_cast<const unsigned char*>(text.data()), text.size(), true);
    CXmlBoundsScanner<CUnits<1, false>>(units, m_bounds, unused, &m_names, &m_mostWork).ScanFragment(entity);
    return entity;
}

// What a reference to each general entity brings. A reference to an entity that is not declared
// brings nothing, unless parameter entities may have declared it.
template<typename Units>
void CXmlBoundsScanner<Units>::ResolveEntities()
{
    SCounts missing;
    if (m_bUnknownEntities)
        missing = {kSaturated, kSaturated, kSaturated, kSaturated, kSaturated, kSaturated, kSaturated, kSaturated};
    for (auto& [name, entity] : m_entities)
        Resolve(m_entities, entity, missing);
}
} // namespace xmlbounds
