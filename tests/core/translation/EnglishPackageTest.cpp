/*
 * Checks the built English package against the numeric codes written in the suite's sources. One
 * side loads the package with CLanguagePackageLoader and asks CProcEvent for texts; the other
 * searches the source files with regular expressions, after removing comments, to collect codes
 * and the places they come from. CProcEvent answers with the code's digits when it has no text, so
 * digits mark a missing entry. The loader has to stay alive while texts are asked, because
 * destroying it withdraws them.
 */
#include "core/broker/BrokerErrors.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "core/translation/CLanguagePackageLoader.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The English package that the build places in <build>/data/translation/en,
// loaded the way the console loads it at start: from the path table's own
// translation directory, with no language configured.
namespace EnglishPackageTests
{
// Redirects only the settings, to an empty folder, so no language is configured and a developer's
// own settings cannot influence the result. The translation directory stays as the path table has
// it.
class EnglishPackageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        m_applicationName = QCoreApplication::applicationName();
        m_organizationName = QCoreApplication::organizationName();
        QCoreApplication::setOrganizationName(QStringLiteral("KELMORA"));
        QCoreApplication::setApplicationName(QStringLiteral("Ondrivo Desk Suite"));
    }

    void TearDown() override
    {
        QCoreApplication::setApplicationName(m_applicationName);
        QCoreApplication::setOrganizationName(m_organizationName);
    }

    // Created with the fixture and removed with it, so settings from one test do not reach the
    // next.
    QTemporaryDir m_settings;
    QString m_applicationName;
    QString m_organizationName;
};

// The sources of the suite's libraries and programs: every .h and .cpp below the source folder
// but the tests, the benchmarks, the tools (the stand-in instrument speaks for the instrument)
// and build folders.
QStringList SuiteSources()
{
    const QString root = QStringLiteral(DS_TEST_SOURCE_DIR);
    // Anchored to the start of the path below the root: "tests/a.cpp" and "build-debug/a.cpp" are
    // skipped, "core/tests/a.cpp" is not. The last alternative covers top-level folders whose
    // names begin with a dot.
    static const QRegularExpression skipped(QStringLiteral("^(tests|bench|tools|build[^/]*|\\.[^/]*)/"));
    QStringList files;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Cuts off the root and the slash after it, so the root must not end in a slash itself.
        // With root "/src", "/src/core/a.h" becomes "core/a.h".
        if (!skipped.match(path.mid(root.size() + 1)).hasMatch())
            files << path;
    }
    return files;
}

