#include "ApsEditTestSupport.h"

#include "tests/support/CFakeOptionMap.h"
#include "tests/tools/standin-instrument/StandinTestSupport.h"

#include "console/contract/ConsoleOptions.h"
#include "platform/process/CMiddlewareSettings.h"

#include <gtest/gtest.h>

using ApsEditTestSupport::CTestManager;

namespace
{
// The session of the console against the stand-in's session manager on a free loopback port.
class AssayParameterSetSession : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_standin = new CInProcessStandin;
        QString error;
        ASSERT_TRUE(s_standin->StartWithSampleUsers(error)) << qPrintable(error);
        CMiddlewareSettings::GetInstance().SetReadTimeout(5000);
    }
    static void TearDownTestSuite() { delete s_standin; }

    // The console's options of a session of the user.
    static CFakeOptionMap SessionOf(const QString& user)
    {
        const QString sessionId = CInProcessStandin::Login(user);
        // An empty id counts as a failed login. The failure is only recorded here, and the options
        // are still returned to the test.
        EXPECT_FALSE(sessionId.isEmpty()) << qPrintable(user);
        CFakeOptionMap options;
        options.SetOption(ConsoleOption::Host, QStringLiteral("127.0.0.1"));
        options.SetOption(ConsoleOption::Port, CInProcessStandin::Address().GetPort());
        options.SetOption(ConsoleOption::SessionId, sessionId);
        return options;
    }

    static CInProcessStandin* s_standin;
};

CInProcessStandin* AssayParameterSetSession::s_standin = nullptr;

TEST_F(AssayParameterSetSession, TheUsersRightDecidesOverMakerStandardSets)
{
    const std::pair<const char*, bool> users[] = {{"admin", true}, {"operator", false}};
    for (const auto& [user, allowed] : users) {
        SCOPED_TRACE(user);
        CTestManager manager;
        CAssayParameterSetEDT& loaded = manager.Load(QStringLiteral("Std"), true);
        // The set is loaded before the session is given, so the answers below have to follow the
        // session, not the moment of loading. The name check gives 0 for "admin" and 6 for
        // "operator".
        manager.SetSession(SessionOf(QString::fromLatin1(user)));
        EXPECT_EQ(manager.GetAuthor(), QLatin1String(user));
        EXPECT_EQ(loaded.IsAuthentic(), allowed);
        EXPECT_EQ(manager.IsChangeAllowed(), allowed);
        EXPECT_EQ(manager.ValidateAssayParameterSetName(), allowed ? 0 : 6);

        CAssayParameterSetEDT& fresh = *manager.CreateNewAssayParameterSet();
        EXPECT_EQ(fresh.GetAuthor(), QLatin1String(user));
        EXPECT_EQ(fresh.IsAuthentic(), allowed);
    }
}
} // namespace
