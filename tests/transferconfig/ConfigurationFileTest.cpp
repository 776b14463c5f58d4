/*
 * Tests how the configuration of the file transfer agent is written, checked against its schema
 * and read back. Most tests start from the expected text of one small configuration, replace
 * fragments of it, write the result to a temporary folder and then read it, through the fixture's
 * plain Load or through TransferConfigurationFile::Read, which also tells how much was read and
 * which nodes were left out. The object read is compared with the one the small configuration is
 * made from, changed where the case leaves something out. Around this the tests check the error
 * codes, the line numbers, the traces and that the file on the disk stays as it was, and for
 * schema questions they ask libxml2 as a second judge.
 */
#include "SchemaValidation.h"
#include "SmallConfiguration.h"
#include "tests/checksum/TestKey.h"
#include "tests/support/EncodedXml.h"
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
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ConfigurationFileTests
{
using SchemaValidation::InstalledSchema;
using SchemaValidation::ValidateWithLibxml2;

// Gives each test its own folder, key, writer and reader. The reader is made with validation and
// the installed schema, so a file that breaks the schema is refused before its content reaches the
// object; a test that wants the reader without the schema makes a second plug-in.
class ConfigurationFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_storage.CreateWriter(false));
        // The loader has to exist before it can be given the schema, and the fatal assertion ends
        // the setup when it could not be made.
        ASSERT_TRUE(m_loader.CreateLoader(true));
        m_loader.SetSchema(InstalledSchema());
    }

    QString Path(const QString& name = QLatin1String(TransferConfigurationFile::FILE_NAME)) const
    {
        return m_dir.filePath(name);
    }

    // The encoded name is a temporary, but it lives until the end of the full expression, so the
    // pointer stays valid for the whole call to Save.
    bool Save(CFileTransferAgentConfiguration& configuration, const QString& path)
    {
        CFileStorage storage(m_storage.GetStorage(), false);
        return storage.Save(QFile::encodeName(path).constData(), TransferConfigurationFile::ROOT_ELEMENT,
                            &configuration);
    }
    // Gives only success or failure with an event. It can succeed although elements were skipped;
    // tests that need to know what was left out use TransferConfigurationFile::Read instead.
    bool Load(CFileTransferAgentConfiguration& configuration, const QString& path, CProcEvent& event)
    {
        CFileLoader loader(m_loader.GetLoader());
        return loader.LoadFileWithEvent(QFile::encodeName(path).constData(), TransferConfigurationFile::ROOT_ELEMENT,
                                        &configuration, event);
    }
    // A missing file and an empty one both give an empty array, so a test that has to tell them
    // apart checks for the file itself.
    static QByteArray Content(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The file is closed when the function returns, so its content is complete before a reader
    // opens it. A failed assertion here leaves only this helper; the test itself goes on and fails
    // at its later checks.
    static void Write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // Declared first, so it is constructed before the writer and the reader and destroyed after
    // them. Saving and reading the stored passwords needs a usable key.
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
    // The installed schema is compared byte by byte with the one in the source tree, so an
    // outdated copy in the build fails here before it can mislead the validating tests.
    EXPECT_EQ(Content(installed), source.readAll());
}

