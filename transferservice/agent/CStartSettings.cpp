/*
 * Keeps the paths of two settings files as they stood at the start and later tells whether one has
 * vanished. An empty path is the mark for "not watched", so the queries test it before they look
 * at the disk.
 */
#include "CStartSettings.h"

#include "transferservice/TransferServiceCodes.h"

#include "checksum/crypto/CipherKey.h"
#include "platform/sys/FileStatus.h"

namespace
{
// Whether a plain file (or a link to one) has the path.
bool IsPlainFileThere(const QString& path)
{
    platform::SFileStatus status;
    return !path.isEmpty() && platform::ReadFileStatus(path, status, platform::ELinks::Followed) && status.IsPlain();
}
} // namespace

CStartSettings::CStartSettings()
{
    const QString settingsFile = CipherKey::SettingsFilePath();
    const QString keyFile = CipherKey::KeyFilePath();
    // Both members stay empty unless all three conditions hold, and KeySettingsGone then returns
    // false without looking at the disk.
    if (qEnvironmentVariableIsEmpty(CipherKey::ENV_KEY_FILE) && !keyFile.isEmpty() && IsPlainFileThere(settingsFile)) {
        m_strKeySettingsFile = settingsFile;
        m_strKeyFile = keyFile;
    }
}

void CStartSettings::SetServiceSettings(const QString& settingsFile, const QString& dataRoot)
{
    const bool there = IsPlainFileThere(settingsFile);
    // Set anew on each call: a file missing now also clears the path and root noted earlier.
    m_strServiceSettingsFile = there ? settingsFile : QString();
    m_strDataRoot = there ? dataRoot : QString();
}

bool CStartSettings::ServiceSettingsGone(CProcEvent& event) const
{
    // On false the caller's event is left untouched.
    if (m_strServiceSettingsFile.isEmpty() || IsPlainFileThere(m_strServiceSettingsFile))
        return false;
    event = CProcEvent(TransferServiceEvents::SETTINGS_FILE_GONE, ERROR, m_strServiceSettingsFile, m_strDataRoot);
    return true;
}

bool CStartSettings::KeySettingsGone(CProcEvent& event) const
{
    if (m_strKeySettingsFile.isEmpty() || IsPlainFileThere(m_strKeySettingsFile))
        return false;
    event = CProcEvent(TransferServiceEvents::KEY_SETTINGS_FILE_GONE, ERROR, m_strKeySettingsFile, m_strKeyFile);
    return true;
}
