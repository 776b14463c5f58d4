#pragma once

#include "INetStream.h"

class IDecoder;
class IEncoder;

// INetStream over a coder it does not own: built over a decoder for reading
// or over an encoder for writing. Operations of the absent direction do
// nothing (reads leave the value untouched).
//
// QTime and QDateTime travel as octet sequences in Qt's data stream form of
// stream version 9, big-endian: QTime 4 octets (milliseconds since midnight,
// all ones for a null time); QDateTime 9 octets (Julian day, 0 for a null
// date; the time as above; 0 local time or 1 UTC).
class CNetStream : public INetStream
{
public:
    explicit CNetStream(IDecoder* pDecoder);
    explicit CNetStream(IEncoder* pEncoder);
    ~CNetStream() override;

    INetStream& operator<<(quint64 value) override;
    INetStream& operator<<(qint64 value) override;
    INetStream& operator<<(const QTime& value) override;
    INetStream& operator<<(const QDateTime& value) override;
    INetStream& operator<<(const QString& value) override;
    INetStream& operator<<(const QByteArray& value) override;
    INetStream& operator<<(bool value) override;
    INetStream& operator<<(char value) override;
    INetStream& operator<<(double value) override;
    INetStream& operator<<(quint16 value) override;
    INetStream& operator<<(qint16 value) override;
    INetStream& operator<<(quint32 value) override;
    INetStream& operator<<(qint32 value) override;

    INetStream& operator>>(quint64& value) override;
    INetStream& operator>>(qint64& value) override;
    INetStream& operator>>(QTime& value) override;
    INetStream& operator>>(QDateTime& value) override;
    INetStream& operator>>(QString& value) override;
    INetStream& operator>>(QByteArray& value) override;
    INetStream& operator>>(bool& value) override;
    INetStream& operator>>(char& value) override;
    INetStream& operator>>(double& value) override;
    INetStream& operator>>(quint16& value) override;
    INetStream& operator>>(qint16& value) override;
    INetStream& operator>>(quint32& value) override;
    INetStream& operator>>(qint32& value) override;

    IDecoder* GetDecoder() const { return m_pDecoder; }
    IEncoder* GetEncoder() const { return m_pEncoder; }

private:
    IDecoder* m_pDecoder = nullptr;
    IEncoder* m_pEncoder = nullptr;
};
