/*
 * Copies session records and streams them. Reading and writing must name the same four fields in
 * the same order, since nothing in the stream code labels them.
 */
#include "SessionInfo.h"

#include "core/cdr/INetStream.h"

SessionInfo::SessionInfo() = default;
SessionInfo::SessionInfo(const SessionInfo& other) = default;
SessionInfo& SessionInfo::operator=(const SessionInfo& other) = default;
SessionInfo::~SessionInfo() = default;

INetStream& operator>>(INetStream& stream, SessionInfo& info)
{
    return stream >> info.m_sAccount >> info.m_bRemote >> info.m_loginTime >> info.m_lastActivity;
}

INetStream& operator<<(INetStream& stream, const SessionInfo& info)
{
    return stream << info.m_sAccount << info.m_bRemote << info.m_loginTime << info.m_lastActivity;
}
