#pragma once

#include "CBioScriptModification.h"
#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <vector>

namespace SCRIPTMODEL_NS
{
// The footer of a protocol: its modification history, oldest first.
class CScriptFooter : public ISerializedClass,
                      public ISerializerFactory,
                      public ILoaderErrorHandler,
                      public CKTracerSupport
{
public:
    static constexpr int kVersion = 2;

    CScriptFooter() = default;
    CScriptFooter(const CScriptFooter& other) = default;
    CScriptFooter& operator=(const CScriptFooter& other) = default;
    ~CScriptFooter() override = default;

    const char* GetClassName() const override { return "ScriptFooter"; }
    // FooterVersion (only 2 is accepted; another is traced and the history is
    // still read), then one BioScriptModification per entry.
    bool Serialize(ISerializer* serializer) override;
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;
    // Accepts every node but the footer itself while its version was refused.
    bool HandleNode(const char* name, const char* value) override;
    const char* GetTracerCategory() const override { return "BioScript"; }

    int GetFooterVersion() const { return m_nFooterVersion; }
    bool IsValid() const { return m_bValid; }
    const std::vector<CBioScriptModification>& GetModifications() const { return m_modifications; }
    void AppendModification(const CBioScriptModification& modification) { m_modifications.push_back(modification); }

private:
    int m_nFooterVersion = kVersion;
    bool m_bValid = true; // cleared when a FooterVersion is refused
    std::vector<CBioScriptModification> m_modifications;
};
} // namespace SCRIPTMODEL_NS
