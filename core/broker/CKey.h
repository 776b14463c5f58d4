#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

// The object key of a remote object: an octet sequence. Keys order octet by octet; a key
// that is a prefix of another sorts first. Short keys (the usual one octet) live in the key
// itself; only a longer one takes heap storage.
class CKey
{
public:
    // The one-octet key of the editor's remote assay parameter set manager.
    static constexpr std::uint8_t AssayParameterSetManagerKey = 10;

    CKey() = default;
    explicit CKey(std::uint8_t octet) { Append(octet); }
    // The key of the editor's remote assay parameter set manager.
    static CKey AssayParameterSetManager() { return CKey(AssayParameterSetManagerKey); }
    CKey(const CKey& other) = default;
    CKey& operator=(const CKey& other) = default;
    virtual ~CKey() = default;

    void Append(std::uint8_t octet)
    {
        if (m_length < InlineSize) {
            m_inline[m_length] = octet;
        } else {
            if (m_length == InlineSize)
                m_heap.assign(m_inline, m_inline + InlineSize);
            m_heap.push_back(octet);
        }
        ++m_length;
    }
    std::size_t GetLength() const { return m_length; }
    std::uint8_t GetAt(std::size_t index) const
    {
        if (index >= m_length)
            throw std::out_of_range("CKey::GetAt");
        return Data()[index];
    }
    std::span<const std::uint8_t> GetOctets() const { return {Data(), m_length}; }
    void Clear()
    {
        m_length = 0;
        m_heap.clear();
    }

    bool operator==(const CKey& other) const { return std::ranges::equal(GetOctets(), other.GetOctets()); }
    bool operator<(const CKey& other) const
    {
        const auto mine = GetOctets();
        const auto theirs = other.GetOctets();
        return std::lexicographical_compare(mine.begin(), mine.end(), theirs.begin(), theirs.end());
    }

private:
    static constexpr std::size_t InlineSize = 15;

    const std::uint8_t* Data() const { return m_length <= InlineSize ? m_inline : m_heap.data(); }

    std::size_t m_length = 0;
    std::uint8_t m_inline[InlineSize] = {};
    std::vector<std::uint8_t> m_heap; // all octets, once there are more than InlineSize
};
