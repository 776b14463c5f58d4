// What every settings object of a program falls back to, the system-scope settings of its
// organisation and application, read under the owner rule: a file another account can change (or
// take the place of) gives none of its values and is named; one no other account can change gives
// them all.

#include "platform/service/SystemSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace SystemSettingsTests
{
constexpr uid_t kOtherAccount = 65534;

bool Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool Own(const QString& path, uid_t owner, gid_t group)
{
    return ::lchown(QFile::encodeName(path).constData(), owner, group) == 0;
}

bool Mode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// The system's settings folder of the test (as $DS_SYSTEM_SETTINGS_DIR names it), the user's own
// settings in a folder of their own, and the program's names; all put back at the end.
class SystemSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousDir = qgetenv("DS_SYSTEM_SETTINGS_DIR");
        m_organisation = QCoreApplication::organizationName();
        m_application = QCoreApplication::applicationName();
        QCoreApplication::setOrganizationName(QStringLiteral("KELMORA"));
        QCoreApplication::setApplicationName(QStringLiteral("Ondrivo Desk Suite"));
        Fresh();
    }
    // Both folders anew, with a suite settings file and an organisation's file that no other
    // account can change.
    void Fresh()
    {
        m_pDir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(QDir().mkpath(Folder()));
        ASSERT_TRUE(QDir().mkpath(m_pDir->filePath(QStringLiteral("user"))));
        qputenv("DS_SYSTEM_SETTINGS_DIR", QFile::encodeName(m_pDir->filePath(QStringLiteral("system"))));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_pDir->filePath(QStringLiteral("user")));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_pDir->filePath(QStringLiteral("user")));
        ASSERT_TRUE(Write(File(), "[General]\nReadTimeout=7000\nMruConnections\\1\\Connection=lab-host\n"
                                  "MruConnections\\size=1\n"));
        ASSERT_TRUE(Write(OrganisationFile(), "[General]\nLanguage=de\n"));
    }
    void TearDown() override
    {
        if (m_previousDir.isEmpty())
            qunsetenv("DS_SYSTEM_SETTINGS_DIR");
        else
            qputenv("DS_SYSTEM_SETTINGS_DIR", m_previousDir);
        const QString standard = QLibraryInfo::path(QLibraryInfo::SettingsPath);
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, standard);
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, standard);
        QCoreApplication::setOrganizationName(m_organisation);
        QCoreApplication::setApplicationName(m_application);
    }

public:
    QString Folder() const { return m_pDir->filePath(QStringLiteral("system/KELMORA")); }
    QString File() const { return Folder() + QStringLiteral("/Ondrivo Desk Suite.conf"); }
    QString OrganisationFile() const { return m_pDir->filePath(QStringLiteral("system/KELMORA.conf")); }

protected:
    std::unique_ptr<QTemporaryDir> m_pDir;
    QByteArray m_previousDir;
    QString m_organisation;
    QString m_application;
};

// Each way another account can change the suite's settings file, or name what is read in its
// place: none of the file's values is read (the organisation's file, which no other account can
// change, still gives its own), and the file is named once with the step at fault.
TEST_F(SystemSettings, AFileAnotherAccountCanChangeGivesNoneOfItsValues)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the cases give files and folders to another account";
    struct SCase
    {
        const char* what;
        std::function<bool(const SystemSettings&)> change;
        const char* why; // in what the refusal says
    };
    const std::vector<SCase> cases = {
        {"the file's group may write it", [](const SystemSettings& t) { return Mode(t.File(), 0664); },
         "another account may write"},
        {"its folder's group (the other account's) may write the folder",
         [](const SystemSettings& t) { return Own(t.Folder(), 0, kOtherAccount) && Mode(t.Folder(), 0775); },
         "another account may write"},
        {"the file belongs to another account", [](const SystemSettings& t) { return Own(t.File(), kOtherAccount, 0); },
         "neither this program's account nor root owns"},
        {"another account's link stands at its name",
         [](const SystemSettings& t) {
             const QString aside = t.Folder() + QStringLiteral("/aside.conf");
             return QFile::rename(t.File(), aside) && QFile::link(aside, t.File())
                    && Own(t.File(), kOtherAccount, kOtherAccount);
         },
         "neither this program's account nor root made"},
        {"a FIFO stands at its name",
         [](const SystemSettings& t) {
             return QFile::remove(t.File()) && ::mkfifo(QFile::encodeName(t.File()).constData(), 0644) == 0;
         },
         "a FIFO"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        ASSERT_TRUE(c.change(*this));
        const QList<platform::SRefusedSettings> refused = platform::ConfineSystemSettings(
            QCoreApplication::organizationName(), QCoreApplication::applicationName());
        ASSERT_EQ(refused.size(), 1);
        EXPECT_EQ(refused.front().file, File());
        EXPECT_TRUE(refused.front().why.contains(QLatin1String(c.why))) << qPrintable(refused.front().why);
        const QSettings settings;
        EXPECT_FALSE(settings.contains(QStringLiteral("ReadTimeout")));
        EXPECT_FALSE(settings.contains(QStringLiteral("MruConnections/size")));
        EXPECT_FALSE(settings.contains(QStringLiteral("MruConnections/1/Connection")));
        EXPECT_EQ(settings.value(QStringLiteral("Language")).toString(), QStringLiteral("de"));
    }
}

// Files no other account can change give every value, the application's over the organisation's;
// an organisation's file another account can change is left out by itself, the application's file
// then read from a copy of what was read under the rule.
TEST_F(SystemSettings, FilesNoOtherAccountCanChangeGiveTheirValuesAsRead)
{
    ASSERT_TRUE(
        platform::ConfineSystemSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName())
            .isEmpty());
    {
        const QSettings settings;
        EXPECT_EQ(settings.value(QStringLiteral("ReadTimeout")).toInt(), 7000);
        EXPECT_EQ(settings.value(QStringLiteral("MruConnections/1/Connection")).toString(), QStringLiteral("lab-host"));
        EXPECT_EQ(settings.value(QStringLiteral("Language")).toString(), QStringLiteral("de"));
    }
    if (::geteuid() != 0)
        return;
    ASSERT_TRUE(Mode(OrganisationFile(), 0666));
    const QList<platform::SRefusedSettings> refused = platform::ConfineSystemSettings(
        QCoreApplication::organizationName(), QCoreApplication::applicationName());
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused.front().file, OrganisationFile());
    ASSERT_TRUE(Write(File(), "[General]\nReadTimeout=1\n"));
    const QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("ReadTimeout")).toInt(), 7000);
    EXPECT_FALSE(settings.contains(QStringLiteral("Language")));
}
} // namespace SystemSettingsTests