// A file that cannot be opened yields an empty string and so contributes no codes.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text without its comments.
QString WithoutComments(QString text)
{
    // The lazy match ends a block comment at the first closing mark, and the dot option lets it
    // span lines. A line comment is removed up to its newline, which stays, so neighbouring lines
    // are not joined.
    static const QRegularExpression comments(QStringLiteral("//[^\\n]*|/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    return text.remove(comments);
}

// Each subsystem's codes header ("...Codes.h"): code to "file: name".
QMap<int, QString> CodesOfTheHeaders()
{
    // Takes a name, an equals sign and a number of five or six digits. "Name = 12345" matches;
    // 1234 is too short, and 1234567 fails at the closing word boundary.
    static const QRegularExpression entry(QStringLiteral("\\b(\\w+)\\s*=\\s*(\\d{5,6})\\b"));
    QMap<int, QString> codes;
    for (const QString& path : SuiteSources()) {
        if (!path.endsWith(QStringLiteral("Codes.h")))
            continue;
        auto matches = entry.globalMatch(WithoutComments(ReadText(path)));
        while (matches.hasNext()) {
            const auto match = matches.next();
            // A value met twice keeps the later entry, as insert replaces. The last three path
            // parts are kept for messages: "/src/core/x/XCodes.h" becomes "core/x/XCodes.h".
            codes.insert(match.captured(2).toInt(),
                         path.section(QLatin1Char('/'), -3) + QStringLiteral(": ") + match.captured(1));
        }
    }
    return codes;
}

TEST_F(EnglishPackageTest, TheBuiltPackageLoadsWithoutFallback)
{
    CLanguagePackageLoader loader;
    loader.LoadLanguage(QCoreApplication::instance());

    EXPECT_FALSE(loader.HasFailed());
    EXPECT_EQ(loader.GetCurrentLanguage(), QStringLiteral("en"));
    EXPECT_EQ(loader.GetAvailableLanguages().value(QStringLiteral("en")), QStringLiteral("English"));
    // Ties the package's meta-information to the version of the project being built, so a package
    // left over from another version is noticed.
    EXPECT_EQ(loader.GetPackages().value(QStringLiteral("en")).GetSoftwareVersion(),
              QStringLiteral(DS_PROJECT_VERSION));

    // Every code the broker raises has a text, in both text modes.
    const int brokerCodes[] = {
        BrokerError::ReplyException,     BrokerError::TypeMismatch,   BrokerError::Lookup,
        BrokerError::SocketCreate,       BrokerError::ConnectFailed,  BrokerError::SendFailed,
        BrokerError::WaitFailed,         BrokerError::TimedOut,       BrokerError::ReceiveFailed,
        BrokerError::PeerClosed,         BrokerError::SendIncomplete, BrokerError::AcceptFailed,
        BrokerError::BindFailed,         BrokerError::ListenFailed,   BrokerError::MalformedMessage,
        BrokerError::NoListeningAddress, BrokerError::TransportClosed};
    for (const int code : brokerCodes) {
        const QString text = CProcEvent::GetCodeText(code, 0);
        // Getting the number back would mean that the package has no entry for this code.
        EXPECT_NE(text, QString::number(code));
        EXPECT_EQ(CProcEvent::GetCodeText(code, 1), text) << code;
    }

    // The parameters land where the text names them.
    const CProcEvent event(BrokerError::BindFailed, ERROR, QStringLiteral("localhost"), QStringLiteral("4242"), 98);
    EXPECT_EQ(event.GetMessageText(0),
              QStringLiteral("Listening on host localhost, port 4242, is not possible (error 98)."));
}

TEST_F(EnglishPackageTest, DestroyingTheLoaderWithdrawsTheCodeTexts)
{
    const QString digits = QString::number(BrokerError::TimedOut);
    {
        CLanguagePackageLoader loader;
        loader.LoadLanguage(QCoreApplication::instance());
        // Shows that the text was there while the loader lived, so the digits after the scope
        // prove its withdrawal.
        EXPECT_EQ(CProcEvent::GetCodeText(BrokerError::TimedOut, 0),
                  QStringLiteral("The instrument did not answer in time."));
    }
    EXPECT_EQ(CProcEvent::GetCodeText(BrokerError::TimedOut, 0), digits);
}

TEST_F(EnglishPackageTest, EveryCodeTheSuiteRaisesHasItsText)
{
    CLanguagePackageLoader loader;
    loader.LoadLanguage(QCoreApplication::instance());
    ASSERT_FALSE(loader.HasFailed());

    // The codes of the subsystems' headers, and codes raised as plain numbers anywhere.
    QMap<int, QString> codes = CodesOfTheHeaders();
    // Guards against a wrong source folder: with no codes found, the loop below would check
    // nothing and the test would pass.
    ASSERT_GT(codes.size(), 50) << "the codes headers were not found below " << DS_TEST_SOURCE_DIR;
    // Finds literal codes given as the first argument, as in "LogError(12345". Codes passed by
    // name do not match here; they are covered through the headers.
    static const QRegularExpression raised(
        QStringLiteral("\\b(?:Set|SetWithDetail|CProcEvent|LogInfo|LogWarning|LogError|Log)\\s*\\(\\s*(\\d{5,6})\\b"));
    for (const QString& path : SuiteSources()) {
        auto matches = raised.globalMatch(WithoutComments(ReadText(path)));
        while (matches.hasNext())
            codes.insert(matches.next().captured(1).toInt(), path.section(QLatin1Char('/'), -3));
    }

    // The location stored with a code serves only the failure message. For a code that is in a
    // header and also raised as a number, it is the raising file, because the later insert
    // replaced the first.
    for (auto it = codes.cbegin(); it != codes.cend(); ++it) {
        const QString text = CProcEvent::GetCodeText(it.key(), 0);
        EXPECT_FALSE(text.isEmpty() || text == QString::number(it.key()))
            << it.key() << " (" << qPrintable(it.value()) << ") has no text in translations/en/JOV_en.ts";
    }
}

TEST_F(EnglishPackageTest, CodesAreDefinedInTheirSubsystemsHeaderOnly)
{
    // A constant of a code's value elsewhere is a second name for the code.
    const QMap<int, QString> codes = CodesOfTheHeaders();
    // The type is optional, so enumerators and plain assignments match as well as constants. The
    // closing comma, semicolon or brace leaves out expressions such as "= 12345 + 1", and a
    // comparison with "==" does not match.
    static const QRegularExpression definition(
        QStringLiteral("\\b(?:constexpr\\s+int|const\\s+int|int)?\\s*(\\w+)\\s*=\\s*(\\d{5,6})\\s*[,;}]"));
    for (const QString& path : SuiteSources()) {
        if (path.endsWith(QStringLiteral("Codes.h")))
            continue;
        auto matches = definition.globalMatch(WithoutComments(ReadText(path)));
        while (matches.hasNext()) {
            const auto match = matches.next();
            const int value = match.captured(2).toInt();
            // Only values that a codes header defines count as repeats; another five-digit
            // constant passes.
            EXPECT_FALSE(codes.contains(value))
                << qPrintable(path.section(QLatin1Char('/'), -3)) << ": " << qPrintable(match.captured(1)) << " = "
                << value << " repeats " << qPrintable(codes.value(value));
        }
    }
}
}
