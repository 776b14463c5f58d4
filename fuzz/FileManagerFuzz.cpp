// The results of the instrument's file manager as its client reads them from a reply body:
// a listing of files (count and FileInfo records, names checked), a downloaded chunk with
// its FileInfo, or the event list of a notification, each followed by the event and answer
// the calls return. The first octet picks the byte order and the call.

#include "FuzzSupport.h"

#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CCdrDecoder.h"
#include "core/cdr/CNetStream.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/CProcEventListMarshaller.h"
#include "filetransfer/shared/filemanager/FileInfo.h"
#include "filetransfer/shared/filemanager/FileNameCheck.h"

#include <list>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::InitApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int byteOrder = (data[0] & 1) ? CCdrDecoder::LittleEndian : CCdrDecoder::BigEndian;
    const int call = (data[0] >> 1) % 3;
    auto* pBuffer = new CCdrBuffer;
    pBuffer->Append(data + 1, quint32(size - 1));
    CCdrDecoder decoder(pBuffer, true, byteOrder);
    CNetStream in(&decoder);

    switch (call) {
    case 0: {
        const qint32 count = decoder.ReadLong();
        if (count < 0)
            decoder.SetFailed();
        std::vector<FileInfo> listed;
        for (qint32 i = 0; i < count && !decoder.HasFailed(); ++i) {
            FileInfo info;
            in >> info;
            if (!decoder.HasFailed() && IsBareFileName(info.m_sName))
                listed.push_back(info);
        }
        for (const FileInfo& info : listed)
            (void)info.m_modified.toString(Qt::ISODate);
        break;
    }
    case 1: {
        FileInfo info;
        in >> info;
        (void)decoder.ReadByteArray();
        (void)decoder.ReadBoolean();
        if (!decoder.HasFailed())
            (void)IsBareFileName(info.m_sName);
        break;
    }
    default: {
        std::list<CProcEvent> events{CProcEvent(1, 0)};
        CProcEventListMarshaller(&events).Unmarshal(&decoder);
        for (const CProcEvent& event : events)
            (void)event.GetLogText(true, 0);
        break;
    }
    }
    CProcEvent event;
    event.Unmarshal(&decoder);
    (void)decoder.ReadBoolean();
    return 0;
}
