#pragma once

#include "scriptmodel/ScriptModelBuild.h"
#include "scriptmodel/commands/CDataItem.h"
#include "scriptmodel/commands/MetaCommands.h"

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <QStringList>

#include <memory>
#include <vector>

// The assay setup commands of a schema-3 assay definition, in execution order,
// after the begin meta command. The commands are written in list order, each
// under its kind's element name, and read back in document order; a command
// that cannot be read fails the list.
class CSchema3ScriptItemList : public ISerializedClass,
                               public ISerializerFactory,
                               public CKTracerSupport,
                               public ILoaderErrorHandler
{
public:
    using Command = SCRIPTMODEL_NS::CDataItem;

    CSchema3ScriptItemList() = default;
    // Clones every command.
    CSchema3ScriptItemList(const CSchema3ScriptItemList& other);
    CSchema3ScriptItemList& operator=(const CSchema3ScriptItemList& other);
    ~CSchema3ScriptItemList() override = default;

    // The element names of the eight kinds of command, in the order they are tried.
    static const QStringList& Kinds();
    // A new command of the kind; null for any other name.
    static std::unique_ptr<Command> CreateCommand(const QString& kind);

    // ISerializedClass
    const char* GetClassName() const override { return "Schema3ScriptItemList"; }
    bool Serialize(ISerializer* serializer) override;
    // ISerializerFactory
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;
    // CKTracerSupport
    const char* GetTracerCategory() const override { return "AssayDefinitionManager"; }
    // ILoaderErrorHandler: traces and refuses a node an item could not read.
    bool HandleNode(const char* name, const char* value) override;

    int GetVersion() const { return m_nVersion; }
    void SetVersion(int version) { m_nVersion = version; }
    SCRIPTMODEL_NS::CDataMCBioFBBegin& GetBioFBBegin() { return m_bioFBBegin; }
    const SCRIPTMODEL_NS::CDataMCBioFBBegin& GetBioFBBegin() const { return m_bioFBBegin; }

    int Count() const { return static_cast<int>(m_commands.size()); }
    bool IsEmpty() const { return m_commands.empty(); }
    const Command* At(int index) const { return m_commands.at(index).get(); }
    // Takes the command; false (and nothing taken) for a command that is none of the kinds.
    bool Append(std::unique_ptr<Command> command);
    void Clear() { m_commands.clear(); }

private:
    int m_nVersion = 0; // kept as read and written back unchanged
    SCRIPTMODEL_NS::CDataMCBioFBBegin m_bioFBBegin;
    std::vector<std::unique_ptr<Command>> m_commands;
};
