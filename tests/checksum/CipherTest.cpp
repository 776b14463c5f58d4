#include "TestKey.h"

#include "checksum/crypto/CMd5Hash.h"
#include "checksum/crypto/CUtf8Md5.h"
#include "checksum/crypto/CipherKey.h"
#include "checksum/crypto/CryptoFunctions.h"
#include "checksum/signature/SignatureCodes.h"
#include "core/procevent/CProcEvent.h"
#include "platform/service/ServiceRecord.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
struct CipherVector
{
    const char* plain;  // the MD5 form of a text
    const char* base64; // its AES form under the test key (openssl)
};

const CipherVector CIPHER_VECTORS[] = {
    {"1B2M2Y8AsgTpgAmY7PhCfg==", "TN1xBZsyKmWKsChYZZwQvMDTus+qfYPVd2SL85Nr/A0="},
    {"7yomWa+/fY9wi1aneHeMVA==", "v2xbFdRV8sdUNnujCbI5fjNwCxtZ44H0VhovhSdXxuM="},
    {"Ij6HcHQHNsHJ5fz4mVrC+w==", "WqctBJOLXZeed/tRBSw/iBFl7ixG09yZwtUXK2OjCGw="},
    {"Y+TXimMqN+GD/+iZWo5YfA==", "WDYopRiaTcGt1XhXTRgnUIgAvJImaaRthKaDrrqAKZI="},
};

TEST(CipherTest, EncryptToBase64MatchesOpensslVectors)
{
    CTestKey key;
    for (const CipherVector& vector : CIPHER_VECTORS) {
        bool ok = false;
        EXPECT_EQ(EncryptToBase64(vector.plain, &ok), QByteArray(vector.base64)) << vector.plain;
        EXPECT_TRUE(ok);
        EXPECT_EQ(AesEncrypt(vector.plain).size(), 32);
        EXPECT_EQ(DecryptFromBase64(vector.base64, &ok), QByteArray(vector.plain));
        EXPECT_TRUE(ok);
    }
}

TEST(CipherTest, TruncatedFormStopsBeforeTheFirstZeroByte)
{
    CTestKey key;
    // Cipher text 583628a5189a4dc1add578574d182750 8800bc92...: a zero byte at offset 17.
    const QByteArray plain("Y+TXimMqN+GD/+iZWo5YfA==");
    EXPECT_EQ(AesEncryptTruncated(plain).toHex(), QByteArray("583628a5189a4dc1add578574d18275088"));
    EXPECT_EQ(AesEncryptBase64Truncated(plain), QByteArray("WDYopRiaTcGt1XhXTRgnUIg="));
    // Without a zero byte the short form is the whole cipher text.
    EXPECT_EQ(AesEncryptBase64Truncated("1B2M2Y8AsgTpgAmY7PhCfg=="),
              QByteArray("TN1xBZsyKmWKsChYZZwQvMDTus+qfYPVd2SL85Nr/A0="));
    // The input counts up to its first zero byte only.
    EXPECT_EQ(AesEncryptTruncated(plain + QByteArray(1, '\0') + "tail"), AesEncryptTruncated(plain));
}

TEST(CipherTest, Md5Base64MatchesOpenssl)
{
    EXPECT_EQ(Md5Base64(QByteArray()), QByteArray("1B2M2Y8AsgTpgAmY7PhCfg=="));
    EXPECT_EQ(Md5Base64("a a $Id b"), QByteArray("02eTXk/c9lhLhE0bY4hmew=="));
    EXPECT_EQ(CMd5Hash().Hash("Ω µl").toBase64(), QByteArray("HaTRv7i5gEsjm0GU4iZjAA=="));
    EXPECT_EQ(CMd5Hash().Hash("x").size(), 16);
}

TEST(CipherTest, Utf8Md5OfPiecesEqualsTheMd5OfTheWholeText)
{
    // Longer than one block of the hash, with a surrogate pair across the cut between two pieces.
    const QString text = QString(40000, QLatin1Char('a')) + QStringLiteral("µ\U0001F600Ω") + QString(20000, u'$');
    const QByteArray expected = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toBase64();
    EXPECT_EQ(Md5Base64OfUtf8(text), expected);
    for (const qsizetype cut : {qsizetype(0), qsizetype(16384), qsizetype(40001), qsizetype(40002), text.size()}) {
        CUtf8Md5 hash;
        hash.Add(QStringView(text).left(cut));
        hash.Add(QStringView(text).mid(cut));
        EXPECT_EQ(hash.Base64(), expected) << cut;
    }

    // AddUntil stops before the first stop character and answers where it stands.
    CUtf8Md5 hash;
    EXPECT_EQ(hash.AddUntil(text, '$'), 40004);
    EXPECT_EQ(hash.Base64(), QCryptographicHash::hash(text.left(40004).toUtf8(), QCryptographicHash::Md5).toBase64());
    EXPECT_EQ(hash.AddUntil(QStringLiteral("µl"), '$'), -1);
    hash.Restart();
    hash.Add(QStringLiteral("Ω µl"));
    EXPECT_EQ(hash.Base64(), QByteArray("HaTRv7i5gEsjm0GU4iZjAA=="));
}

