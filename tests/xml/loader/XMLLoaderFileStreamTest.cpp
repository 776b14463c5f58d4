// Reading from a file stream gives what decoding the file in the encoding the
// bounds decide for it would give; a file holding bytes that do not decode in it
// is refused with their line, nothing replaced.

#include "PersistenceLibraries.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializer.h"
#include "tests/support/TraceCapture.h"
#include "xml/common/XmlCodes.h"

#include <QBuffer>
#include <QFile>
#include <QStringConverter>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace XMLLoaderFileStreamTests
{
class CTextProbe : public ISerializedClass
{
public:
    const char* GetClassName() const override { return "Probe"; }
    bool Serialize(ISerializer* serializer) override
    {
        serializer->SerializeString("Text", &m_text);
        serializer->SerializeInt("Number", &m_number);
        return true;
    }

    QString m_text = QStringLiteral("untouched");
    int m_number = -1;
};

struct SFile
{
    const char* what;
    QByteArray bytes;
    // The event's text when the file is refused; empty when it is read as its decoded text.
    QString refusal = {};
};

void PrintTo(const SFile& file, std::ostream* out)
{
    *out << file.what;
}

QByteArray Document(const QByteArray& text,
                    const QByteArray& declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")
{
    return declaration + "<Probe Type=\"Object\" Class=\"Probe\">\n <Text Type=\"String\">" + text
           + "</Text>\n <Number Type=\"Int\">7</Number>\n</Probe>\n";
}

struct SResult
{
    bool read = false;
    int code = 0;
    QString refusal;
    QString text;
    int number = 0;
};

class XMLLoaderFileStream : public ::testing::TestWithParam<SFile>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_libraries.IsReady());
        QFile file(m_dir.filePath(QStringLiteral("probe.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(GetParam().bytes), GetParam().bytes.size());
    }

    // Reads the file through a stream over it; 'skipLines' lines are read off first.
    SResult ReadFile(int skipLines = 0)
    {
        QFile file(m_dir.filePath(QStringLiteral("probe.xml")));
        QTextStream stream;
        OpenSkipping(file, stream, skipLines);
        return Load(stream);
    }

    // Reads the text the stream decodes from the file, from a stream over the text.
    SResult ReadDecoded(int skipLines = 0)
    {
        QFile file(m_dir.filePath(QStringLiteral("probe.xml")));
        QTextStream fileStream;
        OpenSkipping(file, fileStream, skipLines);
        QString text = fileStream.readAll();
        QTextStream stream(&text, QIODevice::ReadOnly);
        return Load(stream);
    }

    static void OpenSkipping(QFile& file, QTextStream& stream, int skipLines)
    {
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        stream.setDevice(&file);
        stream.setEncoding(QStringConverter::Utf8);
        for (int i = 0; i < skipLines; ++i)
            stream.readLine();
    }

    SResult Load(QTextStream& stream)
    {
        CTextProbe probe;
        CProcEvent event;
        SResult result;
        result.read = m_libraries.Loader().Load(&stream, "Probe", &probe, event, nullptr);
        result.code = event.GetCode();
        result.refusal = event.GetParameter(0).toString();
        result.text = probe.m_text;
        result.number = probe.m_number;
        return result;
    }

    QTemporaryDir m_dir;
    CPersistenceLibraries m_libraries;
};

void ExpectSame(const SResult& file, const SResult& decoded)
{
    EXPECT_EQ(file.read, decoded.read);
    EXPECT_EQ(file.code, decoded.code);
    EXPECT_EQ(file.refusal, decoded.refusal);
    EXPECT_EQ(file.text, decoded.text);
    EXPECT_EQ(file.number, decoded.number);
}

void ExpectRefused(const SResult& file, const QString& refusal)
{
    EXPECT_FALSE(file.read);
    EXPECT_EQ(file.code, XmlCode::NotValid);
    EXPECT_EQ(file.refusal, refusal);
    EXPECT_EQ(file.text, QStringLiteral("untouched"));
}

TEST_P(XMLLoaderFileStream, ReadsWhatTheDecodedTextGives)
{
    if (GetParam().refusal.isEmpty())
        ExpectSame(ReadFile(), ReadDecoded());
    else
        ExpectRefused(ReadFile(), GetParam().refusal);
}

TEST_P(XMLLoaderFileStream, ReadsTheRestAfterLinesReadOff)
{
    if (GetParam().refusal.isEmpty())
        ExpectSame(ReadFile(1), ReadDecoded(1));
    else
        ExpectRefused(ReadFile(1), GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Files, XMLLoaderFileStream,
    ::testing::Values(
        SFile{"plain", Document("a &amp; b \xC2\xB5l \xCE\xA9 \xF0\x9F\x99\x82")},
        SFile{"byte order mark", "\xEF\xBB\xBF" + Document("bom")},
        SFile{"two byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + Document("twice")},
        SFile{"invalid byte",
              Document("a\xFF"
                       "b"),
              QStringLiteral("3: bytes that are not UTF-8")},
        SFile{"overlong form",
              Document("a\xC0\xAF"
                       "b"),
              QStringLiteral("3: bytes that are not UTF-8")},
        SFile{"surrogate",
              Document("a\xED\xA0\x80"
                       "b"),
              QStringLiteral("3: bytes that are not UTF-8")},
        SFile{"cut sequence", Document("a\xE2\x82"), QStringLiteral("3: bytes that are not UTF-8")},
        SFile{"noncharacter", Document("a\xEF\xBF\xBE"
                                       "b")},
        SFile{"ISO-8859-1 without a declaration", Document("caf\xE9", ""),
              QStringLiteral("2: bytes that are not UTF-8")},
        SFile{"a byte windows-1252 leaves undefined",
              Document("\x81", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"),
              QStringLiteral("3: bytes that are not windows-1252")},
        SFile{"an encoding that is not read", Document("a", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"),
              QStringLiteral("1: document out of bounds: a document in encoding Shift_JIS that is not read "
                             "(an ASCII byte can stand inside a character of several bytes)")},
        SFile{"ISO-8859-1 under the name of US-ASCII",
              Document("caf\xE9", "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n"),
              QStringLiteral("3: bytes that are not US-ASCII")},
        SFile{"UTF-16 with its mark",
              QByteArray("\xFF\xFE", 2)
                  + QByteArray(reinterpret_cast<const char*>(QString::fromUtf8(Document("wide")).utf16()),
                               Document("wide").size() * 2)},
        SFile{"not a document", "plain text\n"}, SFile{"empty", ""}));

// A file of the test's folder, written and opened for reading, and the real libraries.
class XMLLoaderFileStreamValues : public ::testing::Test
{
protected:
    // Writes the bytes, then makes the file as large as asked (a sparse end) and opens it.
    void WriteAndOpen(const QByteArray& bytes, qint64 size = 0)
    {
        ASSERT_TRUE(m_libraries.IsReady());
        ASSERT_TRUE(m_file.open(QIODevice::WriteOnly));
        m_file.write(bytes);
        ASSERT_TRUE(size == 0 || m_file.resize(size));
        m_file.close();
        ASSERT_TRUE(m_file.open(QIODevice::ReadOnly));
    }

    QTemporaryDir m_dir;
    CPersistenceLibraries m_libraries;
    QFile m_file{m_dir.filePath(QStringLiteral("probe.xml"))};
};

TEST_F(XMLLoaderFileStreamValues, ThePlainFileIsReadWithItsCharacters)
{
    WriteAndOpen("\xEF\xBB\xBF" + Document("a &amp; b \xC2\xB5l"));
    QTextStream stream(&m_file);
    stream.setEncoding(QStringConverter::Utf8);
    CTextProbe probe;
    CProcEvent event;
    ASSERT_TRUE(m_libraries.Loader().Load(&stream, "Probe", &probe, event, nullptr));
    EXPECT_EQ(probe.m_text, QStringLiteral("a & b \u00B5l"));
    EXPECT_EQ(probe.m_number, 7);
}

// A file is read in the encoding its declaration names, whatever the stream would decode.
TEST(XMLLoaderFileEncodings, AFileIsReadInTheEncodingItsDeclarationNames)
{
    const struct
    {
        const char* encoding;
        QByteArray text;
        QString read;
        bool overruled; // read as UTF-8, which the loader traces once
    } cases[] = {
        {"ISO-8859-1", "/srv/caf\xE9", QStringLiteral("/srv/caf\u00E9"), false},
        {"windows-1252", "/srv/caf\xE9 \x80", QStringLiteral("/srv/caf\u00E9 \u20AC"), false},
        {"ISO-8859-15", "\xA4", QStringLiteral("\u20AC"), false},
        {"l1", "caf\xE9", QStringLiteral("caf\u00E9"), false},
        {"KOI8-R", "\xC1", QStringLiteral("\u0430"), false},
        // A text in UTF-8 under the name of an 8-bit encoding is read as UTF-8; one byte that is no
        // part of UTF-8, and the declaration decides.
        {"ISO-8859-1", "\xC3\xA4", QStringLiteral("\u00E4"), true},
        {"windows-1252",
         "Pr\xC3\xBC"
         "fger\xC3\xA4t-1 \xE2\x82\xAC",
         QStringLiteral("Pr\u00FCfger\u00E4t-1 \u20AC"), true},
        {"ISO-8859-1", "\xC3\xA4 \xE9", QStringLiteral("\u00C3\u00A4 \u00E9"), false},
        // IBM PC and national code pages under ICU's and iconv's names, UTF-8 under other names.
        {"ibm-850", "caf\x82", QStringLiteral("caf\u00E9"), false},
        {"ISO646-DE", "[\x7E]", QStringLiteral("\u00C4\u00DF\u00DC"), false},
        {"utf_8", "\xE2\x82\xAC", QStringLiteral("\u20AC"), false},
        {"windows-65001", "\xE2\x82\xAC", QStringLiteral("\u20AC"), false},
        // Real words whose bytes happen to form UTF-8, read with their own letters.
        {"windows-874", "/srv/\xE1\xA2\xB9", QStringLiteral("/srv/\u0E41\u0E02\u0E19"), false},
        {"windows-1252", "/srv/CAF\xC9\x99", QStringLiteral("/srv/CAF\u00C9\u2122"), false},
        // Characters of several bytes, and letters composed with their accents, as libxml2 reads them.
        {"EUC-JP", "\xA5\xAB\xA5\xD5\xA5\xA7", QStringLiteral("\u30AB\u30D5\u30A7"), false},
        {"CP1258", "Vi\xEA\xF2t", QStringLiteral("Vi\u1EC7t"), false},
    };
    CPersistenceLibraries libraries;
    ASSERT_TRUE(libraries.IsReady());
    for (const auto& c : cases) {
        QBuffer buffer;
        buffer.setData(Document(c.text, "<?xml version=\"1.0\" encoding=\"" + QByteArray(c.encoding) + "\"?>\n"));
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        QTextStream stream(&buffer);
        CTextProbe probe;
        CProcEvent event;
        CTraceCapture traces;
        ASSERT_TRUE(traces.IsReady());
        EXPECT_TRUE(libraries.Loader().Load(&stream, "Probe", &probe, event, nullptr)) << c.encoding;
        EXPECT_EQ(traces.Count(QStringLiteral("WARN"),
                               QStringLiteral("The declaration names encoding %1, but the text is UTF-8: read as UTF-8")
                                   .arg(QLatin1String(c.encoding))),
                  c.overruled ? 1 : 0)
            << c.encoding;
        EXPECT_EQ(probe.m_text, c.read) << c.encoding;
        EXPECT_EQ(probe.m_number, 7) << c.encoding;
    }
}

// A file in UTF-8 under a Western label is read as UTF-8 and traced once however often it is read
// (a service reads its configuration in every cycle), and once more when it changes.
TEST_F(XMLLoaderFileStreamValues, AnOverruledDeclarationIsTracedOncePerFile)
{
    const QByteArray bytes = Document("Pr\xC3\xBC"
                                      "fger\xC3\xA4t",
                                      "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n");
    WriteAndOpen(bytes);
    m_file.close();
    CTraceCapture traces;
    ASSERT_TRUE(traces.IsReady());
    const QString overruled = QStringLiteral("The declaration names encoding windows-1252, but the text is UTF-8: "
                                             "read as UTF-8, file '%1'")
                                  .arg(m_file.fileName());
    const auto readTimes = [&](int times) {
        for (int time = 0; time < times; ++time) {
            QFile file(m_file.fileName());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            QTextStream stream(&file);
            stream.setEncoding(QStringConverter::Utf8);
            CTextProbe probe;
            CProcEvent event;
            ASSERT_TRUE(m_libraries.Loader().Load(&stream, "Probe", &probe, event, nullptr));
            EXPECT_EQ(probe.m_text, QStringLiteral("Pr\u00FC"
                                                   "fger\u00E4t"));
        }
    };
    readTimes(5);
    EXPECT_EQ(traces.Count(QStringLiteral("WARN"), overruled), 1);
    WriteAndOpen(bytes + "\n");
    m_file.close();
    readTimes(3);
    EXPECT_EQ(traces.Count(QStringLiteral("WARN"), overruled), 2);
}

// A file larger than an outside document may be is refused before any of it is read: a sparse
// file of more than the bound, whose reading would take its whole size into memory.
TEST_F(XMLLoaderFileStreamValues, AFileOverTheSizeBoundIsRefusedUnread)
{
    WriteAndOpen(Document("large"), 65 * 1024 * 1024);
    QTextStream stream(&m_file);
    CTextProbe probe;
    CProcEvent event;
    EXPECT_FALSE(m_libraries.Loader().Load(&stream, "Probe", &probe, event, nullptr));
    EXPECT_EQ(event.GetCode(), XmlCode::NotValid);
    EXPECT_EQ(event.GetParameter(0).toString(),
              QStringLiteral("0: document out of bounds: larger than 67108864 bytes"));
    EXPECT_EQ(m_file.pos(), 0) << "nothing read";
    EXPECT_EQ(probe.m_text, QStringLiteral("untouched"));
}

// The size bound is measured on the file's bytes: a file of 40 MB in ISO-8859-1 (in texts of a
// million letters, below the parser's bound of one text), twice as long in UTF-8 and so longer than
// the bound, is read with its letters.
TEST_F(XMLLoaderFileStreamValues, TheSizeBoundIsMeasuredOnTheFilesBytes)
{
    constexpr qsizetype kLetters = 1000 * 1000;
    const QByteArray letters(kLetters, '\xE9');
    QByteArray others;
    for (int i = 0; i < 39; ++i)
        others += "<Other>" + letters + "</Other>\n";
    QByteArray document = Document(letters, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n");
    document.insert(document.indexOf("</Probe>"), others);
    WriteAndOpen(document);
    ASSERT_LT(m_file.size(), 64 * 1024 * 1024);
    ASSERT_GT(2 * m_file.size(), 64 * 1024 * 1024);
    QTextStream stream(&m_file);
    CTextProbe probe;
    CProcEvent event;
    ASSERT_TRUE(m_libraries.Loader().Load(&stream, "Probe", &probe, event, nullptr))
        << event.GetParameter(0).toString().toStdString();
    EXPECT_EQ(probe.m_text, QString(kLetters, QChar(0xE9)));
    EXPECT_EQ(probe.m_number, 7);
}
}
