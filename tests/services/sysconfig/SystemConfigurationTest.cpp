/*
 * Checks the system configuration: validated settings, the sysconfig and XML files they are stored
 * in, the clock and the reboot. A fixture gives each test a manager whose directories lie in a
 * temporary folder, together with a capture of the logged events. Tests change settings through
 * the manager and compare three things: the return value, the stored value and the events with
 * their parameters. Where files matter, a test writes or saves them first and then loads them,
 * often with a second manager that starts from the defaults. The setters share one table-driven
 * test, and a fake system control takes the place of the operating system where the clock or the
 * modules are involved.
 */
#include "tests/services/eventlogger/CLoggedEvents.h"

#include "services/sysconfig/CSystemConfigurationManager.h"
#include "services/sysconfig/ISystemControl.h"
#include "services/sysconfig/SysconfigFormat.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace SystemConfigurationTests
{
using Manager = CSystemConfigurationManager;
// The session handed to the manager's calls; it comes back as the first parameter of the events
// they log.
const QString Session = QStringLiteral("admin@42");

// The operating system of a test: it records what it is asked and answers as told.
class CFakeSystemControl : public ISystemControl
{
public:
    // The time is recorded even when the answer is a refusal.
    bool SetSystemClock(const QDateTime& utc) override
    {
        m_clock = utc;
        return m_clockAccepted;
    }
    // Counts the calls, so a test can tell that the modules were stopped exactly once.
    int StopModules() override
    {
        ++m_stops;
        return m_stopStatus;
    }

    bool m_clockAccepted = true;
    // 0 stands for success; RebootAll succeeds with it.
    int m_stopStatus = 0;
    QDateTime m_clock;
    int m_stops = 0;
};

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the old content but does not create directories, so tests make the path first. A
// partial write counts as a failure.
bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

class SystemConfiguration : public ::testing::Test
{
protected:
    // The folder and the log capture are checked before a manager is made, as every test relies on
    // both.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_logged.IsReady());
        m_pManager = MakeManager();
    }

    // Makes a manager with default settings on this test's directories; nothing is loaded yet.
    // Calling it again gives a second manager on the same files, which shows what was really
    // stored.
    std::unique_ptr<Manager> MakeManager() const
    {
        auto manager = std::make_unique<Manager>();
        manager->SetConfigurationDirectory(m_dir.filePath(QStringLiteral("config")));
        manager->SetTranslationDirectory(m_dir.filePath(QStringLiteral("translation")));
        return manager;
    }

    // The one logged event of the code, with its parameters.
    QStringList OnlyEvent(int code) const
    {
        const std::vector<SLoggedEvent> events = m_logged.WithCode(code);
        // ASSERT cannot be used in a function that returns a value, so a wrong count is recorded
        // and the function goes on. Without an event the result is an empty list.
        EXPECT_EQ(events.size(), 1u) << "code " << code;
        return events.empty() ? QStringList() : events.front().parameters;
    }

    // Declared before the manager and so destroyed after it: the folder outlives the object that
    // works in it.
    QTemporaryDir m_dir;
    CLoggedEvents m_logged;
    std::unique_ptr<Manager> m_pManager;
};

// One validating setter: its name, the call, the getter of the stored text and the key it logs.
struct SSetter
{
    const char* name;
    // Returns whether the manager accepted the value; the session is already bound in.
    std::function<bool(Manager&, const QString&)> set;
    std::function<QString(Manager&)> get;
    // Can differ from the name used in the tables: "NameServers" is logged as
    // "IpResolvNameServers".
    const char* key;
};

const SSetter& Setter(const char* name)
{
    // clang-format off
    static const SSetter setters[] = {
        {"HostName", [](Manager& m, const QString& v) { return m.SetHostName(v, Session); },
         [](Manager& m) { QString t; m.GetHostName(t); return t; }, "HostName"},
        {"IpAddress", [](Manager& m, const QString& v) { return m.SetIpAddressText(v, Session); },
         [](Manager& m) { QString t; m.GetIpAddressText(t); return t; }, "IpAddress"},
        {"IpNetmask", [](Manager& m, const QString& v) { return m.SetIpNetmaskText(v, Session); },
         [](Manager& m) { QString t; m.GetIpNetmaskText(t); return t; }, "IpNetmask"},
        {"IpGateway", [](Manager& m, const QString& v) { return m.SetIpGateway(v, Session); },
         [](Manager& m) { QString t; m.GetIpGateway(t); return t; }, "IpGateway"},
        {"NameServers", [](Manager& m, const QString& v) { return m.SetIpResolvNameServers(v, Session); },
         [](Manager& m) { QString t; m.GetIpResolvNameServers(t); return t; }, "IpResolvNameServers"},
        {"SearchList", [](Manager& m, const QString& v) { return m.SetIpResolvSearchList(v, Session); },
         [](Manager& m) { QString t; m.GetIpResolvSearchList(t); return t; }, "IpResolvSearchList"},
        {"TimeZone", [](Manager& m, const QString& v) { return m.SetTimeZone(v, Session); },
         [](Manager& m) { QString t; m.GetTimeZone(t); return t; }, "TimeZone"},
        {"Language", [](Manager& m, const QString& v) { return m.SetLanguage(v, Session); },
         [](Manager& m) { QString t; m.GetLanguage(t); return t; }, "Language"},
    };
    // clang-format on
    for (const SSetter& setter : setters) {
        // Compares the text, not the pointer, since the names come from different tables.
        if (qstrcmp(setter.name, name) == 0)
            return setter;
    }
    // A misspelt name in a value table ends the case with an exception instead of silently testing
    // nothing.
    throw std::invalid_argument(name);
}

