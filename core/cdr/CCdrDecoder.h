#pragma once

#include "IDecoder.h"

// CDR reader: the counterpart of CCdrEncoder. The byte order is the one of
// the received data (0 big-endian, 1 little-endian, 2 the host's order).
class CCdrDecoder : public IDecoder
{
public:
    enum
    {
        BigEndian = 0,
        LittleEndian = 1,
        HostOrder = 2
    };

    // Own empty buffer, host byte order.
    CCdrDecoder();
    // Over an existing buffer, deleted with the decoder when bOwned.
    CCdrDecoder(CCdrBuffer* pBuffer, bool bOwned, int byteOrder = HostOrder);
    ~CCdrDecoder() override;

    IDecoder* Clone(CCdrBuffer* pBuffer, bool bOwned) const override;
    IDecoder* Clone() const override;
    qint32 ReadLong() override;
    quint32 ReadULong() override;
    qint16 ReadShort() override;
    quint16 ReadUShort() override;
    double ReadDouble() override;
    quint8 ReadOctet() override;
    char ReadChar() override;
    bool ReadBoolean() override;
    QByteArray ReadByteArray() override;
    std::string ReadString() override;
    QString ReadQString() override;
    QStringList ReadStringList() override;
    QDateTime ReadDateTime() override;
    QVariant ReadVariant() override;
    qint64 ReadLongLong() override;
    quint64 ReadULongLong() override;
    QBitArray ReadBitArray() override;
    int GetByteOrder() const override;
    void SetByteOrder(int order) override;

private:
    template<typename T>
    T ReadAligned();
    const quint8* TakeChecked(quint32 n);

    int m_nByteOrder;
};
