#pragma once

#include "platform/service/CServiceController.h"

#include <QObject>

namespace TransferConfig
{
// The controller of the transfer service as the configuration page uses it: the daemon layer's
// controller that tells the page when it changed the service, and installs the service with a
// startup type. A changed startup type is written into the installed service in place.
class CZELServiceController : public QObject, public platform::CServiceController
{
    Q_OBJECT

public:
    explicit CZELServiceController(const QString& name, QObject* parent = nullptr);
    ~CZELServiceController() override;

    // Runs the service program with "-i", the account, the password and "auto" (type 0) or
    // "manual" (type 1); any other type adds nothing. True on exit code 0. On an installed
    // service the program changes the service in place.
    bool InstallWithStartupType(const QString& program, int startupType, const QString& account,
                                const QString& password);

    bool StartService();
    bool StopService();

signals:
    void ServiceStatusChanged();
};

} // namespace TransferConfig
