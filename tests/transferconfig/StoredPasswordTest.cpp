/*
 * Checks how instrument passwords travel between memory and the configuration file: enciphered
 * with AES-128 in ECB mode, then Base64-encoded twice. The fixture puts a test key in place,
 * writes a configuration with one instrument and picks the stored text out of the result, or reads
 * a document built around a given text. The tests separate three failures: a text that the key
 * cannot decipher is kept and reported, a text that is no Base64 costs its whole entry, and an
 * unusable key is reported as a fault of the installation. A test that needs another key
 * constructs a second key object, which replaces the fixture's from there on.
 */
#include "tests/checksum/TestKey.h"
#include "tests/support/TraceCapture.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "checksum/signature/SignatureCodes.h"
#include "transferconfig/model/CFileTransferAgentConfiguration.h"
#include "transferconfig/model/TransferConfigCodes.h"
#include "transferconfig/model/TransferConfigurationFile.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace StoredPasswordTests
{
constexpr const char* ROOT = TransferConfigurationFile::ROOT_ELEMENT;

// Enciphered under the test key 000102030405060708090a0b0c0d0e0f with
//   printf '%s' <password> | openssl enc -aes-128-ecb -K <key> -base64 -A | base64 -w0
struct Vector
{
    const char* password; // UTF-8
    // Counts encoded bytes, not characters, because the cipher and its padding work on the UTF-8
    // form.
    int utf8Bytes;
    const char* stored;
};
// The lengths sit around the block size: 0 and 15 bytes fit one block with padding, while 16 and
// 32 need an extra block of padding alone. The last entry has 11 characters but 16 bytes, so
// counting characters would predict 32 stored characters instead of 60. The test for
// undecipherable values relies on index 1 being "fifteen-bytes!!".
const Vector kVectors[] = {
    {"", 0, "bFU5azh1VG9icDd1Z3RJQ0ZtaEltUT09"},
    {"fifteen-bytes!!", 15, "TnZ4U211VTFMZlZEQ25FcVIzL25Gdz09"},
    {"sixteen-bytes!!!", 16, "Y2s0R2pLUlFkL2R4aFVIaVNRWlhRNVZQWlBMazZHNmU3b0xTQWhab1NKaz0="},
    {"thirty-two-bytes-of-password-xyz", 32,
     "dEJOaHRYS0lNSW9YSmoyY3h1ZkU3WUpaNXppQ0RMWDl6MGtRT0xLK242MlZUMlR5NU9odW51NkMwZ0lXYUVpWg=="},
    {"P\xc3\xa4ssw\xc3\xb6rd-\xc2\xb5\xe2\x82\xac", 16, "c2ZzYXpZeUVYU0ZLc3V3MmlJN1AyWlZQWlBMazZHNmU3b0xTQWhab1NKaz0="},
};
// "secret" enciphered the same way under the key 0f0e0d0c0b0a09080706050403020100.
constexpr const char* STORED_UNDER_OTHER_KEY = "TlZ1cEtSK1NZMDRVekl2eUxuMDJqZz09";
// "fifteen-bytes!!" with one Base64 layer only.
constexpr const char* STORED_ONCE = "NvxSmuU1LfVDCnEqR3/nFw==";

// Padding adds 1 to 16 bytes, so a full block grows by another one; each Base64 layer then turns
// every started group of 3 bytes into 4 characters. For 16 bytes: 16 * (1 + 1) = 32, then 4 * (34
// / 3) = 44, then 4 * (46 / 3) = 60, with integer division throughout.
int ExpectedLength(int utf8Bytes)
{
    const int cipher = 16 * (utf8Bytes / 16 + 1);
    const int once = 4 * ((cipher + 2) / 3);
    return 4 * ((once + 2) / 3);
}

QString Document(const QString& credentialItems)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<FileTransferAgentConfiguration Type=\"Object\" Class =\"CFileTransferAgentConfiguration\">\n"
               "<InstrumentConfiguration Type=\"Object\" Class =\"CInstrumentConfiguration\">"
               "<InstrumentName Type=\"String\">Ondrivo-7</InstrumentName>"
               "<Credential Type=\"Object\" Class =\"CCredential\">"
               "<Hostname Type=\"String\">10.0.0.7</Hostname>%1</Credential></InstrumentConfiguration>\n"
               "</FileTransferAgentConfiguration>\n")
        .arg(credentialItems);
}

QString PasswordElement(const QString& stored)
{
    return QStringLiteral("<Password Type=\"String\">%1</Password>").arg(stored);
}

// Takes the first password element only, so with several instruments it speaks for the first one.
// The pattern also matches line breaks inside the value. Without a match the result is empty, the
// same as for an empty element.
QString StoredPasswordOf(const QString& text)
{
    static const QRegularExpression element(QStringLiteral("<Password Type=\"String\">([^<]*)</Password>"));
    return element.match(text).captured(1);
}

