#include "SchemaValidation.h"
#include "SmallConfiguration.h"
#include "tests/checksum/TestKey.h"
#include "tests/support/TraceCapture.h"

#include "core/paths/CApplicationPath.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileLoader.h"
#include "core/xmlbinding/CFileStorage.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "transferconfig/model/TransferConfigurationFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace ConfigurationFileTests
{
using SchemaValidation::InstalledSchema;
using SchemaValidation::ValidateWithLibxml2;

class ConfigurationFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_storage.CreateWriter(false));
        ASSERT_TRUE(m_loader.CreateLoader(true));
        m_loader.SetSchema(InstalledSchema());
    }

    QString Path(const QString& name = QLatin1String(TransferConfigurationFile::FILE_NAME)) const
    {
        return m_dir.filePath(name);
    }

    bool Save(CFileTransferAgentConfiguration& configuration, const QString& path)
    {
        CFileStorage storage(m_storage.GetStorage(), false);
        return storage.Save(QFile::encodeName(path).constData(), TransferConfigurationFile::ROOT_ELEMENT,
                            &configuration);
    }
    bool Load(CFileTransferAgentConfiguration& configuration, const QString& path, CProcEvent& event)
    {
        CFileLoader loader(m_loader.GetLoader());
        return loader.LoadFileWithEvent(QFile::encodeName(path).constData(), TransferConfigurationFile::ROOT_ELEMENT,
                                        &configuration, event);
    }
    static QByteArray Content(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void Write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    CTestKey m_key;
    QTemporaryDir m_dir;
    CStoragePlugIn m_storage;
    CLoaderPlugIn m_loader;
};