TEST(CipherTest, Utf8Md5OfPiecesOfEverySizeAroundTheHashBlock)
{
    // Pieces whose octets end anywhere within a 64-octet block of the hash, with characters of
    // one to four octets, and a stop behind such a piece.
    QString text;
    for (int i = 0; text.size() < 3000; ++i)
        text += i % 3 ? QStringLiteral("ab µ\U0001F600 Ω%1 ").arg(i) : QStringLiteral("x");
    const QByteArray expected = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toBase64();
    for (const qsizetype size : {1, 2, 5, 31, 63, 64, 65, 127, 129, 1000}) {
        CUtf8Md5 hash;
        for (qsizetype at = 0; at < text.size(); at += size)
            hash.Add(QStringView(text).mid(at, size));
        EXPECT_EQ(hash.Base64(), expected) << size;

        const QString withStop = text + QStringLiteral("$Id: 1 $");
        CUtf8Md5 untilStop;
        untilStop.Add(QStringView(withStop).left(size));
        EXPECT_EQ(untilStop.AddUntil(QStringView(withStop).mid(size), '$'), text.size() - size) << size;
        EXPECT_EQ(untilStop.Base64(), expected) << size;
    }
}

TEST(CipherTest, PasswordsEncipherToOpensslVectorsAndBack)
{
    CTestKey key;
    const struct
    {
        QString password;
        const char* stored;
    } cases[] = {
        {QString(), "bFU5azh1VG9icDd1Z3RJQ0ZtaEltUT09"},
        {QStringLiteral("secret"), "bzVoWnYvV09NT3NUSTZTK0duSFpVZz09"},
        {QStringLiteral("0123456789abcdef"), "S0JWbnF5OU04TmM5TVpnaVc0dURrNVZQWlBMazZHNmU3b0xTQWhab1NKaz0="},
        {QStringLiteral("Pässwörd"), "YVJ2bG5ZTGM1WDRDYUJ2RjNxZk8rUT09"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncipherPassword(c.password), QString::fromLatin1(c.stored)) << qPrintable(c.password);
        EXPECT_EQ(DecipherPassword(QString::fromLatin1(c.stored)), c.password);
    }
}

