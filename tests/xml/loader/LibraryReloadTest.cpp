// The writer and reader libraries bound, freed and bound again in one process, as a program
// does that opens a document, closes it and opens the next: the second binding signs and checks
// signatures like the first. This runs as a program of its own, so that nothing else has bound
// the libraries before.
#include "tests/xml/loader/PersistenceLibraries.h"
#include "tests/xml/loader/SampleRecord.h"

#include "core/xmlbinding/CFileLoader.h"
#include "core/xmlbinding/CFileStorage.h"

#include "checksum/signature/SignatureToolForFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace LibraryReloadTests
{
// A record that is written signed.
class CSignedRecord : public CSampleRecord
{
public:
    bool IsSigned() const override { return true; }
};

QByteArray Content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One binding: writes a signed record into a file, reads it back with its signature checked,
// and reads a spoiled copy, which the signature check refuses with an event.
void WriteAndReadSigned(int round)
{
    SCOPED_TRACE(round);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CPersistenceLibraries libraries;
    ASSERT_TRUE(libraries.IsReady());
    ISignatureTool* tool = GetSignatureToolForFile(QFileInfo(QStringLiteral("record.xml")));
    libraries.Storage()->SetSignatureTool(tool);
    libraries.Loader().SetSignatureTool(tool);

    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("record.xml")));
    CSignedRecord written;
    written.Fill();
    CFileStorage storage(libraries.Storage(), false);
    ASSERT_TRUE(storage.Save(path.constData(), "SampleRecord", &written));

    CFileLoader loader(libraries.Loader().GetLoader());
    CSignedRecord read;
    CProcEvent event;
    ASSERT_TRUE(loader.LoadFileWithEvent(path.constData(), "SampleRecord", &read, event))
        << qPrintable(event.GetMessageText(0));
    EXPECT_TRUE(read == written);

    QByteArray spoiled = Content(QFile::decodeName(path));
    ASSERT_TRUE(spoiled.contains("_CHECKSUM ")) << spoiled.constData();
    ASSERT_TRUE(spoiled.contains("4000000000"));
    spoiled.replace("4000000000", "4000000001");
    const QByteArray spoiledPath = QFile::encodeName(dir.filePath(QStringLiteral("spoiled.xml")));
    QFile file(QFile::decodeName(spoiledPath));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(spoiled);
    file.close();
    CSignedRecord refused;
    CProcEvent refusal;
    EXPECT_FALSE(loader.LoadFileWithEvent(spoiledPath.constData(), "SampleRecord", &refused, refusal));
    EXPECT_NE(refusal.GetCode(), 0);
}

TEST(LibraryReload, ASecondBindingSignsAndChecksLikeTheFirst)
{
    for (int round = 1; round <= 3; ++round)
        WriteAndReadSigned(round);
}
}
