/*
 * Drives the loader into its failures and checks the event it reports for each. A table covers
 * wrong roots, broken documents and schema trouble through the bound libraries; separate tests
 * cover a valid document, network access during validation and a parsing library that cannot be
 * loaded. Validation is chosen when the libraries are bound, while the schema path is set
 * afterwards and before the read.
 */
#include "PersistenceLibraries.h"
#include "SampleRecord.h"
#include "tests/support/CConnectionCounter.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TraceCapture.h"
#include "xml/loader/CXMLLoader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace XMLLoaderFailureTests
{
QString SchemaFixture()
{
    return TestPaths::Fixtures() + QStringLiteral("/xml/loader/SampleRecord.xsd");
}

struct SFailure
{
    const char* name;
    const char* document; // the root's children, or a whole text when it does not start with a blank
    bool validate;
    const char* schema; // "fixture", a missing path, or empty
    int code;
    bool firstParameterIsSchema;
};

void PrintTo(const SFailure& failure, std::ostream* out)
{
    *out << failure.name;
}

// The first character decides: text with a leading blank is wrapped into a root element, anything
// else is passed on as it stands. An empty text therefore stays empty, which is what the row
// "Empty" needs.
QString DocumentOf(const char* text)
{
    const QString content = QString::fromUtf8(text);
    if (!content.startsWith(QLatin1Char(' ')))
        return content;
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<SampleRecord Type=\"Object\" Class =\"SampleRecord\">\n%1</SampleRecord>\n")
        .arg(content);
}

// Starts with a blank so that DocumentOf wraps it. It holds one node for each item in the order
// CSampleRecord serializes them, without any Child entries.
const char* const kValidChildren =
    " <Version Type=\"Int\">1</Version>\n <Count Type=\"UInt\">2</Count>\n <Factor Type=\"Double\">0.5</Factor>\n"
    " <Enabled Type=\"Bool\">1</Enabled>\n <Volume Type=\"CVolume\">unknown</Volume>\n"
    " <Created Type=\"DateTime\">20240102 03:04:05.000</Created>\n <Name Type=\"String\">n</Name>\n"
    " <Detail Type=\"Object\" Class =\"SampleDetail\">\n  <Comment Type=\"String\">c</Comment>\n"
    "  <Level Type=\"Int\">1</Level>\n </Detail>\n";

class XMLLoaderFailure : public ::testing::TestWithParam<SFailure>
{};

TEST_P(XMLLoaderFailure, ReportsItsCode)
{
    const SFailure& failure = GetParam();
    CPersistenceLibraries libraries(failure.validate);
    ASSERT_TRUE(libraries.IsReady());
    // Only the word "fixture" is replaced by a real path. An empty text stays an empty path and
    // stands for a schema that was never set.
    const QString schema = QLatin1String(failure.schema) == QLatin1String("fixture")
                               ? SchemaFixture()
                               : QString::fromUtf8(failure.schema);
    libraries.Loader().SetSchema(schema);

    CSampleRecord record;
    CProcEvent event;
    EXPECT_FALSE(libraries.Read(DocumentOf(failure.document), "SampleRecord", &record, event));
    EXPECT_EQ(event.GetCode(), failure.code);
    // The two rows with a wrong root are checked by code alone. The others must also name the root
    // in parameter 1; parameter 0 holds the schema path when the schema itself is the trouble, and
    // otherwise just has to be filled.
    if (failure.code != 20304) {
        EXPECT_EQ(event.GetType(), ERROR);
        EXPECT_EQ(event.GetParameter(1).toString(), QStringLiteral("SampleRecord"));
        if (failure.firstParameterIsSchema)
            EXPECT_EQ(event.GetParameter(0).toString(), schema);
        else
            EXPECT_FALSE(event.GetParameter(0).toString().isEmpty());
    }
}

