#pragma once

#include <QMap>
#include <QString>

// The instrument system configuration as other components reach it through
// the component registry.
class ISystemConfigurationManager
{
public:
    virtual ~ISystemConfigurationManager() = default;

    // The system type stored by the manager's initialisation (1 sample
    // preparation, 2 assay setup).
    virtual int GetSystemType() = 0;
    // The instrument software's version, four numbers.
    virtual void GetSoftwareVersion(int& major, int& minor, int& third, int& fourth) = 0;
    // Replaces the manager's map of available languages (language code to
    // display name) with a copy of the given one.
    virtual bool SetAvailableLanguages(const QMap<QString, QString>& languages) = 0;
};
