// A GIOP message as the broker's server half reads a request from a client: header, body
// size, request header with its service contexts, object key, operation and principal,
// then the arguments (a process event and a text) read by the servant, which first answers
// with a type-7 message as the suite's servants do.

#include "FuzzPeer.h"
#include "FuzzSupport.h"

#include "core/broker/CKey.h"
#include "core/procevent/CProcEvent.h"
#include "services/orb/COrb.h"
#include "services/orb/CServerRequest.h"
#include "services/orb/IImpl.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::InitApplication(argc, argv);
    return 0;
}

namespace
{
class CEchoServant : public IImpl
{
public:
    bool Dispatch(CServerRequest& request) override
    {
        CProcEvent accepted;
        if (request.GetOperation() == "Accept" && !request.SendAccepted(accepted))
            return false;
        CProcEvent event;
        event.Unmarshal(request.GetRequestStream());
        const QString text = request.ReadQString();
        if (!request.ArgumentsValid())
            return false;
        event.Marshal(request.GetReplyStream());
        request.WriteQString(text);
        return true;
    }
    std::string GetTypeId() const override { return "IDL:Fuzz/Echo:1.0"; }
};

// The servant answers under the key 1.
COrb& Orb()
{
    static CEchoServant servant;
    static const bool registered = COrb::RegisterService(CKey(std::uint8_t(1)), &servant);
    (void)registered;
    return COrb::Instance();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    COrb& orb = Orb();
    CProcEvent event;
    CServerRequest request(new FuzzSupport::CPeerTransport(FuzzSupport::Bytes(data, size)), orb, event);
    request.Serve();
    return 0;
}
