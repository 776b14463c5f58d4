#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// The object key of a remote object: an octet sequence. Keys order octet by octet; a key
// that is a prefix of another sorts first.
class CKey
{
public:
    CKey() = default;
    explicit CKey(std::uint8_t octet) { m_octets.push_back(octet); }
    CKey(const CKey& other) = default;
    CKey& operator=(const CKey& other) = default;
    virtual ~CKey() = default;

    void Append(std::uint8_t octet) { m_octets.push_back(octet); }
    std::size_t GetLength() const { return m_octets.size(); }
    std::uint8_t GetAt(std::size_t index) const { return m_octets.at(index); }
    const std::vector<std::uint8_t>& GetOctets() const { return m_octets; }
    void Clear() { m_octets.clear(); }

    bool operator==(const CKey& other) const { return m_octets == other.m_octets; }
    bool operator<(const CKey& other) const
    {
        return std::lexicographical_compare(m_octets.begin(), m_octets.end(), other.m_octets.begin(), other.m_octets.end());
    }

private:
    std::vector<std::uint8_t> m_octets;
};
