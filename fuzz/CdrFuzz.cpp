// The CDR decoder on a peer's octets: a process event in its wire form, then every kind of
// value the decoder reads, and the network stream's dates and times. The first octet picks
// the byte order.

#include "FuzzSupport.h"

#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CCdrDecoder.h"
#include "core/cdr/CCdrEncoder.h"
#include "core/cdr/CNetStream.h"
#include "core/procevent/CProcEvent.h"

#include <QDateTime>
#include <QTime>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::InitApplication(argc, argv);
    return 0;
}

namespace
{
CCdrBuffer* BufferOf(const std::uint8_t* data, std::size_t size)
{
    auto* pBuffer = new CCdrBuffer;
    pBuffer->Append(data, quint32(size));
    return pBuffer;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int byteOrder = (data[0] & 1) ? CCdrDecoder::LittleEndian : CCdrDecoder::BigEndian;
    ++data;
    --size;

    {
        // A process event, and what the program does with a received one: show it and send it on.
        CCdrDecoder decoder(BufferOf(data, size), true, byteOrder);
        CProcEvent event;
        event.Unmarshal(&decoder);
        if (!decoder.HasFailed()) {
            (void)event.GetLogText(true, 0);
            (void)event.GetFullText(0);
            CCdrEncoder encoder;
            event.Marshal(&encoder);
            CCdrDecoder again(BufferOf(encoder.GetBuffer()->GetData(), encoder.GetBuffer()->GetWritePosition()), true,
                              CCdrDecoder::HostOrder);
            CProcEvent copy;
            copy.Unmarshal(&again);
            if (again.HasFailed())
                __builtin_trap(); // what was read and written again must read back
        }
    }
    {
        // Each value kind in turn, until the octets run out.
        CCdrDecoder decoder(BufferOf(data, size), true, byteOrder);
        for (int round = 0; round < 64 && !decoder.HasFailed() && decoder.GetBuffer()->GetUnreadSize() > 0; ++round) {
            switch (decoder.ReadOctet() % 16) {
            case 0: decoder.ReadLong(); break;
            case 1: decoder.ReadShort(); break;
            case 2: decoder.ReadDouble(); break;
            case 3: decoder.ReadBoolean(); break;
            case 4: decoder.ReadByteArray(); break;
            case 5: decoder.ReadString(); break;
            case 6: decoder.ReadQString(); break;
            case 7: decoder.ReadStringList(); break;
            case 8: decoder.ReadDateTime(); break;
            case 9: decoder.ReadVariant(); break;
            case 10: decoder.ReadLongLong(); break;
            case 11: decoder.ReadBitArray(); break;
            case 12: decoder.ReadChar(); break;
            case 13: decoder.ReadUShort(); break;
            case 14: decoder.ReadULongLong(); break;
            default: decoder.ReadULong(); break;
            }
        }
    }
    {
        // The network stream's dates and times.
        CCdrDecoder decoder(BufferOf(data, size), true, byteOrder);
        CNetStream stream(&decoder);
        QDateTime dateTime;
        QTime time;
        QString text;
        QByteArray octets;
        qint64 number = 0;
        stream >> dateTime >> time >> text >> octets >> number >> dateTime;
        (void)dateTime.toString(Qt::ISODate);
    }
    return 0;
}
