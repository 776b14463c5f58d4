#pragma once

// The bytes libxml2 compares while it reads the tokens of one enumeration or NOTATION type.

#include "XmlUnits.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace xmlbounds
{
// libxml2 compares every token of an enumeration or NOTATION type with each distinct token before
// it (a duplicate is not kept), byte by byte up to the first byte that differs or the end of the
// shorter: a comparison takes the bytes of their shared prefix and one more. The tokens are kept
// in a trie of their prefixes (a node for every prefix where tokens part, with the number of
// tokens under it), so that the comparisons of a token are summed in a look at its own units.
template<typename Units>
class CTokenComparisons
{
public:
    explicit CTokenComparisons(const Units& units) : m_units(units) { m_nodes.emplace_back(); }

    // The tokens compared so far (the comparisons libxml2 makes).
    std::size_t Comparisons() const { return m_nComparisons; }

    // The token from 'from' to 'end' follows: the units libxml2 compares it with the tokens before
    // it (with a duplicate, all of them: it stops at the one it equals).
    std::size_t Add(std::size_t from, std::size_t end)
    {
        // One unit for each earlier token where the two part (or one ends).
        std::size_t compared = m_nodes[0].tokens;
        m_nComparisons = xmlbounds::Add(m_nComparisons, compared);
        m_path.assign(1, 0);
        std::uint32_t node = 0;
        std::size_t at = from;
        bool duplicate = false;
        while (true) {
            if (at == end) {
                duplicate = m_nodes[node].ends;
                m_nodes[node].ends = true;
                break;
            }
            const auto child = m_children.find(Key(node, m_units[at]));
            if (child == m_children.end()) {
                const std::uint32_t leaf = NewNode(at, end - at, true);
                m_children.emplace(Key(node, m_units[at]), leaf);
                m_path.push_back(leaf);
                break;
            }
            const std::uint32_t next = child->second;
            const std::size_t label = m_nodes[next].from;
            const std::size_t length = m_nodes[next].length;
            std::size_t shared = 1;
            while (shared < length && at + shared < end && m_units[label + shared] == m_units[at + shared])
                ++shared;
            // Every unit of the shared part is compared with each earlier token under the node.
            compared = xmlbounds::Add(compared, Multiply(shared, m_nodes[next].tokens));
            if (shared < length) {
                // The token parts from those under the node within its label: a node for the
                // shared part takes its place, and it goes on below.
                const std::uint32_t middle = NewNode(label, shared, false);
                m_nodes[middle].tokens = m_nodes[next].tokens;
                child->second = middle;
                m_nodes[next].from += shared;
                m_nodes[next].length -= shared;
                m_children.emplace(Key(middle, m_units[label + shared]), next);
                node = middle;
            } else {
                node = next;
            }
            m_path.push_back(node);
            at += shared;
        }
        if (!duplicate) {
            for (const std::uint32_t passed : m_path)
                ++m_nodes[passed].tokens;
        }
        return compared;
    }

private:
    struct SNode
    {
        // The units of the node's part of the prefix, from a token of the text.
        std::size_t from = 0;
        std::size_t length = 0;
        // The distinct tokens that hold the node's prefix, and whether one of them ends there.
        std::size_t tokens = 0;
        bool ends = false;
    };

    static std::uint64_t Key(std::uint32_t node, char32_t unit) { return (std::uint64_t(node) << 32) | unit; }

    std::uint32_t NewNode(std::size_t from, std::size_t length, bool ends)
    {
        m_nodes.push_back({from, length, 0, ends});
        return std::uint32_t(m_nodes.size() - 1);
    }

    const Units& m_units;
    std::vector<SNode> m_nodes;
    // A node's children by the first unit of their part.
    std::unordered_map<std::uint64_t, std::uint32_t> m_children;
    std::vector<std::uint32_t> m_path;
    std::size_t m_nComparisons = 0;
};
} // namespace xmlbounds
