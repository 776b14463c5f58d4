#include "StandinApsManager.h"

#include "tools/standin-instrument/CStandinConfig.h"
#include "tools/standin-instrument/CStandinOptions.h"

#include "core/paths/CApplicationPath.h"
#include "editor/admodel/definitions/CAssayDefinitionManager.h"
#include "editor/managers/aps/CAssayParameterSetManager.h"
#include "services/registry/CComponentService.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonObject>

#include <utility>

namespace
{
// The assay definitions of one folder, read against the instrument's schema of the installation,
// as the editor reads them.
class CStandinDefinitions : public AcsEditor::CAssayDefinitionManager
{
public:
    explicit CStandinDefinitions(QString folder) : m_folder(std::move(folder)) {}
    QString GetDirectory() const override { return m_folder; }
    QString GetSchemaDirectory() const override
    {
        return QDir(GetApplicationPath(PATH_ROOT)).filePath(QStringLiteral("data/schema/AS"));
    }

private:
    const QString m_folder;
};

// The editor's component without a labware catalog and a sample tracker: the output format and
// cycler file format steps accept.
class CStandinApsComponent : public AcsEditor::CAssayParameterSetManager
{
public:
    bool CheckOutputFormat(const CAssayParameterSet& /*set*/, const CAssayDefinition& /*definition*/,
                           AcsEditor::FindingsList& /*findings*/) override
    {
        return true;
    }
    bool CheckCyclerFileFormat(const CAssayParameterSet& /*set*/, AcsEditor::FindingsList& /*findings*/) override
    {
        return true;
    }
};
} // namespace

CStandinApsManager::CStandinApsManager(const SStandinApsFolders& folders)
    : m_pComponent(std::make_unique<CStandinApsComponent>())
{
    // The definitions first: the sets' checks look them up in the registry.
    if (!folders.definitions.isEmpty()) {
        m_pDefinitions = std::make_unique<CStandinDefinitions>(folders.definitions);
        m_pDefinitions->Init();
    }
    m_pComponent->SetDirectory(folders.sets);
    m_pComponent->Init();
    CComponentService::Instance().SetAssayParameterSetManager(m_pComponent.get());
}

CStandinApsManager::~CStandinApsManager()
{
    CComponentService::Instance().SetAssayParameterSetManager(nullptr);
}

bool CStandinApsManager::CheckSet(CAssayParameterSet& set, AcsEditor::FindingsList& findings)
{
    return m_pComponent->RunChecks(set, findings);
}

SStandinApsFolders StandinApsFolders(const CStandinOptions& options, QString& error)
{
    error.clear();
    const QString& configPath = options.configPath;
    QJsonObject root;
    if (!CStandinConfig::ReadJson(configPath, root, error))
        return {};
    const QJsonValue section = root.value(QStringLiteral("assayParameterSets"));
    if (section.isUndefined())
        return {};
    const QString folder = section.toObject().value(QStringLiteral("folder")).toString();
    if (folder.isEmpty()) {
        error = QStringLiteral("%1: assayParameterSets needs a folder").arg(configPath);
        return {};
    }
    if (!QHostAddress(options.host).isLoopback()) {
        error = QStringLiteral("the assay parameter set service is served on loopback addresses only, not on %1")
                    .arg(options.host);
        return {};
    }
    const QDir base(QFileInfo(configPath).absolutePath());
    const QString definitions = section.toObject().value(QStringLiteral("definitions")).toString();
    return {base.absoluteFilePath(folder), definitions.isEmpty() ? QString() : base.absoluteFilePath(definitions)};
}
