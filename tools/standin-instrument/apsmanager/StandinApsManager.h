#pragma once

#include <QString>

#include <memory>

struct CStandinOptions;

namespace AcsEditor
{
class CAssayParameterSetManager;
}

// The stand-in's assay parameter set component, when its configuration file names a folder of
// sets (the section "assayParameterSets"): it reads the folder, is published in the component
// registry under "IAssayParameterSetManager" and serves the remote assay parameter set service
// (key 10, read-only). Without assay definitions every set fails its checks, so the lists stay
// empty. Destroying it withdraws it from the registry before the component goes.
class CStandinApsManager
{
public:
    // Reads the folder; the broker should listen already, so that the servant's reference
    // carries its address.
    explicit CStandinApsManager(const QString& folder);
    ~CStandinApsManager();

    CStandinApsManager(const CStandinApsManager&) = delete;
    CStandinApsManager& operator=(const CStandinApsManager&) = delete;

    AcsEditor::CAssayParameterSetManager& GetComponent() { return *m_pComponent; }

private:
    std::unique_ptr<AcsEditor::CAssayParameterSetManager> m_pComponent;
};

// The folder of sets that the configuration file's "assayParameterSets" section names, relative
// to the file: { "folder": "aps" }. Empty without the section (error empty), or when the section
// is not usable (error set). The service is served on loopback addresses only: a host that is
// none is refused here, before anything listens.
QString StandinApsFolder(const CStandinOptions& options, QString& error);