TEST(CipherTest, WhiteSpaceInAStoredPasswordIsSkipped)
{
    CTestKey key;
    // "secret" and a password of 16 octets, stored over 60 characters.
    const QString secret = QStringLiteral("bzVoWnYvV09NT3NUSTZTK0duSFpVZz09");
    const QString sixteen = QStringLiteral("S0JWbnF5OU04TmM5TVpnaVc0dURrNVZQWlBMazZHNmU3b0xTQWhab1NKaz0=");
    const struct
    {
        QString stored;
        QString password;
    } cases[] = {
        {secret + QLatin1Char('\n'), QStringLiteral("secret")},
        {QStringLiteral("  ") + secret + QStringLiteral(" \r\n"), QStringLiteral("secret")},
        {secret.left(10) + QStringLiteral("\n    ") + secret.mid(10), QStringLiteral("secret")},
        {sixteen.left(30) + QStringLiteral("\r\n\t") + sixteen.mid(30, 15) + QLatin1Char(' ') + sixteen.mid(45),
         QStringLiteral("0123456789abcdef")},
        {QStringLiteral(" \n "), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecipherPassword(c.stored), c.password) << qPrintable(c.stored);
}

TEST(CipherTest, StoredPasswordLengthFollowsTheBlockCount)
{
    CTestKey key;
    EXPECT_EQ(EncipherPassword(QString(15, QLatin1Char('x'))).size(), 32);
    EXPECT_EQ(EncipherPassword(QString(16, QLatin1Char('x'))).size(), 60);
    EXPECT_EQ(EncipherPassword(QString(32, QLatin1Char('x'))).size(), 88);
    EXPECT_EQ(EncipherPassword(QStringLiteral("same")), EncipherPassword(QStringLiteral("same")));
}

TEST(CipherTest, UndecipherableStoredFormsGiveTheEmptyPassword)
{
    CTestKey key;
    const QString stored = EncipherPassword(QStringLiteral("secret"));
    const QString oneLayerOnly = QString::fromLatin1(QByteArray::fromBase64(stored.toLatin1()));
    const QString cases[] = {
        QString(),
        QStringLiteral("not base64 !"),
        oneLayerOnly,
        QString::fromLatin1(QByteArray("short").toBase64().toBase64()),
        stored.left(stored.size() - 4),
    };
    for (const QString& text : cases)
        EXPECT_TRUE(DecipherPassword(text).isEmpty()) << qPrintable(text);

    bool ok = true;
    EXPECT_TRUE(AesDecrypt(QByteArray(15, 'a'), &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(AesDecrypt(QByteArray(), &ok).isEmpty());
    EXPECT_FALSE(ok);
    // Made under another key: the padding is wrong (or the text garbage).
    CTestKey otherKey(QByteArray("ffeeddccbbaa99887766554433221100"));
    EXPECT_NE(DecipherPassword(stored), QStringLiteral("secret"));
}

TEST(CipherTest, KeyFileFormats)
{
    EXPECT_EQ(CipherKey::ParseKeyFile(" 000102030405060708090A0B0C0D0E0F \n").value_or(QByteArray()).toHex(),
              QByteArray("000102030405060708090a0b0c0d0e0f"));
    const QByteArray raw("0123456789ABCDEF");
    EXPECT_EQ(CipherKey::ParseKeyFile(raw).value_or(QByteArray()), raw);
    for (const QByteArray& bad : {QByteArray(), QByteArray("00010203"), QByteArray(32, 'g'), QByteArray(17, 'a')})
        EXPECT_FALSE(CipherKey::ParseKeyFile(bad).has_value()) << bad.constData();
}

TEST(CipherTest, UnusableKeyFileFailsInsteadOfFallingBack)
{
    CTestKey key(QByteArray("not a key"));
    EXPECT_FALSE(CipherKey::Key().has_value());
    bool ok = true;
    EXPECT_TRUE(EncryptToBase64("1B2M2Y8AsgTpgAmY7PhCfg==", &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(EncipherPassword(QStringLiteral("secret")).isEmpty());

    qputenv(CipherKey::ENV_KEY_FILE, "/nonexistent/cipher.key");
    EXPECT_FALSE(CipherKey::Key().has_value());
}

// The key file is read only when it is a plain file or a link to one: a FIFO or a device named as
// the key file is refused at once, without waiting for a writer or reading the device.
TEST(CipherTest, AKeyFileThatIsNoPlainFileIsRefusedWithoutWaiting)
{
    CTestKey key;
    const QString keyFile = key.Path();
    const QString linked = keyFile + QStringLiteral(".link");
    ASSERT_TRUE(QFile::link(keyFile, linked));
    const QString fifo = keyFile + QStringLiteral(".fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString fifoLink = keyFile + QStringLiteral(".fifo-link");
    ASSERT_TRUE(QFile::link(fifo, fifoLink));
    const QString deviceLink = keyFile + QStringLiteral(".device-link");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), deviceLink));

    struct Case
    {
        QString path;
        bool read;
    };
    for (const Case& c : {Case{linked, true}, Case{fifo, false}, Case{fifoLink, false}, Case{deviceLink, false},
                          Case{QFileInfo(keyFile).absolutePath(), false}}) {
        SCOPED_TRACE(qPrintable(c.path));
        qputenv(CipherKey::ENV_KEY_FILE, QFile::encodeName(c.path));
        EXPECT_EQ(CipherKey::Key().has_value(), c.read);
    }
}

TEST(CipherTest, AnUnusableKeyIsAFaultOfTheInstallationThatNamesTheKeyFile)
{
    {
        CTestKey good;
        CProcEvent event;
        EXPECT_TRUE(CheckCipherInstallation(event));
        EXPECT_EQ(event.GetCode(), 0);
    }
    CTestKey bad(QByteArray("not a key"));
    CProcEvent event;
    EXPECT_FALSE(CheckCipherInstallation(event));
    EXPECT_EQ(event.GetCode(), SignatureCodes::SIGNATURE_NOT_COMPUTED);
    EXPECT_EQ(event.GetParameter(0).toString(), bad.Path());
    EXPECT_TRUE(IsCipherInstallationFault(event.GetCode()));
    for (const int code : {0, SignatureCodes::SIGNATURE_MISSING, SignatureCodes::SIGNATURE_MISMATCH})
        EXPECT_FALSE(IsCipherInstallationFault(code)) << code;
}

TEST(CipherTest, KeyFileComesFromTheSystemScopeSettingAndDefaultsToTheBuiltInKey)
{
    const QByteArray previous = qgetenv(CipherKey::ENV_KEY_FILE);
    qunsetenv(CipherKey::ENV_KEY_FILE);
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    qputenv("DS_SYSTEM_SETTINGS_DIR", QFile::encodeName(settingsDir.path() + "/system"));
    platform::ApplySystemSettingsDirectory();

    // No setting: the built-in key (vector computed with openssl under it).
    EXPECT_TRUE(CipherKey::KeyFilePath().isEmpty());
    EXPECT_EQ(EncryptToBase64("1B2M2Y8AsgTpgAmY7PhCfg=="), QByteArray("w8lXCqcFV2AWBHaTch0lqixijlIuOWy8uWJBQ+sxdNk="));

    // A setting of the user's own is not looked at: another account would not see it.
    {
        QSettings settings(QSettings::UserScope, CipherKey::SETTINGS_ORGANISATION, CipherKey::SETTINGS_APPLICATION);
        settings.setValue(CipherKey::SETTING_KEY_FILE, QStringLiteral("/users/own/cipher.key"));
    }
    EXPECT_TRUE(CipherKey::KeyFilePath().isEmpty());

    // The system-scope setting names a key file holding the test key.
    CTestKey testKey;
    const QString keyFile = testKey.Path();
    qunsetenv(CipherKey::ENV_KEY_FILE);
    {
        QSettings settings(QSettings::SystemScope, CipherKey::SETTINGS_ORGANISATION, CipherKey::SETTINGS_APPLICATION);
        settings.setValue(CipherKey::SETTING_KEY_FILE, keyFile);
    }
    EXPECT_EQ(CipherKey::KeyFilePath(), keyFile);
    EXPECT_EQ(EncryptToBase64("1B2M2Y8AsgTpgAmY7PhCfg=="), QByteArray("TN1xBZsyKmWKsChYZZwQvMDTus+qfYPVd2SL85Nr/A0="));

    // The environment overrides the setting.
    qputenv(CipherKey::ENV_KEY_FILE, "/elsewhere/cipher.key");
    EXPECT_EQ(CipherKey::KeyFilePath(), QStringLiteral("/elsewhere/cipher.key"));
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        QSettings settings(scope, CipherKey::SETTINGS_ORGANISATION, CipherKey::SETTINGS_APPLICATION);
        settings.remove(CipherKey::SETTING_KEY_FILE);
    }
    if (previous.isEmpty())
        qunsetenv(CipherKey::ENV_KEY_FILE);
    else
        qputenv(CipherKey::ENV_KEY_FILE, previous);
    qunsetenv("DS_SYSTEM_SETTINGS_DIR");
}

// The settings file that names the key file, and the key file, are read only where no other
// account can change them or a step of their way: otherwise no key is in effect, and the fault
// of the installation names the file and the step, its owner and its mode. An administrator's
// link to the key file in a folder that holds safely works as before.
TEST(CipherTest, AKeyOrItsSettingsFileAnotherAccountCouldChangeIsNotUsedAndIsNamed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root makes the folders of the installation";
    const QByteArray previous = qgetenv(CipherKey::ENV_KEY_FILE);
    qunsetenv(CipherKey::ENV_KEY_FILE);
    QTemporaryDir dir;
    const QString system = dir.filePath(QStringLiteral("system"));
    qputenv("DS_SYSTEM_SETTINGS_DIR", QFile::encodeName(system));
    platform::ApplySystemSettingsDirectory();
    const QString settingsFolder = system + QLatin1Char('/') + QLatin1String(CipherKey::SETTINGS_ORGANISATION);
    ASSERT_TRUE(QDir().mkpath(settingsFolder));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("keys/shared"))));
    CTestKey testKey;
    const QString key = dir.filePath(QStringLiteral("keys/cipher.key"));
    const QString shared = dir.filePath(QStringLiteral("keys/shared/cipher.key"));
    const QString admin = dir.filePath(QStringLiteral("keys/admin.key"));
    ASSERT_TRUE(QFile::copy(testKey.Path(), key));
    ASSERT_TRUE(QFile::copy(testKey.Path(), shared));
    ASSERT_TRUE(QFile::link(key, admin));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("keys/shared"))).constData(), 0777), 0);
    qunsetenv(CipherKey::ENV_KEY_FILE);
    const auto name = [&](const QString& keyFile) {
        QSettings settings(QSettings::SystemScope, CipherKey::SETTINGS_ORGANISATION, CipherKey::SETTINGS_APPLICATION);
        settings.setValue(CipherKey::SETTING_KEY_FILE, keyFile);
    };
    const QByteArray underTestKey("TN1xBZsyKmWKsChYZZwQvMDTus+qfYPVd2SL85Nr/A0=");
    for (const QString& usable : {key, admin}) {
        name(usable);
        EXPECT_EQ(CipherKey::KeyFilePath(), usable);
        EXPECT_EQ(EncryptToBase64("1B2M2Y8AsgTpgAmY7PhCfg=="), underTestKey);
    }

    // The key file in a folder others may write.
    name(shared);
    CProcEvent event;
    EXPECT_FALSE(CipherKey::Key());
    EXPECT_FALSE(CheckCipherInstallation(event));
    EXPECT_EQ(event.GetCode(), SignatureCodes::KEY_FILE_REFUSED);
    EXPECT_EQ(event.GetParameter(0).toString(), shared);
    EXPECT_TRUE(event.GetParameter(1).toString().startsWith(dir.filePath(QStringLiteral("keys/shared"))
                                                            + QStringLiteral(" is a folder of mode 0777")))
        << qPrintable(event.GetParameter(1).toString());
    EXPECT_TRUE(IsCipherInstallationFault(event.GetCode()));

    // The settings file in a folder others may write: not read, so no key at all, not the
    // built-in one.
    name(key);
    ASSERT_EQ(::chmod(QFile::encodeName(settingsFolder).constData(), 0777), 0);
    CProcEvent settingsEvent;
    EXPECT_FALSE(CipherKey::Key());
    EXPECT_FALSE(CheckCipherInstallation(settingsEvent));
    EXPECT_EQ(settingsEvent.GetCode(), SignatureCodes::KEY_SETTINGS_REFUSED);
    EXPECT_EQ(settingsEvent.GetParameter(0).toString(), CipherKey::SettingsFilePath());
    EXPECT_TRUE(settingsEvent.GetParameter(1).toString().startsWith(settingsFolder + QStringLiteral(" is a folder")))
        << qPrintable(settingsEvent.GetParameter(1).toString());
    EXPECT_TRUE(IsCipherInstallationFault(settingsEvent.GetCode()));
    ASSERT_EQ(::chmod(QFile::encodeName(settingsFolder).constData(), 0755), 0);
    EXPECT_EQ(EncryptToBase64("1B2M2Y8AsgTpgAmY7PhCfg=="), underTestKey);

    qunsetenv("DS_SYSTEM_SETTINGS_DIR");
    if (!previous.isEmpty())
        qputenv(CipherKey::ENV_KEY_FILE, previous);
}

