#pragma once

#include "CEluateItemList.h"
#include "CICItemList.h"
#include "CLoadingInformation.h"
#include "CScriptFooter.h"
#include "CScriptHeader.h"
#include "CScriptItemFactory.h"
#include "CScriptItemList.h"
#include "CZUNPackList.h"
#include "scriptmodel/ScriptModelBuild.h"
#include "scriptmodel/liquids/CLiquidGroupList.h"

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

namespace SCRIPTMODEL_NS
{
// A protocol (bio script): the signed XML document with the root element
// "BioScript" that lists, in a fixed order, the header, the kits it accepts,
// the internal-control tubes, the liquid groups, the eluate volumes, the
// commands, the containers to load and the footer with the history. The
// document's item factory knows every command class of its build.
class CBioScript : public ISerializedClass, public ILoaderErrorHandler, public CKTracerSupport
{
public:
    static constexpr int kScriptVersion = 3;

    CBioScript();
    // Copies every part; the commands are cloned into the copy's own list.
    CBioScript(const CBioScript& other);
    CBioScript& operator=(const CBioScript& other);
    ~CBioScript() override;

    // ISerializedClass
    const char* GetClassName() const override { return "BioScript"; }
    // ScriptVersion (3 is written; any version is read), Header, ZUNPackList,
    // [ICItemList], LiquidGroupList, EluateItemList, ScriptItemList,
    // [LoadingInformation], Footer.
    bool Serialize(ISerializer* serializer) override;
    bool IsSigned() const override { return true; }

    // Accepts the outdated ReagentList and BatchParamList (traced), refuses every
    // other node whose part could not be read.
    bool HandleNode(const char* name, const char* value) override;
    const char* GetTracerCategory() const override { return "BioScript"; }

#if !SCRIPTMODEL_EDITOR_BUILD
    // Whether the script item list holds an AddIC command.
    bool UsesInternalControl() const;
#endif
    // Whether the IC item list is set.
    bool HasICItemList() const
    {
        return m_icItemList.IsSet();
    }

    int GetScriptVersion() const
    {
        return m_nScriptVersion;
    }
    CScriptHeader& GetHeader()
    {
        return m_header;
    }
    const CScriptHeader& GetHeader() const
    {
        return m_header;
    }
    CZUNPackList& GetZUNPackList()
    {
        return m_zunPackList;
    }
    const CZUNPackList& GetZUNPackList() const
    {
        return m_zunPackList;
    }
    CLiquidGroupList& GetLiquidGroupList()
    {
        return m_liquidGroupList;
    }
    const CLiquidGroupList& GetLiquidGroupList() const
    {
        return m_liquidGroupList;
    }
    CEluateItemList& GetEluateItemList()
    {
        return m_eluateItemList;
    }
    const CEluateItemList& GetEluateItemList() const
    {
        return m_eluateItemList;
    }
    CScriptItemList& GetScriptItemList()
    {
        return m_scriptItemList;
    }
    const CScriptItemList& GetScriptItemList() const
    {
        return m_scriptItemList;
    }
    CICItemList& GetICItemList()
    {
        return m_icItemList;
    }
    const CICItemList& GetICItemList() const
    {
        return m_icItemList;
    }
    CLoadingInformation& GetLoadingInformation()
    {
        return m_loadingInformation;
    }
    const CLoadingInformation& GetLoadingInformation() const
    {
        return m_loadingInformation;
    }
    CScriptFooter& GetFooter()
    {
        return m_footer;
    }
    const CScriptFooter& GetFooter() const
    {
        return m_footer;
    }

private:
    void RegisterItems();

    int m_nScriptVersion = kScriptVersion;
    CScriptItemFactory m_itemFactory;
    CScriptHeader m_header;
    CZUNPackList m_zunPackList;
    CLiquidGroupList m_liquidGroupList;
    CEluateItemList m_eluateItemList;
    CScriptItemList m_scriptItemList;
    CICItemList m_icItemList;
    CLoadingInformation m_loadingInformation;
    CScriptFooter m_footer;
};
} // namespace SCRIPTMODEL_NS
