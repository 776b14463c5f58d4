/*
 * Manages the storage behind the CDR octet buffer: releasing it, reusing it for new content and
 * enlarging it when an append finds no room. The memory is borrowed, a caller's starting store or
 * a heap block, and only the heap block is ever freed. Growing can move the octets, so pointers
 * taken into the buffer earlier must not be used afterwards.
 */
#include "CCdrBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace
{
constexpr quint32 MinResetCapacity = 128;
constexpr quint32 GrowthStep = 10000;
constexpr quint64 MaxCapacity = std::numeric_limits<quint32>::max();
}

CCdrBuffer::CCdrBuffer(quint8* pData, quint32 size)
    : m_pData(pData), m_nCapacity(size), m_nWritePos(size), m_bBorrowed(true)
{}

CCdrBuffer::CCdrBuffer(EStartStorage, quint8* pStore, quint32 capacity)
    : m_pData(pStore), m_pStartStore(pStore), m_nCapacity(capacity)
{}

CCdrBuffer::~CCdrBuffer()
{
    FreeStorage();
}

void CCdrBuffer::FreeStorage()
{
    if (!m_bBorrowed && m_pData != m_pStartStore)
        std::free(m_pData);
}

void CCdrBuffer::Reset(quint32 size)
{
    m_nReadPos = 0;
    // A borrowed buffer keeps its write position, so the same octets can be read again.
    if (m_bBorrowed)
        return;
    m_nWritePos = 0;
    const quint32 wanted = std::max(size, MinResetCapacity);
    if (m_nCapacity < wanted) {
        FreeStorage();
        m_pData = static_cast<quint8*>(std::malloc(wanted));
        Q_CHECK_PTR(m_pData);
        m_nCapacity = wanted;
    }
}

bool CCdrBuffer::Grow(quint32 n)
{
    const quint64 needed = quint64(m_nWritePos) + n;
    if (m_bBorrowed || needed > MaxCapacity)
        return false;
    quint64 capacity = m_nCapacity;
    if (capacity < GrowthStep)
        capacity *= 2;
    else
        capacity += GrowthStep;
    // From capacity 0 doubling still gives 0 and needed decides; 128 becomes 256 and 12000 becomes
    // 22000, unless more is needed.
    capacity = std::min(std::max(capacity, needed), MaxCapacity);
    quint8* pData = nullptr;
    if (m_pData == m_pStartStore) {
        // Out of the starting storage: the written octets move to the heap.
        pData = static_cast<quint8*>(std::malloc(size_t(capacity)));
        Q_CHECK_PTR(pData);
        if (m_nWritePos > 0)
            std::memcpy(pData, m_pData, m_nWritePos);
    } else {
        pData = static_cast<quint8*>(std::realloc(m_pData, size_t(capacity)));
        Q_CHECK_PTR(pData);
    }
    m_pData = pData;
    m_nCapacity = quint32(capacity);
    return true;
}

bool CCdrBuffer::Pad(quint32 padding)
{
    if (!Reserve(padding))
        return false;
    std::memset(m_pData + m_nWritePos, 0, padding);
    m_nWritePos += padding;
    return true;
}
