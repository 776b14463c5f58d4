// What the reader traces when it refuses a document file: each error line names the file, also
// when the file was read into memory first and when its signature was checked before it was parsed;
// a file over the size bound is refused as a document of its root.

#include "PersistenceLibraries.h"
#include "SampleRecord.h"
#include "checksum/signature/CXMLChecksumSignature.h"
#include "checksum/signature/SignatureToolForFile.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileLoader.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TraceCapture.h"
#include "xml/common/XmlCodes.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace XMLLoaderRefusalTraceTests
{
struct SRefusal
{
    const char* what;
    int code;
    // The document's text; signed when asked (the signature of exactly this text).
    QString text;
    bool sign = false;
    // The file is made this large (a sparse end); 0 leaves it as written.
    qint64 size = 0;
    // The reader checks the document against the sample schema.
    bool validate = false;
};

void PrintTo(const SRefusal& refusal, std::ostream* out)
{
    *out << refusal.what;
}

QString Declaration()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
}

class XMLLoaderRefusalTrace : public ::testing::TestWithParam<SRefusal>
{
protected:
    // The case's file under a name of its own (a failure is traced once per unchanged file).
    QString WriteCaseFile(const char* route)
    {
        QString text = GetParam().text;
        if (GetParam().sign) {
            CXMLChecksumSignature tool;
            CProcEvent signing;
            EXPECT_TRUE(tool.Sign(signing, text));
        }
        const QString path = m_dir.filePath(
            QStringLiteral("%1-%2.xml").arg(QLatin1String(route), QString::number(s_files++)));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        EXPECT_TRUE(GetParam().size == 0 || file.resize(GetParam().size));
        return path;
    }
    // The reader as the definition managers make it: the signature tool set, the schema when the
    // case validates.
    CPersistenceLibraries& Libraries()
    {
        if (!m_libraries) {
            m_libraries = std::make_unique<CPersistenceLibraries>(GetParam().validate);
            m_libraries->Loader().SetSignatureTool(GetSignatureToolForFile(QFileInfo(QStringLiteral("record.xml"))));
            if (GetParam().validate)
                m_libraries->Loader().SetSchema(TestPaths::Fixtures() + QStringLiteral("/xml/loader/SampleRecord.xsd"));
        }
        return *m_libraries;
    }
    // Every error line names the file, and there is one.
    static void ExpectErrorsName(const CTraceCapture& traces, const QString& path)
    {
        const QStringList errors = traces.Find(QStringLiteral("ERROR"), QString());
        ASSERT_FALSE(errors.isEmpty()) << qPrintable(traces.Lines().join(QLatin1Char('\n')));
        for (const QString& line : errors)
            EXPECT_TRUE(line.contains(QStringLiteral(", file '") + path + QLatin1Char('\''))) << qPrintable(line);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CPersistenceLibraries> m_libraries;
    static inline int s_files = 0;
};

TEST_P(XMLLoaderRefusalTrace, TheRefusalOfAFileNamesTheFile)
{
    ASSERT_TRUE(Libraries().IsReady());
    const QString path = WriteCaseFile("file");
    CSampleRecord record;
    record.m_bSigned = true;
    CProcEvent event;
    CTraceCapture traces;
    CFileLoader loader(Libraries().Loader().GetLoader());

    EXPECT_FALSE(loader.LoadFileWithEvent(QFile::encodeName(path).constData(), "SampleRecord", &record, event));

    EXPECT_EQ(event.GetCode(), GetParam().code);
    ASSERT_NO_FATAL_FAILURE(ExpectErrorsName(traces, path));
    // The document the refusal speaks of is the root's.
    if (event.GetCode() == XmlCode::NotValid) {
        EXPECT_EQ(event.GetParameter(1).toString(), QStringLiteral("SampleRecord"));
    }
}

// A file over the size bound is never read into memory: the other refusals.
class XMLLoaderRefusalTraceInMemory : public XMLLoaderRefusalTrace
{};

TEST_P(XMLLoaderRefusalTraceInMemory, TheRefusalOfAFileReadIntoMemoryNamesTheFile)
{
    ASSERT_TRUE(Libraries().IsReady());
    const QString path = WriteCaseFile("bytes");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CSampleRecord record;
    record.m_bSigned = true;
    CTraceCapture traces;
    CFileLoader loader(Libraries().Loader().GetLoader());

    EXPECT_FALSE(loader.LoadFileBytes(file.readAll(), QFile::encodeName(path).constData(), "SampleRecord", &record));

    ASSERT_NO_FATAL_FAILURE(ExpectErrorsName(traces, path));
}

const SRefusal kOverTheSizeBound{"OverTheSizeBound", XmlCode::NotValid,
                                 Declaration() + QStringLiteral("<SampleRecord Type=\"Object\"></SampleRecord>\n"),
                                 true, 65 * 1024 * 1024};
const SRefusal kUnsigned{"Unsigned", 250000,
                         Declaration() + QStringLiteral("<SampleRecord Type=\"Object\"></SampleRecord>\n")};
const SRefusal kSignedButNotWellFormed{
    "SignedButNotWellFormed", XmlCode::NotValid,
    Declaration() + QStringLiteral("<SampleRecord Type=\"Object\">\n <Version>7</Versio>\n"), true};
const SRefusal kSignedButNotValid{
    "SignedButNotValid",
    XmlCode::NotValid,
    Declaration()
        + QStringLiteral("<SampleRecord Type=\"Object\" Class=\"SampleRecord\">\n <Version "
                         "Type=\"Int\">seven</Version>\n</SampleRecord>\n"),
    true,
    0,
    true};

std::string CaseName(const ::testing::TestParamInfo<SRefusal>& info)
{
    return info.param.what;
}

INSTANTIATE_TEST_SUITE_P(EveryRefusal, XMLLoaderRefusalTrace,
                         ::testing::Values(kOverTheSizeBound, kUnsigned, kSignedButNotWellFormed, kSignedButNotValid),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(EveryRefusalOfAFileRead, XMLLoaderRefusalTraceInMemory,
                         ::testing::Values(kUnsigned, kSignedButNotWellFormed, kSignedButNotValid), CaseName);
} // namespace XMLLoaderRefusalTraceTests
