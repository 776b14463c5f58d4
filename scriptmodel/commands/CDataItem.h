#pragma once

#include "IScriptItem.h"
#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializedEventClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

namespace SCRIPTMODEL_NS
{
// The persisted base of every command of a protocol: the version of the script
// item, its number, the version check, the repairs of older versions and the
// parameter check after reading, and the node handler.
//
// The version is checked when the ScriptItemVersion element is read, wherever it
// stands among the command's children; a refused version fails that element
// and with it the command. Values that older versions lack are repaired once,
// after the command was read, before its fixed parameters are imposed.
class CDataItem : public CKTracerSupport,
                  public ISerializedClass,
                  public ILoaderErrorHandler,
                  public ISerializedEventClass,
                  public IScriptItem
{
public:
#if SCRIPTMODEL_EDITOR_BUILD
    static constexpr int kVersion = 5;
#else
    static constexpr int kVersion = 6;
#endif
    static constexpr int kLowestVersion = 2;

    CDataItem();
    CDataItem(const CDataItem& other);
    ~CDataItem() override;
    CDataItem& operator=(const CDataItem&) = delete;

    const char* GetTracerCategory() const override
    {
        return "BioScriptItem";
    }

    // Checks the version just read (or written) against kVersion and the lowest
    // version; traces the refusal naming the item. true while no version element
    // is waiting for its check.
    virtual bool CheckVersion(const QString& name, int lowestVersion);
#if SCRIPTMODEL_EDITOR_BUILD
    // The same object, or the same version and number.
    virtual bool IsEqualItem(const CDataItem* other) const;
    // Version, number, assay info id, script name and the item meta data states.
    virtual void Assign(const CDataItem& other);
#else
    // The entry holds a data item that IsEqualItem finds equal; commands compare
    // their own members too.
    virtual bool IsEqual(const IScriptItem* other) const;
    // The same object, or the same version and number.
    virtual bool IsEqualItem(const CDataItem* other) const;
    // Whether the entry's command can stand in for this one: any entry here.
    virtual bool IsCompatible(const IScriptItem* other) const;
#endif

    // ISerializedClass
    const char* GetClassName() const override
    {
        return "ScriptItem";
    }
    // ScriptItemVersion (written as kVersion), Number, and the legacy elements.
    bool Serialize(ISerializer* serializer) override;
    ISerializedEventClass* GetEventHandler() override
    {
        return this;
    }

    // ILoaderErrorHandler: traces and refuses the node.
    bool HandleNode(const char* name, const char* value) override;

    // ISerializedEventClass: OnEndReading traces the parameter check, repairs
    // what an older version lacks and runs CheckParameters.
    bool OnBeginReading() override;
    bool OnEndReading() override;

    // IScriptItem
    int GetNumber() const override
    {
        return m_nNumber;
    }
    const char* GetTypeName() const override
    {
        return "ScriptItem";
    }

    int GetScriptItemVersion() const
    {
        return m_nScriptItemVersion;
    }
    void SetNumber(int number)
    {
        m_nNumber = number;
    }

    int m_nScriptItemVersion = kVersion; // the version read from a file is kept here
    int m_nNumber = 0;
#if SCRIPTMODEL_EDITOR_BUILD
    QString m_strAssayInfoId;
    QString m_strScriptName;
#endif

protected:
    // Answers whether the version read was refused.
    bool IsVersionRefused() const
    {
        return m_bVersionRefused;
    }
    // For records that load no version below their own lowest one: when the
    // running call of Serialize read the version element, a version below
    // lowestVersion is traced as refused under the record's name and answers
    // false; true otherwise.
    bool CheckLowestVersion(const char* name, int lowestVersion) const;
    // Repairs, once after reading, what a file of an older version lacks; the
    // command's version was accepted. Derived classes call their base first.
    virtual void RepairOlderVersion() {}
    // The check after reading: the pipetting commands impose their fixed values.
    virtual void CheckParameters() {}

    // Convenience for the commands' equality: the entry's command as a C.
    template<typename C>
    static const C* CommandOf(const IScriptItem* entry);

private:
    void RegisterItems();

    bool m_bVersionPending = false;    // a version element was read and waits for its check
    bool m_bVersionSerialized = false; // the running call of Serialize read or wrote the version
    bool m_bVersionRefused = false;
};
} // namespace SCRIPTMODEL_NS

#include "CScriptItem.h"

namespace SCRIPTMODEL_NS
{
template<typename C>
const C* CDataItem::CommandOf(const IScriptItem* entry)
{
    const auto* item = dynamic_cast<const CScriptItem*>(entry);
    return item ? dynamic_cast<const C*>(item->GetCommand()) : nullptr;
}
} // namespace SCRIPTMODEL_NS
