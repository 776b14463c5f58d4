// The service over a configuration file it cannot read whole: it works with what it read, names
// what it could not read and where once per change of the file, and never writes a stored value
// into a log. Its events name their causes: a configuration in an encoding that is not read, a
// file whose name is no UTF-8 text, a stored password that is no Base64 text, a refused login.

#include "TransferAgentFixture.h"
#include "tests/support/HostileNames.h"
#include "tests/support/TraceCapture.h"

#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"

#include <QStringEncoder>

#include <functional>

namespace TransferAgentTests
{
namespace
{
const QString kSecret = QStringLiteral("Secret-B-7319");

int LineOf(const QByteArray& content, const QByteArray& marker)
{
    const qsizetype at = content.indexOf(marker);
    return at < 0 ? 0 : int(content.left(at).count('\n')) + 1;
}

QStringList Names(const CFileTransferAgentConfiguration& configuration)
{
    QStringList names;
    for (const CInstrumentConfiguration& instrument : configuration.GetInstruments())
        names << instrument.GetInstrumentName();
    return names;
}
} // namespace

class ConfigurationRead : public TransferAgent
{
protected:
    // A test that captured the traces left the logging at its default: the next one reads the
    // events from the suite's event log again.
    void TearDown() override { ConfigureLogs(); }

