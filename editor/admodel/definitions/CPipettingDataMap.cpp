#include "CPipettingDataMap.h"

#include "DataMapSerialization.h"

namespace AcsEditor
{
namespace
{
const CKTracer& PipettingMapTracer()
{
    static const CKTracer tracer("PipettingDataMap");
    return tracer;
}
const CKTracer& PipettingEntryTracer()
{
    static const CKTracer tracer("PipettingDataMapEntry");
    return tracer;
}
} // namespace

bool CPipettingDataMapEntry::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    if (!DataMaps::SerializeVersion(serializer, PipettingEntryTracer(), "PipettingDataMapEntryVersion", GetClassName(),
                                    m_nVersion))
        return false;
    serializer->SerializeString("LiquidGroupName", &m_strLiquidGroupName);
    serializer->SerializeString("PipettingContext", &m_strPipettingContext);
    serializer->SerializeObject("PipetParameters", &m_pipetParameters);
    serializer->SerializeObject("TipUsageParameters", &m_tipUsageParameters);
    serializer->SerializeObject("AspirateParameters", &m_aspirateParameters);
    serializer->SerializeObject("DispenseParameters", &m_dispenseParameters);
    return true;
}

bool CPipettingDataMapEntry::LoadElement(ISerializer* /*serializer*/, const char* /*className*/)
{
    return true;
}

bool CPipettingDataMapEntry::StoreElements(ISerializer* /*serializer*/, const char* /*name*/)
{
    return true;
}

bool CPipettingDataMapEntry::HandleNode(const char* /*name*/, const char* /*value*/)
{
    return false;
}

bool CPipettingDataMap::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    if (!DataMaps::SerializeVersion(serializer, PipettingMapTracer(), "PipettingDataMapVersion", GetClassName(),
                                    m_nVersion))
        return false;
    serializer->SerializeList("PipettingDataMapEntry", this);
    return true;
}

bool CPipettingDataMap::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    return DataMaps::LoadEntry(serializer, "PipettingDataMapEntry", m_entries);
}

bool CPipettingDataMap::StoreElements(ISerializer* serializer, const char* name)
{
    return DataMaps::StoreEntries(serializer, name, m_entries);
}

bool CPipettingDataMap::HandleNode(const char* /*name*/, const char* /*value*/)
{
    return false;
}
} // namespace AcsEditor
