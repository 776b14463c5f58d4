#pragma once

#include "INormalizationDefinitionManager.h"

#include "editor/managers/files/CGenericFileManager.h"
#include "editor/model/normalization/CNormalizationDefinition.h"
#include "services/registry/CBaseComponent.h"

#include <QMutex>
#include <QRecursiveMutex>
#include <QString>

#include <list>

namespace AcsEditor
{
// Keeps every normalization definition of the normalization definition folder in memory,
// validated against the schema "NormalizationDefinition.xsd" of the schema folder and verified
// by its checksum signature. One per process (Instance); it publishes itself in the component
// registry as the normalization definition manager until Shutdown.
class CNormalizationDefinitionManager : public CBaseComponent,
                                        public INormalizationDefinitionManager,
                                        public CGenericFileManager<CNormalizationDefinition>
{
    Q_OBJECT

public:
    // The schema's file name in the schema folder.
    static constexpr const char* kSchemaFileName = "NormalizationDefinition.xsd";

    // The process's manager, made and published in the registry on the first call.
    static CNormalizationDefinitionManager* Instance();
    // Ends the process's manager before the program ends: withdraws it from the registry and
    // releases its definitions and the XML reader. A later Instance makes a new one. Without
    // this call the manager is left to the end of the process untouched, so nothing that runs
    // at exit reaches the registry, the reader library or the logging library through it.
    static void Shutdown();

    // Makes the reader (with schema and signature) and reads the folder; findings are traced.
    bool Init() override;

    // INormalizationDefinitionManager
    bool GetNormalizationDefinition(const QString& name, CNormalizationDefinition& out) override;
    bool Reload(std::list<CProcEvent>& events) override;
    std::list<CNormalizationDefinition> GetNormalizationDefinitions() override;

    // The folder of the definitions and the folder of the schema.
    QString GetDirectory() const override;
    QString GetSchemaDirectory() const;
    // A new folder is stored and read at once. An empty text appends 200310, the current
    // folder 200311; both answer false and change nothing.
    bool SetDirectory(const QString& directory, std::list<CProcEvent>& events);
    // A new schema folder is stored and used from the next file read on (same refusals).
    bool SetSchemaDirectory(const QString& directory, std::list<CProcEvent>& events);

    // The generic manager's operations.
    QString GetTypeName() const override;
    QString GetSchemaFile() const override;
    QString GetObjectName(const CNormalizationDefinition& definition) const override;
    bool ValidateObject(CNormalizationDefinition& definition, IProcEvent& event) override;
    int GetFileType() const override;

    const char* GetTracerCategory() const override;

private:
    CNormalizationDefinitionManager();
    ~CNormalizationDefinitionManager() override;

    // Stores the directory in the member unless it is empty (200310) or unchanged (200311).
    bool StoreDirectory(QString& member, const QString& directory, std::list<CProcEvent>& events);

    // The component's lock, taken by Init around the generic manager's lock. Nothing taken under
    // the generic lock waits for it, so the two are always taken in this order.
    mutable QRecursiveMutex m_componentMutex;
    // Guards the two folders only; held for nothing but reading or storing them, so that the
    // generic manager may read them under its own lock.
    mutable QMutex m_directoryMutex;
    QString m_directory;
    QString m_schemaDirectory;
};
} // namespace AcsEditor