TEST_F(ConfigurationFile, SchemaIsShippedWhereThePathTableFindsIt)
{
    const QString installed = InstalledSchema();
    ASSERT_TRUE(QFileInfo::exists(installed)) << qPrintable(installed);
    EXPECT_TRUE(
        installed.endsWith(QStringLiteral("/data/schema/SP/FileTransferAgent/FileTransferAgentConfiguration.xsd")));
    QFile source(QStringLiteral(DS_TEST_SOURCE_DIR "/transferconfig/model/data/FileTransferAgentConfiguration.xsd"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_EQ(Content(installed), source.readAll());
}

TEST_F(ConfigurationFile, SmallConfigurationIsWrittenAsExpectedValidatesAndReadsBackEqual)
{
    CFileTransferAgentConfiguration written = SmallConfiguration::Make();
    ASSERT_TRUE(Save(written, Path()));
    const QByteArray content = Content(Path());
    EXPECT_EQ(content, SmallConfiguration::ExpectedFile());
    EXPECT_EQ(ValidateWithLibxml2(InstalledSchema(), Path()), QStringList());
    // Only the file is left: it was written under another name and renamed.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QLatin1String(TransferConfigurationFile::FILE_NAME)});

    CFileTransferAgentConfiguration read;
    CProcEvent event;
    ASSERT_TRUE(Load(read, Path(), event)) << qPrintable(event.GetLogText(false, 0));
    EXPECT_TRUE(read == written);
    EXPECT_EQ(read.GetInstruments().at(0).GetCredential().GetPassword(), QStringLiteral("fifteen-bytes!!"));
    EXPECT_TRUE(read.GetInstruments().at(1).GetCredential().GetPassword().isEmpty());
    std::list<CProcEvent> passwordEvents;
    EXPECT_TRUE(read.CheckPasswords(passwordEvents));
    EXPECT_TRUE(passwordEvents.empty());
    // Type names in ordinal order.
    QStringList names;
    for (const auto& entry : read.GetInstrumentTypes())
        names << entry.first;
    EXPECT_EQ(names, (QStringList{QStringLiteral("CoreModule"), QStringLiteral("Zeta")}));
}

TEST_F(ConfigurationFile, FreshConfigurationWritesItsDefaults)
{
    CFileTransferAgentConfiguration fresh;
    ASSERT_TRUE(Save(fresh, Path()));
    EXPECT_EQ(Content(Path()),
              QByteArray("\xEF\xBB\xBF"
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<FileTransferAgentConfiguration Type=\"Object\" Class =\"CFileTransferAgentConfiguration\">\n"
                         " <BaseDirectory Type=\"String\"></BaseDirectory>\n"
                         " <SentDirectory Type=\"String\"></SentDirectory>\n"
                         " <FailedDirectory Type=\"String\"></FailedDirectory>\n"
                         " <PrinterName Type=\"String\"></PrinterName>\n"
                         " <NumberOfRetries Type=\"Int\">0</NumberOfRetries>\n"
                         " <ReadTimeoutMs Type=\"UInt\">30000</ReadTimeoutMs>\n"
                         " <ServiceSleepMs Type=\"UInt\">60000</ServiceSleepMs>\n"
                         " <MaxTransferSize Type=\"Int\">102400</MaxTransferSize>\n"
                         "</FileTransferAgentConfiguration>\n"));
    EXPECT_EQ(ValidateWithLibxml2(InstalledSchema(), Path()), QStringList());
}

TEST_F(ConfigurationFile, SchemaRefusesWhatIsNotAConfiguration)
{
    struct Case
    {
        const char* name;
        QByteArray from;
        QByteArray to;
        int code; // of the failed load
    };
    const std::vector<Case> cases = {
        {"port not a number", "<Port Type=\"Int\">8080</Port>", "<Port Type=\"Int\">http</Port>", 240002},
        {"negative time-out", "<ReadTimeoutMs Type=\"UInt\">30000<", "<ReadTimeoutMs Type=\"UInt\">-1<", 240002},
        {"boolean as a word", "<UnzipBundles Type=\"Bool\">1<", "<UnzipBundles Type=\"Bool\">yes<", 240002},
        {"password in plain", SmallConfiguration::STORED_FIFTEEN, "fifteen-bytes!!", 240002},
        {"wrong kind", "<Port Type=\"Int\">", "<Port Type=\"String\">", 240002},
        {"another root", "FileTransferAgentConfiguration Type", "TransferConfiguration Type", 240002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray content = SmallConfiguration::ExpectedFile();
        ASSERT_TRUE(content.contains(c.from));
        content.replace(c.from, c.to);
        if (std::string(c.name) == "another root")
            content.replace("</FileTransferAgentConfiguration>", "</TransferConfiguration>");
        Write(Path(), content);
        EXPECT_FALSE(ValidateWithLibxml2(InstalledSchema(), Path()).isEmpty());
        CFileTransferAgentConfiguration read;
        CProcEvent event;
        EXPECT_FALSE(Load(read, Path(), event));
        EXPECT_EQ(event.GetCode(), c.code);
    }

    // An item as the root element passes the schema; the reader refuses it for its name.
    Write(Path(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Port Type=\"Int\">8080</Port>\n");
    CFileTransferAgentConfiguration read;
    CProcEvent event;
    EXPECT_FALSE(Load(read, Path(), event));
    EXPECT_EQ(event.GetCode(), 20304);
}

// An entry whose class cannot be told (not an object) is an error of the reading, never an entry
// left out: the schema refuses an unbound prefix on its kind (the name the schema sees keeps the
// prefix), and without a schema the model refuses the entry. The configuration read into stays
// as it was.
TEST_F(ConfigurationFile, AnEntryWhoseClassCannotBeToldFailsTheReading)
{
    const QByteArray instrument = "<InstrumentConfiguration Type=\"Object\"";
    const QByteArray type = "<InstrumentTypeConfiguration Type=\"Object\" Class =\"CInstrumentTypeConfiguration\"";
    const QByteArray directory = "<DirectoryConfiguration Type=\"Object\" Class =\"CDirectoryConfiguration\"";
    struct Case
    {
        const char* name;
        QByteArray from;
        QByteArray to;
    };
    const std::vector<Case> cases = {
        {"prefixed kind on the first instrument", instrument, "<InstrumentConfiguration p:Type=\"Object\""},
        {"no kind on an instrument type", type, "<InstrumentTypeConfiguration Class =\"CInstrumentTypeConfiguration\""},
        {"another kind of directory", directory,
         "<DirectoryConfiguration Type=\"String\" Class =\"CDirectoryConfiguration\""},
    };
    CLoaderPlugIn unchecked;
    ASSERT_TRUE(unchecked.CreateLoader(false));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray content = SmallConfiguration::ExpectedFile();
        ASSERT_TRUE(content.contains(c.from));
        content.replace(content.indexOf(c.from), c.from.size(), c.to);
        Write(Path(), content);
        const CFileTransferAgentConfiguration before = SmallConfiguration::Make();
        if (c.from == instrument) {
            CFileTransferAgentConfiguration read = before;
            CProcEvent event;
            EXPECT_FALSE(Load(read, Path(), event));
            EXPECT_EQ(event.GetCode(), 240002);
            EXPECT_TRUE(read == before);
        }
        CFileTransferAgentConfiguration read;
        CProcEvent event;
        CFileLoader loader(unchecked.GetLoader());
        EXPECT_FALSE(loader.LoadFileWithEvent(QFile::encodeName(Path()).constData(),
                                              TransferConfigurationFile::ROOT_ELEMENT, &read, event));
        EXPECT_EQ(event.GetCode(), 20304);
        EXPECT_EQ(Content(Path()), content);
    }
}

TEST_F(ConfigurationFile, SchemaAcceptsEveryFileTheReaderReads)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<QByteArray, QByteArray>> replacements;
    };
    const QByteArray sent = " <SentDirectory Type=\"String\">sent</SentDirectory>\n";
    const QByteArray firstInstrumentStart =
        " <InstrumentConfiguration Type=\"Object\" Class =\"CInstrumentConfiguration\">\n"
        "  <InstrumentName Type=\"String\">Ondrivo-1</InstrumentName>\n";
    const std::vector<Case> cases = {
        {"items in another order",
         {{sent, ""},
          {"</PrinterName>\n", "</PrinterName>\n" + sent},
          {"   <Hostname Type=\"String\">10.0.0.5</Hostname>\n", ""},
          {"   <Username Type=\"String\">FileTransfer</Username>\n  </Credential>\n </InstrumentConfiguration>\n "
           "<InstrumentConfiguration",
           "   <Username Type=\"String\">FileTransfer</Username>\n   <Hostname Type=\"String\">10.0.0.5</Hostname>\n"
           "  </Credential>\n </InstrumentConfiguration>\n <InstrumentConfiguration"}}},
        {"unknown elements",
         {{"<Port Type=\"Int\">8080</Port>", "<Port Type=\"Int\">8080</Port><Colour>red</Colour>"},
          {"</MaxTransferSize>\n",
           "</MaxTransferSize>\n <Extra Type=\"Object\" Class =\"CExtra\"><Note Type=\"String\">x</Note></Extra>\n"}}},
        {"lists spread over the configuration",
         {{" <InstrumentTypeConfiguration Type=\"Object\" Class =\"CInstrumentTypeConfiguration\">\n"
           "  <InstrumentTypeName Type=\"String\">Zeta</InstrumentTypeName>",
           " <BaseDirectory Type=\"String\">/srv/transfer</BaseDirectory>\n"
           " <InstrumentTypeConfiguration Type=\"Object\" Class =\"CInstrumentTypeConfiguration\">\n"
           "  <InstrumentTypeName Type=\"String\">Zeta</InstrumentTypeName>"},
          {"<FileTransferAgentConfiguration Type=\"Object\" Class =\"CFileTransferAgentConfiguration\">\n",
           "<FileTransferAgentConfiguration Type=\"Object\" Class =\"CFileTransferAgentConfiguration\">\n"
           " <InstrumentTypeConfiguration Type=\"Object\" Class =\"CUnknownType\"/>\n"}}},
        {"another class of an object", {{"Class =\"CCredential\"", "Class =\"CPassword\""}}},
        {"a re-indented password",
         {{SmallConfiguration::STORED_FIFTEEN, "\n      TnZ4U211VTFMZlZE\n      Q25FcVIzL25Gdz09\n   "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray content = SmallConfiguration::ExpectedFile();
        for (const auto& [from, to] : c.replacements) {
            ASSERT_TRUE(content.contains(from)) << from.constData();
            content.replace(content.indexOf(from), from.size(), to);
        }
        Write(Path(), content);
        EXPECT_EQ(ValidateWithLibxml2(InstalledSchema(), Path()), QStringList());
        CFileTransferAgentConfiguration read;
        CProcEvent event;
        ASSERT_TRUE(Load(read, Path(), event)) << qPrintable(event.GetLogText(false, 0));
        EXPECT_TRUE(read == SmallConfiguration::Make());
        EXPECT_EQ(read.GetInstruments().at(0).GetCredential().GetPassword(), QStringLiteral("fifteen-bytes!!"));
    }
}

TEST_F(ConfigurationFile, EveryElementIsOptional)
{
    Write(Path(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<FileTransferAgentConfiguration Type=\"Object\" Class =\"CFileTransferAgentConfiguration\">\n"
                  " <InstrumentTypeConfiguration Type=\"Object\" Class =\"CInstrumentTypeConfiguration\">\n"
                  "  <DirectoryConfiguration Type=\"Object\" Class =\"CDirectoryConfiguration\"/>\n"
                  " </InstrumentTypeConfiguration>\n"
                  " <InstrumentConfiguration Type=\"Object\" Class =\"CInstrumentConfiguration\">\n"
                  "  <Credential Type=\"Object\" Class =\"CCredential\"><Password>  </Password></Credential>\n"
                  " </InstrumentConfiguration>\n"
                  "</FileTransferAgentConfiguration>\n");
    // A password of blanks alone is the empty stored text: no password.
    EXPECT_EQ(ValidateWithLibxml2(InstalledSchema(), Path()), QStringList());
    CFileTransferAgentConfiguration read;
    CProcEvent event;
    ASSERT_TRUE(Load(read, Path(), event)) << qPrintable(event.GetLogText(false, 0));
    EXPECT_EQ(read.GetReadTimeoutMs(), 30000u);
    ASSERT_EQ(read.GetInstrumentTypes().size(), 1u);
    ASSERT_EQ(read.GetInstrumentTypes().begin()->second.GetDirectoryConfigurations().size(), 1u);
    EXPECT_EQ(read.GetInstrumentTypes().begin()->second.GetDirectoryConfigurations()[0], CDirectoryConfiguration());
    ASSERT_EQ(read.GetInstruments().size(), 1u);
    EXPECT_EQ(read.GetInstruments()[0], CInstrumentConfiguration());
}

TEST_F(ConfigurationFile, AFailedSaveLeavesThePreviousFile)
{
    CFileTransferAgentConfiguration configuration = SmallConfiguration::Make();
    ASSERT_TRUE(Save(configuration, Path()));
    const QByteArray before = Content(Path());

    // Without a usable key no password can be enciphered: nothing is written.
    CTraceCapture traces;
    CTestKey brokenKey("not a key");
    configuration.SetPrinterName(QStringLiteral("changed"));
    EXPECT_FALSE(Save(configuration, Path()));
    EXPECT_EQ(Content(Path()), before);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QLatin1String(TransferConfigurationFile::FILE_NAME)});
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("The password of host '10.0.0.5' cannot be enciphered")));
    EXPECT_FALSE(traces.Mentions(QStringLiteral("fifteen-bytes!!")));
}
}
