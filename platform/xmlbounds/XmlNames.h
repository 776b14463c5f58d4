#pragma once

// The distinct names of an outside XML document, as a reader keeps them: libxml2 keeps every name
// it meets (of elements and attributes, their prefixes, the namespaces declared, the targets of
// instructions, the entities referred to and every name the document type declares) in one
// dictionary per document, whose look-ups go through a list of names that grows with the names
// kept (it has at most a few thousand lists). The look counts them by a hash of each.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace xmlbounds
{
// The hash of a name, built a code unit at a time.
class CNameHash
{
public:
    void Add(char32_t unit) { m_value = (m_value ^ unit) * 0x100000001B3ULL; }
    std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = 0xCBF29CE484222325ULL;
};

// A set of name hashes, grown as names are added.
class CNameSet
{
public:
    // Adds the hash of a name; false when the name was there already. Documents use a few names
    // over and over: those met last are found without a look into the set.
    bool Add(std::uint64_t hash)
    {
        // 0 marks a free slot.
        hash = hash ? hash : 1;
        std::uint64_t& recent = m_recent[hash % kRecent];
        if (recent == hash)
            return false;
        recent = hash;
        return Insert(hash);
    }

    std::size_t Size() const { return m_size; }

private:
    static constexpr std::size_t kRecent = 64;

    bool Insert(std::uint64_t hash)
    {
        if (2 * (m_size + 1) > m_slots.size())
            Grow();
        for (std::size_t at = Slot(hash);; at = (at + 1) & (m_slots.size() - 1)) {
            if (m_slots[at] == hash)
                return false;
            if (m_slots[at] == 0) {
                m_slots[at] = hash;
                ++m_size;
                return true;
            }
        }
    }

    std::size_t Slot(std::uint64_t hash) const
    {
        // The hash's bits mixed, so that similar names spread over the slots.
        hash ^= hash >> 30;
        hash *= 0xBF58476D1CE4E5B9ULL;
        hash ^= hash >> 27;
        hash *= 0x94D049BB133111EBULL;
        hash ^= hash >> 31;
        return std::size_t(hash) & (m_slots.size() - 1);
    }

    void Grow()
    {
        std::vector<std::uint64_t> slots(m_slots.empty() ? 64 : 2 * m_slots.size());
        slots.swap(m_slots);
        for (const std::uint64_t hash : slots) {
            if (hash == 0)
                continue;
            std::size_t at = Slot(hash);
            while (m_slots[at] != 0)
                at = (at + 1) & (m_slots.size() - 1);
            m_slots[at] = hash;
        }
    }

    std::array<std::uint64_t, kRecent> m_recent{};
    std::vector<std::uint64_t> m_slots;
    std::size_t m_size = 0;
};
} // namespace xmlbounds