struct SValueCase
{
    const char* setter;
    const char* value;
    int refusal;             // 0: accepted; else the code of the refusal
    const char* refusedPart; // the text the refusal names (nullptr: the value)
};

// Joins the fixture with a value table, so each row runs as its own test with a fresh manager and
// an empty event list.
class SettingValidation : public SystemConfiguration, public ::testing::WithParamInterface<SValueCase>
{};

TEST_P(SettingValidation, AcceptsOrRefusesTheValue)
{
    const SValueCase& c = GetParam();
    const SSetter& setter = Setter(c.setter);
    const QString value = QString::fromUtf8(c.value);
    // Read before the call, because a refused value has to leave exactly this text behind.
    const QString before = setter.get(*m_pManager);

    const bool accepted = setter.set(*m_pManager, value);
    if (c.refusal == 0) {
        EXPECT_TRUE(accepted);
        EXPECT_EQ(setter.get(*m_pManager), value);
        // 150102 is the event of a changed setting; it carries the session, the key and the new
        // value.
        EXPECT_EQ(OnlyEvent(150102), (QStringList{Session, QLatin1String(setter.key), value, QString()}));
    } else {
        EXPECT_FALSE(accepted);
        EXPECT_EQ(setter.get(*m_pManager), before);
        // A refusal must not be logged as a change as well.
        EXPECT_TRUE(m_logged.WithCode(150102).empty());
        const QString named = c.refusedPart ? QString::fromUtf8(c.refusedPart) : value;
        QStringList expected{Session, named, QString(), QString()};
        // This code also names the setting, which moves the refused text one place back. For the
        // host name "a b" the parameters are the session, "HostName", "a b" and an empty text.
        if (c.refusal == 151021)
            expected = QStringList{Session, QLatin1String(setter.key), named, QString()};
        EXPECT_EQ(OnlyEvent(c.refusal), expected);
    }
}

// Letters, digits and the underscore pass, and a single character is enough. Hyphen, dot, blank,
// an umlaut and the empty text are refused.
INSTANTIATE_TEST_SUITE_P(HostNames, SettingValidation,
                         ::testing::Values(SValueCase{"HostName", "lab_PC7", 0, nullptr},
                                           SValueCase{"HostName", "X", 0, nullptr},
                                           SValueCase{"HostName", "my-host", 151021, nullptr},
                                           SValueCase{"HostName", "", 151021, nullptr},
                                           SValueCase{"HostName", "a b", 151021, nullptr},
                                           SValueCase{"HostName", "host.lab", 151021, nullptr},
                                           SValueCase{"HostName", "Zürich", 151021, nullptr}));

INSTANTIATE_TEST_SUITE_P(
    Addresses, SettingValidation,
    ::testing::Values(
        SValueCase{"IpAddress", "192.168.1.10", 0, nullptr}, SValueCase{"IpAddress", "*", 0, nullptr},
        SValueCase{"IpAddress", "0.0.0.1", 0, nullptr}, SValueCase{"IpAddress", "0.0.0.0", 151001, nullptr},
        SValueCase{"IpAddress", "256.1.1.1", 151001, nullptr}, SValueCase{"IpAddress", "1.2.3", 151001, nullptr},
        SValueCase{"IpAddress", "1.2.3.4.5", 151001, nullptr}, SValueCase{"IpAddress", "1..2.3", 151001, nullptr},
        SValueCase{"IpAddress", "a.b.c.d", 151001, nullptr}, SValueCase{"IpAddress", "", 151001, nullptr},
        SValueCase{"IpNetmask", "255.255.0.0", 0, nullptr}, SValueCase{"IpNetmask", "*", 0, nullptr},
        SValueCase{"IpNetmask", "255.255.255.-1", 151001, nullptr}, SValueCase{"IpGateway", "10.0.0.1", 0, nullptr},
        SValueCase{"IpGateway", "", 0, nullptr}, SValueCase{"IpGateway", "*", 0, nullptr},
        SValueCase{"IpGateway", "10.0.0", 151001, nullptr}));

INSTANTIATE_TEST_SUITE_P(
    NameServers, SettingValidation,
    ::testing::Values(SValueCase{"NameServers", "10.0.0.2  10.0.0.3", 0, nullptr},
                      SValueCase{"NameServers", "8.8.8.8", 0, nullptr}, SValueCase{"NameServers", "", 0, nullptr},
                      SValueCase{"NameServers", "*", 0, nullptr},
                      SValueCase{"NameServers", "10.0.0.2 dns 10.0.0.300", 151001, "dns"},
                      SValueCase{"NameServers", "10.0.0.2 10.0.0.300", 151001, "10.0.0.300"},
                      SValueCase{"NameServers", "10.0.0.2,10.0.0.3", 151001, "10.0.0.2,10.0.0.3"}));

