#include "CXferService.h"

#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"
#include "transferservice/agent/PrintSettings.h"

#include "core/paths/CApplicationPath.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventLog.h"
#include "platform/klog/CKLog.h"
#include "platform/klog/CKLogger.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/SystemError.h"
#include "transferconfig/model/TransferConfigurationFile.h"
#include "transferconfig/model/TransferServiceNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <cerrno>

CXferService::CXferService(int argc, char** argv)
    : platform::CService<CFileTransferApplication>(argc, argv, QString::fromLatin1(TransferServiceNames::SERVICE_NAME))
{
    LogMessage(QStringLiteral("constructing service (%1)").arg(ProcessText()));
    SetServiceDescription(QString::fromLatin1(TransferServiceNames::DESCRIPTION));
    SetServiceFlags(SERVICE_CAN_BE_SUSPENDED);
    SetStartupType(platform::SERVICE_AUTO_START);
}

CXferService::~CXferService() = default;

QString CXferService::ProcessText() const
{
    // The process, as the system's tools (ps, kill, journalctl) name it.
    return QStringLiteral("process %1").arg(QCoreApplication::applicationPid());
}

platform::SOwnSettings CXferService::ReadSettings()
{
    return platform::ReadOwnSettings(CTransferFolders::ServiceSettingsFile());
}

QString CXferService::RootDirectory(const platform::SOwnSettings& settings)
{
    if (settings.IsRefused())
        return QString();
    QString root = settings.Value(QString::fromLatin1(TransferServiceNames::ROOT_DIR_KEY)).toString();
    if (root.isEmpty())
        root = GetApplicationPath(PATH_ROOT);
    root.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return root;
}

qint64 CXferService::DataRootAgent(const QString& root)
{
    return platform::CFolderLock::Holder(platform::CFolder::Open(root)).process;
}

qint64 CXferService::GetWorkingProcess(QString* pWhere) const
{
    const QString root = RootDirectory(ReadSettings());
    if (pWhere)
        *pWhere = QDir::cleanPath(root);
    return DataRootAgent(root);
}

bool CXferService::TakeDataRoot(const platform::CFolder& root, const QString& rootPath)
{
    const QString where = QDir::cleanPath(rootPath);
    CProcEvent refused;
    // Twice: the holder may end between the refused lock and the look at it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int error = m_dataRootLock.Take(root);
        if (error == 0)
            return true;
        if (error != EWOULDBLOCK) {
            refused = CProcEvent(
                TransferServiceEvents::DATA_ROOT_NOT_LOCKED, ERROR, where,
                QStringLiteral("the folder cannot be locked: %1").arg(platform::SystemErrorText(error)));
            break;
        }
        const platform::SLockHolder holder = platform::CFolderLock::Holder(root);
        if (holder.process == 0)
            continue;
        // A process of the service's account or root is an agent; one of another account, which
        // may merely read the root, is named as what it is.
        if (holder.process < 0 || holder.account < 0 || platform::CTrustedOwners::Own().Trusts(quint32(holder.account)))
            refused = CProcEvent(TransferServiceEvents::DATA_ROOT_IN_USE, ERROR, where,
                                 holder.process > 0 ? QString::number(holder.process) : QStringLiteral("?"));
        else
            refused = CProcEvent(
                TransferServiceEvents::DATA_ROOT_NOT_LOCKED, ERROR, where,
                QStringLiteral("process %1 of the user id %2 holds it").arg(holder.process).arg(holder.account));
        break;
    }
    if (refused.GetCode() == 0)
        refused = CProcEvent(TransferServiceEvents::DATA_ROOT_NOT_LOCKED, ERROR, where,
                             QStringLiteral("it is held by a process that the system does not list"));
    CKLogger log("Log.FileTransferAgent");
    LogEvent(log, refused);
    LogMessage(refused.GetLogText(false, 0), MESSAGE_ERROR);
    return false;
}

bool CXferService::LoadTranslator(QTranslator& translator, const QString& fileName, const QString& directory)
{
    if (translator.load(fileName, directory)) {
        QCoreApplication::installTranslator(&translator);
        return true;
    }
    LogMessage(QStringLiteral("Could not load translation file '%1' in folder '%2'").arg(fileName, directory),
               MESSAGE_WARNING);
    return false;
}

