// A GIOP message as the client reads the reply to its request: header, body size, type-7
// messages before the reply, reply header and status, then the results (a process event
// and a text, as the suite's stubs read them).

#include "FuzzPeer.h"
#include "FuzzSupport.h"

#include "core/broker/CKey.h"
#include "core/broker/CRequest.h"
#include "core/procevent/CProcEvent.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::InitApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzSupport::CPeerAddress peer(FuzzSupport::Bytes(data, size));
    CRequest request(peer, CKey(std::uint8_t(1)), "GetEvent");
    request.WriteLong(1);
    CProcEvent event;
    if (!request.Invoke(event))
        return 0;
    CProcEvent result;
    result.Unmarshal(request.GetDecoder());
    (void)request.ReadQString();
    (void)request.IsException();
    if (!request.GetDecoder()->HasFailed())
        (void)result.GetLogText(true, 0);
    return 0;
}
