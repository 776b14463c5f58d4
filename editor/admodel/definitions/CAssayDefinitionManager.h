#pragma once

#include "editor/managers/aps/IAssayDefinitionManager.h"
#include "editor/managers/files/CGenericFileManager.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "services/registry/CBaseComponent.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <list>

namespace AcsEditor
{
// Keeps the assay definitions of one folder in memory ("*.xml", validated against
// "AssayDefinition.xsd" of the schema folder, each signed) and answers the assay parameter set
// side's questions about them: a copy by name, the compatibility of two definitions, the
// definitions whose master mix follows schema 3. A definition is taken in only when it passes
// CheckAssayDefinition.
//
// The manager publishes itself in the component registry when it is made and withdraws, while
// the registry still names it, when it dies. It has one lock: the file manager's recursive lock,
// which every operation of the manager takes, so a call from another thread waits for a reload
// instead of meeting it half done.
class CAssayDefinitionManager : public CBaseComponent,
                                public IAssayDefinitionManager,
                                public CGenericFileManager<CAssayDefinition>
{
    Q_OBJECT

public:
    // The schema's file name in the schema folder.
    static constexpr const char* kSchemaFileName = "AssayDefinition.xsd";

    CAssayDefinitionManager();
    ~CAssayDefinitionManager() override;

    // Makes the reader (schema and signature check) and reads the folder; the findings are
    // traced, not kept.
    bool Init() override;

    // The folder of the definitions: the application's assay definition folder.
    QString GetDirectory() const override;
    // The folder of "AssayDefinition.xsd": the application's schema folder of the system.
    virtual QString GetSchemaDirectory() const;
    // Whether a definition may be used; on false the event says why (120015, 120016, 120013 with
    // the findings, or the dye list's 120023 / 120024). Master mixes of schema 2 and 3 pass at
    // once.
    virtual bool CheckAssayDefinition(const CAssayDefinition& definition, IProcEvent& event);

    // IAssayDefinitionManager
    bool CheckForSchema3AssayDefinitions(QStringList& names) override;
    bool GetAssayDefinitionByName(const QString& name, CAssayDefinition& definition) override;
    // Both loaded (exact names); equal names are compatible; otherwise the output labware
    // categories must not differ where both are set and the coolings must be equal.
    bool AreAssayDefinitionsCompatible(const QString& name1, const QString& name2) override;
    bool ReloadAssayDefinitions(std::list<CProcEvent>& events) override;

    // Both loaded and their input, output and reagent coolings equal (equal names: true). The
    // differing coolings are traced at information level.
    bool IsCoolingCompatible(const QString& name1, const QString& name2);

    // The generic manager's operations.
    QString GetTypeName() const override;
    QString GetSchemaFile() const override;
    QString GetObjectName(const CAssayDefinition& definition) const override;
    bool ValidateObject(CAssayDefinition& definition, IProcEvent& event) override;
    int GetFileType() const override;

    const char* GetTracerCategory() const override;

protected:
    // The steps of CheckAssayDefinition; textMode chooses the findings' texts of 120013 (0 the
    // error-code texts, 1 their translations), so that a derived check can run the same steps.
    bool CheckAssayDefinitionSteps(const CAssayDefinition& definition, IProcEvent& event, int textMode);

private:
    // Looks both names up (exact names) and, unless they are equal, answers what compare says of
    // the two definitions; false, with the debug trace of the caught lookup event, when one is
    // not loaded. Under the lock.
    bool ComparePair(const QString& name1, const QString& name2,
                     const std::function<bool(const CAssayDefinition&, const CAssayDefinition&)>& compare);
    // Whether the input, output and reagent coolings are equal; the differing ones are traced.
    bool CoolingsMatch(const CAssayDefinition& first, const CAssayDefinition& second, const QString& name1,
                       const QString& name2) const;
};
} // namespace AcsEditor
