/*
 * Holds and serializes the run options of an assay definition, with the schema-3 texts nested as
 * an object of their own. Both classes register items that point at their own members, so every
 * constructor registers them itself. Copies then take over the item states as well as the values.
 */
#include "editor/model/assaydefinition/COptions.h"

#include "core/serialize/CSerializeItemMetaData.h"
#include "core/serialize/CSerializeItemObjectMetaData.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"

CSchema3Options::CSchema3Options()
{
    RegisterItems();
}

CSchema3Options::CSchema3Options(const CSchema3Options& other)
    : CAssayRecord(other)
    , m_strLoadingInstructions(other.m_strLoadingInstructions)
    , m_strLuaScript(other.m_strLuaScript)
{
    // The items hold addresses of this object's members, so they are made here for the copy; the
    // states of the other object's items are assigned to them afterwards.
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
}

CSchema3Options& CSchema3Options::operator=(const CSchema3Options& other)
{
    // Nothing is registered on assignment: this object's items already point at its members, and
    // only values and states change.
    if (this != &other) {
        m_strLoadingInstructions = other.m_strLoadingInstructions;
        m_strLuaScript = other.m_strLuaScript;
        AssignItemStates(other.GetItemMetaDataList());
    }
    return *this;
}

void CSchema3Options::RegisterItems()
{
    GetItemMetaDataList().Add(
        new CSerializeItemMetaData<QString>(QStringLiteral("LoadingInstructions"), &m_strLoadingInstructions));
    GetItemMetaDataList().Add(new CSerializeItemMetaData<QString>(QStringLiteral("LuaScript"), &m_strLuaScript));
}

bool CSchema3Options::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeString("LoadingInstructions", &m_strLoadingInstructions, this);
    serializer->SerializeString("LuaScript", &m_strLuaScript, this);
    return true;
}

// The result of RefuseUnloadableNode is ignored here, whereas CSchema3ScriptItemList returns it to
// the serializer.
bool CSchema3Options::HandleNode(const char* name, const char* /*value*/)
{
    // The node is dropped; the options still load.
    RefuseUnloadableNode(*this, name);
    return true;
}

COptions::COptions()
{
    RegisterItems();
}

COptions::COptions(const COptions& other)
    : CAssayRecord(other)
    , m_nContinuousUnloadingWaitingTime(other.m_nContinuousUnloadingWaitingTime)
    , m_strConcentrationUnit(other.m_strConcentrationUnit)
    , m_schema3Options(other.m_schema3Options)
{
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
}

COptions& COptions::operator=(const COptions& other)
{
    if (this != &other) {
        m_nContinuousUnloadingWaitingTime = other.m_nContinuousUnloadingWaitingTime;
        m_strConcentrationUnit = other.m_strConcentrationUnit;
        // The nested options are assigned by their own operator, which takes over their item
        // states too.
        m_schema3Options = other.m_schema3Options;
        AssignItemStates(other.GetItemMetaDataList());
    }
    return *this;
}

// Only the nested object has an item; Serialize therefore passes this record along for that object
// and not for the waiting time or the unit.
void COptions::RegisterItems()
{
    GetItemMetaDataList().Add(
        new CSerializeItemObjectMetaData<CSchema3Options>(QStringLiteral("Schema3Options"), &m_schema3Options));
}

bool COptions::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeInt("ContinuousUnloadingWaitingTime", &m_nContinuousUnloadingWaitingTime);
    serializer->SerializeString("ConcentrationUnit", &m_strConcentrationUnit);
    serializer->SerializeObject("Schema3Options", &m_schema3Options, this);
    return true;
}
