#include "CipherKey.h"

#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"
#include "platform/service/ServiceRecord.h"
#include "platform/sys/PlainFile.h"

#include <QFile>
#include <QSettings>

KLOG_FILE_CATEGORY("Security.CipherKey")

namespace
{
// The suite's built-in key: the default of the key setting.
constexpr unsigned char BUILT_IN_KEY[CipherKey::KEY_SIZE] = {0x4b, 0x45, 0x4c, 0x4d, 0x4f, 0x52, 0x41, 0x2d,
                                                             0x4f, 0x4e, 0x44, 0x52, 0x49, 0x56, 0x4f, 0x31};

bool IsHexText(const QByteArray& text)
{
    for (char c : text) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex)
            return false;
    }
    return true;
}

// The innermost key scope of the thread, or null.
thread_local CipherKey::CKeyScope* t_pScope = nullptr;

QSettings& OpenSettings(std::optional<QSettings>& settings)
{
    platform::ApplySystemSettingsDirectory();
    return settings.emplace(QSettings::SystemScope, QString::fromLatin1(CipherKey::SETTINGS_ORGANISATION),
                            QString::fromLatin1(CipherKey::SETTINGS_APPLICATION));
}

QString ReadKeyFilePath()
{
    const QString fromEnvironment = qEnvironmentVariable(CipherKey::ENV_KEY_FILE);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    std::optional<QSettings> settings;
    return OpenSettings(settings).value(QString::fromLatin1(CipherKey::SETTING_KEY_FILE)).toString();
}

std::optional<QByteArray> ReadKey(const QString& path)
{
    if (path.isEmpty())
        return QByteArray(reinterpret_cast<const char*>(BUILT_IN_KEY), CipherKey::KEY_SIZE);

    // A plain file (or a link to one), opened without blocking: a FIFO or a device named as the
    // key file holds nothing up.
    QFile file;
    QString error;
    if (platform::OpenPlainFile(file, path, &error, platform::ELinks::Followed) != platform::EPlainOpen::Opened) {
        KLOG_FILE_TRACER().Error("Cipher key file %s cannot be opened: %s", CKTracer::Printable(path).constData(),
                                 CKTracer::Printable(error).constData());
        return std::nullopt;
    }
    // A key file is tiny; anything much larger is not one.
    std::optional<QByteArray> key = CipherKey::ParseKeyFile(file.read(4 * CipherKey::KEY_SIZE + 16));
    if (!key)
        KLOG_FILE_TRACER().Error("Cipher key file %s holds no valid key", CKTracer::Printable(path).constData());
    return key;
}
}

namespace CipherKey
{
std::optional<QByteArray> ParseKeyFile(const QByteArray& content)
{
    const QByteArray trimmed = content.trimmed();
    if (trimmed.size() == 2 * KEY_SIZE && IsHexText(trimmed))
        return QByteArray::fromHex(trimmed);
    if (content.size() == KEY_SIZE)
        return content;
    return std::nullopt;
}

QString KeyFilePath()
{
    return t_pScope ? t_pScope->m_strPath : ReadKeyFilePath();
}

QString SettingsFilePath()
{
    std::optional<QSettings> settings;
    return OpenSettings(settings).fileName();
}

std::optional<QByteArray> Key()
{
    return t_pScope ? t_pScope->m_key : ReadKey(ReadKeyFilePath());
}

CKeyScope::CKeyScope() : m_pOuter(t_pScope), m_strPath(ReadKeyFilePath()), m_key(ReadKey(m_strPath))
{
    t_pScope = this;
}

CKeyScope::~CKeyScope()
{
    // Usually the innermost; a scope that ends before one made inside it is unlinked all the same.
    CKeyScope** link = &t_pScope;
    while (*link && *link != this)
        link = &(*link)->m_pOuter;
    if (*link)
        *link = m_pOuter;
}
}