class StoredPassword : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running without its libraries.
    void SetUp() override { ASSERT_TRUE(m_libraries.IsReady()); }

    // Writes one instrument with the password; the stored text.
    QString Store(const QString& password)
    {
        CFileTransferAgentConfiguration configuration;
        configuration.AddInstrument(CInstrumentConfiguration(
            QStringLiteral("Ondrivo-7"), QString(), 1, CCredential(QStringLiteral("10.0.0.7"), password, QString())));
        const QString text = m_libraries.Write(&configuration, ROOT);
        // EXPECT rather than ASSERT, because the fatal form returns without a value and does not
        // compile in a function that returns one.
        EXPECT_TRUE(m_libraries.LastWriteOk());
        return StoredPasswordOf(text);
    }
    CFileTransferAgentConfiguration Read(const QString& credentialItems)
    {
        CFileTransferAgentConfiguration configuration;
        EXPECT_TRUE(m_libraries.Read(Document(credentialItems), ROOT, &configuration));
        EXPECT_EQ(configuration.GetInstruments().size(), 1u);
        return configuration;
    }

    // Declared before the libraries, so the key is in place when they are constructed and outlives
    // them.
    CTestKey m_key;
    CPersistenceLibraries m_libraries{false};
};

TEST_F(StoredPassword, PasswordsAreStoredAsTheIndependentVectorsAndReadBack)
{
    for (const Vector& vector : kVectors) {
        const QString password = QString::fromUtf8(vector.password);
        SCOPED_TRACE(vector.password);
        // Checks the table itself first: a wrong byte count would make the expected length below
        // meaningless.
        ASSERT_EQ(password.toUtf8().size(), vector.utf8Bytes);
        const QString stored = Store(password);
        EXPECT_EQ(stored.size(), ExpectedLength(vector.utf8Bytes));
        EXPECT_EQ(stored, QString::fromLatin1(vector.stored));
        EXPECT_EQ(Store(password), stored) << "no initialisation vector: the same text every time";

        const CFileTransferAgentConfiguration read = Read(PasswordElement(stored));
        const CCredential& credential = read.GetInstruments()[0].GetCredential();
        EXPECT_EQ(credential.GetPassword(), password);
        EXPECT_FALSE(credential.IsPasswordUndecipherable());
        std::list<CProcEvent> events;
        EXPECT_TRUE(read.CheckPasswords(events));
        EXPECT_TRUE(events.empty());
    }
    // Fixed numbers for the formula itself, so that a mistake in it cannot go unnoticed.
    EXPECT_EQ(ExpectedLength(0), 32);
    EXPECT_EQ(ExpectedLength(15), 32);
    EXPECT_EQ(ExpectedLength(16), 60);
    EXPECT_EQ(ExpectedLength(32), 88);
}

TEST_F(StoredPassword, UndecipherableValuesAreReportedAndKept)
{
    // These pass as Base64 text but yield no password: one made with another key, one with a
    // single encoding layer, and two short ones. The last has white space around and inside it,
    // which is accepted on reading and must survive rewriting unchanged.
    for (const char* stored : {STORED_UNDER_OTHER_KEY, STORED_ONCE, "QUJD", " QU\nJD "}) {
        SCOPED_TRACE(stored);
        CTraceCapture traces;
        CFileTransferAgentConfiguration read = Read(PasswordElement(QString::fromLatin1(stored)));
        CCredential& credential = read.GetInstruments()[0].GetCredential();
        EXPECT_TRUE(credential.GetPassword().isEmpty());
        EXPECT_TRUE(credential.IsPasswordUndecipherable());

        // The list starts with one event to show that CheckPasswords appends: the old event stays
        // and the new one is at the back.
        std::list<CProcEvent> events = {CProcEvent(1, INFO)};
        EXPECT_FALSE(read.CheckPasswords(events));
        ASSERT_EQ(events.size(), 2u);
        const CProcEvent& event = events.back();
        EXPECT_EQ(event.GetCode(), TransferConfigEvents::PASSWORD_UNDECIPHERABLE);
        EXPECT_EQ(event.GetType(), int(WARNING));
        EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("Ondrivo-7"));
        EXPECT_EQ(event.GetParameter(1).toString(), QStringLiteral("10.0.0.7"));
        EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                    QStringLiteral("The stored password of host '10.0.0.7' cannot be deciphered")));
        // The trace may name the host, but never the stored text, even though it could not be
        // deciphered.
        EXPECT_FALSE(traces.Mentions(QString::fromLatin1(stored)));

        // Saving again keeps the stored text, so that the right key can still read it ...
        const QString rewritten = m_libraries.Write(&read, ROOT);
        ASSERT_TRUE(m_libraries.LastWriteOk());
        EXPECT_EQ(StoredPasswordOf(rewritten), QString::fromLatin1(stored));
        // ... until a new password is set.
        credential.SetPassword(QStringLiteral("fifteen-bytes!!"));
        EXPECT_FALSE(credential.IsPasswordUndecipherable());
        // The new password replaces the kept text, which must not be written any more.
        EXPECT_EQ(StoredPasswordOf(m_libraries.Write(&read, ROOT)), QString::fromLatin1(kVectors[1].stored));
    }
}