// Dots, "~" and "_" are allowed within a name and blanks separate the names. Comma, quote and
// semicolon are refused.
INSTANTIATE_TEST_SUITE_P(SearchLists, SettingValidation,
                         ::testing::Values(SValueCase{"SearchList", "lab.example ~home_1 corp", 0, nullptr},
                                           SValueCase{"SearchList", "", 0, nullptr},
                                           SValueCase{"SearchList", "lab,example", 151021, nullptr},
                                           SValueCase{"SearchList", "lab\"; reboot", 151021, nullptr}));

// A zone has to match its name in the list exactly, including upper and lower case. "*" is
// accepted besides the names, the empty text is not.
INSTANTIATE_TEST_SUITE_P(TimeZones, SettingValidation,
                         ::testing::Values(SValueCase{"TimeZone", "Europe/Zurich", 0, nullptr},
                                           SValueCase{"TimeZone", "America/Fort_Wayne", 0, nullptr},
                                           SValueCase{"TimeZone", "Etc/GMT+12", 0, nullptr},
                                           SValueCase{"TimeZone", "*", 0, nullptr},
                                           SValueCase{"TimeZone", "europe/zurich", 151005, nullptr},
                                           SValueCase{"TimeZone", "Europe/Atlantis", 151005, nullptr},
                                           SValueCase{"TimeZone", "", 151005, nullptr}));

// A new manager knows only "en". "de" is refused because it is not in the table, and "EN" because
// the comparison is case-sensitive.
INSTANTIATE_TEST_SUITE_P(Languages, SettingValidation,
                         ::testing::Values(SValueCase{"Language", "en", 0, nullptr},
                                           SValueCase{"Language", "de", 151002, nullptr},
                                           SValueCase{"Language", "EN", 151002, nullptr}));

TEST_F(SystemConfiguration, LanguagesOfTheTableAreAccepted)
{
    QMap<QString, QString> languages;
    ASSERT_TRUE(m_pManager->GetLanguages(languages));
    EXPECT_EQ(languages, (QMap<QString, QString>{{QStringLiteral("en"), QStringLiteral("English")}}));
    // Extending the table is what makes "de" valid; the same code is refused with the default
    // table.
    languages.insert(QStringLiteral("de"), QStringLiteral("Deutsch"));
    ASSERT_TRUE(m_pManager->SetLanguages(languages));
    EXPECT_TRUE(m_pManager->SetLanguage(QStringLiteral("de"), Session));
    // Starts with an entry of its own to show that GetLanguages replaces the map instead of adding
    // to it.
    QMap<QString, QString> copy{{QStringLiteral("xx"), QStringLiteral("gone")}};
    m_pManager->GetLanguages(copy);
    EXPECT_EQ(copy, languages);
}

TEST_F(SystemConfiguration, AddressesAreFourOctetsHighestFirst)
{
    // C0 is 192, A8 is 168 and both 01 are 1, so the first octet sits in the highest byte.
    EXPECT_EQ(Manager::ParseIpAddress(QStringLiteral("192.168.1.1")), 0xC0A80101u);
    EXPECT_EQ(Manager::FormatIpAddress(0xC0A80101u), QStringLiteral("192.168.1.1"));
    ASSERT_TRUE(m_pManager->SetIpAddress(0xC0A80101u, Session));
    QString text;
    m_pManager->GetIpAddressText(text);
    EXPECT_EQ(text, QStringLiteral("192.168.1.1"));
    EXPECT_EQ(m_pManager->GetIpAddress(), 0xC0A80101u);
    // A number is checked like a text: 0 is refused and the event shows it as 0.0.0.0.
    EXPECT_FALSE(m_pManager->SetIpNetmask(0, Session));
    EXPECT_EQ(OnlyEvent(151001).at(1), QStringLiteral("0.0.0.0"));
    ASSERT_TRUE(m_pManager->SetIpAddressText(QStringLiteral("*"), Session));
    // "*" is not an address and reads as 0 in the numeric form, the value that cannot be set as a
    // number.
    EXPECT_EQ(m_pManager->GetIpAddress(), 0u);
}

TEST_F(SystemConfiguration, PortsOfTheModulesFallBackToTheSystemPort)
{
    m_pManager->SetPort(8080, Session);
    EXPECT_EQ(OnlyEvent(150102), (QStringList{Session, QStringLiteral("Port"), QStringLiteral("8080"), QString()}));
    m_pManager->SetPortSilently(81);
    // The count is still 1 from SetPort, so the silent setter has logged nothing.
    EXPECT_EQ(m_logged.WithCode(150102).size(), 1u);
    EXPECT_EQ(m_pManager->GetPort(), 81);
    // Neither module has a port of its own yet, so both follow the system port.
    EXPECT_EQ(m_pManager->GetJovPort(), 81);
    EXPECT_EQ(m_pManager->GetWuvPort(), 81);
    m_pManager->SetRunAsStandalone(false, Session);
    // Once the system is not standalone, this port falls back to 79 instead of the system port.
    EXPECT_EQ(m_pManager->GetWuvPort(), 79);

    ASSERT_TRUE(QDir().mkpath(QFileInfo(m_pManager->GetSysconfigPath()).path()));
    // One value is plain and one is quoted; both have to be read as numbers.
    ASSERT_TRUE(WriteFile(m_pManager->GetSysconfigPath(), "PORT_JOV=9000\nPORT_WUV=\"9001\"\n"));
    ASSERT_TRUE(m_pManager->Load(0, Session));
    // Ports given in the file take precedence over both fallbacks.
    EXPECT_EQ(m_pManager->GetJovPort(), 9000);
    EXPECT_EQ(m_pManager->GetWuvPort(), 9001);
}

