/*
 * Builds a temporary copy of the shipped bitmap tree in which each PNG is one flat colour, so a
 * test can tell from a pixel which file was drawn. A global test environment fills the folder and
 * then sets it as the library's bitmap root. Colours are computed from the relative path and sizes
 * read back from disk, so no table of files is kept.
 */
#include "TestBitmaps.h"

#include "instrumentwidgets/core/TButtonBitmapHolder.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// Created on the first call and shared by the environment and the helpers; the folder is removed
// when the program ends.
QTemporaryDir& Folder()
{
    static QTemporaryDir folder(TestPaths::BuildDir() + QStringLiteral("/tests/kguicontrols-bitmaps-XXXXXX"));
    return folder;
}

QString ShippedTree()
{
    return TestPaths::SourceDir() + QStringLiteral("/instrumentwidgets/bitmaps/tree");
}

// Writes the whole test tree and points the library at it before any test runs.
class TestBitmapEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(Folder().isValid());
        const QDir shipped(ShippedTree());
        QDirIterator it(shipped.path(), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (it.hasNext()) {
            const QString path = shipped.relativeFilePath(it.next());
            QSize size;
            // Height comes first in the name but width first in QSize: "h30b103" gives QSize(103,
            // 30).
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("h(\\d+)b(\\d+)")).match(QFileInfo(path).fileName());
            if (match.hasMatch())
                size = QSize(match.captured(2).toInt(), match.captured(1).toInt());
            else
                size = QImage(it.filePath()).size();
            // QImage::save creates no folders, so the subfolder must exist first.
            ASSERT_TRUE(QDir().mkpath(QFileInfo(TestBitmaps::Root() + path).path()));
            QImage image(size, QImage::Format_ARGB32);
            image.fill(TestBitmaps::ColourOf(path));
            ASSERT_TRUE(image.save(TestBitmaps::Root() + path)) << qPrintable(path);
            ++count;
        }
        // A missing folder yields no files rather than an error, so the count catches it.
        ASSERT_GT(count, 250) << "the shipped bitmap tree was not found under " << qPrintable(shipped.path());
        SetBitmapRootPath(TestBitmaps::Root());
    }
};

// Registered during static initialisation, ahead of the test run; googletest owns and deletes the
// object.
const auto* const s_pEnvironment = ::testing::AddGlobalTestEnvironment(new TestBitmapEnvironment);
}

QString TestBitmaps::Root()
{
    return Folder().path() + QLatin1Char('/');
}

QColor TestBitmaps::ColourOf(const QString& path)
{
    // A digest gives the same colour in every run. Halving a byte gives 0 to 127, so red stays
    // within 40 to 167, green 60 to 187 and blue 80 to 207.
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5);
    // Kept clear of pure red and yellow, the colours of the placeholder.
    return QColor(static_cast<quint8>(digest[0]) / 2 + 40, static_cast<quint8>(digest[1]) / 2 + 60,
                  static_cast<quint8>(digest[2]) / 2 + 80);
}

QSize TestBitmaps::SizeOf(const QString& path)
{
    return QImage(Root() + path).size();
}

void TestBitmaps::Repaint(const QString& path, const QColor& colour)
{
    // The size comes from the present file, so it is read before the overwrite. The new colour
    // stays for later tests, while ColourOf still returns the original one.
    QImage image(SizeOf(path), QImage::Format_ARGB32);
    image.fill(colour);
    image.save(Root() + path);
}
