#pragma once

#include <QBitArray>
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <string>

class CCdrBuffer;

// Writer of message bodies. The encoder holds a buffer that it owns (and
// deletes) or only uses.
class IEncoder
{
public:
    virtual ~IEncoder();                                                 // slot 0
    virtual IEncoder* Clone(CCdrBuffer* pBuffer, bool bOwned) const = 0; // slot 1
    virtual IEncoder* Clone() const = 0;                                 // slot 2
    virtual void WriteLong(qint32 value) = 0;                            // slot 3
    virtual void WriteULong(quint32 value) = 0;
    virtual void WriteShort(qint16 value) = 0;
    virtual void WriteUShort(quint16 value) = 0;
    virtual void WriteDouble(double value) = 0;
    virtual void WriteOctet(quint8 value) = 0;
    virtual void WriteChar(char value) = 0;
    virtual void WriteBoolean(bool value) = 0;
    virtual void WriteByteArray(const QByteArray& value) = 0;
    virtual void WriteString(const std::string& value) = 0;
    virtual void WriteQString(const QString& value) = 0;
    virtual void WriteStringList(const QStringList& value) = 0;
    virtual void WriteDateTime(const QDateTime& value) = 0;
    virtual void WriteVariant(const QVariant& value) = 0;
    virtual void WriteLongLong(qint64 value) = 0;
    virtual void WriteULongLong(quint64 value) = 0;
    virtual void WriteBitArray(const QBitArray& value) = 0;
    virtual void WriteRaw(const void* pData, quint32 length) = 0;
    virtual void WriteBuffer(const CCdrBuffer& buffer) = 0; // slot 21
    virtual int GetByteOrder() const { return 1; }          // slot 22
    virtual void SetByteOrder(int order) {}                 // slot 23
    // True once a write could not be encoded (a QVariant of a type the wire
    // form does not know, or a buffer that cannot grow); the body is then
    // unusable and must not be sent.
    virtual bool HasFailed() const { return m_bFailed; } // slot 24

    CCdrBuffer* GetBuffer() const { return m_pBuffer; }
    bool OwnsBuffer() const { return m_bOwned; }

protected:
    IEncoder(CCdrBuffer* pBuffer, bool bOwned) : m_pBuffer(pBuffer), m_bOwned(bOwned) {}
    IEncoder(const IEncoder&) = delete;
    IEncoder& operator=(const IEncoder&) = delete;

    CCdrBuffer* m_pBuffer;
    bool m_bOwned;
    bool m_bFailed = false;
};