TEST(CipherTest, KeyScopeReadsTheKeyOnceAndTheNextOperationSeesAChange)
{
    const QByteArray previous = qgetenv(CipherKey::ENV_KEY_FILE);
    qunsetenv(CipherKey::ENV_KEY_FILE);
    const QByteArray withoutKeyFile = EncryptToBase64("1B2M2Y8AsgTpgAmY7PhCfg==");
    {
        CTestKey testKey;
        const QByteArray underTestKey("TN1xBZsyKmWKsChYZZwQvMDTus+qfYPVd2SL85Nr/A0=");
        ASSERT_EQ(EncryptToBase64("1B2M2Y8AsgTpgAmY7PhCfg=="), underTestKey);
        {
            const CipherKey::CKeyScope scope;
            // A key file named after the scope began is not looked at within it.
            qputenv(CipherKey::ENV_KEY_FILE, "/nonexistent/cipher.key");
            EXPECT_EQ(CipherKey::KeyFilePath(), testKey.Path());
            EXPECT_EQ(EncryptToBase64("1B2M2Y8AsgTpgAmY7PhCfg=="), underTestKey);
            {
                // An inner scope reads afresh; the outer one answers again when it ends.
                const CipherKey::CKeyScope inner;
                EXPECT_FALSE(CipherKey::Key().has_value());
            }
            EXPECT_EQ(CipherKey::Key().value_or(QByteArray()).toHex(), QByteArray(CTestKey::HEX));
        }
        // Outside every scope the change shows at once, and the next scope sees it.
        EXPECT_FALSE(CipherKey::Key().has_value());
        qunsetenv(CipherKey::ENV_KEY_FILE);
        const CipherKey::CKeyScope next;
        EXPECT_NE(CipherKey::KeyFilePath(), testKey.Path());
        EXPECT_EQ(EncryptToBase64("1B2M2Y8AsgTpgAmY7PhCfg=="), withoutKeyFile);
    }
    if (!previous.isEmpty())
        qputenv(CipherKey::ENV_KEY_FILE, previous);
}
}
