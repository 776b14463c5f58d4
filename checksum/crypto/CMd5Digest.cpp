/*
 * Computes the MD5 digest of data that arrives in pieces of any size. Update counts the octets,
 * hands whole 64-octet blocks to Blocks and keeps the remainder in m_buffer; Final pads that
 * remainder through Update, writes the digest and restarts the object for the next message. The
 * chaining state, the buffer fill and the total length are shared by these methods and have to
 * stay in step: between calls m_buffered is below BlockSize, and m_total counts every octet passed
 * to Update since the last restart.
 */
#include "CMd5Digest.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace
{
// n must lie between 1 and 31: at 0 the right shift would be by 32, which is undefined for a
// 32-bit value. The steps pass 4 to 23.
inline quint32 Rotate(quint32 x, int n)
{
    return (x << n) | (x >> (32 - n));
}

// The four rounds (RFC 1321). The message word and the constant are added apart from the
// chain through a; the second round's function is the sum of its two disjoint terms, so that
// the term without b is ready before b is.
#define MD5_STEP1(a, b, c, d, k, r, t)                                                                                 \
    a += (d ^ (b & (c ^ d))) + (m[k] + t);                                                                             \
    a = Rotate(a, r) + b;
// Where a bit of d is 1 the result takes the bit of b, otherwise that of c. Like the other steps
// this expands to several statements and reads the array m of the enclosing scope, so it cannot be
// the body of an if without braces.
#define MD5_STEP2(a, b, c, d, k, r, t)                                                                                 \
    a += (m[k] + t) + (~d & c);                                                                                        \
    a += d & b;                                                                                                        \
    a = Rotate(a, r) + b;
#define MD5_STEP3(a, b, c, d, k, r, t)                                                                                 \
    a += (b ^ c ^ d) + (m[k] + t);                                                                                     \
    a = Rotate(a, r) + b;
#define MD5_STEP4(a, b, c, d, k, r, t)                                                                                 \
    a += (c ^ (b | ~d)) + (m[k] + t);                                                                                  \
    a = Rotate(a, r) + b;
} // namespace

void CMd5Digest::Restart()
{
    // The start values set by RFC 1321. The octets in m_buffer may stay, since with m_buffered at
    // 0 they are overwritten before they are read.
    m_state = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
    m_buffered = 0;
    m_total = 0;
}

void CMd5Digest::Update(const quint8* data, std::size_t size)
{
    m_total += size;
    // A partly filled buffer comes first, as its octets precede the new ones. With 10 octets
    // buffered and 150 arriving, 54 complete the block, 64 of the other 96 are hashed straight
    // from data and 32 stay in the buffer.
    if (m_buffered > 0) {
        const std::size_t taken = std::min(size, BlockSize - m_buffered);
        std::memcpy(m_buffer.data() + m_buffered, data, taken);
        m_buffered += taken;
        data += taken;
        size -= taken;
        // Still no full block: the input is used up and waits for a later call.
        if (m_buffered < BlockSize)
            return;
        Blocks(m_buffer.data(), 1);
        m_buffered = 0;
    }
    const std::size_t whole = size / BlockSize;
    if (whole > 0)
        Blocks(data, whole);
    m_buffered = size - whole * BlockSize;
    if (m_buffered > 0)
        std::memcpy(m_buffer.data(), data + whole * BlockSize, m_buffered);
}

void CMd5Digest::Final(quint8* digest)
{
    // Taken before the padding goes through Update, which adds to m_total. The product wraps
    // modulo 2^64, as the MD5 length field does.
    const quint64 bits = m_total * 8;
    // A one bit, zeros up to 56 octets into a block, then the length in bits.
    quint8 padding[2 * BlockSize] = {0x80};
    // The padding needs at least 9 octets, the 0x80 and the 8 of the length. With 55 buffered
    // exactly 9 fit and fill the block; with 56 they do not, so 72 are added and the message ends
    // after a second block.
    const std::size_t padded = m_buffered < BlockSize - 8 ? BlockSize - m_buffered : 2 * BlockSize - m_buffered;
    qToLittleEndian(bits, padding + padded - 8);
    // The padded message ends on a block boundary, so this hashes all of it and m_state is final
    // afterwards. The digest needs room for 16 octets, four per state word, lowest first.
    Update(padding, padded);
    for (std::size_t i = 0; i < m_state.size(); ++i)
        qToLittleEndian(m_state[i], digest + 4 * i);
    Restart();
}