    // The configuration of the fixture and a second instrument B with a stored password, as the
    // writer makes it; the stored text of B's password in storedSecret.
    QByteArray FileOfTwo(QString& storedSecret)
    {
        CFileTransferAgentConfiguration configuration = Configuration(
            {Directory(QStringLiteral("import"), FT_LOG, false, QStringLiteral("*"), true)});
        configuration.AddInstrument(CInstrumentConfiguration(
            QStringLiteral("ondrivo-b"), QStringLiteral("CoreModule"), DeadPort(),
            CCredential(QStringLiteral("127.0.0.1"), kSecret, QStringLiteral("FileTransfer"))));
        Install(configuration);
        const QByteArray content = ReadFile(ConfigurationPath());
        const qsizetype start = content.indexOf("<Password Type=\"String\">", content.indexOf(SecondStart())) + 24;
        storedSecret = QString::fromLatin1(content.mid(start, content.indexOf('<', start) - start));
        return content;
    }
    static QByteArray SecondStart()
    {
        return "<InstrumentConfiguration Type=\"Object\" Class =\"CInstrumentConfiguration\">\n"
               "  <InstrumentName Type=\"String\">ondrivo-b";
    }
    // Writes the file with a time stamp of its own, so that the service sees a change.
    void WriteConfiguration(const QByteArray& content, int age)
    {
        ASSERT_TRUE(WriteFile(ConfigurationPath(), content));
        Age(ConfigurationPath(), age);
    }
};

TEST_F(ConfigurationRead, WhatWasNotReadIsNamedOncePerChangeAndTheRestIsWorkedWith)
{
    QTranslator catalogue;
    ASSERT_TRUE(InstallCatalogue(catalogue));
    QString stored;
    const QByteArray whole = FileOfTwo(stored);
    ASSERT_FALSE(stored.isEmpty());
    const QByteArray second = SecondStart();
    const int secondLine = LineOf(whole, second);
    struct Case
    {
        const char* name;
        std::function<QByteArray(QByteArray)> make;
        int code;           // logged once per change; 0: read whole, nothing logged
        QString named;      // what the event names
        QStringList worked; // the instruments the service works with
        bool cycleRuns;
    };
    const std::vector<Case> cases = {
        {"the file as written",
         [](QByteArray c) { return c; },
         0,
         QString(),
         {QStringLiteral("Ondrivo-1"), QStringLiteral("ondrivo-b")},
         true},
        {"a kind-less entry",
         [&](QByteArray c) { return c.replace(c.indexOf(second), second.indexOf('\n'), "<InstrumentConfiguration>"); },
         TransferServiceEvents::CONFIGURATION_READ_IN_PART,
         QStringLiteral("'InstrumentConfiguration' (line %1)").arg(secondLine),
         {QStringLiteral("Ondrivo-1")},
         true},
        {"an entry of an unknown class",
         [&](QByteArray c) {
             return c.replace(c.indexOf(second), second.indexOf('\n'),
                              "<InstrumentConfiguration Type=\"Object\" Class =\"CInstrument\">");
         },
         TransferServiceEvents::CONFIGURATION_READ_IN_PART,
         QStringLiteral("'InstrumentConfiguration' (line %1)").arg(secondLine),
         {QStringLiteral("Ondrivo-1")},
         true},
        {"a misspelt element",
         [&](QByteArray c) {
             const qsizetype at = c.indexOf(second);
             c.replace(c.lastIndexOf("</InstrumentConfiguration>"), 26, "</InstrumentConfiguraton>");
             return c.replace(at, 24, "<InstrumentConfiguraton");
         },
         TransferServiceEvents::CONFIGURATION_READ_IN_PART,
         QStringLiteral("'InstrumentConfiguraton' (line %1)").arg(secondLine),
         {QStringLiteral("Ondrivo-1")},
         true},
        {"a broken file",
         [&](QByteArray c) { return c.left(c.indexOf(second) + 40); },
         TransferServiceEvents::CONFIGURATION_NOT_READABLE,
         QStringLiteral("line %1").arg(secondLine),
         {},
         false},
        // No key deciphers it: its entry alone is left out and named.
        {"a password that is no Base64",
         [&](QByteArray c) { return c.replace(stored.toLatin1(), kSecret.toLatin1()); },
         TransferServiceEvents::CONFIGURATION_READ_IN_PART,
         QStringLiteral("'InstrumentConfiguration' (line %1)").arg(secondLine),
         {QStringLiteral("Ondrivo-1")},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteConfiguration(c.make(whole), 120);
        const int before = c.code ? Logged(c.code) : 0;
        const int tracesBefore = int(Traced(QStringLiteral("Could not load node")).size());
        CFileTransferAgent agent(ConfigurationPath());
        for (int cycle = 0; cycle < 2; ++cycle) {
            EXPECT_EQ(agent.Execute(), c.cycleRuns);
            agent.GetSleepTimeMs();
        }
        EXPECT_EQ(Names(agent.GetConfiguration()), c.worked);
        if (c.code == 0) {
            EXPECT_EQ(Logged(TransferServiceEvents::CONFIGURATION_READ_IN_PART), 0);
            EXPECT_EQ(Logged(TransferServiceEvents::CONFIGURATION_NOT_READABLE), 0);
            continue;
        }
        // Once for the two cycles, naming the file, the entry and its line.
        ASSERT_EQ(Logged(c.code), before + 1);
        const QStringList events = LinesWith(EventLog(), QString::number(c.code));
        EXPECT_TRUE(events.last().contains(ConfigurationPath())) << qPrintable(events.last());
        EXPECT_TRUE(events.last().contains(c.named)) << qPrintable(events.last());
        // What a file read in part leaves unread is traced once as well.
        if (c.cycleRuns) {
            EXPECT_EQ(int(Traced(QStringLiteral("Could not load node")).size()), tracesBefore + 1);
        }

        // A change of the file is named again.
        WriteConfiguration(c.make(whole), 60);
        agent.Execute();
        EXPECT_EQ(Logged(c.code), before + 2);
    }
    // No log holds B's stored password or the password itself.
    for (const QString& log : {EventLog(), TraceLog()}) {
        const QByteArray text = ReadFile(log);
        EXPECT_FALSE(text.contains(stored.toLatin1())) << qPrintable(log);
        EXPECT_FALSE(text.contains(kSecret.toLatin1())) << qPrintable(log);
    }
    QCoreApplication::removeTranslator(&catalogue);
}

// A configuration in UTF-8 under a Western label is read as UTF-8, and the overruling is traced
// once for the file as it is, not at each of the two readings of every cycle; a change of the file
// traces it once more. Real Thai words under windows-874 whose bytes form UTF-8 are read as
// declared, and nothing is traced.
TEST_F(ConfigurationRead, AnOverruledDeclarationIsTracedOncePerFileNotInEveryCycle)
{
    QString stored;
    const QByteArray whole = FileOfTwo(stored);
    const QByteArray body = whole.mid(whole.indexOf("?>") + 2);
    const auto declared = [&](const char* encoding, const QByteArray& comment) {
        return "<?xml version=\"1.0\" encoding=\"" + QByteArray(encoding) + "\"?>\n<!-- " + comment + " -->" + body;
    };
    // The reader's trace, of every category.
    CTraceCapture traces;
    ASSERT_TRUE(traces.IsReady());
    const QString overruled = QStringLiteral("The declaration names encoding windows-1252, but the text is UTF-8: "
                                             "read as UTF-8, file '");
    const auto cycles = [](CFileTransferAgent& agent, int count) {
        for (int cycle = 0; cycle < count; ++cycle) {
            EXPECT_TRUE(agent.Execute());
            agent.GetSleepTimeMs();
        }
    };
    WriteConfiguration(declared("windows-1252", "Pr\xC3\xBC"
                                                "fger\xC3\xA4t"),
                       120);
    CFileTransferAgent agent(ConfigurationPath());
    cycles(agent, 4);
    EXPECT_EQ(Names(agent.GetConfiguration()), QStringList({QStringLiteral("Ondrivo-1"), QStringLiteral("ondrivo-b")}));
    EXPECT_EQ(traces.Count(QStringLiteral("WARN"), overruled), 1);
    for (const QString& line : traces.Find(QStringLiteral("WARN"), overruled))
        EXPECT_TRUE(line.endsWith(QStringLiteral("/FileTransferAgentConfiguration.xml'"))) << qPrintable(line);

    WriteConfiguration(declared("windows-1252", "Pr\xC3\xBC"
                                                "fger\xC3\xA4t 2"),
                       60);
    cycles(agent, 3);
    EXPECT_EQ(traces.Count(QStringLiteral("WARN"), overruled), 2);

    WriteConfiguration(declared("windows-874", "\xE1\xA2\xB9"), 30);
    cycles(agent, 2);
    EXPECT_EQ(Names(agent.GetConfiguration()), QStringList({QStringLiteral("Ondrivo-1"), QStringLiteral("ondrivo-b")}));
    EXPECT_EQ(traces.Count(QStringLiteral("declaration names encoding")), 2);
}

// Each event names its cause: the configuration in an encoding that is not read, in the words
// every reader of outside documents gives (310023); a plain file whose name is no UTF-8 text in an
// upload or a printing folder, once until it changes (310029); the entry whose stored password is
// no Base64 text, with that reason (310024); a login refused for a locked account or for a wrong
// user name or password, with the instrument's code and the catalogue's words for it (310018).
TEST_F(ConfigurationRead, EachEventNamesItsCause)
{
    QTranslator catalogue;
    ASSERT_TRUE(InstallCatalogue(catalogue));
    QString stored;
    const QByteArray whole = FileOfTwo(stored);
    const int secondLine = LineOf(whole, SecondStart());
    // The configuration in the encoding: its declaration, in ASCII or in the encoding too, names it.
    const auto inEncoding = [&](const char* encoding, bool declarationToo) {
        QString text = QString::fromUtf8(whole);
        text.remove(0, text.indexOf(QStringLiteral("?>")) + 2);
        const QString declaration =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QLatin1String(encoding));
        QStringEncoder encoder(encoding);
        const QByteArray bytes = declarationToo ? QByteArray(encoder.encode(declaration + text))
                                                : declaration.toLatin1() + QByteArray(encoder.encode(text));
        return encoder.isValid() && !encoder.hasError() ? bytes : QByteArray();
    };
    const auto notRead = [](const char* encoding, const char* cause) {
        return QStringLiteral("cannot be read at line 1: a document in encoding %1 that is not read (%2);")
            .arg(QLatin1String(encoding), QLatin1String(cause));
    };
    const char* const stateful = "what a byte reads as depends on the bytes before it";
    const auto withUser = [&](const char* user, const char* password) {
        CFileTransferAgentConfiguration configuration = Configuration(
            {Directory(QStringLiteral("import"), FT_LOG, false, QStringLiteral("*"))});
        configuration.GetInstruments().front().GetCredential() = CCredential(
            QStringLiteral("127.0.0.1"), QLatin1String(password), QLatin1String(user));
        Install(configuration);
    };
    std::unique_ptr<CUndecodableFile> undecodable[2];
    struct Case
    {
        const char* what;
        std::function<void()> arrange;
        int code;
        int cycles;
        QStringList named; // each in its own event, in order
    };
    const std::vector<Case> cases = {
        {"UTF-7",
         [&] { WriteConfiguration(inEncoding("UTF-7", false), 120); },
         TransferServiceEvents::CONFIGURATION_NOT_READABLE,
         2,
         {notRead("UTF-7", stateful)}},
        {"IBM037",
         [&] { WriteConfiguration(inEncoding("IBM037", true), 120); },
         TransferServiceEvents::CONFIGURATION_NOT_READABLE,
         2,
         {notRead("EBCDIC", "its markup characters are other bytes than in ASCII")}},
        {"Shift_JIS",
         [&] { WriteConfiguration(inEncoding("Shift_JIS", false), 120); },
         TransferServiceEvents::CONFIGURATION_NOT_READABLE,
         2,
         {notRead("Shift_JIS", "an ASCII byte can stand inside a character of several bytes")}},
        {"ISO-2022-JP",
         [&] { WriteConfiguration(inEncoding("ISO-2022-JP", false), 120); },
         TransferServiceEvents::CONFIGURATION_NOT_READABLE,
         2,
         {notRead("ISO-2022-JP", stateful)}},
        {"names that are no UTF-8",
         [&] {
             Install(Configuration({Directory(QStringLiteral("export"), FT_WORKLIST, true, QStringLiteral("*.xml")),
                                    Directory(QStringLiteral("reports"), FT_RESULT_AS, false, QStringLiteral("*.zip"),
                                              false, false, true)}));
             undecodable[0] = std::make_unique<CUndecodableFile>(
                 Local(QStringLiteral("Ondrivo-1"), QStringLiteral("export")), "<worklist/>", "wl\xff.xml");
             undecodable[1] = std::make_unique<CUndecodableFile>(
                 Local(QStringLiteral("Ondrivo-1"), QStringLiteral("reports")), PagedHtml(1), "r\xe9port.html");
         },
         TransferServiceEvents::NAME_NOT_UTF8,
         2,
         {Local(QStringLiteral("Ondrivo-1"), QStringLiteral("export/wl\uFFFD.xml"))
              + QStringLiteral(" is left where it is and neither transferred nor printed: its name is no UTF-8 text."),
          Local(QStringLiteral("Ondrivo-1"), QStringLiteral("reports/r\uFFFDport.html"))
              + QStringLiteral(
                  " is left where it is and neither transferred nor printed: its name is no UTF-8 text.")}},
        {"a password that is no Base64",
         [&] {
             QByteArray content = whole;
             WriteConfiguration(content.replace(stored.toLatin1(), kSecret.toLatin1()), 120);
         },
         TransferServiceEvents::CONFIGURATION_READ_IN_PART,
         2,
         {QStringLiteral("'InstrumentConfiguration' (line %1): the stored password is no Base64 text.")
              .arg(secondLine)}},
        {"a locked account",
         [&] { withUser("Locked", "transfer"); },
         TransferServiceEvents::LOGIN_REFUSED,
         1,
         {QStringLiteral("The instrument 127.0.0.1 refused the login of the automatic transfer (230006): The "
                         "instrument refused the login of Locked: the account is locked.")}},
        {"a wrong password",
         [&] { withUser("FileTransfer", "wrong"); },
         TransferServiceEvents::LOGIN_REFUSED,
         1,
         {QStringLiteral("The instrument 127.0.0.1 refused the login of the automatic transfer (230002): The "
                         "instrument refused the login of FileTransfer: the user name or the password is wrong.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.arrange();
        QTemporaryDir pdf;
        CFileTransferAgent agent(ConfigurationPath());
        agent.SetPdfOutputDirectory(pdf.path());
        for (int cycle = 0; cycle < c.cycles; ++cycle) {
            agent.Execute();
            ASSERT_TRUE(agent.WaitForPrinting(90000));
        }
        const QStringList events = QString::fromUtf8(ReadFile(EventLog()).mid(m_logOffset))
                                       .split(QLatin1Char('\n'))
                                       .filter(QString::number(c.code));
        ASSERT_EQ(events.size(), c.named.size()) << qPrintable(events.join(QLatin1Char('\n')));
        for (qsizetype index = 0; index < events.size(); ++index)
            EXPECT_TRUE(events[index].contains(c.named[index])) << qPrintable(events[index]);
        undecodable[0].reset();
        undecodable[1].reset();
    }
    QCoreApplication::removeTranslator(&catalogue);
}

// With the service's own logging (its trace, its work and its events in their files), a refused
// entry that holds a password leaves neither the stored text nor the password in any of them.
TEST_F(ConfigurationRead, NoLogOfTheServiceHoldsTheStoredPasswordOfARefusedEntry)
{
    QString stored;
    QByteArray content = FileOfTwo(stored);
    content.replace(content.indexOf(SecondStart()), SecondStart().indexOf('\n'),
                    "<InstrumentConfiguration Type=\"Object\" Class =\"CInstrument\">");
    WriteConfiguration(content, 120);
    QTemporaryDir logs;
    ASSERT_EQ(CKLog::Initialize("klog.properties",
                                QFile::encodeName(TestPaths::BuildDir() + "/data/config").constData(),
                                QFile::encodeName(logs.path()).constData()),
              0);
    {
        CFileTransferAgent agent(ConfigurationPath());
        for (int cycle = 0; cycle < 3; ++cycle) {
            agent.Execute();
            agent.GetSleepTimeMs();
        }
        // A password that is no Base64 as well: its entry is named, never the value.
        QByteArray plain = content;
        WriteConfiguration(plain.replace(stored.toLatin1(), kSecret.toLatin1()), 60);
        agent.Execute();
    }
    const QStringList files = QDir(logs.path()).entryList(QDir::Files);
    EXPECT_TRUE(files.contains(QStringLiteral("XferService.log"))) << qPrintable(files.join(QLatin1Char(' ')));
    EXPECT_TRUE(files.contains(QStringLiteral("trace.log"))) << qPrintable(files.join(QLatin1Char(' ')));
    EXPECT_TRUE(files.contains(QStringLiteral("FileTransferAgent.log"))) << qPrintable(files.join(QLatin1Char(' ')));
    for (const QString& name : files) {
        const QByteArray text = ReadFile(logs.filePath(name));
        EXPECT_FALSE(text.contains(stored.toLatin1())) << qPrintable(name);
        EXPECT_FALSE(text.contains(kSecret.toLatin1())) << qPrintable(name);
    }
    EXPECT_TRUE(ReadFile(logs.filePath(QStringLiteral("XferService.log")))
                    .contains("Could not load node 'InstrumentConfiguration', line "));
    // The fixture's logging again.
    ASSERT_EQ(CKLog::Initialize("klog.properties", QFile::encodeName(s_logs->path()).constData(),
                                QFile::encodeName(s_logs->path()).constData()),
              0);
}
} // namespace TransferAgentTests
