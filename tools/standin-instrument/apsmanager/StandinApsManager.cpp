#include "StandinApsManager.h"

#include "tools/standin-instrument/CStandinConfig.h"
#include "tools/standin-instrument/CStandinOptions.h"

#include "editor/managers/aps/CAssayParameterSetManager.h"
#include "services/registry/CComponentService.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonObject>

CStandinApsManager::CStandinApsManager(const QString& folder)
    : m_pComponent(std::make_unique<AcsEditor::CAssayParameterSetManager>())
{
    m_pComponent->SetDirectory(folder);
    m_pComponent->Init();
    CComponentService::Instance().SetAssayParameterSetManager(m_pComponent.get());
}

CStandinApsManager::~CStandinApsManager()
{
    CComponentService::Instance().SetAssayParameterSetManager(nullptr);
}

QString StandinApsFolder(const CStandinOptions& options, QString& error)
{
    error.clear();
    const QString& configPath = options.configPath;
    QJsonObject root;
    if (!CStandinConfig::ReadJson(configPath, root, error))
        return QString();
    const QJsonValue section = root.value(QStringLiteral("assayParameterSets"));
    if (section.isUndefined())
        return QString();
    const QString folder = section.toObject().value(QStringLiteral("folder")).toString();
    if (folder.isEmpty()) {
        error = QStringLiteral("%1: assayParameterSets needs a folder").arg(configPath);
        return QString();
    }
    if (!QHostAddress(options.host).isLoopback()) {
        error = QStringLiteral("the assay parameter set service is served on loopback addresses only, not on %1")
                    .arg(options.host);
        return QString();
    }
    return QDir(QFileInfo(configPath).absolutePath()).absoluteFilePath(folder);
}
