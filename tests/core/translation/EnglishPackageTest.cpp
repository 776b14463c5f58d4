#include "core/broker/BrokerErrors.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "core/translation/CLanguagePackageLoader.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The English package that the build places in <build>/data/translation/en,
// loaded the way the console loads it at start: from the path table's own
// translation directory, with no language configured.
namespace EnglishPackageTests
{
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

    QTemporaryDir m_settings;
    QString m_applicationName;
    QString m_organizationName;
};

TEST_F(EnglishPackageTest, TheBuiltPackageLoadsWithoutFallback)
{
    CLanguagePackageLoader loader;
    loader.LoadLanguage(QCoreApplication::instance());

    EXPECT_FALSE(loader.HasFailed());
    EXPECT_EQ(loader.GetCurrentLanguage(), QStringLiteral("en"));
    EXPECT_EQ(loader.GetAvailableLanguages().value(QStringLiteral("en")), QStringLiteral("English"));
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
        EXPECT_EQ(CProcEvent::GetCodeText(BrokerError::TimedOut, 0),
                  QStringLiteral("The instrument did not answer in time."));
    }
    EXPECT_EQ(CProcEvent::GetCodeText(BrokerError::TimedOut, 0), digits);
}
}
