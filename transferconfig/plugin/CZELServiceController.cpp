/*
 * Wraps the base controller's start and stop and adds an installation that runs the service
 * program and waits for its exit code. Each of the three emits ServiceStatusChanged after the
 * attempt, even a failed one, so a listener has to ask for the state itself.
 */
#include "CZELServiceController.h"

namespace TransferConfig
{
CZELServiceController::CZELServiceController(const QString& name, QObject* parent)
    : QObject(parent), platform::CServiceController(name)
{}

CZELServiceController::~CZELServiceController() = default;

bool CZELServiceController::InstallWithStartupType(const QString& program, int startupType, const QString& account,
                                                   const QString& password)
{
    // The arguments go by position: account and password are passed even when empty, which keeps
    // the startup word in fourth place.
    QStringList arguments{QStringLiteral("-i"), account, password};
    if (startupType == platform::SERVICE_AUTO_START)
        arguments << QStringLiteral("auto");
    else if (startupType == platform::SERVICE_MANUAL_START)
        arguments << QStringLiteral("manual");
    // Cleared first, so that the text of an earlier failure does not outlive a success.
    m_lastError.clear();
    const bool installed = RunAndWait(program, arguments) == 0;
    if (!installed)
        m_lastError = QStringLiteral("the installation by %1 failed").arg(program);
    emit ServiceStatusChanged();
    return installed;
}

bool CZELServiceController::StartService()
{
    const bool started = Start();
    emit ServiceStatusChanged();
    return started;
}

bool CZELServiceController::StopService()
{
    const bool stopped = Stop();
    emit ServiceStatusChanged();
    return stopped;
}

} // namespace TransferConfig

#include "moc_CZELServiceController.cpp"
