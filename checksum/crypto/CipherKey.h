#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The 16-byte AES key shared by the checksum signatures and the password
// cipher. It is read from a key file whose path a setting names; without such
// a setting the suite's built-in key is used. The key itself is never traced.
//
// The setting lives in the system scope only, where the transfer service's
// settings live too: the configuration page that enciphers a password and the
// service that deciphers it find the same key whichever accounts run them.
// $DS_SYSTEM_SETTINGS_DIR moves the system scope as it does for the service.
// The settings file and the key file are read under the owner rule (platform::CFolder::
// OpenOwnFile): one that another account can change, or whose way it can change, is not read,
// and no key is in effect (Refusal names the step).
//
// Key file: 32 hexadecimal digits (surrounding white space allowed) or exactly
// 16 raw bytes.
namespace CipherKey
{
// Settings store (system scope) and key.
inline constexpr const char* SETTINGS_ORGANISATION = "KELMORA";
inline constexpr const char* SETTINGS_APPLICATION = "Ondrivo Desk Suite";
inline constexpr const char* SETTING_KEY_FILE = "Security/KeyFile";
// Overrides the setting when set and not empty (tests, service start scripts).
inline constexpr const char* ENV_KEY_FILE = "DS_CIPHER_KEY_FILE";

inline constexpr int KEY_SIZE = 16;

// The key file named by the environment or the setting; empty for the built-in key.
QString KeyFilePath();

// The settings file (system scope) that holds the setting naming the key file, whether it is
// there or not.
QString SettingsFilePath();

// Why no key is in effect where the owner rule refused its source: the suite's settings file
// (settingsFile) or the key file it or the environment names, read under the rule (no other
// account can change the file or any step of its way); why names the step, its owner and its
// mode. Empty (no file) where nothing was refused so: no fault, or another one (a key file that
// is missing or holds no key).
struct SRefusal
{
    QString file;
    bool settingsFile = false;
    QString why;
};
SRefusal Refusal();

// The key in effect; nothing when the settings file naming the key file is refused, or when a
// key file is named but cannot be read or holds no valid key (an error is traced with the file's
// path).
std::optional<QByteArray> Key();

// Parses a key file's content; nothing when it holds no valid key.
std::optional<QByteArray> ParseKeyFile(const QByteArray& content);

// One operation over many signed files (a folder load): while a scope lives, KeyFilePath() and
// Key() on the thread that made it answer what the environment, the setting and the key file
// gave when it was made, instead of reading them again for every signature. Outside a scope,
// and in the next one, they are read afresh, so a changed setting shows at the next operation.
// Scopes nest; the innermost answers.
class CKeyScope
{
public:
    CKeyScope();
    ~CKeyScope();
    CKeyScope(const CKeyScope&) = delete;
    CKeyScope& operator=(const CKeyScope&) = delete;

private:
    friend QString KeyFilePath();
    friend std::optional<QByteArray> Key();

    CKeyScope* m_pOuter;
    QString m_strPath;
    std::optional<QByteArray> m_key;
};
}
