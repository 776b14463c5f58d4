#pragma once

#include "CAssayParameterSetChecks.h"
#include "IAssayParameterSetManager.h"
#include "editor/managers/files/CGenericFileManager.h"
#include "editor/model/aps/CAssayParameterSet.h"

#include "services/registry/CBaseComponent.h"

#include <QHash>
#include <QMap>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

namespace AcsEditor
{
class CRemoteAssayParameterSetManagerImpl;
class INormalizationDefinitionManager;

// The assay parameter sets of one directory in memory: lists, filtered lists of sets that may
// run together, lookups by name and UID, panels (the groups of sets that list the same panel
// name), GUI categories and compatibility. Every set read passes the checks of its base
// CAssayParameterSetChecks; a freshly read set gets the replicate defaults first. Init reads the
// directory and makes the remote service's servant, which the program's broker serves only
// where it listens.
//
// Locks: the slots 2, 4, 9, 12, 13 and Init take the component's own lock and then the file
// manager's; everything else (the panels included) is guarded by the file manager's lock
// alone, which the reload hooks hold. No operation takes the two the other way round, so the
// remote service may ask from the broker's threads while the directory is read again.
class CAssayParameterSetManager : public CBaseComponent,
                                  public IAssayParameterSetManager,
                                  public CGenericFileManager<CAssayParameterSet>,
                                  public CAssayParameterSetChecks
{
public:
    // The file type of assay parameter sets (ASSAYPARAMETERSET_AS), and of assay definitions.
    static constexpr int kFileType = 34;
    static constexpr int kAssayDefinitionFileType = 13;

    struct PanelEntry
    {
        QString name;
        QStringList members; // set names, in the order the sets were added
    };

    CAssayParameterSetManager();
    ~CAssayParameterSetManager() override;

    const char* GetTracerCategory() const override { return "AssayParameterSetManager"; }

    // Reads the directory (the findings are only traced) and makes a new servant.
    bool Init() override;

    // IAssayParameterSetManager
    QStringList GetAssayParameterSetList() override;
    QStringList GetAssayParameterSetListFiltered(const QStringList& selected, bool assayControlSetMode) override;
    bool GetAssayParameterSet(const QString& name, CAssayParameterSet& set) override;
    bool GetAssayParameterSetByUID(const QString& uid, CAssayParameterSet& set) override;
    QStringList GetPanelNames() override;
    QStringList GetCompatiblePanelNames(const QStringList& selected, const QStringList& covered) override;
    QStringList GetCompatiblePanelNames(const QStringList& selected) override;
    QStringList GetAssayParameterSetsInPanel(const QString& panel) override;
    QMap<QString, QStringList> GetAssayParameterSetGuiCategories(const QStringList& names) override;
    bool Reload(std::list<CProcEvent>& findings) override;
    bool SetAutomaticAPSUpdate(bool on, IProcEvent& event) override;
    QString GetAssayControlSetNameToAssayParameterSetName(const QString& name) override;
    bool AreAssayParameterSetsCompatible(const QStringList& names) override;

    // The registry's normalization definition manager; null when none is published.
    virtual INormalizationDefinitionManager* GetNormalizationDefinitionManager();
    // The directory of the set files: the application's "data/AssayParameterSets" until set.
    QString GetDirectory() const override;
    // Answered from the indexes of the loaded sets.
    bool IsUIDUsed(const QString& uid) override;
    bool IsPanelNameUsed(const QString& panel) override;
    // Two loaded sets may run together: compatible assay definitions and equal normalizations.
    virtual bool IsAssayParameterSetCompatible(const QString& name1, const QString& name2, bool allowSameName);

    // Takes effect with the next reload.
    void SetDirectory(const QString& directory);
    // The panels the last reload dropped because their members are incompatible.
    QStringList GetDiscardedPanelNames();
    // Lists each panel the last reload dropped again, without members, so that its name stays
    // known.
    void KeepDiscardedPanelNames();
    bool IsAutomaticAPSUpdate() const { return m_automaticUpdate; }

    // Replicate counts a file did not give: 1 without a custom pattern, 0 with one.
    static void ApplyReplicateDefaults(CAssayParameterSet& set);

    // The generic file manager's answers for assay parameter sets.
    QString GetTypeName() const override { return QStringLiteral("assay parameter set"); }
    QString GetObjectName(const CAssayParameterSet& set) const override { return set.GetAssayParameterSetName(); }
    bool ValidateObject(CAssayParameterSet& set, IProcEvent& event) override;
    void OnObjectLoaded(const QString& absolutePath, CAssayParameterSet& set) override;
    int GetFileType() const override { return kFileType; }
    void OnBeforeReload() override;
    void OnAfterReload() override;
    void OnObjectAdded(const CAssayParameterSet& set) override;
    void OnBeforeRemove(const QString& objectName, IProcEvent& event) override;
    // Only with automatic update: a set file is updated (an empty name reloads), a changed
    // assay definition reloads every set; other types are agreed to.
    bool OnNotifyAfterUpdate(int fileType, const QString& fileName, IProcEvent& event) override;

protected:
    // CGenericFileManager: answered from the index of names.
    bool IsNameLoaded(const QString& name) override;
    // CAssayParameterSetChecks
    void VisitValidSets(const std::function<bool(const CAssayParameterSet&)>& visitor) override;
    bool IsSetLoaded(const QString& name) override;
    ENormalizationLookup FindNormalizationDefinition(const QString& name,
                                                     CNormalizationDefinition& definition) override;

private:
    void AddToPanels(const CAssayParameterSet& set);
    void ClearPanels();
    void BuildPanels();
    // The loaded set of that name, or null; the caller holds the file manager's lock.
    const CAssayParameterSet* FindSet(const QString& name) const;
    // Every entry of the list went through OnObjectAdded (none came in by _AddObject), so the
    // indexes know them all.
    bool AreIndexesComplete() const;
    void Index(const CAssayParameterSet& set, bool valid, int step);

    // The component's own lock (see the class comment).
    QRecursiveMutex m_componentMutex;
    QMap<QString, QString> m_definitionNames; // set name -> its assay definition
    QMap<QString, PanelEntry> m_panels;
    QMap<QString, PanelEntry> m_discardedPanels;
    // Indexes of the sets added through OnObjectAdded, kept with the panels under the file
    // manager's lock: each set by name (the entries stay in place until removed), and how
    // many valid sets carry each UID and list each panel name. They keep a reload of many sets
    // from asking the whole list for every set.
    QHash<QString, const CAssayParameterSet*> m_setsByName;
    QHash<QString, int> m_validUids;
    QHash<QString, int> m_validPanelNames;
    std::atomic<bool> m_automaticUpdate{true};
    QString m_directory;
    std::unique_ptr<CRemoteAssayParameterSetManagerImpl> m_pServant;
};
} // namespace AcsEditor
