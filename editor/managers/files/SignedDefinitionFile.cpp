#include "SignedDefinitionFile.h"

#include "checksum/signature/ISignatureTool.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileStorage.h"
#include "platform/sys/CSafeSaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>
#include <sys/stat.h>

namespace AcsEditor
{
namespace
{
constexpr QChar kByteOrderMark(0xFEFF);

// The status of the name itself (a link is not followed); false when nothing has the name.
bool StatName(const QString& path, struct stat& status)
{
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}
} // namespace

bool SignFileInPlace(const QString& path, ISignatureTool& tool)
{
    struct stat status
    {};
    // Only a plain file is signed; a link is neither read through nor replaced.
    if (!StatName(path, status) || !S_ISREG(status.st_mode))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    if (text.startsWith(kByteOrderMark))
        text.remove(0, 1);
    CProcEvent event;
    if (!tool.Sign(event, text))
        return false;

    platform::CSafeSaveFile out(path);
    return out.Open() && platform::CSafeSaveFile::WriteAll(out.Device(), text.toUtf8()) && out.Commit();
}

QString WriteSignedTemporary(IStorageInterface* storage, const QString& path, const char* rootName,
                             ISerializedClass* object, ISignatureTool& tool)
{
    if (!storage)
        return QString();
    // A fresh hidden name beside the file.
    const QFileInfo target(path);
    const QString temporary = target.absolutePath() + QStringLiteral("/.") + target.fileName()
                              + QStringLiteral(".saving-")
                              + QString::number(QRandomGenerator::global()->generate64(), 36);
    if (platform::CSafeSaveFile::NameTaken(temporary))
        return QString();
    CFileStorage fileStorage(storage, false);
    if (!fileStorage.Save(QFile::encodeName(temporary).constData(), rootName, object)
        || !SignFileInPlace(temporary, tool)) {
        QFile::remove(temporary);
        return QString();
    }
    return temporary;
}

QString BackupFilePath(const QString& backupDirectory, const QString& filePath, const QString& date, int version)
{
    const QFileInfo file(filePath);
    const QString base = file.suffix() == QLatin1String("xml") ? file.completeBaseName() : file.fileName();
    return QDir(backupDirectory).absolutePath() + QLatin1Char('/') + base + QLatin1Char('_') + date
           + QStringLiteral("_V") + QString::number(version) + QStringLiteral(".xml");
}

bool EnsureBackupDirectory(const QString& directory)
{
    const QString path = QDir(directory).absolutePath();
    struct stat status
    {};
    if (StatName(path, status))
        return S_ISDIR(status.st_mode);
    // Made from its parent, one level only.
    QDir parent(QFileInfo(path).absolutePath());
    return parent.mkdir(QFileInfo(path).fileName());
}

bool MoveFileOver(const QString& from, const QString& to)
{
    struct stat source
    {};
    if (!StatName(from, source) || !S_ISREG(source.st_mode))
        return false;
    struct stat target
    {};
    if (StatName(to, target) && S_ISDIR(target.st_mode))
        return false;
    // rename replaces the name to itself, whatever it is (a link included), and moves no content.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}
} // namespace AcsEditor
