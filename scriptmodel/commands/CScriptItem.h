#pragma once

#include "IScriptItem.h"
#include "scriptmodel/ScriptModelBuild.h"

#include "platform/klog/CKTracerSupport.h"

#include <memory>

namespace SCRIPTMODEL_NS
{
class CDataItem;

// One entry of the script item list; it owns its command.
class CScriptItem : public CKTracerSupport, public IScriptItem
{
public:
    CScriptItem();
    ~CScriptItem() override;
    CScriptItem(const CScriptItem&) = delete;
    CScriptItem& operator=(const CScriptItem&) = delete;

    const char* GetTracerCategory() const override { return "BioScriptItem"; }

    // An entry with a clone of the command and the same number.
    IScriptItem* Clone() const override;
    int GetNumber() const override { return m_nNumber; }
    const char* GetTypeName() const override { return "ScriptItem"; }

    // Takes ownership of the command (the previous one is deleted).
    void SetCommand(CDataItem* command);
    CDataItem* GetCommand() const { return m_pCommand.get(); }

private:
    std::unique_ptr<CDataItem> m_pCommand;
    int m_nNumber = 0;
};
} // namespace SCRIPTMODEL_NS
