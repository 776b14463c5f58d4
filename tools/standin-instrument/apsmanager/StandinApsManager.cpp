#include "StandinApsManager.h"

#include "tools/standin-instrument/CStandinConfig.h"
#include "tools/standin-instrument/CStandinOptions.h"
#include "tools/standin-instrument/filemanager/StandinFileManager.h"

#include "core/paths/CApplicationPath.h"
#include "editor/admodel/definitions/CAssayDefinitionManager.h"
#include "editor/managers/aps/CAssayParameterSetManager.h"
#include "editor/model/common/DefinitionCodes.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"
#include "services/registry/CComponentService.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonObject>

#include <algorithm>
#include <utility>

KLOG_FILE_CATEGORY("Standin.AssayParameterSets")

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
//
// A file about to be stored in the folder is judged as the folder will hold it: the loaded sets
// it replaces (the one read from a file of its name, and one of its set's name, whose file a
// removal may have taken meanwhile) are left out of the lookups of the other sets while it is
// checked, so that a set sent again does not find its own UID in use.
class CStandinApsComponent : public AcsEditor::CAssayParameterSetManager
{
public:
    // The chain's answer on the set of the file at path that is to be stored under fileName;
    // true, without findings, for a file that the component does not read as a set (another
    // name, or a content its reader refuses).
    bool CheckFile(const QString& path, const QString& fileName, bool& isSet, AcsEditor::FindingsList& findings)
    {
        QMutexLocker lock(&m_mutex);
        isSet = false;
        CProcEvent ignored;
        if (!IsNameAccepted(fileName, ignored))
            return true;
        CAssayParameterSet set;
        if (!LoadObjectFrom(path, fileName, set, ignored))
            return true;
        isSet = true;
        m_leftOut = {set.GetAssayParameterSetName()};
        for (const auto& entry : m_objects) {
            if (entry->m_fileName == fileName)
                m_leftOut << entry->GetAssayParameterSetName();
        }
        const bool passed = RunChecks(set, findings);
        m_leftOut.clear();
        return passed;
    }

    bool IsUIDUsed(const QString& uid) override
    {
        QMutexLocker lock(&m_mutex);
        return m_leftOut.isEmpty() ? CAssayParameterSetManager::IsUIDUsed(uid)
                                   : CAssayParameterSetChecks::IsUIDUsed(uid);
    }
    bool IsPanelNameUsed(const QString& panel) override
    {
        QMutexLocker lock(&m_mutex);
        return m_leftOut.isEmpty() ? CAssayParameterSetManager::IsPanelNameUsed(panel)
                                   : CAssayParameterSetChecks::IsPanelNameUsed(panel);
    }

    bool CheckOutputFormat(const CAssayParameterSet& /*set*/, const CAssayDefinition& /*definition*/,
                           AcsEditor::FindingsList& /*findings*/) override
    {
        return true;
    }
    bool CheckCyclerFileFormat(const CAssayParameterSet& /*set*/, AcsEditor::FindingsList& /*findings*/) override
    {
        return true;
    }

protected:
    void VisitValidSets(const std::function<bool(const CAssayParameterSet&)>& visitor) override
    {
        QMutexLocker lock(&m_mutex);
        CAssayParameterSetManager::VisitValidSets([&](const CAssayParameterSet& set) {
            return m_leftOut.contains(set.GetAssayParameterSetName()) || visitor(set);
        });
    }
    bool IsSetLoaded(const QString& name) override
    {
        QMutexLocker lock(&m_mutex);
        return !m_leftOut.contains(name) && CAssayParameterSetManager::IsSetLoaded(name);
    }

private:
    // The names of the loaded sets left out while a file is checked (under the file manager's lock).
    QStringList m_leftOut;
};
} // namespace

CStandinApsManager::CStandinApsManager(const SStandinApsFolders& folders)
    : m_setsFolder(folders.sets), m_pComponent(std::make_unique<CStandinApsComponent>())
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

bool CStandinApsManager::CheckSetFile(const QString& path, const QString& fileName, IProcEvent& event)
{
    event.Reset();
    // Without definitions every set fails: nothing tells a corrected set from one that is not.
    if (!m_pDefinitions)
        return true;
    bool isSet = false;
    AcsEditor::FindingsList findings;
    if (static_cast<CStandinApsComponent&>(*m_pComponent).CheckFile(path, fileName, isSet, findings))
        return true;
    // The first finding that refuses the set is the answer; every finding is traced.
    const auto refusal = std::find_if(findings.begin(), findings.end(),
                                      [](const CProcEvent& finding) { return finding.GetType() == ERROR; });
    const CProcEvent answer = refusal != findings.end() ? *refusal
                              : findings.empty() ? CProcEvent(DefinitionCodes::PARAMETER_SET_INVALID, ERROR, fileName)
                                                 : findings.front();
    event.Assign(answer);
    event.SetType(ERROR);
    KLOG_FILE_TRACER().Warn(
        "Refused the set file '%s': %s", CKTracer::Printable(fileName).constData(),
        CKTracer::Printable(CProcEventListToStringList(findings, 0).join(QStringLiteral(", "))).constData());
    return false;
}

void CStandinApsManager::CheckSetsStoredBy(IImpl& fileManager)
{
    SetStandinStoreCheck(fileManager, m_setsFolder,
                         [this](const QString& path, const QString& fileName, IProcEvent& event) {
                             return CheckSetFile(path, fileName, event);
                         });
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
