#pragma once

#include <QtGlobal>

#include <cstring>

// Growing octet buffer under the CDR coders. Writes append at the write
// position; reads consume from the read position up to the write position.
// Storage comes from the C heap; a borrowed buffer never frees its memory.
class CCdrBuffer
{
public:
    CCdrBuffer() = default;
    // Borrows size readable octets at pData (never freed, kept by Reset).
    CCdrBuffer(quint8* pData, quint32 size);
    // Empty, writing into the capacity octets at pStore first and moving to the C heap when it
    // needs more; pStore is never freed and must outlive the buffer.
    enum EStartStorage
    {
        StartIn
    };
    CCdrBuffer(EStartStorage, quint8* pStore, quint32 capacity);
    ~CCdrBuffer();

    CCdrBuffer(const CCdrBuffer&) = delete;
    CCdrBuffer& operator=(const CCdrBuffer&) = delete;

    // Read position 0; unless borrowed, write position 0 and at least
    // max(size, 128) octets of storage (old content is not kept).
    void Reset(quint32 size = 0);
    // Room for n more octets behind the write position; false when the
    // buffer cannot grow that far.
    bool Reserve(quint32 n) { return quint64(m_nWritePos) + n <= m_nCapacity || Grow(n); }
    // Pads with zero octets until the write position is a multiple of n.
    bool AlignWrite(quint32 n)
    {
        if (n <= 1)
            return true;
        const quint32 padding = (n - m_nWritePos % n) % n;
        return padding == 0 || Pad(padding);
    }
    // Moves the read position up to the next multiple of n; false (and no
    // move) when that passes the write position.
    bool AlignRead(quint32 n)
    {
        if (n <= 1)
            return true;
        const quint64 aligned = (quint64(m_nReadPos) + n - 1) / n * n;
        if (aligned > m_nWritePos)
            return false;
        m_nReadPos = quint32(aligned);
        return true;
    }
    // Copies length octets behind the write position.
    bool Append(const void* pData, quint32 length)
    {
        if (pData == nullptr || length == 0)
            return true;
        if (!Reserve(length))
            return false;
        std::memcpy(m_pData + m_nWritePos, pData, length);
        m_nWritePos += length;
        return true;
    }
    // Advances the read position by n when n octets are unread.
    bool Skip(quint32 n)
    {
        if (GetUnreadSize() < n)
            return false;
        m_nReadPos += n;
        return true;
    }
    // Address of the next unread octet, advancing the read position by n;
    // null (and no move) when fewer than n octets are unread.
    const quint8* Take(quint32 n)
    {
        if (GetUnreadSize() < n)
            return nullptr;
        const quint8* p = m_pData + m_nReadPos;
        m_nReadPos += n;
        return p;
    }
    // Advances the write position by n after data was placed at the write
    // pointer (room made with Reserve); false when n exceeds the room.
    bool CommitWrite(quint32 n)
    {
        if (m_nCapacity - m_nWritePos < n)
            return false;
        m_nWritePos += n;
        return true;
    }

    quint32 GetUnreadSize() const { return m_nWritePos - m_nReadPos; }
    const quint8* GetReadPointer() const { return m_pData + m_nReadPos; }
    quint8* GetWritePointer() { return m_pData + m_nWritePos; }

    const quint8* GetData() const { return m_pData; }
    quint32 GetCapacity() const { return m_nCapacity; }
    quint32 GetReadPosition() const { return m_nReadPos; }
    quint32 GetWritePosition() const { return m_nWritePos; }
    bool IsBorrowed() const { return m_bBorrowed; }

private:
    void FreeStorage();
    // Reserve beyond the capacity: grows the storage (never a borrowed one).
    bool Grow(quint32 n);
    // Appends padding zero octets.
    bool Pad(quint32 padding);

    quint8* m_pData = nullptr;
    quint8* m_pStartStore = nullptr; // the caller's starting storage, never freed
    quint32 m_nCapacity = 0;
    quint32 m_nReadPos = 0;
    quint32 m_nWritePos = 0;
    bool m_bBorrowed = false;
};
