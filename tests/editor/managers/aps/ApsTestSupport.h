#pragma once

#include "tests/editor/labware/support/CatalogFixture.h"

#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/managers/aps/IAssayDefinitionManager.h"
#include "editor/managers/aps/ISampleTrackerManager.h"
#include "editor/model/aps/CAssayParameterSet.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <mutex>
#include <utility>

// Builders and doubles shared by the tests of the assay parameter set component.
namespace ApsTestSupport
{
// The assay definitions of a test: copies by name; two different names are compatible only
// when the test declared the pair. Safe to ask from several threads.
class CFakeAssayDefinitionManager : public AcsEditor::IAssayDefinitionManager
{
public:
    void Add(const CAssayDefinition& definition)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_definitions.insert(definition.GetHeader().GetScriptName(), definition);
    }
    void SetCompatible(const QString& name1, const QString& name2)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_compatible.insert({name1, name2});
        m_compatible.insert({name2, name1});
    }

    bool CheckForSchema3AssayDefinitions(QStringList&) override { return true; }
    bool GetAssayDefinitionByName(const QString& name, CAssayDefinition& definition) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const auto it = m_definitions.constFind(name);
        if (it == m_definitions.cend())
            return false;
        definition = *it;
        return true;
    }
    bool AreAssayDefinitionsCompatible(const QString& name1, const QString& name2) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_definitions.contains(name1) || !m_definitions.contains(name2))
            return false;
        return name1 == name2 || m_compatible.contains({name1, name2});
    }
    bool ReloadAssayDefinitions(std::list<CProcEvent>&) override { return true; }

private:
    std::mutex m_lock;
    QMap<QString, CAssayDefinition> m_definitions;
    QSet<std::pair<QString, QString>> m_compatible;
};

class CFakeSampleTracker : public AcsEditor::ISampleTrackerManager
{
public:
    explicit CFakeSampleTracker(QStringList formats) : m_formats(std::move(formats)) {}
    QStringList GetCyclerFileFormats() const override { return m_formats; }

private:
    QStringList m_formats;
};

// A definition on the output plate "Rack96" of category "PCR": the mandatory standard "S1"
// (10.0) and the optional "S2"; the mandatory positive control "PC" (5.0), the optional "PC2"
// and the negative control "NC"; no internal control.
inline CAssayDefinition Definition(const QString& name)
{
    CAssayDefinition definition;
    definition.GetHeader().SetScriptName(name);
    definition.SetLabwareOutputPlate(QStringLiteral("Rack96"));
    definition.SetLabwareCategoryOutput(QStringLiteral("PCR"));
    CStandard s1;
    s1.m_strName = QStringLiteral("S1");
    s1.m_dConcentration = 10.0;
    CStandard s2;
    s2.m_strName = QStringLiteral("S2");
    s2.m_bIsOptional = true;
    definition.GetStandardList().m_standards << s1 << s2;
    CExternalControl pc;
    pc.m_strName = QStringLiteral("PC");
    pc.m_dConcentration = 5.0;
    CExternalControl pc2;
    pc2.m_strName = QStringLiteral("PC2");
    pc2.m_bIsOptional = true;
    CExternalControl nc;
    nc.m_strName = QStringLiteral("NC");
    nc.m_bIsPositive = false;
    definition.GetExternalControlList().m_controls << pc << pc2 << nc;
    return definition;
}

// A set of that definition that passes every check: each count 1 but the NTC with IC (0).
inline CAssayParameterSet Set(const QString& name, const QString& definition = QStringLiteral("Def"),
                              const QString& uid = QString())
{
    CAssayParameterSet set;
    set.SetAssayParameterSetName(name);
    set.SetAssayDefinitionName(definition);
    set.SetUID(uid.isNull() ? QStringLiteral("UID-") + name : uid);
    set.SetACReplicateCount(1);
    set.SetStandardReplicateCount(1);
    set.SetNTCReplicateCountWithIC(0);
    set.SetNTCReplicateCountWithoutIC(1);
    set.AddQuantificationStandard(CQuantificationStandard(QStringLiteral("S1"), 10.0, true));
    set.InsertAssayControl(CAssayControl(QStringLiteral("PC"), 5.0, true), -1);
    return set;
}
// The catalog of the labware tests, loaded anew from a folder of that name: among others the
// output plate "Rack96" (category "PCR"), which is also the one dilution labware.
inline void LoadFixtureCatalog(const QString& name)
{
    CLabwareManager& catalog = CLabwareManager::GetInstance();
    catalog.Clear();
    const CatalogFixture::SFolders folders = CatalogFixture::WriteCompleteFolder(name);
    std::list<CProcEvent> events;
    catalog.Initialize(folders.labware, folders.versionTable, events);
}
} // namespace ApsTestSupport