// A stored text that is no Base64 can be no key's: its entry is not read, and named by its line
// and that reason, while the entries beside it are read and written back as they were.
TEST_F(StoredPassword, AStoredTextThatIsNoBase64LeavesOutItsEntryAlone)
{
    const QString stored = Store(QStringLiteral("fifteen-bytes!!"));
    const QString instrument = QStringLiteral(
        "<InstrumentConfiguration Type=\"Object\" Class =\"CInstrumentConfiguration\">\n"
        "<InstrumentName Type=\"String\">%1</InstrumentName>"
        "<Credential Type=\"Object\" Class =\"CCredential\"><Hostname Type=\"String\">%2</Hostname>%3</Credential>"
        "</InstrumentConfiguration>\n");
    // Each value breaks Base64 in its own way: a character outside the alphabet in the first two
    // and the last, a length of 3 that is no multiple of 4, padding before the last character, and
    // padding after a complete group.
    for (const char* unreadable : {"not*base64", "Secret-B-7319", "QUJ", "QU=D", "QUJD=", "\u00c4BCD"}) {
        SCOPED_TRACE(unreadable);
        const QString document =
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<FileTransferAgentConfiguration Type=\"Object\" Class =\"CFileTransferAgentConfiguration\">\n")
            + instrument.arg(QStringLiteral("Ondrivo-7"), QStringLiteral("10.0.0.7"), PasswordElement(stored))
            + instrument.arg(QStringLiteral("Ondrivo-8"), QStringLiteral("10.0.0.8"),
                             PasswordElement(QString::fromUtf8(unreadable)))
            + instrument.arg(QStringLiteral("Ondrivo-9"), QStringLiteral("10.0.0.9"),
                             PasswordElement(QString::fromLatin1(STORED_UNDER_OTHER_KEY)))
            + QStringLiteral("</FileTransferAgentConfiguration>\n");
        CTraceCapture traces;
        CFileTransferAgentConfiguration read;
        ASSERT_TRUE(m_libraries.Read(document, ROOT, &read));
        // Of three entries the middle one is dropped, so index 1 is now Ondrivo-9. Its password is
        // valid Base64 under another key, which does not cost it its entry.
        ASSERT_EQ(read.GetInstruments().size(), 2u);
        EXPECT_EQ(read.GetInstruments()[0].GetInstrumentName(), QStringLiteral("Ondrivo-7"));
        EXPECT_EQ(read.GetInstruments()[0].GetCredential().GetPassword(), QStringLiteral("fifteen-bytes!!"));
        EXPECT_EQ(read.GetInstruments()[1].GetInstrumentName(), QStringLiteral("Ondrivo-9"));
        EXPECT_TRUE(read.GetInstruments()[1].GetCredential().IsPasswordUndecipherable());
        EXPECT_EQ(read.GetUnreadNodes(),
                  (std::vector<SUnreadNode>{{QStringLiteral("InstrumentConfiguration"), 5,
                                             QStringLiteral("the stored password is no Base64 text")}}));
        EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                    QStringLiteral("The stored password of host '10.0.0.8' is no Base64 text")));
        EXPECT_FALSE(traces.Mentions(QString::fromUtf8(unreadable)));

        // What was read is written back as it was read.
        const QString rewritten = m_libraries.Write(&read, ROOT);
        ASSERT_TRUE(m_libraries.LastWriteOk());
        EXPECT_TRUE(rewritten.contains(PasswordElement(stored)));
        EXPECT_TRUE(rewritten.contains(PasswordElement(QString::fromLatin1(STORED_UNDER_OTHER_KEY))));
        // The dropped entry is not carried over, so saving what was read removes it from the file.
        EXPECT_FALSE(rewritten.contains(QStringLiteral("Ondrivo-8")));
    }
}

