/*
 * Assembles the parts of a protocol, copies them and passes them to the serializer in document
 * order. A factory filled at construction serves the script item list as the source of its
 * commands. The version and that list are also registered as item metadata pointing into this
 * object, so every new object makes its own registrations.
 */
#include "CBioScript.h"

#include "scriptmodel/commands/CScriptItem.h"

#if !SCRIPTMODEL_EDITOR_BUILD
#include "scriptmodel/commands/CDataACAddIC.h"
#endif

#include "core/serialize/CSerializeItemObjectMetaData.h"
#include "core/serialize/CSerializeVersionItemMetaData.h"
#include "core/xmlbinding/ISerializer.h"
#include "platform/klog/CKTracer.h"

#include <cstring>

namespace SCRIPTMODEL_NS
{
CBioScript::CBioScript() : m_scriptItemList(&m_itemFactory)
{
    // The builders must be in place before a document is read, because the list gets its commands
    // through this factory.
    RegisterScriptItemBuilders(m_itemFactory);
    RegisterItems();
}

// The list receives the address of the copy's own factory, so it does not depend on the other
// document's lifetime. m_itemFactory is declared before m_scriptItemList and therefore built
// first; keep that order.
CBioScript::CBioScript(const CBioScript& other)
    : ISerializedClass(other)
    , ILoaderErrorHandler(other)
    , CKTracerSupport(other)
    , m_nScriptVersion(other.m_nScriptVersion)
    , m_itemFactory(other.m_itemFactory)
    , m_header(other.m_header)
    , m_zunPackList(other.m_zunPackList)
    , m_liquidGroupList(other.m_liquidGroupList)
    , m_eluateItemList(other.m_eluateItemList)
    , m_scriptItemList(other.m_scriptItemList, &m_itemFactory)
    , m_icItemList(other.m_icItemList)
    , m_loadingInformation(other.m_loadingInformation)
    , m_footer(other.m_footer)
{
    // The registrations hold addresses of members and are made anew here. The states follow
    // second, as they go to the entries just added.
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
}

CBioScript& CBioScript::operator=(const CBioScript& other)
{
    if (this == &other)
        return *this;
    // The factory is left out: this object's own one, filled at construction, stays in use. The
    // registrations still point to the right members, so only their states are copied.
    m_nScriptVersion = other.m_nScriptVersion;
    m_header = other.m_header;
    m_zunPackList = other.m_zunPackList;
    m_liquidGroupList = other.m_liquidGroupList;
    m_eluateItemList = other.m_eluateItemList;
    m_scriptItemList = other.m_scriptItemList;
    m_icItemList = other.m_icItemList;
    m_loadingInformation = other.m_loadingInformation;
    m_footer = other.m_footer;
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

CBioScript::~CBioScript() = default;

void CBioScript::RegisterItems()
{
    auto* version = new CSerializeVersionItemMetaData(QStringLiteral("ScriptVersion"), &m_nScriptVersion,
                                                      &GetItemMetaDataList());
    GetItemMetaDataList().Add(version);
    GetItemMetaDataList().Add(
        new CSerializeItemObjectMetaData<CScriptItemList>(QStringLiteral("ScriptItemList"), &m_scriptItemList));
}

bool CBioScript::Serialize(ISerializer* serializer)
{
    const bool loading = serializer->IsLoading();
    serializer->SetErrorHandler(this);
    // A document read as version 1 is thus written as version 3.
    if (!loading)
        m_nScriptVersion = kScriptVersion;
    serializer->SerializeInt("ScriptVersion", &m_nScriptVersion, this);
    serializer->SerializeObject("Header", &m_header);
    serializer->SerializeObject("ZUNPackList", &m_zunPackList);
    // Tried on every reading, but an unset list leaves no element when writing.
    if (loading || m_icItemList.IsSet())
        serializer->SerializeObject("ICItemList", &m_icItemList);
    serializer->SerializeObject("LiquidGroupList", &m_liquidGroupList);
    serializer->SerializeObject("EluateItemList", &m_eluateItemList);
    serializer->SerializeObject("ScriptItemList", &m_scriptItemList, this);
    // Likewise optional: with no required containers the element is not written.
    if (loading || m_loadingInformation.GetRequiredContainerList().GetCount() > 0)
        serializer->SerializeObject("LoadingInformation", &m_loadingInformation);
    serializer->SerializeObject("Footer", &m_footer);
    return true;
}

bool CBioScript::HandleNode(const char* name, const char* /*value*/)
{
    if (std::strcmp(name, "ReagentList") == 0) {
        GetTracer().Error("Ignore outdated ReagentList");
        return true;
    }
    if (std::strcmp(name, "BatchParamList") == 0) {
        GetTracer().Error("Ignore outdated BatchParamList");
        return true;
    }
    return false;
}

#if !SCRIPTMODEL_EDITOR_BUILD
bool CBioScript::UsesInternalControl() const
{
    // Stops at the first AddIC. Entries of other classes and items with another command or none
    // are passed over, and an empty list gives false.
    for (const std::unique_ptr<IScriptItem>& entry : m_scriptItemList.GetEntries()) {
        const auto* item = dynamic_cast<const CScriptItem*>(entry.get());
        if (item && dynamic_cast<const CDataACAddIC*>(item->GetCommand())) {
            GetTracer().Info("Bioscript uses internal control(s)");
            return true;
        }
    }
    GetTracer().Info("Bioscript does not use internal control(s)");
    return false;
}
#endif
} // namespace SCRIPTMODEL_NS
