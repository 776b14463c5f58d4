/*
 * Checks the helper that unpacks ZIP archives for the console: where the files end up, which code
 * a failure reports and how the helper is found through the component service. Unpacking depends
 * on the application name, so the fixture sets the console's name and restores the previous one,
 * which the rest of the process shares. Each test starts with a fresh folder holding package.zip,
 * with one file at the top and one in a subfolder. The helper answers both with its return value
 * and through the CProcEvent passed to it.
 */
#include "LanguagePackageArchive.h"

#include "console/common/ConsoleCodes.h"
#include "console/installer/CCompressDecompressFilesFolders.h"
#include "core/procevent/CProcEvent.h"
#include "services/registry/CComponentService.h"
#include "services/registry/CEmergencyException.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace LanguagePackageTest;

namespace CCompressDecompressFilesFoldersTests
{
class CompressDecompressFilesFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_applicationName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("Ondrivo Desk Suite"));
        // Ends in a slash, because the tests append file names to it directly.
        m_folder = m_dir.path() + QLatin1Char('/');
        ASSERT_TRUE(WriteZip(m_folder + QStringLiteral("package.zip"),
                             {{QStringLiteral("top.txt"), "top"}, {QStringLiteral("sub/inner.txt"), "inner"}}));
    }

    void TearDown() override { QCoreApplication::setApplicationName(m_applicationName); }

    QTemporaryDir m_dir;
    QString m_folder;
    QString m_applicationName;
};

TEST_F(CompressDecompressFilesFoldersTest, UnpacksIntoTheArchivesFolderOrADestination)
{
    CCompressDecompressFilesFolders helper;
    CProcEvent event;
    // Without a destination the files land beside the archive, and the subfolder "sub" is created
    // on the way.
    ASSERT_TRUE(helper.DecompressFile(QStringLiteral("package.zip"), m_folder, event));
    EXPECT_EQ(ReadFile(m_folder + QStringLiteral("top.txt")), QByteArray("top"));
    EXPECT_EQ(ReadFile(m_folder + QStringLiteral("sub/inner.txt")), QByteArray("inner"));

    // This folder does not exist yet, so the helper has to create it.
    const QString destination = m_dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(helper.DecompressFile(QStringLiteral("package.zip"), m_folder, destination, event));
    EXPECT_EQ(ReadFile(destination + QStringLiteral("/sub/inner.txt")), QByteArray("inner"));
    // The same event went through both calls, so a code of 0 covers the two of them.
    EXPECT_EQ(event.GetCode(), 0);
}

TEST_F(CompressDecompressFilesFoldersTest, FailuresAreReportedWith200017)
{
    // Unpacked into the folder "e", this entry would resolve to e/../escaped.txt and so land
    // directly in the test folder, which is where the check after the loop looks for it.
    ASSERT_TRUE(WriteZip(m_folder + QStringLiteral("escape.zip"), {{QStringLiteral("../escaped.txt"), "x"}}));
    ASSERT_TRUE(LanguagePackageTest::WriteZip(m_folder + QStringLiteral("ok.zip"), {{QStringLiteral("a.txt"), "a"}}));
    QFile damaged(m_folder + QStringLiteral("damaged.zip"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Starts with the signature of a ZIP entry, so looking at the first four bytes alone would
    // accept the file. It is closed before the helper runs, so that the content is on disk.
    damaged.write("PK\x03\x04 this is no archive");
    damaged.close();

    // The last three rows use an intact archive, so only the form of the folder or destination can
    // be the reason for the refusal. Both have to be absolute paths; an empty destination does not
    // fall back to the archive's folder.
    const struct
    {
        const char* label;
        QString fileName;
        QString folder;
        QString destination;
    } cases[]{
        {"missing archive", QStringLiteral("missing.zip"), m_folder, m_folder},
        {"damaged archive", QStringLiteral("damaged.zip"), m_folder, m_folder},
        {"entry outside the destination", QStringLiteral("escape.zip"), m_folder, m_dir.filePath(QStringLiteral("e"))},
        {"relative destination", QStringLiteral("ok.zip"), m_folder, QStringLiteral("relative")},
        {"relative folder", QStringLiteral("ok.zip"), QStringLiteral("."), m_folder},
        {"empty destination", QStringLiteral("ok.zip"), m_folder, QString()},
    };
    CCompressDecompressFilesFolders helper;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        // A new event for each row, so that a code left by the row before cannot satisfy the
        // check.
        CProcEvent event;
        EXPECT_FALSE(helper.DecompressFile(test.fileName, test.folder, test.destination, event));
        EXPECT_EQ(event.GetCode(), ArchiveCode::UnpackFailed);
        EXPECT_EQ(event.GetType(), ERROR);
    }
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("escaped.txt"))));
    // A relative or empty path would be resolved against the working directory, so these checks
    // look there for anything unpacked.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("relative"))));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("a.txt"))));
}

TEST_F(CompressDecompressFilesFoldersTest, OnlyTheConsoleUnpacksAndNothingPacks)
{
    CCompressDecompressFilesFolders helper;
    // Packing is refused under both names, so that answer does not depend on the application name.
    // The loop ends with the second name set, and the unpacking below relies on this.
    for (const QString& name : {QStringLiteral("Ondrivo Desk Suite"), QStringLiteral("Ondrivo")}) {
        SCOPED_TRACE(name.toStdString());
        QCoreApplication::setApplicationName(name);
        CProcEvent packed;
        EXPECT_FALSE(helper.CompressFile(QStringLiteral("top.txt"), m_folder, QStringLiteral("x.zip"), packed));
        EXPECT_EQ(packed.GetCode(), ArchiveCode::CompressionNotAvailable);
        CProcEvent folder;
        EXPECT_FALSE(helper.CompressFolder(QStringLiteral("sub"), m_folder, QStringLiteral("x.zip"), folder));
        EXPECT_EQ(folder.GetCode(), ArchiveCode::CompressionNotAvailable);
    }
    CProcEvent event;
    // The archive is the intact one from SetUp; the application name alone makes the difference,
    // and nothing is written.
    EXPECT_FALSE(helper.DecompressFile(QStringLiteral("package.zip"), m_folder, event));
    EXPECT_EQ(event.GetCode(), ArchiveCode::UnpackFailed);
    EXPECT_FALSE(QFileInfo::exists(m_folder + QStringLiteral("top.txt")));
}

TEST_F(CompressDecompressFilesFoldersTest, RegistryNamesTheHelperWhileItExists)
{
    // A helper registers itself when it is constructed, and a later one takes the place of an
    // earlier one. Once both are destroyed the slot is empty, and asking for the helper throws
    // instead of returning null. Which helper is named between the two resets is not checked.
    auto first = std::make_unique<CCompressDecompressFilesFolders>();
    EXPECT_EQ(CComponentService::Instance().GetCompressDecompressFilesFolders(), first.get());
    auto second = std::make_unique<CCompressDecompressFilesFolders>();
    EXPECT_EQ(CComponentService::Instance().GetCompressDecompressFilesFolders(), second.get());
    second.reset();
    first.reset();
    try {
        CComponentService::Instance().GetCompressDecompressFilesFolders();
        ADD_FAILURE() << "the empty slot answered";
    } catch (const CEmergencyException& exception) {
        EXPECT_EQ(exception.GetMessage(),
                  QStringLiteral("ICompressDecompressFilesFolders interface is not (yet) provided."));
    }
}
}
