#pragma once

#include <QBitArray>
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <string>

class CCdrBuffer;

// Reader of message bodies. Every read is checked against the received data:
// a read that cannot be satisfied puts the decoder into a lasting failed
// state, and from then on every read answers the type's default value.
class IDecoder
{
public:
    virtual ~IDecoder();                                                 // slot 0
    virtual IDecoder* Clone(CCdrBuffer* pBuffer, bool bOwned) const = 0; // slot 1
    virtual IDecoder* Clone() const = 0;                                 // slot 2
    virtual qint32 ReadLong() = 0;                                       // slot 3
    virtual quint32 ReadULong() = 0;
    virtual qint16 ReadShort() = 0;
    virtual quint16 ReadUShort() = 0;
    virtual double ReadDouble() = 0;
    virtual quint8 ReadOctet() = 0;
    virtual char ReadChar() = 0;
    virtual bool ReadBoolean() = 0;
    virtual QByteArray ReadByteArray() = 0;
    virtual std::string ReadString() = 0;
    virtual QString ReadQString() = 0;
    virtual QStringList ReadStringList() = 0;
    virtual QDateTime ReadDateTime() = 0;
    virtual QVariant ReadVariant() = 0;
    virtual qint64 ReadLongLong() = 0;
    virtual quint64 ReadULongLong() = 0;
    virtual QBitArray ReadBitArray() = 0;          // slot 19
    virtual int GetByteOrder() const { return 1; } // slot 20
    virtual void SetByteOrder(int order) {}        // slot 21
    // True once a read passed the end of the data or met a value that
    // cannot be decoded (string count 0, unknown variant tag, too deep
    // nesting). The failure lasts until Reset.
    virtual bool HasFailed() const { return m_bFailed; } // slot 22
    // Marks the data as undecodable (used by records that find their own
    // content invalid).
    virtual void SetFailed() { m_bFailed = true; } // slot 23
    // Clears the failed state and the nesting depth.
    virtual void ResetFailure() // slot 24
    {
        m_bFailed = false;
        m_nNestingDepth = 0;
    }

    CCdrBuffer* GetBuffer() const { return m_pBuffer; }
    // The next octet sequence as ReadByteArray reads it, left where it lies in the buffer: the
    // view holds until the buffer is reset or freed. Empty when the sequence is empty or cannot
    // be read (the decoder has failed then).
    QByteArrayView ReadByteArrayView();
    // The date-time ReadDateTime would read, its local date and time held in a UTC value so that
    // no local time is worked out yet; LocalDateTime makes of it what ReadDateTime answers.
    QDateTime ReadDateTimeFields();
    static QDateTime LocalDateTime(const QDateTime& fields);
    bool OwnsBuffer() const { return m_bOwned; }

    // Nesting guard of records that contain records of their own kind:
    // EnterNesting answers false (and fails the decoder) when the depth
    // would pass MaxNestingDepth; each successful EnterNesting is paired
    // with one LeaveNesting.
    static constexpr int MaxNestingDepth = 8;
    bool EnterNesting();
    void LeaveNesting();
    int GetNestingDepth() const { return m_nNestingDepth; }

protected:
    IDecoder(CCdrBuffer* pBuffer, bool bOwned) : m_pBuffer(pBuffer), m_bOwned(bOwned) {}
    IDecoder(const IDecoder&) = delete;
    IDecoder& operator=(const IDecoder&) = delete;

    CCdrBuffer* m_pBuffer;
    bool m_bOwned;
    bool m_bFailed = false;
    int m_nNestingDepth = 0;
};
