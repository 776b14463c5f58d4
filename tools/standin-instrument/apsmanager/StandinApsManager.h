#pragma once

#include "editor/managers/aps/CAssayParameterSetChecks.h"

#include <QString>

#include <memory>

class CAssayParameterSet;
class IImpl;
class IProcEvent;
struct CStandinOptions;

namespace AcsEditor
{
class CAssayDefinitionManager;
class CAssayParameterSetManager;
}

// The folders of the configuration file's "assayParameterSets" section.
struct SStandinApsFolders
{
    QString sets;
    QString definitions; // empty: no assay definitions
};

// The stand-in's assay parameter set component, when its configuration file names a folder of
// sets (the section "assayParameterSets"): it reads the folder, is published in the component
// registry under "IAssayParameterSetManager" and serves the remote assay parameter set service
// (key 10, read-only). The sets are checked by the editor's checks against the assay definitions
// of the section's definition folder, which an assay definition manager of the stand-in reads
// first; without that folder every set fails its checks and the lists stay empty. The file
// manager's uploads and updates of set files into the folder pass the same check. The stand-in
// keeps no labware catalog and no sample tracker: the output format and cycler file format steps
// accept every set. Destroying it withdraws both components from the registry.
class CStandinApsManager
{
public:
    // Reads the folders; the broker should listen already, so that the servant's reference
    // carries its address.
    explicit CStandinApsManager(const SStandinApsFolders& folders);
    ~CStandinApsManager();

    CStandinApsManager(const CStandinApsManager&) = delete;
    CStandinApsManager& operator=(const CStandinApsManager&) = delete;

    AcsEditor::CAssayParameterSetManager& GetComponent() { return *m_pComponent; }
    // The editor's checks of the set (the load's chain) with the stand-in's partners: true when
    // the set passes, else the findings say why (320013 for a standards' count of a definition
    // without standards).
    bool CheckSet(CAssayParameterSet& set, AcsEditor::FindingsList& findings);
    // The same check of a file about to be stored under fileName in the folder of sets, its whole
    // content at path: false for a set that fails, with the first finding that refuses it in the
    // event (ERROR; 320013 for an uncorrected standards' count), as the service judges it. The sets
    // the file replaces (of the same file name or set name) are left out of the lookups of other
    // sets. A file the service does not read as a set (another name, a content its reader
    // refuses) passes, and so does every file while the section names no definitions.
    bool CheckSetFile(const QString& path, const QString& fileName, IProcEvent& event);
    // Has the file manager run CheckSetFile for every upload and update into the folder of sets.
    // The file manager may serve no longer than this object lives.
    void CheckSetsStoredBy(IImpl& fileManager);

private:
    const QString m_setsFolder;
    std::unique_ptr<AcsEditor::CAssayDefinitionManager> m_pDefinitions;
    std::unique_ptr<AcsEditor::CAssayParameterSetManager> m_pComponent;
};

// The folders that the configuration file's "assayParameterSets" section names, relative to the
// file: { "folder": "aps", "definitions": "defs" } ("definitions" optional). Sets empty without
// the section (error empty), or when the section is not usable (error set). The service is served
// on loopback addresses only: a host that is none is refused here, before anything listens.
SStandinApsFolders StandinApsFolders(const CStandinOptions& options, QString& error);