void CXferService::start()
{
    const platform::SOwnSettings settings = ReadSettings();
    const QString root = RootDirectory(settings);
    const QString dataDirectory = root + QStringLiteral("data/");
    const QString logDirectory = root + QStringLiteral("log");
    const QString configDirectory = GetApplicationPath(PATH_CONFIG);
    LogMessage(QStringLiteral("service starting (%1), klog config: %2, log: %3")
                   .arg(ProcessText(), configDirectory, logDirectory));

    const QString translations = GetApplicationPath(PATH_TRANSLATION_EN);
    LoadTranslator(m_translator, QStringLiteral("JOV_en"), translations);
    LoadTranslator(m_basicTextsTranslator, QStringLiteral("JOV_BasicTexts_en"), translations);

    m_pTimer = std::make_unique<QTimer>();
    m_pTimer->setSingleShot(true);
    connect(m_pTimer.get(), &QTimer::timeout, this, &CXferService::DoWork);
    m_bRunning = true;

    // The settings file (the data root, the PDF folder, the printing bounds) is read under the
    // owner rule: one that another account can change, or whose way it can change, could name a
    // data root of that account's; it is not read, the service names the step, its owner and its
    // mode, and waits.
    if (settings.IsRefused()) {
        const QString file = CTransferFolders::ServiceSettingsFile();
        const CProcEvent refused(TransferServiceEvents::SETTINGS_FILE_REFUSED, ERROR, file,
                                 platform::OpeningFaultText(settings.opening, QStringLiteral("the service's account")));
        LogMessage(refused.GetLogText(false, 0), MESSAGE_ERROR);
        LogMessage(QStringLiteral("service started without its settings (%1)").arg(ProcessText()));
        return;
    }

    // The data root (the configuration, the logs, the refused pages) is reached under the owner
    // rule from "/", made where missing: one that another account can change (a folder or link
    // of its own on the way, a folder on the way it may write) is not used at all, neither read
    // nor logged into; the service names the step, its owner and its mode, and waits.
    platform::SFolderOpening opening;
    const QString rootPath = QDir::cleanPath(root);
    const platform::CFolder rootFolder = platform::CFolder::OpenHolding(rootPath, 0755, &opening);
    if (!rootFolder.IsOpen()) {
        const QString cause = opening.IsUntrusted()
                                  ? CTransferFolders::UntrustedStepEvent(rootPath, opening).GetLogText(false, 0)
                                  : QStringLiteral("The data root %1 cannot be opened at %2: %3")
                                        .arg(rootPath, opening.step, platform::SystemErrorText(opening.error));
        LogMessage(cause, MESSAGE_ERROR);
        LogMessage(QStringLiteral("service started without its data root (%1)").arg(ProcessText()));
        return;
    }

    CKLog::RegisterErrorCategory("Log.Error");
    if (CKLog::Initialize("klog.properties", configDirectory.toLocal8Bit().constData(),
                          logDirectory.toLocal8Bit().constData())
        < 0)
        LogMessage(QStringLiteral("Could not initialize the logging component, logging may be incomplete."));
    CKLogger::RegisterCategory("Log.FileTransferAgent");

    if (!TakeDataRoot(rootFolder, root)) {
        // Nothing of this agent's runs; the program ends once its event loop runs.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        return;
    }

    auto agent = std::make_unique<CFileTransferAgent>(dataDirectory
                                                      + QLatin1String(TransferConfigurationFile::FILE_NAME));
    agent->SetServiceSettings(CTransferFolders::ServiceSettingsFile(), QDir::cleanPath(root));
    agent->SetPdfOutputDirectory(
        settings.Value(QString::fromLatin1(TransferServiceNames::PDF_OUTPUT_DIR_KEY)).toString());
    // Each HTML file is printed by a child of this very program.
    agent->SetPrintProgram(QCoreApplication::applicationFilePath());
    agent->SetPrintSettings(PrintSettings::Read(settings.values));
    m_pAgent = std::move(agent);
    DoWork();
    LogMessage(QStringLiteral("service started (%1)").arg(ProcessText()));
}

void CXferService::ArmTimer()
{
    if (m_pTimer)
        m_pTimer->start(m_pAgent ? m_pAgent->GetSleepTimeMs() : NoAgentSleepMs);
}

void CXferService::DoWork()
{
    m_bBusy = true;
    if (m_pAgent)
        m_pAgent->Execute();
    m_bBusy = false;
    if (m_bRunning)
        ArmTimer();
}

void CXferService::pause()
{
    m_bRunning = false;
    if (m_pTimer)
        m_pTimer->stop();
    LogMessage(QStringLiteral("service paused (%1)").arg(ProcessText()));
}

void CXferService::resume()
{
    m_bRunning = true;
    if (!m_bBusy)
        ArmTimer();
    LogMessage(QStringLiteral("service resumed (%1)").arg(ProcessText()));
}

void CXferService::stop()
{
    m_bRunning = false;
    if (m_pTimer)
        m_pTimer->stop();
    m_pTimer.reset();
    m_pAgent.reset();
    m_dataRootLock.Release();
    LogMessage(QStringLiteral("service stopped (%1)").arg(ProcessText()));
}

#include "moc_CXferService.cpp"
