/*
 * Forwards two system management calls to the instrument. Both check the remote type first, then
 * build a request by name and invoke it.
 */
#include "CRemoteSystemManagementStub.h"

CRemoteSystemManagementStub::CRemoteSystemManagementStub(const IAddress& address)
    : CRemoteComponentStub<IRemoteSystemManagement>(address)
{}

CRemoteSystemManagementStub::~CRemoteSystemManagementStub() = default;

bool CRemoteSystemManagementStub::ReloadAdapterCountList(IProcEvent& event)
{
    if (!CheckType(event))
        return false;
    CRequestPtr request = NewRequest("ReloadAdapterCountList");
    return InvokeWithEvent(*request, event);
}

bool CRemoteSystemManagementStub::GetVersion(quint32& major, quint32& minor, quint32& patch, quint32& build,
                                             IProcEvent& event)
{
    if (!CheckType(event))
        return false;
    CRequestPtr request = NewRequest("GetVersion");
    if (!Invoke(*request, event))
        return false;
    // Braced initialisers run left to right, so the four reads keep their wire order. The results
    // wait here until CheckReply accepts the reply, so a failed call leaves the caller's four
    // numbers untouched.
    const quint32 numbers[4] = {request->ReadULong(), request->ReadULong(), request->ReadULong(), request->ReadULong()};
    if (!request->CheckReply(event))
        return false;
    major = numbers[0];
    minor = numbers[1];
    patch = numbers[2];
    build = numbers[3];
    return true;
}
