#pragma once

#include "IEncoder.h"

// CDR writer: values aligned to their size from the start of the buffer, in
// the chosen byte order (0 big-endian, 1 little-endian, 2 the host's order).
class CCdrEncoder : public IEncoder
{
public:
    enum
    {
        BigEndian = 0,
        LittleEndian = 1,
        HostOrder = 2
    };

    // Own empty buffer, host byte order.
    CCdrEncoder();
    // Over an existing buffer, deleted with the encoder when bOwned.
    CCdrEncoder(CCdrBuffer* pBuffer, bool bOwned, int byteOrder = HostOrder);
    ~CCdrEncoder() override;

    IEncoder* Clone(CCdrBuffer* pBuffer, bool bOwned) const override;
    IEncoder* Clone() const override;
    void WriteLong(qint32 value) override;
    void WriteULong(quint32 value) override;
    void WriteShort(qint16 value) override;
    void WriteUShort(quint16 value) override;
    void WriteDouble(double value) override;
    void WriteOctet(quint8 value) override;
    void WriteChar(char value) override;
    void WriteBoolean(bool value) override;
    void WriteByteArray(const QByteArray& value) override;
    void WriteString(const std::string& value) override;
    void WriteQString(const QString& value) override;
    void WriteStringList(const QStringList& value) override;
    void WriteDateTime(const QDateTime& value) override;
    void WriteVariant(const QVariant& value) override;
    void WriteLongLong(qint64 value) override;
    void WriteULongLong(quint64 value) override;
    void WriteBitArray(const QBitArray& value) override;
    void WriteRaw(const void* pData, quint32 length) override;
    void WriteBuffer(const CCdrBuffer& buffer) override;
    int GetByteOrder() const override;
    void SetByteOrder(int order) override;

private:
    template<typename T>
    void WriteAligned(T value);
    void AppendChecked(const void* pData, quint32 length);

    int m_nByteOrder;
};