TEST_F(SystemConfiguration, SystemTypeNamesThePartner)
{
    // Type 1 is the default, before any Init.
    EXPECT_EQ(m_pManager->GetSystemType(), 1);
    EXPECT_EQ(m_pManager->GetPartnerSystemName(), QStringLiteral("AS"));
    ASSERT_TRUE(m_pManager->Init(0, 2));
    EXPECT_EQ(m_pManager->GetSystemType(), 2);
    EXPECT_EQ(m_pManager->GetPartnerSystemName(), QStringLiteral("SP"));
    // Init logs the version in the second parameter. There is no session at this point, so the
    // first one is empty.
    EXPECT_EQ(OnlyEvent(150001), (QStringList{QString(), QStringLiteral("4.1.0.33"), QString(), QString()}));
    // Without the last part the text is 4.1.0 instead of 4.1.0.33.
    EXPECT_EQ(m_pManager->GetVersionText(false), QStringLiteral("4.1.0"));
    int numbers[5] = {};
    m_pManager->GetVersion(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]);
    // The fifth number does not appear in the version text, so it is checked by itself.
    EXPECT_EQ(numbers[4], 56514);
}

TEST_F(SystemConfiguration, TimeZoneListHasItsAreasInOrder)
{
    // An entry put in beforehand shows that GetTimeZones appends: 1 + 496 zones make 497.
    // GetLanguages, in contrast, clears its map.
    QStringList zones{QStringLiteral("kept")};
    ASSERT_TRUE(m_pManager->GetTimeZones(zones));
    ASSERT_EQ(zones.size(), 497);
    // Drops the extra entry, so the positions below count from the first real zone.
    zones.removeFirst();
    EXPECT_EQ(zones.first(), QStringLiteral("Africa/Abidjan"));
    EXPECT_EQ(zones.last(), QStringLiteral("US/Samoa"));
    // The list is not sorted by character code. That would put "_" (95) before "a" (97) and "S"
    // (83) before "o" (111), which reverses both this pair and the next one.
    EXPECT_LT(zones.indexOf(QStringLiteral("America/Fortaleza")), zones.indexOf(QStringLiteral("America/Fort_Wayne")));
    EXPECT_LT(zones.indexOf(QStringLiteral("Australia/North")), zones.indexOf(QStringLiteral("Australia/NSW")));
    // For the same number, minus comes before plus, and 10 follows 1 because the names are ordered
    // as text, not as numbers.
    EXPECT_EQ(zones.mid(zones.indexOf(QStringLiteral("Etc/GMT")), 8),
              (QStringList{"Etc/GMT", "Etc/GMT0", "Etc/GMT-0", "Etc/GMT+0", "Etc/GMT-1", "Etc/GMT+1", "Etc/GMT-10",
                           "Etc/GMT+10"}));
    EXPECT_TRUE(zones.contains(QStringLiteral("Mideast/Riyadh89")));
    EXPECT_TRUE(zones.contains(QStringLiteral("Arctic/Longyearbyen")));

    // The number of zones in each area, in list order. The loop walks through the list with them,
    // so a zone in the wrong block or a missing one is found where it happens.
    const std::pair<const char*, int> areas[] = {
        {"Africa", 52},    {"America", 142}, {"Antarctica", 10}, {"Arctic", 1},   {"Asia", 87}, {"Atlantic", 11},
        {"Australia", 21}, {"Brazil", 4},    {"Canada", 9},      {"Chile", 2},    {"Etc", 35},  {"Europe", 53},
        {"Indian", 11},    {"Mexico", 3},    {"Mideast", 3},     {"Pacific", 40}, {"US", 12}};
    int at = 0;
    for (const auto& [area, count] : areas) {
        SCOPED_TRACE(area);
        const QString prefix = QLatin1String(area) + QLatin1Char('/');
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(zones.at(at + i).startsWith(prefix)) << zones.at(at + i).toStdString();
        at += count;
    }
    // The counts add up to 496, so no zone is left over after the last area.
    EXPECT_EQ(at, zones.size());
}

