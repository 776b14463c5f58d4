/*
 * Loads and saves the control records through one list of element names that serves both
 * directions.
 */
#include "AssayControls.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"

bool CControlEntry::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeDouble("Concentration", &m_dConcentration);
    serializer->SerializeBool("DistributeToAllOutputPlates", &m_bDistributeToAllOutputPlates);
    serializer->SerializeString("Name", &m_strName);
    return true;
}

bool CControlEntry::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}

bool CAdditionalAssayControl::Serialize(ISerializer* serializer)
{
    // The base call must stay: it registers the error handler and handles the three shared
    // elements, and its result is always true.
    CControlEntry::Serialize(serializer);
    serializer->SerializeString("Unit", &m_strUnit);
    return true;
}
