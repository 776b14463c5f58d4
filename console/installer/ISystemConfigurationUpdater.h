#pragma once

#include "services/registry/CBaseComponent.h"

#include <QString>

class IProcEvent;

// The component that installs language packages: it takes the archives
// waiting in the translation directory, unpacks and checks them and moves the
// package folders into place.
class ISystemConfigurationUpdater : public CBaseComponent
{
    Q_OBJECT

public:
    // Removes a folder with all its contents.
    virtual bool CleanupLanguagePackages(QString folder) = 0;
    // Installs the archives waiting in the translation directory for the
    // named target ("Ondrivo Desk Suite": the console, "Ondrivo": the
    // instrument software); any other target changes nothing and succeeds.
    virtual bool ManageLanguagePackageInstallation(const QString& target, const QString& version,
                                                   IProcEvent& event) = 0;
};
