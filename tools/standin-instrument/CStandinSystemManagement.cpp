/*
 * Answers the two system management operations without keeping any state of its own. Serve,
 * reached through the base class, picks the operation by name, calls the method and writes its
 * results; the version comes straight from the parsed command line in the shared context.
 */
#include "CStandinSystemManagement.h"

#include "core/cdr/IDecoder.h"
#include "core/procevent/CProcEvent.h"

CStandinSystemManagement::CStandinSystemManagement(CStandinContext& context)
    : CStandinServant<IRemoteSystemManagement>(context)
{}

CStandinSystemManagement::~CStandinSystemManagement()
{
    COrb::UnregisterService(this);
}

// There is no list to reload here, so the call just reports success with a reset event.
bool CStandinSystemManagement::ReloadAdapterCountList(IProcEvent& event)
{
    event.Reset();
    return true;
}

bool CStandinSystemManagement::GetVersion(quint32& major, quint32& minor, quint32& patch, quint32& build,
                                          IProcEvent& event)
{
    const auto& version = m_context.options.version;
    major = version[0];
    minor = version[1];
    patch = version[2];
    build = version[3];
    event.Reset();
    return true;
}

bool CStandinSystemManagement::Serve(CServerRequest& request)
{
    const std::string operation = request.GetOperation();
    IEncoder* out = request.GetReplyStream();
    CProcEvent event;
    if (operation == "GetVersion") {
        quint32 numbers[4] = {};
        GetVersion(numbers[0], numbers[1], numbers[2], numbers[3], event);
        // The reply is the four numbers alone, 4, 1, 0, 33 by default; neither the event nor the
        // result is sent.
        for (quint32 number : numbers)
            out->WriteULong(number);
        return true;
    }
    if (operation == "ReloadAdapterCountList") {
        event.Unmarshal(request.GetRequestStream());
        // Checked before the call, so a request with an unreadable event gets no reply body.
        if (!request.ArgumentsValid())
            return false;
        const bool result = ReloadAdapterCountList(event);
        event.Marshal(out);
        out->WriteBoolean(result);
        return true;
    }
    return false;
}
