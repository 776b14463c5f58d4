#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>

// MD5 over octets given in parts. Whole 64-octet blocks of a part are hashed where they lie;
// only a block split between two parts is put together in the digest's own buffer. The checksum
// signatures hash texts of many megabytes with it: its rounds are written so that the terms
// that do not depend on the previous step are computed beside that step.
class CMd5Digest
{
public:
    static constexpr std::size_t DigestSize = 16;
    static constexpr std::size_t BlockSize = 64;

    CMd5Digest() { Restart(); }

    void Update(const quint8* data, std::size_t size);
    // Writes the digest of all octets given since the start and starts over.
    void Final(quint8* digest);
    void Restart();

private:
    // Hashes count whole blocks from data.
    void Blocks(const quint8* data, std::size_t count);

    std::array<quint32, 4> m_state{};
    std::array<quint8, BlockSize> m_buffer{};
    std::size_t m_buffered = 0;
    quint64 m_total = 0;
};