TEST_F(SystemConfiguration, SysconfigLinesAreReadWithQuotesAndComments)
{
    struct Case
    {
        const char* line;
        bool assignment;
        const char* key;
        const char* value;
    };
    // A comment after a quoted value is dropped, and blanks around key and value are cut off. Only
    // the first "=" separates, so "A=b=c" gives "b=c". Inside quotes a backslash protects the
    // quote, "$", the backtick and the backslash itself. An empty value still counts as an
    // assignment.
    const Case cases[] = {
        {"TIME_ZONE=\"Asia/Tokyo\" # set by service", true, "TIME_ZONE", "Asia/Tokyo"},
        {"  HOSTNAME =  lab7  ", true, "HOSTNAME", "lab7"},
        {"# IP_ADDR=1.2.3.4", false, "", ""},
        {"just text", false, "", ""},
        {"IP_GATEWAY=\"a\\\"b\\$c\\`d\\\\e\"", true, "IP_GATEWAY", "a\"b$c`d\\e"},
        {"EMPTY=", true, "EMPTY", ""},
        {"A=b=c", true, "A", "b=c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        QString key;
        QString value;
        ASSERT_EQ(Sysconfig::ParseLine(QString::fromUtf8(c.line), key, value), c.assignment);
        // Key and value mean something only for an assignment; for other lines just the result is
        // checked.
        if (c.assignment) {
            EXPECT_EQ(key, QLatin1String(c.key));
            EXPECT_EQ(value, QString::fromUtf8(c.value));
        }
    }
}

TEST_F(SystemConfiguration, TheSysconfigFileIsRewrittenKeyByKey)
{
    const QString path = m_pManager->GetSysconfigPath();
    EXPECT_EQ(QFileInfo(path).dir(), QDir(m_dir.filePath(QStringLiteral("config"))));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    // Holds an unknown key with a comment, an address given twice and a zone that the test never
    // sets, so each rule of rewriting is met once.
    const QByteArray old = "# instrument network\n"
                           "CUSTOM_KEY=7 # kept with its comment\n"
                           "IP_ADDR=10.1.1.1 # old address\n"
                           "\n"
                           "HOSTNAME=oldname\n"
                           "IP_ADDR=10.2.2.2\n"
                           "TIME_ZONE=\"Asia/Tokyo\"\n";
    ASSERT_TRUE(WriteFile(path, old));
    // Loading first brings the zone into the manager; otherwise Save would write the default zone
    // over Asia/Tokyo.
    ASSERT_TRUE(m_pManager->Load(0, Session));
    QString zone;
    m_pManager->GetTimeZone(zone);
    EXPECT_EQ(zone, QStringLiteral("Asia/Tokyo"));

    ASSERT_TRUE(m_pManager->SetIpAddressText(QStringLiteral("192.168.7.7"), Session));
    ASSERT_TRUE(m_pManager->SetHostName(QStringLiteral("lab7"), Session));
    ASSERT_TRUE(m_pManager->SetDhcpEnabled(false, Session));
    ASSERT_TRUE(m_pManager->SetNSUpdateEnabled(true, Session));
    ASSERT_TRUE(m_pManager->SetIpResolvNameServers(QStringLiteral("10.0.0.2 10.0.0.3"), Session));
    ASSERT_TRUE(m_pManager->Save(Session, false));

    // Known keys are replaced where they stand and lose their comment, unknown lines stay as they
    // are, and the second IP_ADDR line goes. Keys that were not in the file follow at the end in a
    // fixed order. Switching DHCP off is written as "static", and the yes/no settings as words.
    const QByteArray expected = "# instrument network\n"
                                "CUSTOM_KEY=7 # kept with its comment\n"
                                "IP_ADDR=\"192.168.7.7\"\n"
                                "\n"
                                "HOSTNAME=\"lab7\"\n"
                                "TIME_ZONE=\"Asia/Tokyo\"\n"
                                "IP_NETMASK=\"255.255.255.0\"\n"
                                "IP_GATEWAY=\"\"\n"
                                "IP_RESOLV_NAME_SERVERS=\"10.0.0.2 10.0.0.3\"\n"
                                "IP_RESOLV_SEARCH_LIST=\"\"\n"
                                "NETWORK_CONFIG=\"static\"\n"
                                "USE_NSUPDATE=\"yes\"\n"
                                "QUESTRA_AGENT=\"no\"\n";
    EXPECT_EQ(ReadFile(path), expected);
    // The backup holds the file exactly as it was before the save.
    EXPECT_EQ(ReadFile(path + QStringLiteral(".bak")), old);
    // This event carries a placeholder for the session, although Save was given one.
    EXPECT_EQ(OnlyEvent(151018),
              (QStringList{QStringLiteral("<no session>"), QStringLiteral("sysconfig"), QString(), QString()}));
}

TEST_F(SystemConfiguration, UnknownKeyThenTheAddressTwiceGivesTheOtherNineAppended)
{
    const QString path = m_pManager->GetSysconfigPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    // There is no Load here, so everything except the address is written from the manager's
    // defaults.
    ASSERT_TRUE(WriteFile(path, "UNKNOWN_KEY=1\nIP_ADDR=1.1.1.1\nIP_ADDR=2.2.2.2\n"));
    ASSERT_TRUE(m_pManager->SetIpAddressText(QStringLiteral("10.0.0.9"), Session));
    ASSERT_TRUE(m_pManager->Save(Session, true));

    // The default host name is asked for instead of being written into the expected text.
    QString host;
    m_pManager->GetHostName(host);
    const QString expected = QStringLiteral("UNKNOWN_KEY=1\n"
                                            "IP_ADDR=\"10.0.0.9\"\n"
                                            "HOSTNAME=\"%1\"\n"
                                            "IP_NETMASK=\"255.255.255.0\"\n"
                                            "IP_GATEWAY=\"\"\n"
                                            "IP_RESOLV_NAME_SERVERS=\"\"\n"
                                            "IP_RESOLV_SEARCH_LIST=\"\"\n"
                                            "NETWORK_CONFIG=\"dhcp\"\n"
                                            "USE_NSUPDATE=\"no\"\n"
                                            "QUESTRA_AGENT=\"no\"\n"
                                            "TIME_ZONE=\"Europe/Zurich\"\n")
                                 .arg(host);
    EXPECT_EQ(QString::fromLocal8Bit(ReadFile(path)), expected);
    // The second argument of Save asks for a reboot, and a successful save sets the flag.
    EXPECT_TRUE(m_pManager->GetRebootRequired());
}

TEST_F(SystemConfiguration, ADefaultHostNameLineStaysAsItWas)
{
    const QString path = m_pManager->GetSysconfigPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(WriteFile(path, QByteArray("HOSTNAME=") + Manager::DefaultHostName + " # factory\n"));
    ASSERT_TRUE(m_pManager->Load(0, Session));
    ASSERT_TRUE(m_pManager->Save(Session, false));
    // A line with the default host name is not rewritten: it keeps its comment and gets no quotes.
    // The first new key follows directly, so no second HOSTNAME line was added.
    EXPECT_TRUE(ReadFile(path).startsWith(QByteArray("HOSTNAME=") + Manager::DefaultHostName + " # factory\nIP_ADDR="));
}

TEST_F(SystemConfiguration, EveryDefaultHostNameLineStaysAsItWas)
{
    const QString path = m_pManager->GetSysconfigPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    // For other keys a repeated line is dropped, as with IP_ADDR above. Lines with the default
    // host name are all kept, quoted or not.
    const QByteArray lines = QByteArray("HOSTNAME=") + Manager::DefaultHostName + " # factory\n# network\n"
                             + "HOSTNAME=\"" + Manager::DefaultHostName + "\"\n";
    ASSERT_TRUE(WriteFile(path, lines));
    ASSERT_TRUE(m_pManager->Load(0, Session));
    ASSERT_TRUE(m_pManager->Save(Session, false));
    EXPECT_TRUE(ReadFile(path).startsWith(lines + "IP_ADDR="));
}

TEST_F(SystemConfiguration, WrittenValuesComeBackUnchangedFromAShell)
{
    // Values read from a file are not checked; whatever they hold is written
    // so that sourcing the file gives them back.
    const QString path = m_pManager->GetSysconfigPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    // Contains what a shell would interpret inside double quotes: a quote, a command in both
    // notations, a backslash and a variable.
    const QString tricky = QStringLiteral("a\"b $(id) `x` \\n $HOME");
    // FormatLine does the escaping, and the Load below has to undo it.
    ASSERT_TRUE(WriteFile(path, Sysconfig::FormatLine(QStringLiteral("IP_GATEWAY"), tricky).toLocal8Bit() + "\n"));
    ASSERT_TRUE(m_pManager->Load(0, Session));
    QString gateway;
    m_pManager->GetIpGateway(gateway);
    EXPECT_EQ(gateway, tricky);
    // Written again by the manager itself, so the shell reads the output of Save and not the line
    // made by the test.
    ASSERT_TRUE(m_pManager->Save(Session, false));

    QProcess shell;
    // The "sh" after the script becomes $0 and the path $1, so the path needs no quoting in the
    // script. printf %s adds no line end, which allows an exact comparison.
    shell.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral(". \"$1\" && printf %s \"$IP_GATEWAY\""), QStringLiteral("sh"), path});
    ASSERT_TRUE(shell.waitForFinished(10000));
    EXPECT_EQ(shell.exitCode(), 0);
    EXPECT_EQ(QString::fromLocal8Bit(shell.readAllStandardOutput()), tricky);

    // A second manager has to read the same value, so shell and manager agree on the escaping.
    auto reread = MakeManager();
    ASSERT_TRUE(reread->Load(0, Session));
    reread->GetIpGateway(gateway);
    EXPECT_EQ(gateway, tricky);
}