// Runs the compression over count consecutive blocks. The state is kept in locals across the
// blocks and stored once at the end; with a count of 0 it comes back unchanged.
void CMd5Digest::Blocks(const quint8* data, std::size_t count)
{
    quint32 a = m_state[0];
    quint32 b = m_state[1];
    quint32 c = m_state[2];
    quint32 d = m_state[3];
    for (; count > 0; --count, data += BlockSize) {
        quint32 m[16];
        // Words are read as little-endian on any host, and data needs no alignment, so Update can
        // pass the caller's memory directly.
        for (int i = 0; i < 16; ++i)
            m[i] = qFromLittleEndian<quint32>(data + 4 * i);
        // The values before the block, added back after the 64 steps; the sum is the input of the
        // next block.
        const quint32 a0 = a;
        const quint32 b0 = b;
        const quint32 c0 = c;
        const quint32 d0 = d;

        // Each step changes only its first argument. Instead of moving values, the next line names
        // the registers shifted by one place, so the roles are back where they began after four
        // steps; the order of the lines matters.
        MD5_STEP1(a, b, c, d, 0, 7, 0xd76aa478u)
        MD5_STEP1(d, a, b, c, 1, 12, 0xe8c7b756u)
        MD5_STEP1(c, d, a, b, 2, 17, 0x242070dbu)
        MD5_STEP1(b, c, d, a, 3, 22, 0xc1bdceeeu)
        MD5_STEP1(a, b, c, d, 4, 7, 0xf57c0fafu)
        MD5_STEP1(d, a, b, c, 5, 12, 0x4787c62au)
        MD5_STEP1(c, d, a, b, 6, 17, 0xa8304613u)
        MD5_STEP1(b, c, d, a, 7, 22, 0xfd469501u)
        MD5_STEP1(a, b, c, d, 8, 7, 0x698098d8u)
        MD5_STEP1(d, a, b, c, 9, 12, 0x8b44f7afu)
        MD5_STEP1(c, d, a, b, 10, 17, 0xffff5bb1u)
        MD5_STEP1(b, c, d, a, 11, 22, 0x895cd7beu)
        MD5_STEP1(a, b, c, d, 12, 7, 0x6b901122u)
        MD5_STEP1(d, a, b, c, 13, 12, 0xfd987193u)
        MD5_STEP1(c, d, a, b, 14, 17, 0xa679438eu)
        MD5_STEP1(b, c, d, a, 15, 22, 0x49b40821u)

        MD5_STEP2(a, b, c, d, 1, 5, 0xf61e2562u)
        MD5_STEP2(d, a, b, c, 6, 9, 0xc040b340u)
        MD5_STEP2(c, d, a, b, 11, 14, 0x265e5a51u)
        MD5_STEP2(b, c, d, a, 0, 20, 0xe9b6c7aau)
        MD5_STEP2(a, b, c, d, 5, 5, 0xd62f105du)
        MD5_STEP2(d, a, b, c, 10, 9, 0x02441453u)
        MD5_STEP2(c, d, a, b, 15, 14, 0xd8a1e681u)
        MD5_STEP2(b, c, d, a, 4, 20, 0xe7d3fbc8u)
        MD5_STEP2(a, b, c, d, 9, 5, 0x21e1cde6u)
        MD5_STEP2(d, a, b, c, 14, 9, 0xc33707d6u)
        MD5_STEP2(c, d, a, b, 3, 14, 0xf4d50d87u)
        MD5_STEP2(b, c, d, a, 8, 20, 0x455a14edu)
        MD5_STEP2(a, b, c, d, 13, 5, 0xa9e3e905u)
        MD5_STEP2(d, a, b, c, 2, 9, 0xfcefa3f8u)
        MD5_STEP2(c, d, a, b, 7, 14, 0x676f02d9u)
        MD5_STEP2(b, c, d, a, 12, 20, 0x8d2a4c8au)

        MD5_STEP3(a, b, c, d, 5, 4, 0xfffa3942u)
        MD5_STEP3(d, a, b, c, 8, 11, 0x8771f681u)
        MD5_STEP3(c, d, a, b, 11, 16, 0x6d9d6122u)
        MD5_STEP3(b, c, d, a, 14, 23, 0xfde5380cu)
        MD5_STEP3(a, b, c, d, 1, 4, 0xa4beea44u)
        MD5_STEP3(d, a, b, c, 4, 11, 0x4bdecfa9u)
        MD5_STEP3(c, d, a, b, 7, 16, 0xf6bb4b60u)
        MD5_STEP3(b, c, d, a, 10, 23, 0xbebfbc70u)
        MD5_STEP3(a, b, c, d, 13, 4, 0x289b7ec6u)
        MD5_STEP3(d, a, b, c, 0, 11, 0xeaa127fau)
        MD5_STEP3(c, d, a, b, 3, 16, 0xd4ef3085u)
        MD5_STEP3(b, c, d, a, 6, 23, 0x04881d05u)
        MD5_STEP3(a, b, c, d, 9, 4, 0xd9d4d039u)
        MD5_STEP3(d, a, b, c, 12, 11, 0xe6db99e5u)
        MD5_STEP3(c, d, a, b, 15, 16, 0x1fa27cf8u)
        MD5_STEP3(b, c, d, a, 2, 23, 0xc4ac5665u)

        MD5_STEP4(a, b, c, d, 0, 6, 0xf4292244u)
        MD5_STEP4(d, a, b, c, 7, 10, 0x432aff97u)
        MD5_STEP4(c, d, a, b, 14, 15, 0xab9423a7u)
        MD5_STEP4(b, c, d, a, 5, 21, 0xfc93a039u)
        MD5_STEP4(a, b, c, d, 12, 6, 0x655b59c3u)
        MD5_STEP4(d, a, b, c, 3, 10, 0x8f0ccc92u)
        MD5_STEP4(c, d, a, b, 10, 15, 0xffeff47du)
        MD5_STEP4(b, c, d, a, 1, 21, 0x85845dd1u)
        MD5_STEP4(a, b, c, d, 8, 6, 0x6fa87e4fu)
        MD5_STEP4(d, a, b, c, 15, 10, 0xfe2ce6e0u)
        MD5_STEP4(c, d, a, b, 6, 15, 0xa3014314u)
        MD5_STEP4(b, c, d, a, 13, 21, 0x4e0811a1u)
        MD5_STEP4(a, b, c, d, 4, 6, 0xf7537e82u)
        MD5_STEP4(d, a, b, c, 11, 10, 0xbd3af235u)
        MD5_STEP4(c, d, a, b, 2, 15, 0x2ad7d2bbu)
        MD5_STEP4(b, c, d, a, 9, 21, 0xeb86d391u)

        a += a0;
        b += b0;
        c += c0;
        d += d0;
    }
    m_state = {a, b, c, d};
}
