#pragma once

// The text of an outside XML document as the look at its bounds reads it: code units of one of the
// encodings it reads, and counts that stay put once they pass every bound.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

namespace xmlbounds
{
// Counts that can pass every bound stay at this value instead of wrapping around.
constexpr std::size_t kSaturated = std::numeric_limits<std::size_t>::max() / 4;

inline std::size_t Add(std::size_t a, std::size_t b)
{
    return std::min(kSaturated, std::min(a, kSaturated) + std::min(b, kSaturated));
}

inline std::size_t Multiply(std::size_t a, std::size_t b)
{
    if (a == 0 || b == 0)
        return 0;
    return a > kSaturated / b ? kSaturated : a * b;
}

constexpr bool IsSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether the unit may stand in a name or token of a declaration: all but blanks and the
// punctuation of declarations and markup.
constexpr bool IsNameUnit(char32_t c)
{
    return !IsSpace(c) && c != '(' && c != ')' && c != '|' && c != ',' && c != '?' && c != '*' && c != '+' && c != '>'
           && c != '<' && c != '"' && c != '\'' && c != '[' && c != ']' && c != '%' && c != ';' && c != '&' && c != '='
           && c != '/';
}

// The code units of a text: bytes for UTF-8 and 8-bit encodings, two or four bytes of either order
// for UTF-16 and UTF-32. Markup is ASCII in every one of them.
template<int Width, bool BigEndian>
class CUnits
{
public:
    // utf8: the bytes are UTF-8, in which a character may take several (for the count of
    // characters).
    CUnits(const unsigned char* data, std::size_t bytes, bool utf8 = false)
        : m_data(data), m_size(bytes / Width), m_bUtf8(utf8)
    {}

    static constexpr int kWidth = Width;

    std::size_t Size() const { return m_size; }
    bool IsUtf8() const { return m_bUtf8; }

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

    // Whether the unit at the position continues the character of the unit before it (a byte
    // after the first of a character in UTF-8, the second half of a pair of surrogates in UTF-16).
    bool Continues(std::size_t at) const
    {
        const char32_t unit = (*this)[at];
        if constexpr (Width == 1)
            return m_bUtf8 && unit >= 0x80 && unit < 0xC0;
        else if constexpr (Width == 2)
            return unit >= 0xDC00 && unit < 0xE000 && at > 0 && (*this)[at - 1] >= 0xD800 && (*this)[at - 1] < 0xDC00;
        else
            return false;
    }

    // The characters of the units from one position up to another.
    std::size_t Characters(std::size_t from, std::size_t end) const
    {
        end = std::min(end, m_size);
        if (from >= end || (Width == 1 && !m_bUtf8) || Width == 4)
            return from >= end ? 0 : end - from;
        std::size_t characters = 0;
        if constexpr (Width == 1) {
            // UTF-8: every byte but those that continue a character (10xxxxxx), eight at a time.
            std::size_t continuing = 0;
            std::size_t at = from;
            for (; at + 8 <= end; at += 8) {
                std::uint64_t word;
                std::memcpy(&word, m_data + at, 8);
                // A bit 0 or 1 in each byte, summed into the top byte.
                const std::uint64_t marks = (word & ~(word << 1) & 0x8080808080808080ULL) >> 7;
                continuing += std::size_t((marks * 0x0101010101010101ULL) >> 56);
            }
            for (; at < end; ++at)
                continuing += (m_data[at] & 0xC0) == 0x80 ? 1 : 0;
            return end - from - continuing;
        }
        for (std::size_t at = from; at < end; ++at)
            characters += Continues(at) ? 0 : 1;
        return characters;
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
    bool m_bUtf8;
};
} // namespace xmlbounds