TEST_F(SystemConfiguration, SaveAndLoadGiveTheSettingsBack)
{
    m_pManager->SetPort(8088, Session);
    m_pManager->SetPasswordExpirationPeriod(90);
    m_pManager->SetAutoLogOffPeriod(5);
    m_pManager->SetRunAsStandalone(false, Session);
    m_pManager->SetInetDControlledByLogin(false, Session);
    m_pManager->SetDiskWarnLevelLow(70, Session);
    m_pManager->SetDiskWarnLevelHigh(80, Session);
    m_pManager->SetDiskWarnLevelHigh2(90, Session);
    m_pManager->SetCycleTimeResourcesMonitor(1500, Session);
    m_pManager->SetTimeZone(QStringLiteral("Asia/Tokyo"), Session);
    // The table has to contain "fr" before the next call, or the language would be refused.
    m_pManager->SetLanguages(
        {{QStringLiteral("en"), QStringLiteral("English")}, {QStringLiteral("fr"), QStringLiteral("Français")}});
    m_pManager->SetLanguage(QStringLiteral("fr"), Session);
    ASSERT_TRUE(m_pManager->Save(Session, true));
    EXPECT_TRUE(m_pManager->GetRebootRequired());
    // 151006 is the event of a completed save; a failed one logs 151007 instead.
    EXPECT_EQ(OnlyEvent(151006), (QStringList{Session, QString(), QString(), QString()}));

    const QByteArray xml = ReadFile(m_pManager->GetXmlFilePath());
    // Each setting is an element that states its type.
    EXPECT_TRUE(xml.contains("<Port Type=\"Int\">8088</Port>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<CycleTimeResourcesMonitor Type=\"Int\">1500</CycleTimeResourcesMonitor>"));
    // The language file holds just the code, without a line end.
    EXPECT_EQ(ReadFile(m_pManager->GetLanguageFilePath()), QByteArray("fr"));

    auto reread = MakeManager();
    // Proves that the new manager starts from its defaults, so the values below can only come from
    // the files.
    EXPECT_EQ(reread->GetPort(), 80);
    ASSERT_TRUE(reread->Load(0, Session));
    EXPECT_EQ(reread->GetPort(), 8088);
    EXPECT_EQ(reread->GetPasswordExpirationPeriod(), 90);
    EXPECT_EQ(reread->GetAutoLogOffPeriod(), 5);
    EXPECT_FALSE(reread->GetRunAsStandalone());
    EXPECT_FALSE(reread->GetInetDControlledByLogin());
    EXPECT_EQ(reread->GetDiskWarnLevelLow(), 70);
    EXPECT_EQ(reread->GetDiskWarnLevelHigh(), 80);
    EXPECT_EQ(reread->GetDiskWarnLevelHigh2(), 90);
    EXPECT_EQ(reread->GetCycleTimeResourcesMonitor(), 1500);
    QString zone;
    reread->GetTimeZone(zone);
    EXPECT_EQ(zone, QStringLiteral("Asia/Tokyo"));
    // 151008 is logged by a successful load; only the second manager has loaded here.
    EXPECT_EQ(m_logged.WithCode(151008).size(), 1u);
}

