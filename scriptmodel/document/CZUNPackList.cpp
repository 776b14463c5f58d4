/*
 * Reads and writes the list of kits a protocol accepts, each with an ident number and a maximum
 * sample count. The list passes itself to the serializer as element factory, so Serialize hands
 * over to LoadElement when reading and to StoreElements when writing. Both element forms that can
 * be read end in AddPack, and writing asks for ZUNPack elements only.
 */
#include "CZUNPackList.h"

#include "scriptmodel/VersionCheck.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"
#include "platform/klog/CKTracer.h"

#include <cstring>

namespace SCRIPTMODEL_NS
{
bool CZUNPack::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeString("IdentNr", &m_strIdentNr);
    serializer->SerializeInt("MaxSampleCount", &m_nMaxSampleCount);
    return true;
}

bool CZUNPack::HandleNode(const char* name, const char* /*value*/)
{
    NodeTrace::CannotHandle(GetTracer(), name);
    return false;
}

void CZUNPackList::AddPack(const CZUNPack& pack)
{
    // Both containers grow together here, so position i in one belongs to position i in the other.
    m_packs.push_back(pack);
    m_identNrs.append(pack.GetIdentNr());
}

bool CZUNPackList::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    const bool loading = serializer->IsLoading();
    // A list filled from IdentNr elements or in memory goes out as version 3; one read as packs
    // with version 2 stays 2.
    if (!loading && !m_bLoadedAsPacks)
        m_nVersion = kVersion;
    if (serializer->SerializeInt("ZUNPackListVersion", &m_nVersion) && serializer->IsLoading()
        && !IsLoadableVersion(GetTracer(), "ZUNPackList", m_nVersion, kVersion, kLowestVersion,
                              ENewerVersionText::WithColon))
        return false;
    if (loading) {
        serializer->SerializeList("IdentNr", this);
        if (serializer->SerializeList("ZUNPack", this))
            m_bLoadedAsPacks = true;
    } else {
        serializer->SerializeList("ZUNPack", this);
    }
    return true;
}

bool CZUNPackList::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    QString identNr;
    if (serializer->SerializeString("IdentNr", &identNr)) {
        // The older form carries no sample count, so the pack gets 0.
        AddPack(CZUNPack(identNr, 0));
        return true;
    }
    CZUNPack pack;
    if (!serializer->SerializeObject("ZUNPack", &pack))
        return false;
    AddPack(pack);
    return true;
}

bool CZUNPackList::StoreElements(ISerializer* serializer, const char* name)
{
    bool result = true;
    if (std::strcmp(name, "ZUNPack") == 0) {
        // The call stands before the old result, so a failed pack doesn't keep later ones from
        // being written.
        for (CZUNPack& pack : m_packs)
            result = serializer->SerializeObject("ZUNPack", &pack) && result;
    } else if (std::strcmp(name, "IdentNr") == 0) {
        for (CZUNPack& pack : m_packs) {
            QString identNr = pack.GetIdentNr();
            result = serializer->SerializeString("IdentNr", &identNr) && result;
        }
    }
    return result;
}

bool CZUNPackList::HandleNode(const char* name, const char* /*value*/)
{
    return std::strcmp(name, "ZUNPackList") != 0;
}
} // namespace SCRIPTMODEL_NS
