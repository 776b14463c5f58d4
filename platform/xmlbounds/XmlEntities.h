#pragma once

// What the parts of an outside XML document bring where they stand (content, entities, the
// declarations of its document type), and the resolution of what an entity brings in all.

#include "XmlBounds.h"
#include "XmlUnits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace xmlbounds
{
// What a piece of content brings where it stands: its elements and attributes, the most
// attributes of one of its elements, the text of the entities it is made of, the references to
// entities it holds (at every level), the names it has looked up through namespaces (element names
// and prefixed attribute names), the namespaces it declares, and how deep its elements nest.
struct SCounts
{
    std::size_t elements = 0;
    std::size_t attributes = 0;
    std::size_t mostAttributes = 0;
    std::size_t text = 0;
    std::size_t references = 0;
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
        references = Add(references, other.references);
        lookups = Add(lookups, other.lookups);
        declarations = Add(declarations, other.declarations);
        depth = std::max(depth, Add(level, other.depth));
    }
};

// The work of each kind (EXmlWork) a piece of a document takes a reader.
using SWorkCounts = std::array<std::size_t, kXmlWorkKinds>;
static_assert(kXmlWorkKinds <= 64, "a bit for every kind of work");

// A value for each reader (EXmlReader).
using SReaderValues = std::array<double, kXmlReaders>;

// An attribute an attribute list declares: the hashes of its element's name and of its own (as
// written), whether it has a default value, whether it declares a namespace, and whether it has a
// prefix otherwise (a reader looks its namespace up).
struct SAttributeDeclared
{
    std::uint64_t element = 0;
    std::uint64_t attribute = 0;
    bool withDefault = false;
    bool namespaceDeclaration = false;
    bool prefixed = false;
};

// What a piece of the document type brings where it stands: the text of the entities it is made
// of, its declarations and references to parameter entities, the characters they take, the work
// of each kind they take a reader, the attributes, elements and notations it declares (in order,
// the elements and notations by the hashes of their names), whether it declares entities, and
// whether it refers to text that is not counted (an entity that is not declared, or a general
// entity in a default value).
struct SDeclarationCounts
{
    std::size_t text = 0;
    std::size_t declarations = 0;
    std::size_t declarationText = 0;
    SWorkCounts work{};
    // The kinds of work counted (a bit for each), so that what is counted is passed without a look
    // at every kind.
    std::uint64_t kinds = 0;
    std::vector<SAttributeDeclared> attributes;
    std::vector<std::uint64_t> elements;
    std::vector<std::uint64_t> notations;
    bool declares = false;
    bool unknown = false;

    // That much work of the kind.
    void Count(EXmlWork kind, std::size_t count)
    {
        if (count == 0)
            return;
        work[std::size_t(kind)] = Add(work[std::size_t(kind)], count);
        kinds |= std::uint64_t(1) << std::size_t(kind);
    }

    // Calls 'use' with every kind of work counted (its index in 'work').
    template<typename Use>
    void EachKind(Use use) const
    {
        for (std::uint64_t left = kinds; left != 0; left &= left - 1)
            use(std::size_t(std::countr_zero(left)));
    }

    // Empty again, keeping what its lists hold room for (the look counts every declaration in one).
    void Clear()
    {
        text = declarations = declarationText = 0;
        EachKind([&](std::size_t kind) { work[kind] = 0; });
        kinds = 0;
        attributes.clear();
        elements.clear();
        notations.clear();
        declares = unknown = false;
    }

    void Include(const SDeclarationCounts& other, std::size_t /*level*/)
    {
        text = Add(text, other.text);
        declarations = Add(declarations, other.declarations);
        declarationText = Add(declarationText, other.declarationText);
        other.EachKind([&](std::size_t kind) { work[kind] = Add(work[kind], other.work[kind]); });
        kinds |= other.kinds;
        attributes.insert(attributes.end(), other.attributes.begin(), other.attributes.end());
        elements.insert(elements.end(), other.elements.begin(), other.elements.end());
        notations.insert(notations.end(), other.notations.begin(), other.notations.end());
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

inline bool IsPredefinedEntity(std::string_view name)
{
    return name == "lt" || name == "gt" || name == "amp" || name == "quot" || name == "apos";
}
} // namespace xmlbounds