TEST_F(StoredPassword, AnotherKeyReadsTheOtherKeysValue)
{
    // Takes over from the fixture's key for the rest of the test; the order matters, as both reads
    // below must happen under it.
    CTestKey otherKey("0f0e0d0c0b0a09080706050403020100");
    const CFileTransferAgentConfiguration read = Read(PasswordElement(QString::fromLatin1(STORED_UNDER_OTHER_KEY)));
    EXPECT_EQ(read.GetInstruments()[0].GetCredential().GetPassword(), QStringLiteral("secret"));
    // And the test key's value is now the undecipherable one.
    const CFileTransferAgentConfiguration foreign = Read(PasswordElement(QString::fromLatin1(kVectors[1].stored)));
    EXPECT_TRUE(foreign.GetInstruments()[0].GetCredential().IsPasswordUndecipherable());
}

TEST_F(StoredPassword, EmptyOrMissingPasswordElements)
{
    // An empty element is the empty password, without report.
    CFileTransferAgentConfiguration empty = Read(PasswordElement(QString()));
    // Reading accepts a bare empty element although writing an empty password produces 32
    // characters.
    EXPECT_TRUE(empty.GetInstruments()[0].GetCredential().GetPassword().isEmpty());
    EXPECT_FALSE(empty.GetInstruments()[0].GetCredential().IsPasswordUndecipherable());

    // A missing element leaves the password the object had.
    CFileTransferAgentConfiguration configuration;
    configuration.AddInstrument(CInstrumentConfiguration());
    CCredential credential(QStringLiteral("h"), QStringLiteral("in memory"), QStringLiteral("u"));
    CTraceCapture traces;
    // Reads a lone credential into an object that already has values. Only elements that are
    // present change it: the user name is replaced and the password stays. The unknown element is
    // traced, but does not make the read fail.
    ASSERT_TRUE(m_libraries.Read(QStringLiteral("<Credential Type=\"Object\" Class =\"CCredential\">"
                                                "<Username Type=\"String\">FileTransfer</Username>"
                                                "<Secret Type=\"String\">do not show</Secret></Credential>"),
                                 "Credential", &credential));
    EXPECT_EQ(credential.GetPassword(), QStringLiteral("in memory"));
    EXPECT_EQ(credential.GetUsername(), QStringLiteral("FileTransfer"));
    // An unknown element of a credential is named, its value is not shown.
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Could not load node 'Secret'")));
    EXPECT_FALSE(traces.Mentions(QStringLiteral("do not show")));
}

TEST_F(StoredPassword, AnInstallationThatCannotDecipherIsReportedOnceAndNotAsThePasswords)
{
    // Has to come before the unusable key below, because enciphering needs the fixture's key.
    const QString stored = Store(QStringLiteral("fifteen-bytes!!"));
    const QString instrument = QStringLiteral(
        "<InstrumentConfiguration Type=\"Object\" Class =\"CInstrumentConfiguration\">"
        "<InstrumentName Type=\"String\">%1</InstrumentName>"
        "<Credential Type=\"Object\" Class =\"CCredential\"><Hostname Type=\"String\">%2</Hostname>%3</Credential>"
        "</InstrumentConfiguration>\n");
    const QString document =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<FileTransferAgentConfiguration Type=\"Object\" Class =\"CFileTransferAgentConfiguration\">\n")
        + instrument.arg(QStringLiteral("Ondrivo-7"), QStringLiteral("10.0.0.7"), PasswordElement(stored))
        + instrument.arg(QStringLiteral("Ondrivo-8"), QStringLiteral("10.0.0.8"), PasswordElement(stored))
        + QStringLiteral("</FileTransferAgentConfiguration>\n");

    // The key file names no usable key: no stored password can be deciphered, none is wrong.
    CTestKey unusable(QByteArray("not a key"));
    CFileTransferAgentConfiguration read;
    ASSERT_TRUE(m_libraries.Read(document, ROOT, &read));
    ASSERT_EQ(read.GetInstruments().size(), 2u);
    CProcEvent one;
    // The single check gives the cause in its event: the code for a signature that could not be
    // computed, with the path of the key file as parameter 0.
    EXPECT_FALSE(read.CheckPassword(read.GetInstruments()[0], one));
    EXPECT_EQ(one.GetCode(), SignatureCodes::SIGNATURE_NOT_COMPUTED);
    EXPECT_EQ(one.GetParameter(0).toString(), unusable.Path());
    std::list<CProcEvent> events;
    EXPECT_FALSE(read.CheckPasswords(events));
    // Two instruments are affected but one event is expected, since the cause is the key and not
    // either password. A report for each instrument would make it 2.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.front().GetCode(), SignatureCodes::SIGNATURE_NOT_COMPUTED);
    EXPECT_EQ(events.front().GetType(), int(WARNING));
    // The stored texts are kept for an installation that can read them.
    EXPECT_EQ(StoredPasswordOf(m_libraries.Write(&read, ROOT)), stored);
}
}