TEST_F(SystemConfiguration, LoadWithoutFilesKeepsTheDefaults)
{
    // Missing files are no error: the load succeeds, and one event for each file tells that it was
    // not there.
    EXPECT_TRUE(m_pManager->Load(0, Session));
    EXPECT_EQ(OnlyEvent(151022), (QStringList{Session, QString(), QString(), QString()}));
    EXPECT_EQ(OnlyEvent(151011), (QStringList{Session, QStringLiteral("sysconfig"), QString(), QString()}));
    // The missing sysconfig file is logged as information, as this is normal before the first
    // save.
    EXPECT_EQ(m_logged.WithCode(151011).front().level, QStringLiteral("INFO"));
    EXPECT_EQ(m_pManager->GetDiskWarnLevelLow(), 85);
    EXPECT_EQ(m_pManager->GetCycleTimeResourcesMonitor(), 60000);
}

TEST_F(SystemConfiguration, AnUnreadableXmlFileFailsTheLoadAndChangesNothing)
{
    // The first file is complete but has an unknown element after the port, the second one breaks
    // off. In both, the port comes before the fault, so a reader that applied values as it went
    // would have set 9999 already.
    const QByteArray files[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SystemConfiguration Type=\"Object\" Class "
        "=\"SystemConfiguration\">\n"
        " <Port Type=\"Int\">9999</Port>\n <Unknown Type=\"Int\">1</Unknown>\n</SystemConfiguration>\n",
        "<?xml version=\"1.0\"?>\n<SystemConfiguration><Port Type=\"Int\">9999</Port>",
    };
    for (const QByteArray& file : files) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(m_pManager->GetXmlFilePath()).path()));
        ASSERT_TRUE(WriteFile(m_pManager->GetXmlFilePath(), file));
        EXPECT_FALSE(m_pManager->Load(0, Session));
        // Still the default: the values of a file are taken over only when all of it could be
        // read.
        EXPECT_EQ(m_pManager->GetPort(), 80);
        EXPECT_FALSE(m_logged.WithCode(151009).empty());
        EXPECT_TRUE(m_logged.WithCode(151008).empty());
    }
    EXPECT_EQ(m_logged.WithCode(151000).size(), 1u);
    // The second bad file is still in place, and Init fails with it too.
    EXPECT_FALSE(m_pManager->Init(0, 1));
}

