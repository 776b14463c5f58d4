// Reading from a file stream gives what decoding the file as the stream does
// would give, whatever bytes the file holds.

#include "PersistenceLibraries.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializer.h"
#include "xml/common/XmlCodes.h"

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
    EXPECT_EQ(file.text, decoded.text);
    EXPECT_EQ(file.number, decoded.number);
}

TEST_P(XMLLoaderFileStream, ReadsWhatTheDecodedTextGives)
{
    ExpectSame(ReadFile(), ReadDecoded());
}

TEST_P(XMLLoaderFileStream, ReadsTheRestAfterLinesReadOff)
{
    ExpectSame(ReadFile(1), ReadDecoded(1));
}

INSTANTIATE_TEST_SUITE_P(
    Files, XMLLoaderFileStream,
    ::testing::Values(SFile{"plain", Document("a &amp; b \xC2\xB5l \xCE\xA9 \xF0\x9F\x99\x82")},
                      SFile{"byte order mark", "\xEF\xBB\xBF" + Document("bom")},
                      SFile{"two byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + Document("twice")},
                      SFile{"invalid byte", Document("a\xFF"
                                                     "b")},
                      SFile{"overlong form", Document("a\xC0\xAF"
                                                      "b")},
                      SFile{"surrogate", Document("a\xED\xA0\x80"
                                                  "b")},
                      SFile{"cut sequence", Document("a\xE2\x82")},
                      SFile{"noncharacter", Document("a\xEF\xBF\xBE"
                                                     "b")},
                      SFile{"declared Latin-1",
                            Document("\xC3\xA4", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n")},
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
}
