#include "CipherKey.h"

#include "platform/klog/CKTracer.h"
#include "platform/service/ServiceRecord.h"

#include <QFile>
#include <QSettings>

namespace
{
// The suite's built-in key: the default of the key setting.
constexpr unsigned char BUILT_IN_KEY[CipherKey::KEY_SIZE] = {0x4b, 0x45, 0x4c, 0x4d, 0x4f, 0x52, 0x41, 0x2d,
                                                             0x4f, 0x4e, 0x44, 0x52, 0x49, 0x56, 0x4f, 0x31};

const CKTracer& Tracer()
{
    static const CKTracer tracer("Security.CipherKey");
    return tracer;
}

bool IsHexText(const QByteArray& text)
{
    for (char c : text) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex)
            return false;
    }
    return true;
}
}

namespace CipherKey
{
QString KeyFilePath()
{
    const QString fromEnvironment = qEnvironmentVariable(ENV_KEY_FILE);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    platform::ApplySystemSettingsDirectory();
    const QSettings settings(QSettings::SystemScope, QString::fromLatin1(SETTINGS_ORGANISATION),
                             QString::fromLatin1(SETTINGS_APPLICATION));
    return settings.value(QString::fromLatin1(SETTING_KEY_FILE)).toString();
}

std::optional<QByteArray> ParseKeyFile(const QByteArray& content)
{
    const QByteArray trimmed = content.trimmed();
    if (trimmed.size() == 2 * KEY_SIZE && IsHexText(trimmed))
        return QByteArray::fromHex(trimmed);
    if (content.size() == KEY_SIZE)
        return content;
    return std::nullopt;
}

std::optional<QByteArray> Key()
{
    const QString path = KeyFilePath();
    if (path.isEmpty())
        return QByteArray(reinterpret_cast<const char*>(BUILT_IN_KEY), KEY_SIZE);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Tracer().Error("Cipher key file %s cannot be opened", qUtf8Printable(path));
        return std::nullopt;
    }
    // A key file is tiny; anything much larger is not one.
    std::optional<QByteArray> key = ParseKeyFile(file.read(4 * KEY_SIZE + 16));
    if (!key)
        Tracer().Error("Cipher key file %s holds no valid key", qUtf8Printable(path));
    return key;
}
}
