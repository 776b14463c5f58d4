#include "CipherKey.h"

#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"
#include "platform/service/ServiceRecord.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/SettingsFile.h"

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

// Where the key comes from: the key file the environment or the suite's settings file names
// (empty for the built-in key), or why that settings file is not read.
struct SKeySource
{
    QString path;
    QString refused; // the settings file is there but not read: why
};

SKeySource ReadKeySource()
{
    SKeySource source;
    source.path = qEnvironmentVariable(CipherKey::ENV_KEY_FILE);
    if (!source.path.isEmpty())
        return source;
    // Read under the owner rule: a settings file another account can change (or replace, or
    // lead elsewhere by its link) would let it name a key of its own.
    const QString settingsFile = CipherKey::SettingsFilePath();
    const platform::SOwnSettings settings = platform::ReadOwnSettings(settingsFile);
    if (settings.IsRefused()) {
        source.refused = platform::OpeningFaultText(settings.opening, QStringLiteral("this program's account"));
        // Traced when found, not again at every signature while it stays so.
        if (!settings.remembered)
            KLOG_FILE_TRACER().Error("The settings file %s that names the cipher key file is not read: %s",
                                     CKTracer::Printable(settingsFile).constData(),
                                     CKTracer::Printable(source.refused).constData());
        return source;
    }
    source.path = settings.Value(QString::fromLatin1(CipherKey::SETTING_KEY_FILE)).toString();
    return source;
}

// The key file, read under the owner rule (a plain file, a link of a trusted account to one),
// and why it is not read when it is not. Its faults are traced when found, not again at every
// signature while they last.
std::optional<QByteArray> ReadKeyFile(const QString& path, QString* pWhy = nullptr)
{
    // A key file is tiny; anything much larger is not one.
    const platform::SOwnFile file = platform::ReadOwnFile(path, 4 * CipherKey::KEY_SIZE + 16);
    if (file.result != platform::EPlainOpen::Opened) {
        const platform::SFolderOpening& opening = file.opening;
        const QString why = platform::OpeningFaultText(opening, QStringLiteral("this program's account"));
        if (pWhy)
            *pWhy = opening.IsUntrusted() || opening.result == platform::EFolderOpen::TooManyLinks ? why : QString();
        if (!file.remembered)
            KLOG_FILE_TRACER().Error("Cipher key file %s cannot be opened: %s", CKTracer::Printable(path).constData(),
                                     CKTracer::Printable(why).constData());
        return std::nullopt;
    }
    std::optional<QByteArray> key = CipherKey::ParseKeyFile(file.contents);
    if (!key && !file.remembered)
        KLOG_FILE_TRACER().Error("Cipher key file %s holds no valid key", CKTracer::Printable(path).constData());
    return key;
}

std::optional<QByteArray> ReadKey(const SKeySource& source)
{
    if (!source.refused.isEmpty())
        return std::nullopt;
    if (source.path.isEmpty())
        return QByteArray(reinterpret_cast<const char*>(BUILT_IN_KEY), CipherKey::KEY_SIZE);
    return ReadKeyFile(source.path);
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
    return t_pScope ? t_pScope->m_strPath : ReadKeySource().path;
}

QString SettingsFilePath()
{
    return platform::SystemSettingsFile(QString::fromLatin1(SETTINGS_ORGANISATION),
                                        QString::fromLatin1(SETTINGS_APPLICATION));
}

std::optional<QByteArray> Key()
{
    return t_pScope ? t_pScope->m_key : ReadKey(ReadKeySource());
}

SRefusal Refusal()
{
    SRefusal refusal;
    const SKeySource source = ReadKeySource();
    if (!source.refused.isEmpty()) {
        refusal.file = SettingsFilePath();
        refusal.settingsFile = true;
        refusal.why = source.refused;
    } else if (!source.path.isEmpty()) {
        refusal.file = source.path;
        if (ReadKeyFile(source.path, &refusal.why) || refusal.why.isEmpty())
            refusal = SRefusal();
    }
    return refusal;
}

CKeyScope::CKeyScope() : m_pOuter(t_pScope)
{
    const SKeySource source = ReadKeySource();
    m_strPath = source.path;
    m_key = ReadKey(source);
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
