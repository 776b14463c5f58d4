/*
 * Saves persisted objects to files and checks the bytes written, the trace entry and what is left
 * in the folder. The fixture creates the writer object in the binder, and the tests pass the
 * binder's storage to a CFileStorage that saves by path. A save that fails or is refused must
 * leave an existing file, a link and its target untouched. The last test stays with the binder and
 * asks it for a second writer.
 */
#include "core/xmlbinding/CFileStorage.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "tests/support/TraceCapture.h"
#include "tests/xml/loader/PersistenceLibraries.h"
#include "tests/xml/loader/SampleRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace FileStorageTests
{
// An object whose writing fails half-way.
class CFailingObject : public ISerializedClass
{
public:
    const char* GetClassName() const override { return "Failing"; }
    // The string goes out first so that output has already begun when the failure comes. The
    // result is that of serializing a null object, which the writer answers with false; the result
    // of the string is not looked at.
    bool Serialize(ISerializer* serializer) override
    {
        QString text = QStringLiteral("written before the failure");
        serializer->SerializeString("Text", &text);
        return serializer->SerializeObject("Missing", nullptr);
    }
};

class FileStorage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_binder.CreateWriter(false));
    }

    // Save takes the encoded name as a plain char pointer. A pointer taken from the returned array
    // directly is valid only within that statement, so tests that use the path again keep the
    // array in a variable.
    QByteArray Path(const char* name) const { return QFile::encodeName(m_dir.filePath(QLatin1String(name))); }
    // A file that cannot be opened gives the same empty array as an empty file. Whether a file
    // exists is therefore checked by the folder listing or QFile::exists.
    static QByteArray Content(const QByteArray& path)
    {
        QFile file(QFile::decodeName(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    CStoragePlugIn m_binder;
};

TEST_F(FileStorage, ASavedFileStartsWithAByteOrderMarkAndTheDeclaration)
{
    CTraceCapture traces;
    CSampleRecord record;
    record.Fill();
    const QByteArray path = Path("record.xml");
    CFileStorage storage(m_binder.GetStorage(), false);
    ASSERT_TRUE(storage.Save(path.constData(), "SampleRecord", &record));

    const QByteArray content = Content(path);
    EXPECT_TRUE(content.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so it comes out right only
    // if the number is handled as unsigned all the way.
    EXPECT_TRUE(content.contains("<Count Type=\"UInt\">4000000000</Count>"));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("INFO"), QStringLiteral("Writing %1 -> ok").arg(QString::fromLocal8Bit(path))));
    // Nothing but the document is left in the folder.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("record.xml")});
}

TEST_F(FileStorage, OmittingTypeAttributesIsPassedToTheWriter)
{
    CSampleRecord record;
    // With the flag set, plain items lose their Type attribute while objects keep Type and Class.
    // The record is not filled, so its count is written as 0, not left out.
    CFileStorage storage(m_binder.GetStorage(), true);
    ASSERT_TRUE(storage.Save(Path("plain.xml").constData(), "SampleRecord", &record));
    const QByteArray content = Content(Path("plain.xml"));
    EXPECT_TRUE(content.contains("<Count>0</Count>"));
    EXPECT_TRUE(content.contains("<Detail Type=\"Object\" Class =\"SampleDetail\">"));
}

TEST_F(FileStorage, AFolderThatDoesNotExistCannotBeWritten)
{
    CTraceCapture traces;
    CSampleRecord record;
    const QByteArray path = QFile::encodeName(m_dir.filePath(QStringLiteral("missing/record.xml")));
    CFileStorage storage(m_binder.GetStorage(), false);
    EXPECT_FALSE(storage.Save(path.constData(), "SampleRecord", &record));
    // The comparison stops at the colon; the text after it is left open.
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("Cannot open file %1: ").arg(QString::fromLocal8Bit(path))));
    EXPECT_FALSE(storage.Save(nullptr, "SampleRecord", &record));
    // The root name is missing here while the path is good, so the check that follows shows that
    // the refusal leaves no empty x.xml behind.
    EXPECT_FALSE(storage.Save(Path("x.xml").constData(), nullptr, &record));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("x.xml"))));
}

TEST_F(FileStorage, AFailedWriteLeavesTheOldFileAsItWas)
{
    CTraceCapture traces;
    const QByteArray path = Path("record.xml");
    CSampleRecord record;
    record.Fill();
    CFileStorage storage(m_binder.GetStorage(), false);
    ASSERT_TRUE(storage.Save(path.constData(), "SampleRecord", &record));
    const QByteArray before = Content(path);

    CFailingObject failing;
    EXPECT_FALSE(storage.Save(path.constData(), "Failing", &failing));
    EXPECT_EQ(Content(path), before);
    // A failed write is traced at INFO like a successful one; only the ending of the text differs.
    // The file loader uses WARN for a failed read.
    EXPECT_TRUE(traces.Contains(QStringLiteral("INFO"),
                                QStringLiteral("Writing %1 -> failed").arg(QString::fromLocal8Bit(path))));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("record.xml")});
}

TEST_F(FileStorage, ANameThatIsASymbolicLinkIsRefusedAndNothingWrittenThroughIt)
{
    CSampleRecord record;
    const QString outside = m_dir.filePath(QStringLiteral("outside.xml"));
    QFile victim(outside);
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("kept");
    victim.close();
    const QByteArray path = Path("record.xml");
    ASSERT_TRUE(QFile::link(outside, QFile::decodeName(path)));
    CFileStorage storage(m_binder.GetStorage(), false);
    // The target is an ordinary file that could be written, so it is the link itself that causes
    // the refusal.
    EXPECT_FALSE(storage.Save(path.constData(), "SampleRecord", &record));
    EXPECT_EQ(Content(QFile::encodeName(outside)), QByteArray("kept"));
    // The link must still be there as well: a save that replaced it by a new file would leave the
    // outside file intact and pass the check before.
    EXPECT_EQ(QFileInfo(QFile::decodeName(path)).symLinkTarget(), outside);
}

TEST_F(FileStorage, ASecondWriterIsRefusedAndTheFirstKept)
{
    IStorageInterface* first = m_binder.GetStorage();
    ASSERT_NE(first, nullptr);
    // A second call answers false even with the other flag value, and pointers to the first writer
    // stay valid.
    EXPECT_FALSE(m_binder.CreateWriter(true));
    EXPECT_EQ(m_binder.GetStorage(), first);
}
}
