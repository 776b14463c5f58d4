/*
 * Reads and writes the three cooling settings of a definition behind a version number. The list
 * serializes its version first, then each cooling as an object of its own. A refused version makes
 * the list's result false, and nodes that could not be read go to RefuseUnloadableNode.
 */
#include "editor/model/normalization/CCoolingList.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"
#include "scriptmodel/VersionCheck.h"

bool CCooling::Serialize(ISerializer* serializer)
{
    serializer->SerializeInt("Target", &m_nTarget);
    serializer->SerializeInt("ToleranceBand", &m_nToleranceBand);
    serializer->SerializeBool("UserAllowedToSwitchOffCooling", &m_bUserAllowedToSwitchOff);
    return true;
}

bool CCooling::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}

bool CCoolingList::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    if (!serializer->IsLoading())
        m_nVersion = SOFTWARE_VERSION;
    bool result = true;
    // A refusal does not stop here: the coolings are still serialized and the false result is
    // returned at the end. With the limit 2, versions 1 and 3 are both refused.
    if (serializer->SerializeInt("CoolingListVersion", &m_nVersion))
        result = CheckVersion(QStringLiteral("CoolingList"), SOFTWARE_VERSION);
    serializer->SerializeObject("InputCooling", &m_input);
    serializer->SerializeObject("OutputCooling", &m_output);
    serializer->SerializeObject("ReagentCooling", &m_reagent);
    return result;
}

bool CCoolingList::CheckVersion(const QString& name, int lowestVersion)
{
    return SCRIPTMODEL_NS::IsLoadableVersion(GetTracer(), name.toUtf8().constData(), m_nVersion, SOFTWARE_VERSION,
                                             lowestVersion, SCRIPTMODEL_NS::ENewerVersionText::WithoutColon);
}

bool CCoolingList::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}
