/*
 * Extends the transfer command's copying and serialization by the aspirate and dispense sets and
 * by a lowest accepted version. Serialize lets the base class go first and then checks the
 * version, so an element of version 2 fails against kLowestVersion 3.
 */
#include "editor/model/pipetting/CPipettingInfo.h"

#include "core/xmlbinding/ISerializer.h"

CPipettingInfo& CPipettingInfo::operator=(const CPipettingInfo& other)
{
    if (this == &other)
        return *this;
    AssignPipetting(other);
    m_aspirateParameters = other.m_aspirateParameters;
    m_dispenseParameters = other.m_dispenseParameters;
    return *this;
}

bool CPipettingInfo::Serialize(ISerializer* serializer)
{
    if (!CDataACTransferBase::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    return CheckVersion(QString::fromLatin1(kElementName), kLowestVersion);
}

bool CPipettingInfo::CheckVersion(const QString& name, int lowestVersion)
{
    if (!CDataACTransferBase::CheckVersion(name, lowestVersion))
        return false;
    // The temporary UTF-8 array lives until the end of this statement, long enough for the call.
    return CheckLowestVersion(name.toUtf8().constData(), lowestVersion);
}