// A schema that is broken by the document gives 240002, like text that is not well formed, while a
// schema that cannot be used gives 240003. The names become part of the test names, so they must
// be unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Documents, XMLLoaderFailure,
    ::testing::Values(SFailure{"WrongRoot", "<?xml version=\"1.0\"?>\n<Other Type=\"Object\" Class =\"Other\"/>\n",
                               false, "", 20304, false},
                      SFailure{"RootNotAnObject",
                               "<?xml version=\"1.0\"?>\n<SampleRecord Type=\"String\">x</SampleRecord>\n", false, "",
                               20304, false},
                      SFailure{"NotWellFormed", "<?xml version=\"1.0\"?>\n<SampleRecord Type=\"Object\">\n <Name>",
                               false, "", 240002, false},
                      SFailure{"Empty", "", false, "", 240002, false},
                      SFailure{"SchemaViolated",
                               " <Version Type=\"Int\">1</Version>\n <Count Type=\"UInt\">-1</Count>\n", true,
                               "fixture", 240002, false},
                      SFailure{"SchemaMissing", " <Version Type=\"Int\">1</Version>\n", true,
                               "/nonexistent/SampleRecord.xsd", 240003, true},
                      SFailure{"SchemaNotSet", " <Version Type=\"Int\">1</Version>\n", true, "", 240003, true}),
    [](const ::testing::TestParamInfo<SFailure>& info) { return std::string(info.param.name); });

TEST(XMLLoaderValidation, AValidDocumentPassesTheSchema)
{
    // Created before the libraries are used, so that the message about the validation is caught.
    CTraceCapture traces;
    CPersistenceLibraries libraries(true);
    ASSERT_TRUE(libraries.IsReady());
    libraries.Loader().SetSchema(SchemaFixture());
    CSampleRecord record;
    CProcEvent event;
    ASSERT_TRUE(libraries.Read(DocumentOf(kValidChildren), "SampleRecord", &record, event));
    // Shows that the content was read into the record as well, not merely validated.
    EXPECT_EQ(record.m_count, 2u);
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("INFO"), QStringLiteral("Successfully validated xml node 'SampleRecord'")));

    // The same document written by the writer validates as well.
    CSampleRecord written;
    // The libraries still have the schema set, so this read validates too. The filled record adds
    // what the fixed text lacks: two Child entries, a negative volume and characters that need
    // escaping.
    written.Fill();
    CSampleRecord read;
    EXPECT_TRUE(libraries.Read(libraries.Write(&written, "SampleRecord"), "SampleRecord", &read));
    EXPECT_TRUE(read == written);
}

// The schema includes another one from a port on the local machine where a listener counts
// connections, so an attempt to fetch it would be seen.
TEST(XMLLoaderValidation, ValidationNeverReachesTheNetwork)
{
    CConnectionCounter listener;
    // Without a real port the include would lead nowhere and a count of zero would prove nothing.
    ASSERT_NE(listener.Port(), 0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString schemaPath = dir.filePath(QStringLiteral("remote.xsd"));
    QFile schema(schemaPath);
    ASSERT_TRUE(schema.open(QIODevice::WriteOnly));
    schema.write(QStringLiteral("<?xml version=\"1.0\"?>\n"
                                "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
                                " <xs:include schemaLocation=\"http://127.0.0.1:%1/included.xsd\"/>\n"
                                " <xs:element name=\"SampleRecord\" type=\"xs:anyType\"/>\n"
                                "</xs:schema>\n")
                     .arg(listener.Port())
                     .toUtf8());
    // Closing writes the buffered text to disk before the loader opens the file by its path.
    schema.close();

    CPersistenceLibraries libraries(true);
    ASSERT_TRUE(libraries.IsReady());
    libraries.Loader().SetSchema(schemaPath);
    CSampleRecord record;
    // The result is left aside on purpose: whether the unresolved include makes the read fail does
    // not matter here, only the connections do.
    libraries.Read(DocumentOf(kValidChildren), "SampleRecord", &record);
    // Gives a connection that is still on its way a moment to be counted before the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(listener.Connections(), 0);
}

TEST(XMLLoaderParsingLibrary, AMissingParsingLibraryGivesCode20001OnEveryParse)
{
    CTraceCapture traces;
    // Built directly rather than through the plug-in, because only this constructor takes the name
    // of the parsing library.
    CXMLLoader loader(false, "NoSuchXmlLibrary.dll");
    // Both attempts use the same loader, so the second shows that a failed binding is reported
    // again and not only the first time. Stream, record and event are new each time, so nothing
    // carries over from the first attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString text = DocumentOf(kValidChildren);
        QTextStream stream(&text);
        CSampleRecord record;
        CProcEvent event;
        EXPECT_FALSE(loader.Load(&stream, "SampleRecord", &record, event));
        EXPECT_EQ(event.GetCode(), 20001);
        EXPECT_EQ(event.GetParameter(1).toString(), QStringLiteral("SampleRecord"));
    }
    // One error trace for each of the two attempts.
    EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), QStringLiteral("Could not create XMLReader")), 2);
}
}
