#include "CTransferConfigurationObject.h"

#include "platform/klog/CKTracer.h"

CTransferConfigurationObject::~CTransferConfigurationObject() = default;

bool CTransferConfigurationObject::LoadElement(ISerializer* /*serializer*/, const char* /*className*/)
{
    return true;
}

bool CTransferConfigurationObject::StoreElements(ISerializer* /*serializer*/, const char* /*name*/)
{
    return true;
}

bool CTransferConfigurationObject::HandleNode(const char* name, const char* value)
{
    GetTracer().Error("Could not load node '%s', value '%s'", name ? name : "",
                      CKTracer::Printable(QString::fromUtf8(value)).constData());
    const bool refused = m_entryRefused;
    m_entryRefused = false;
    m_readingFailed = m_readingFailed || refused;
    return !refused;
}

bool CTransferConfigurationObject::RefuseEntry()
{
    GetTracer().Error("List entry whose class cannot be told");
    m_entryRefused = true;
    return false;
}
