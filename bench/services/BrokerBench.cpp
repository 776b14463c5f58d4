// One remote operation of a stub (type check and operation: two TCP connections, with the
// accepted message before the reply) against the broker's server half on loopback, and as
// baseline the same two exchanges over bare TCP: connect, send, receive, close, with the same
// octet counts and a plain accept loop on the other side.

#include "bench/support/BenchRun.h"
#include "core/broker/CInetAddress.h"
#include "core/cdr/IEncoder.h"
#include "core/procevent/CProcEvent.h"
#include "core/stubs/CRemoteSystemManagementStub.h"
#include "services/orb/COrb.h"
#include "services/orb/CRemoteComponentSkel.h"

#include "bench/support/BareTcp.h"

#include <benchmark/benchmark.h>

namespace
{
class CBenchSystemManagement : public CRemoteComponentSkel<IRemoteSystemManagement>
{
public:
    ~CBenchSystemManagement() override { COrb::UnregisterService(this); }
    bool ReloadAdapterCountList(IProcEvent&) override { return true; }
    bool GetVersion(quint32& major, quint32& minor, quint32& patch, quint32& build, IProcEvent&) override
    {
        major = 4;
        minor = 1;
        patch = 0;
        build = 33;
        return true;
    }

protected:
    bool DispatchOperation(CServerRequest& request) override
    {
        if (request.GetOperation() != "GetVersion")
            return false;
        CProcEvent event;
        quint32 n[4];
        GetVersion(n[0], n[1], n[2], n[3], event);
        for (quint32 value : n)
            request.GetReplyStream()->WriteULong(value);
        return true;
    }
};

// Octets of the two exchanges of GetVersion on the wire: type check (request 12 + 71,
// reply 12 + 13) and operation (request 12 + 40, accepted 12 + 12 and reply 12 + 28).
const std::vector<BareTcp::Exchange> Exchanges = {{83, 25}, {52, 64}};

void BM_BareTcpTwoExchanges(benchmark::State& state)
{
    BareTcp::CServer server(Exchanges);
    char buffer[256] = {};
    for (auto _ : state) {
        for (const BareTcp::Exchange& exchange : Exchanges) {
            if (!BareTcp::Run(server.Address(), exchange, buffer))
                state.SkipWithError("bare exchange failed");
        }
    }
}

void BM_StubGetVersion(benchmark::State& state)
{
    CBenchSystemManagement servant;
    CProcEvent event;
    if (!COrb::Instance().Start(CInetAddress("127.0.0.1", 0), event)) {
        state.SkipWithError("the broker does not listen");
        return;
    }
    const CInetAddress address("127.0.0.1", COrb::Instance().GetListeningAddress().GetPort());
    quint32 n[4];
    for (auto _ : state) {
        CRemoteSystemManagementStub stub(address);
        if (!stub.GetVersion(n[0], n[1], n[2], n[3], event))
            state.SkipWithError("GetVersion failed");
        benchmark::DoNotOptimize(n);
    }
    COrb::Instance().Stop();
}
} // namespace

BENCHMARK(BM_BareTcpTwoExchanges)->Unit(benchmark::kMicrosecond)->MinTime(BenchMinTime(1.0));
BENCHMARK(BM_StubGetVersion)->Unit(benchmark::kMicrosecond)->MinTime(BenchMinTime(1.0));