TEST_F(SystemConfiguration, AFailedSaveLeavesTheOldFiles)
{
    // Creates the files that the failing save must leave alone.
    ASSERT_TRUE(m_pManager->Save(Session, false));
    const QByteArray before = ReadFile(m_pManager->GetSysconfigPath());
    // A sysconfig file inside a path whose parent is a plain file cannot be made.
    ASSERT_TRUE(WriteFile(m_dir.filePath(QStringLiteral("plain")), "x"));
    m_pManager->SetSysconfigPath(m_dir.filePath(QStringLiteral("plain/sysconfig")));
    m_pManager->SetHostName(QStringLiteral("other"), Session);
    EXPECT_FALSE(m_pManager->Save(Session, true));
    // The reboot was asked for, but the flag is set only when the save succeeds.
    EXPECT_FALSE(m_pManager->GetRebootRequired());
    // One event names the file that could not be written, the next one reports the save as a
    // whole.
    EXPECT_EQ(OnlyEvent(151014).at(1), QStringLiteral("sysconfig"));
    EXPECT_EQ(OnlyEvent(151007), (QStringList{Session, QString(), QString(), QString()}));
    EXPECT_EQ(ReadFile(m_dir.filePath(QStringLiteral("config/sysconfig"))), before);
}

TEST_F(SystemConfiguration, TheClockOfAPcIsNeverSet)
{
    const QDateTime when(QDate(2026, 3, 1), QTime(12, 30, 15));
    // The manager starts with the system control of a PC, which refuses to set the clock.
    EXPECT_FALSE(m_pManager->SetDateTime(when, Session));
    EXPECT_EQ(OnlyEvent(151003), (QStringList{Session, when.toString(Qt::TextDate), QString(), QString()}));
    EXPECT_TRUE(m_logged.WithCode(150102).empty());
    EXPECT_FALSE(m_pManager->SetDate(QDate(2026, 3, 2), Session));
    EXPECT_FALSE(m_pManager->SetTime(QTime(8, 0), Session));
    // Each of the three calls logs its own refusal.
    EXPECT_EQ(m_logged.WithCode(151003).size(), 3u);
}

TEST_F(SystemConfiguration, AnInstrumentClockIsSetInUtc)
{
    auto system = std::make_shared<CFakeSystemControl>();
    // Replaces the PC's control with one that accepts the time.
    m_pManager->SetSystemControl(system);
    const QDateTime when(QDate(2026, 3, 1), QTime(12, 30, 15));
    ASSERT_TRUE(m_pManager->SetDateTime(when, Session));
    EXPECT_EQ(system->m_clock, when.toUTC());
    // Checked separately, because two QDateTime values are equal when they mean the same moment,
    // whatever their time zone.
    EXPECT_EQ(system->m_clock.timeSpec(), Qt::UTC);
    // The system gets UTC, but the event shows the local time that was entered.
    EXPECT_EQ(OnlyEvent(150102),
              (QStringList{Session, QStringLiteral("Hardware Clock"), when.toString(Qt::TextDate), QString()}));

    ASSERT_TRUE(m_pManager->SetTime(QTime(8, 15, 0), Session));
    // With only a time given, the manager adds today's date; both are compared after converting
    // back to local time.
    EXPECT_EQ(system->m_clock.toLocalTime().time(), QTime(8, 15, 0));
    EXPECT_EQ(system->m_clock.toLocalTime().date(), QDate::currentDate());
}

TEST_F(SystemConfiguration, RebootingClearsTheFlagAndAFailedModuleStopIsReported)
{
    // Only sets the flag, so the reboot below has something to clear.
    ASSERT_TRUE(m_pManager->Save(Session, true));
    ASSERT_TRUE(m_pManager->GetRebootRequired());
    EXPECT_TRUE(m_pManager->Reboot());
    EXPECT_FALSE(m_pManager->GetRebootRequired());
    EXPECT_EQ(m_logged.WithCode(150105).front().category, QStringLiteral("Log.SystemManager"));

    // A PC stops no modules.
    EXPECT_FALSE(m_pManager->RebootAll());
    // The status returned by the failed stop is the first parameter of the event.
    EXPECT_EQ(OnlyEvent(150106).at(0), QString::number(CPcSystemControl::NotSupported));

    auto system = std::make_shared<CFakeSystemControl>();
    m_pManager->SetSystemControl(system);
    // Reboot has cleared the flag, so it is set again before the second attempt.
    m_pManager->Save(Session, true);
    EXPECT_TRUE(m_pManager->RebootAll());
    EXPECT_EQ(system->m_stops, 1);
    EXPECT_FALSE(m_pManager->GetRebootRequired());
    // Still the one event from the PC's failure; the successful stop adds none.
    EXPECT_EQ(m_logged.WithCode(150106).size(), 1u);
}

TEST_F(SystemConfiguration, AuxiliaryTextAndSynchronizeChangeNothingElse)
{
    QString text;
    m_pManager->GetAuxiliaryText(text);
    EXPECT_EQ(text, QStringLiteral("0"));
    EXPECT_TRUE(m_pManager->SetAuxiliaryText(QStringLiteral("service")));
    m_pManager->GetAuxiliaryText(text);
    EXPECT_EQ(text, QStringLiteral("service"));
    EXPECT_TRUE(m_pManager->Synchronize());
    // No event of any kind, so neither call is logged as a change of a setting.
    EXPECT_TRUE(m_logged.Events().empty());
}
}