TEST_F(ConfigurationFile, SmallConfigurationIsWrittenAsExpectedValidatesAndReadsBackEqual)
{
    CFileTransferAgentConfiguration written = SmallConfiguration::Make();
    ASSERT_TRUE(Save(written, Path()));
    const QByteArray content = Content(Path());
    // Comparing the bytes fixes the mark at the start, the order of the elements, the indentation
    // and the enciphered text of the password, none of which a comparison of objects would notice.
    EXPECT_EQ(content, SmallConfiguration::ExpectedFile());
    EXPECT_EQ(ValidateWithLibxml2(InstalledSchema(), Path()), QStringList());
    // Only the file is left: it was written under another name and renamed.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QLatin1String(TransferConfigurationFile::FILE_NAME)});

    CFileTransferAgentConfiguration read;
    CProcEvent event;
    ASSERT_TRUE(Load(read, Path(), event)) << qPrintable(event.GetLogText(false, 0));
    EXPECT_TRUE(read == written);
    // The first instrument has a password that went through enciphering and back, the second has
    // none. Both have to pass CheckPasswords without an event, so an empty password is no error.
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
    // The lists of instruments and types have no element of their own: an empty list simply leaves
    // nothing in the file. Empty strings and zero are written all the same, and the text begins
    // with the three bytes of the UTF-8 mark.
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
    // Each case stays well-formed XML and breaks one rule of the schema, so the code is the one
    // for a schema violation and not one for broken markup.
    const std::vector<Case> cases = {
        {"port not a number", "<Port Type=\"Int\">8080</Port>", "<Port Type=\"Int\">http</Port>", 240002},
        {"negative time-out", "<ReadTimeoutMs Type=\"UInt\">30000<", "<ReadTimeoutMs Type=\"UInt\">-1<", 240002},
        {"boolean as a word", "<UnzipBundles Type=\"Bool\">1<", "<UnzipBundles Type=\"Bool\">yes<", 240002},
        {"wrong kind", "<Port Type=\"Int\">", "<Port Type=\"String\">", 240002},
        {"another root", "FileTransferAgentConfiguration Type", "TransferConfiguration Type", 240002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray content = SmallConfiguration::ExpectedFile();
        // Without this check a fragment that no longer occurs in the expected file would leave the
        // content unchanged, and the case would fail far from its cause.
        ASSERT_TRUE(content.contains(c.from));
        // Replaces all matches, not just the first: the case of the wrong kind, for instance,
        // changes the port of both instruments.
        content.replace(c.from, c.to);
        // The pair renames only the start tag. The end tag has to follow, or the file would be
        // refused as not well-formed and the case would say nothing about the name of the root.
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
    // The code differs from the 240002 of the cases above because here the schema is satisfied and
    // the refusal comes from the later step that looks for the expected root element.
    EXPECT_EQ(event.GetCode(), 20304);
}

// The line of the text on which the marker stands (the first line is 1).
int LineOf(const QByteArray& content, const QByteArray& marker)
{
    const qsizetype at = content.indexOf(marker);
    return at < 0 ? 0 : int(content.left(at).count('\n')) + 1;
}

QString Names(const std::vector<SUnreadNode>& nodes)
{
    QStringList names;
    for (const SUnreadNode& node : nodes)
        names << node.name + QLatin1Char('@') + QString::number(node.line);
    return names.join(QLatin1Char(' '));
}

// A file is read whole, in part or not at all; it is never read as less than it holds without
// the caller learning what was left out, and where. An entry without a kind (the schema lets
// "Type" out) is no object: it is left out and named. Nothing of a value reaches a trace, and the
// file stays as it is.
TEST_F(ConfigurationFile, AFileIsReadWholeOrTheCallerLearnsWhatWasLeftOutAndWhere)
{
    using TransferConfigurationFile::EReading;
    // Both instruments open with the same start tag, so the fragment runs on to the name to hit
    // the right one. It begins at the start tag, which makes the line counted from it the line of
    // the element and not that of the name.
    const QByteArray firstInstrument = "<InstrumentConfiguration Type=\"Object\" Class =\"CInstrumentConfiguration\">\n"
                                       "  <InstrumentName Type=\"String\">Ondrivo-1";
    const QByteArray secondInstrument =
        "<InstrumentConfiguration Type=\"Object\" Class =\"CInstrumentConfiguration\">\n"
        "  <InstrumentName Type=\"String\">Ondrivo-2";
    struct Case
    {
        const char* name;
        // Applied in the order given, each to the first match in the text as the earlier pairs
        // left it.
        std::vector<std::pair<QByteArray, QByteArray>> replacements;
        EReading checked;   // with the schema
        EReading unchecked; // without
        // The element and the marker of its line, of each node not read, in file order.
        std::vector<std::pair<const char*, QByteArray>> unread;
        std::function<void(CFileTransferAgentConfiguration&)> expected; // from Make(): what was read
    };
    // The index counts the instruments as Make() lists them: 0 is Ondrivo-1 and 1 is Ondrivo-2.
    // The outer lambda keeps the index, the inner one does the erasing when the case runs.
    const auto withoutInstrument = [](int index) {
        return [index](CFileTransferAgentConfiguration& c) {
            c.GetInstruments().erase(c.GetInstruments().begin() + index);
        };
    };
    // The two readings differ only where the schema refuses the file: for a directory of another
    // kind and a port that is no number. Elsewhere the schema lets the file pass and the reader
    // leaves out the node. Of two types with the same name the first is kept. The marker of that
    // case runs on to an empty directory name, since the shorter text would also match the first
    // CoreModule and give the wrong line.
    const std::vector<Case> cases = {
        {"kind-less instrument type",
         {{"<InstrumentTypeConfiguration Type=\"Object\" Class =\"CInstrumentTypeConfiguration\">",
           "<InstrumentTypeConfiguration>"}},
         EReading::Partly,
         EReading::Partly,
         {{"InstrumentTypeConfiguration", "<InstrumentTypeConfiguration>"}},
         [](CFileTransferAgentConfiguration& c) { c.GetInstrumentTypes().erase(QStringLiteral("CoreModule")); }},
        {"kind-less instrument",
         {{secondInstrument, "<InstrumentConfiguration Class =\"CInstrumentConfiguration\">\n"
                             "  <InstrumentName Type=\"String\">Ondrivo-2"}},
         EReading::Partly,
         EReading::Partly,
         {{"InstrumentConfiguration", "<InstrumentConfiguration Class"}},
         withoutInstrument(1)},
        {"kind-less directory",
         {{"<DirectoryConfiguration Type=\"Object\" Class =\"CDirectoryConfiguration\">", "<DirectoryConfiguration>"}},
         EReading::Partly,
         EReading::Partly,
         {{"DirectoryConfiguration", "<DirectoryConfiguration>"}},
         [](CFileTransferAgentConfiguration& c) {
             // The replacement hits the first directory element of the file, which belongs to
             // CoreModule, so the first directory of that type is what has to be missing.
             auto& directories = c.GetInstrumentTypes().at(QStringLiteral("CoreModule")).GetDirectoryConfigurations();
             directories.erase(directories.begin());
         }},
        {"kind-less credential that holds a stored password",
         {{"<Credential Type=\"Object\" Class =\"CCredential\">", "<Credential>"}},
         EReading::Partly,
         EReading::Partly,
         {{"Credential", "<Credential>"}},
         [](CFileTransferAgentConfiguration& c) { c.GetInstruments()[0].SetCredential(CCredential()); }},
        {"instrument of an unknown class",
         {{secondInstrument, "<InstrumentConfiguration Type=\"Object\" Class =\"CInstrumentSettings\">\n"
                             "  <InstrumentName Type=\"String\">Ondrivo-2"}},
         EReading::Partly,
         EReading::Partly,
         {{"InstrumentConfiguration", "CInstrumentSettings"}},
         withoutInstrument(1)},
        {"misspelt instrument element",
         {{firstInstrument, "<InstrumentConfig Type=\"Object\" Class =\"CInstrumentConfiguration\">\n"
                            "  <InstrumentName Type=\"String\">Ondrivo-1"},
          {"</InstrumentConfiguration>", "</InstrumentConfig>"}},
         EReading::Partly,
         EReading::Partly,
         {{"InstrumentConfig", "<InstrumentConfig "}},
         withoutInstrument(0)},
        {"misspelt item of a credential",
         {{"<Hostname Type=\"String\">10.0.0.5</Hostname>", "<Hostnme Type=\"String\">10.0.0.5</Hostnme>"}},
         EReading::Partly,
         EReading::Partly,
         {{"Hostnme", "<Hostnme"}},
         [](CFileTransferAgentConfiguration& c) { c.GetInstruments()[0].GetCredential().SetHostname(QString()); }},
        {"a second type of a name",
         {{"<InstrumentTypeName Type=\"String\">Zeta</InstrumentTypeName>",
           "<InstrumentTypeName Type=\"String\">CoreModule</InstrumentTypeName>"}},
         EReading::Partly,
         EReading::Partly,
         {{"InstrumentTypeConfiguration",
           " <InstrumentTypeConfiguration Type=\"Object\" Class =\"CInstrumentTypeConfiguration\">\n"
           "  <InstrumentTypeName Type=\"String\">CoreModule</InstrumentTypeName>\n"
           "  <DirectoryConfiguration Type=\"Object\" Class =\"CDirectoryConfiguration\">\n"
           "   <DirectoryName Type=\"String\"></"}},
         [](CFileTransferAgentConfiguration& c) { c.GetInstrumentTypes().erase(QStringLiteral("Zeta")); }},
        {"another kind of directory",
         {{"<DirectoryConfiguration Type=\"Object\"", "<DirectoryConfiguration Type=\"String\""}},
         EReading::NotRead,
         EReading::Partly,
         {{"DirectoryConfiguration", "<DirectoryConfiguration Type=\"String\""}},
         [](CFileTransferAgentConfiguration& c) {
             // Compared only for the reading without the schema. With it the file is refused as a
             // whole, and the object has to equal the one from before the reading.
             auto& directories = c.GetInstrumentTypes().at(QStringLiteral("CoreModule")).GetDirectoryConfigurations();
             directories.erase(directories.begin());
         }},
        {"a port that is no number",
         {{"<Port Type=\"Int\">81</Port>", "<Port Type=\"Int\">eighty-one</Port>"}},
         EReading::NotRead,
         EReading::Partly,
         {{"Port", "eighty-one"}},
         [](CFileTransferAgentConfiguration& c) { c.GetInstruments()[1].SetPort(0); }},
        // No key deciphers it: the entry alone is left out, as one of another key is skipped alone.
        {"a stored password that is no Base64",
         {{SmallConfiguration::STORED_FIFTEEN, "fifteen-bytes!!"}},
         EReading::Partly,
         EReading::Partly,
         {{"InstrumentConfiguration", firstInstrument}},
         withoutInstrument(0)},
    };
    CLoaderPlugIn unchecked;
    // False makes a loader that does not validate, and no schema is set on it, so the same file
    // shows what the reader itself does with a faulty node.
    ASSERT_TRUE(unchecked.CreateLoader(false));
    // The printer name here differs from the one in the file. A refused file has to leave it in
    // place, while a file read in part has to replace it, so one starting object serves both
    // outcomes.
    const CFileTransferAgentConfiguration before = [] {
        CFileTransferAgentConfiguration configuration;
        configuration.SetPrinterName(QStringLiteral("as it was"));
        return configuration;
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray content = SmallConfiguration::ExpectedFile();
        for (const auto& [from, to] : c.replacements) {
            ASSERT_TRUE(content.contains(from)) << from.constData();
            // Takes the position of the first match only; replacing all matches would damage both
            // instruments or all directories where the case expects one node to be lost.
            content.replace(content.indexOf(from), from.size(), to);
        }
        Write(Path(), content);
        // The expected lines are counted in the changed content, since a replacement may add or
        // remove lines ahead of the node.
        QStringList unread;
        for (const auto& [name, marker] : c.unread)
            unread << QString::fromLatin1(name) + QLatin1Char('@') + QString::number(LineOf(content, marker));
        CFileTransferAgentConfiguration expected = SmallConfiguration::Make();
        c.expected(expected);
        // Without the schema first: the reader traces a file it failed to read once until it changes.
        for (ILoader* loader : {unchecked.GetLoader(), m_loader.GetLoader()}) {
            const EReading how = loader == m_loader.GetLoader() ? c.checked : c.unchecked;
            SCOPED_TRACE(loader == m_loader.GetLoader() ? "with the schema" : "without a schema");
            // A new capture for each reading, so that the errors traced without the schema cannot
            // stand in for those expected with it.
            CTraceCapture traces;
            CFileTransferAgentConfiguration read = before;
            const TransferConfigurationFile::SReading reading = TransferConfigurationFile::Read(loader, Path(), read);
            EXPECT_EQ(int(reading.how), int(how));
            if (how == EReading::NotRead) {
                // Where the schema stopped: the element and its line.
                EXPECT_EQ(Names(reading.unread), unread.join(QLatin1Char(' ')));
                EXPECT_TRUE(read == before);
            } else {
                EXPECT_EQ(Names(reading.unread), how == EReading::Whole ? QString() : unread.join(QLatin1Char(' ')));
                EXPECT_TRUE(read == expected);
                // What the caller is told has to be in the trace as well: one error for each node,
                // with the same name and line as in the result.
                for (const SUnreadNode& node : reading.unread)
                    EXPECT_TRUE(traces.Contains(
                        QStringLiteral("ERROR"),
                        QStringLiteral("Could not load node '%1', line %2").arg(node.name).arg(node.line)));
            }
            // The list of nodes is handed over in the result of the reading; the object itself
            // keeps none, or it would carry the faults of one file into later use.
            EXPECT_TRUE(read.GetUnreadNodes().empty());
            EXPECT_FALSE(traces.Mentions(QLatin1String(SmallConfiguration::STORED_FIFTEEN)));
            EXPECT_FALSE(traces.Mentions(QStringLiteral("fifteen-bytes!!")));
            EXPECT_FALSE(traces.Mentions(QStringLiteral("eighty-one")));
        }
        EXPECT_EQ(Content(Path()), content);
    }
}

// A file that cannot be read at all names where its reading stopped: the line, and the element
// where the reader names one; a file that is not there or cannot be opened names the root.
TEST_F(ConfigurationFile, AFileThatCannotBeReadTellsWhereItsReadingStopped)
{
    using TransferConfigurationFile::EReading;
    const QByteArray whole = SmallConfiguration::ExpectedFile();
    // The 30 characters cover the 25 of the blank, the bracket and the element name, and the five
    // of the blank and "Type" after them. The text thus ends inside a start tag, in an attribute
    // without a value, and the expected line is the last one of the cut text.
    const QByteArray broken = whole.left(whole.indexOf(" <InstrumentConfiguration") + 30);
    QByteArray otherRoot = whole;
    otherRoot.replace("FileTransferAgentConfiguration Type", "TransferConfiguration Type");
    otherRoot.replace("</FileTransferAgentConfiguration>", "</TransferConfiguration>");
    QByteArray prefixed = whole;
    // No element declares the prefix, so the text breaks the rules for namespaces. The prefix is
    // put on both instruments, and the reading is expected to stop at the first.
    prefixed.replace("<InstrumentConfiguration Type=", "<InstrumentConfiguration p:Type=");
    const struct
    {
        const char* name;
        QByteArray content;
        EReading how;
        QString unread;
    } cases[] = {
        {"broken off", broken, EReading::NotRead, QStringLiteral("@%1").arg(broken.count('\n') + 1)},
        {"another root", otherRoot, EReading::NotRead, QStringLiteral("TransferConfiguration@2")},
        {"an unbound prefix", prefixed, EReading::NotRead,
         QStringLiteral("InstrumentConfiguration@%1").arg(LineOf(prefixed, "p:Type"))},
        {"not there", QByteArray(), EReading::NotOpened, QStringLiteral("FileTransferAgentConfiguration@0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file of the previous case has to go first, or the case of the absent file would read
        // that one.
        QFile::remove(Path());
        if (c.how != EReading::NotOpened)
            Write(Path(), c.content);
        CFileTransferAgentConfiguration read;
        // A name that the file does not hold shows whether a failed reading touched the object,
        // even if it had read some items before it stopped.
        read.SetPrinterName(QStringLiteral("as it was"));
        const TransferConfigurationFile::SReading reading = TransferConfigurationFile::Read(m_loader.GetLoader(),
                                                                                            Path(), read);
        EXPECT_EQ(int(reading.how), int(c.how));
        EXPECT_EQ(Names(reading.unread), c.unread);
        EXPECT_EQ(read.GetPrinterName(), QStringLiteral("as it was"));
    }
}

// A configuration in an 8-bit encoding its declaration names is read whole with its letters, and a
// save writes them (in UTF-8, as every save does); so is one in UTF-8 under the name of an 8-bit
// encoding (read as UTF-8, the folder's name right). ISO-8859-1 bytes without a declaration are no
// UTF-8, and under US-ASCII no US-ASCII: the file is not read, and the line of the first of them is
// told. No save writes a replacement character.
TEST_F(ConfigurationFile, AFileInAnotherEncodingIsReadWithItsLettersOrNotReadWithTheLine)
{
    using TransferConfigurationFile::EReading;
    QString text = QString::fromUtf8(SmallConfiguration::ExpectedFile().sliced(3)); // after the mark
    const QString declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    // The declaration is cut off by its length below, so the text has to begin with exactly this
    // one. Each case then puts its own in front, or none.
    ASSERT_TRUE(text.startsWith(declaration));
    text.remove(0, declaration.size());
    text.replace(QStringLiteral("/srv/transfer"), QStringLiteral("/srv/caf\u00E9"));
    const struct
    {
        const char* name;
        const char* declared; // none when null
        const char* written;
        EReading how;
        QString unread;
    } cases[] = {
        {"ISO-8859-1 declared", "ISO-8859-1", "ISO-8859-1", EReading::Whole, QString()},
        {"windows-1252 declared", "windows-1252", "windows-1252", EReading::Whole, QString()},
        {"ISO-8859-1 without a declaration", nullptr, "ISO-8859-1", EReading::NotRead, QStringLiteral("@2")},
        // A template's declaration in a file saved in UTF-8: read as UTF-8.
        {"UTF-8 under ISO-8859-1", "ISO-8859-1", "UTF-8", EReading::Whole, QString()},
        {"UTF-8 under windows-1252", "windows-1252", "UTF-8", EReading::Whole, QString()},
        {"ISO-8859-1 under US-ASCII", "US-ASCII", "ISO-8859-1", EReading::NotRead, QStringLiteral("@3")},
        {"an IBM PC code page under ICU's name", "ibm-850", "ibm-850", EReading::Whole, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString declared =
            c.declared ? QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(QLatin1String(c.declared))
                       : QString();
        QStringEncoder encoder(c.written);
        // The encoder does its work when the result is turned into the byte array, so the check
        // for errors has to come after this line. It fails the case if the text holds a letter
        // that the encoding lacks.
        const QByteArray bytes = encoder.encode(declared + text);
        ASSERT_FALSE(encoder.hasError());
        // Makes sure that the file really holds the letter in the bytes of its encoding: C3 A9 in
        // UTF-8, 82 in ibm-850 and E9 in the others. Otherwise a case could pass without testing
        // its encoding.
        ASSERT_TRUE(bytes.contains(QByteArrayView(c.written) == "UTF-8"     ? "/srv/caf\xC3\xA9"
                                   : QByteArrayView(c.written) == "ibm-850" ? "/srv/caf\x82"
                                                                            : "/srv/caf\xE9"));
        Write(Path(), bytes);
        CFileTransferAgentConfiguration read;
        const TransferConfigurationFile::SReading reading = TransferConfigurationFile::Read(m_loader.GetLoader(),
                                                                                            Path(), read);
        EXPECT_EQ(int(reading.how), int(c.how));
        EXPECT_EQ(Names(reading.unread), c.unread);
        EXPECT_EQ(Content(Path()), bytes);
        if (c.how != EReading::Whole) {
            // After a refusal the base directory is still the one of a new object; nothing was
            // saved, so the checks below do not apply.
            EXPECT_EQ(read.GetBaseDirectory(), CFileTransferAgentConfiguration().GetBaseDirectory());
            continue;
        }
        EXPECT_EQ(read.GetBaseDirectory(), QStringLiteral("/srv/caf\u00E9"));
        // The name holds an ampersand and angle brackets, so this also shows that the escaped
        // characters of the markup survive the change of encoding.
        EXPECT_EQ(read.GetPrinterName(), QStringLiteral("Office & Lab <2>"));
        const QString saved = Path(QStringLiteral("saved.xml"));
        ASSERT_TRUE(Save(read, saved));
        EXPECT_TRUE(Content(saved).contains("<BaseDirectory Type=\"String\">/srv/caf\xC3\xA9</BaseDirectory>"));
        // EF BF BD is the replacement character in UTF-8. Its absence shows that no letter was
        // lost on the way from the bytes of the file to the saved text.
        EXPECT_FALSE(Content(saved).contains("\xEF\xBF\xBD"));
        CFileTransferAgentConfiguration again;
        CProcEvent event;
        ASSERT_TRUE(Load(again, saved, event)) << event.GetCode();
        EXPECT_EQ(again.GetBaseDirectory(), QStringLiteral("/srv/caf\u00E9"));
    }
}

// Real words of 8-bit encodings whose bytes happen to form UTF-8 are read with their own letters,
// and a save writes those letters (in UTF-8, as every save does); the file read stays as it is.
// UTF-8 under a Western label is read as UTF-8, and traced once however often the file is read.
TEST_F(ConfigurationFile, RealWordsWhoseBytesFormUtf8AreReadWithTheirOwnLettersAndSavedSo)
{
    using TransferConfigurationFile::EReading;
    QString text = QString::fromUtf8(SmallConfiguration::ExpectedFile().sliced(3)); // after the mark
    // Cuts up to the end of the declaration but leaves the line break after it, which is why the
    // declaration put in front below has none of its own.
    text.remove(0, text.indexOf(QStringLiteral("?>")) + 2);
    // The letters are chosen so that their bytes are valid in both readings. In windows-1252 the
    // bytes C9 99 are a capital E with acute and a trade mark sign; in UTF-8 the same two bytes
    // are the single letter U+0259. Whether bytes form UTF-8 therefore cannot decide the encoding
    // alone.
    const struct
    {
        const char* declared;
        const char* written;
        QString letters;
        QByteArray bytes; // of the letters in the file
    } cases[] = {
        {"windows-874", "windows-874", QStringLiteral("\u0E41\u0E02\u0E19"), "\xE1\xA2\xB9"},
        {"ISO-8859-5", "ISO-8859-5", QStringLiteral("10 \u043A\u0412"), "10 \xDA\xB2"},
        {"KOI8-R", "KOI8-R", QStringLiteral("5 \u043C\u00B2"), "5 \xCD\x9D"},
        {"ISO-8859-7", "ISO-8859-7", QStringLiteral("1 \u03A9\u00B7m"), "1 \xD9\xB7m"},
        {"windows-1252", "windows-1252", QStringLiteral("CAF\u00C9\u2122"), "CAF\xC9\x99"},
        // A template's declaration in a file saved in UTF-8.
        {"ISO-8859-1", "UTF-8", QStringLiteral("caf\u00E9"), "caf\xC3\xA9"},
        {"windows-1252", "UTF-8",
         QStringLiteral("Pr\u00FC"
                        "fger\u00E4t \u20AC"),
         "Pr\xC3\xBC"
         "fger\xC3\xA4t \xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.declared) + " in " + c.written);
        QStringEncoder encoder(c.written);
        const QByteArray bytes =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QLatin1String(c.declared)).toLatin1()
            + QByteArray(encoder.encode(
                QString(text).replace(QStringLiteral("/srv/transfer"), QStringLiteral("/srv/") + c.letters)));
        ASSERT_FALSE(encoder.hasError());
        ASSERT_TRUE(bytes.contains("/srv/" + c.bytes));
        // The point of the case: every byte of the file that is not ASCII is part of UTF-8.
        QStringDecoder utf8(QStringDecoder::Utf8);
        // Assigning to a string runs the decoder, which otherwise waits until its result is used;
        // only after that does hasError say something about the bytes.
        const QString asUtf8 = utf8.decode(bytes);
        ASSERT_FALSE(utf8.hasError());
        // Each case has a file of its own. The warning is expected once per file, so with a shared
        // path a case could be affected by what was traced for the one before.
        const QString path = Path(
            QStringLiteral("%1_in_%2.xml").arg(QLatin1String(c.declared), QLatin1String(c.written)));
        Write(path, bytes);
        // Set up before the loop and kept through all three readings, so that the counts at the
        // end cover them together.
        CTraceCapture traces;
        ASSERT_TRUE(traces.IsReady());
        for (int time = 0; time < 3; ++time) {
            CFileTransferAgentConfiguration read;
            const TransferConfigurationFile::SReading reading = TransferConfigurationFile::Read(m_loader.GetLoader(),
                                                                                                path, read);
            ASSERT_EQ(int(reading.how), int(EReading::Whole));
            EXPECT_EQ(read.GetBaseDirectory(), QStringLiteral("/srv/") + c.letters);
            // Saving and reading again is needed once; the later rounds only repeat the reading,
            // to show that its result stays the same and the warning is not repeated.
            if (time > 0)
                continue;
            const QString saved = Path(QStringLiteral("saved.xml"));
            ASSERT_TRUE(Save(read, saved));
            EXPECT_TRUE(Content(saved).contains("<BaseDirectory Type=\"String\">/srv/" + c.letters.toUtf8()
                                                + "</BaseDirectory>"));
            CFileTransferAgentConfiguration again;
            CProcEvent event;
            ASSERT_TRUE(Load(again, saved, event)) << event.GetCode();
            EXPECT_EQ(again.GetBaseDirectory(), QStringLiteral("/srv/") + c.letters);
        }
        EXPECT_EQ(Content(path), bytes);
        // In the cases written as UTF-8 the declaration names a Western encoding, so the text
        // overrules it and a warning is due. In the others the declaration is followed and nothing
        // may be traced.
        const bool overruled = QByteArrayView(c.written) == "UTF-8";
        EXPECT_EQ(traces.Count(QStringLiteral("WARN"), QStringLiteral("The declaration names encoding %1, but the "
                                                                      "text is UTF-8: read as UTF-8, file '%2'")
                                                           .arg(QLatin1String(c.declared), path)),
                  overruled ? 1 : 0);
        // Counts the phrase without a level or a path, so a warning worded for another file, such
        // as the saved one, would be noticed too.
        EXPECT_EQ(traces.Count(QStringLiteral("declaration names encoding")), overruled ? 1 : 0);
    }
}

// The table of documents in every encoding a declaration names, as the service and the page read
// the configuration: read whole with the letters of the base folder, or not read with the line of
// the refusal; the file stays as it is.
TEST_F(ConfigurationFile, EveryEncodingOfTheTableIsReadWithItsLettersOrNotReadWithItsLine)
{
    using TransferConfigurationFile::EReading;
    const QString text = QString::fromUtf8(SmallConfiguration::ExpectedFile().sliced(3)); // after the mark
    // The callback puts the letters it is given into the name of the base folder, so that each
    // document can be checked below through GetBaseDirectory.
    const auto documents = EncodedXml::InEveryEncoding([&](const QString& letters) {
        return QString(text).replace(QStringLiteral("/srv/transfer"), QStringLiteral("/srv/") + letters);
    });
    // With an empty table the loop would check nothing and the test would pass.
    ASSERT_FALSE(documents.empty());
    for (const EncodedXml::SDocument& document : documents) {
        SCOPED_TRACE(qPrintable(document.name));
        Write(Path(), document.bytes);
        CFileTransferAgentConfiguration read;
        const TransferConfigurationFile::SReading reading = TransferConfigurationFile::Read(m_loader.GetLoader(),
                                                                                            Path(), read);
        EXPECT_EQ(Content(Path()), document.bytes);
        if (document.Read()) {
            EXPECT_EQ(int(reading.how), int(EReading::Whole));
            EXPECT_EQ(read.GetBaseDirectory(), QStringLiteral("/srv/") + document.letters);
        } else {
            EXPECT_EQ(int(reading.how), int(EReading::NotRead));
            // A refusal over the encoding is expected to give the line alone, with no element
            // name, so the text begins with the at sign.
            EXPECT_EQ(Names(reading.unread), QStringLiteral("@%1").arg(document.line));
            EXPECT_EQ(read.GetBaseDirectory(), CFileTransferAgentConfiguration().GetBaseDirectory());
        }
    }
}

TEST(ConfigurationFileDescription, NamesEachNodeByWhatIsKnownAndStopsAfterTheFirstTwenty)
{
    using TransferConfigurationFile::Describe;
    EXPECT_EQ(Describe({}), QString());
    EXPECT_EQ(Describe({{QStringLiteral("InstrumentConfiguration"), 60}, {QString(), 3}, {QStringLiteral("Port"), 0}}),
              QStringLiteral("'InstrumentConfiguration' (line 60), line 3, 'Port'"));
    // More nodes than are described: the text holds DESCRIBED_NODES of the 25 and ends in dots for
    // the rest.
    std::vector<SUnreadNode> many(25, SUnreadNode{QStringLiteral("X"), 1});
    const QString text = Describe(many);
    EXPECT_EQ(text.count(QStringLiteral("'X' (line 1)")), TransferConfigurationFile::DESCRIBED_NODES);
    EXPECT_TRUE(text.endsWith(QStringLiteral(", ...")));
}

// The counterpart of the refusals above: variants that the reader takes as the same configuration
// must not be stopped by the schema, or a readable file would be lost through validation.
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
    // Each change leaves the result equal to the small configuration. The repeated base directory
    // has the same value as the first, the type of an unknown class and the unknown elements are
    // left out, and the line breaks and blanks inside the stored password do not count.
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
        // Loading succeeds although some cases hold elements the reader skips, so the comparison
        // that follows is what proves that nothing known was lost.
        ASSERT_TRUE(Load(read, Path(), event)) << qPrintable(event.GetLogText(false, 0));
        EXPECT_TRUE(read == SmallConfiguration::Make());
        EXPECT_EQ(read.GetInstruments().at(0).GetCredential().GetPassword(), QStringLiteral("fifteen-bytes!!"));
    }
}

// An element that is absent leaves its item at the default: 30000 for the read time-out, and a
// nameless type, directory and instrument that equal newly made ones. An entry without any items
// still counts as an entry of its list.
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
    // The second key takes effect while the fixture's own still exists, so the save below meets a
    // key that cannot encipher the first instrument's password.
    CTestKey brokenKey("not a key");
    // The change makes the outcome visible: if the save had gone through, even in part, the
    // content would differ from the one kept in before.
    configuration.SetPrinterName(QStringLiteral("changed"));
    EXPECT_FALSE(Save(configuration, Path()));
    EXPECT_EQ(Content(Path()), before);
    // The new content is written under another name first, so a failed save also has to leave no
    // such file behind.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QLatin1String(TransferConfigurationFile::FILE_NAME)});
    // The trace names the host so that the entry can be found, while the password itself must not
    // appear.
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("The password of host '10.0.0.5' cannot be enciphered")));
    EXPECT_FALSE(traces.Mentions(QStringLiteral("fifteen-bytes!!")));
}
}
