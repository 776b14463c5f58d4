/*
 * Reads and writes the modification history behind a version check. Serialize settles the version
 * first and offers the entries only when it is accepted; a refusal is remembered in m_bValid,
 * which HandleNode consults later.
 */
#include "CScriptFooter.h"

#include "scriptmodel/VersionCheck.h"

#include "core/xmlbinding/ISerializer.h"

#include <cstring>

namespace SCRIPTMODEL_NS
{
bool CScriptFooter::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    // Storing writes the current version, whatever number was loaded before.
    if (!serializer->IsLoading())
        m_nFooterVersion = kVersion;
    if (serializer->SerializeInt("FooterVersion", &m_nFooterVersion) && serializer->IsLoading()
        && !IsLoadableVersion(GetTracer(), "ScriptFooter", m_nFooterVersion, kVersion, kVersion,
                              ENewerVersionText::WithoutColon)) {
        // HandleNode refuses ScriptFooter only once this flag is cleared, so it must be cleared
        // before the failure is returned.
        m_bValid = false;
        return false;
    }
    serializer->SerializeList("BioScriptModification", this);
    return true;
}

bool CScriptFooter::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    CBioScriptModification modification;
    if (!serializer->SerializeObject("BioScriptModification", &modification))
        return false;
    m_modifications.push_back(modification);
    return true;
}

bool CScriptFooter::StoreElements(ISerializer* serializer, const char* /*name*/)
{
    // One failed entry makes the result false, but the remaining entries are still written.
    bool result = true;
    for (CBioScriptModification& modification : m_modifications)
        result = serializer->SerializeObject("BioScriptModification", &modification) && result;
    return result;
}

bool CScriptFooter::HandleNode(const char* name, const char* /*value*/)
{
    return m_bValid || std::strcmp(name, "ScriptFooter") != 0;
}
} // namespace SCRIPTMODEL_NS
