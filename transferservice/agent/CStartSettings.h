#pragma once

#include "core/procevent/CProcEvent.h"

#include <QString>

// The settings files the transfer service read when it started, to tell when one is gone since:
// its own system-scope settings file (with the data root it gave) and the suite's settings file
// that names the cipher key file (with the key file it named). A file that was not there at the
// start is not watched, nor the suite's while the environment names the key file.
class CStartSettings
{
public:
    // Notes the suite's settings file and the key file it names now.
    CStartSettings();

    // Notes the service's settings file and the data root it gave.
    void SetServiceSettings(const QString& settingsFile, const QString& dataRoot);

    // The service's settings file is gone: its event (310036).
    bool ServiceSettingsGone(CProcEvent& event) const;
    // The suite's settings file that named the key file is gone: its event (310037), which names
    // it instead of each stored password the built-in key then fails.
    bool KeySettingsGone(CProcEvent& event) const;

private:
    QString m_strServiceSettingsFile;
    QString m_strDataRoot;
    QString m_strKeySettingsFile;
    QString m_strKeyFile;
};
