#include "SignedDefinitionFile.h"

#include "checksum/crypto/CryptoFunctions.h"
#include "checksum/signature/ISignatureTool.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileStorage.h"
#include "platform/sys/CSafeSaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sys/stat.h>

namespace AcsEditor
{
namespace
{
constexpr QChar kByteOrderMark(0xFEFF);
// The backups of one version and date of a file that a backup folder is searched through for a
// free name.
constexpr int kMaxBackupNumbers = 10000;

// The status of the name itself (a link is not followed); false when nothing has the name.
bool StatName(const QString& path, struct stat& status)
{
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// Whether the name itself is a plain file (a link is not followed).
bool IsPlainFile(const QString& path)
{
    struct stat status
    {};
    return StatName(path, status) && S_ISREG(status.st_mode);
}
} // namespace

bool SignFileInPlace(const QString& path, ISignatureTool& tool)
{
    // Only a plain file is signed; a link is neither read through nor replaced.
    if (!IsPlainFile(path))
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

QString WithSigningFault(const QString& text)
{
    CProcEvent event;
    return CheckCipherInstallation(event) ? text : text + QLatin1Char(' ') + event.GetMessageText(1);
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

bool MoveWithoutReplacing(const QString& from, const QString& to, QString* error)
{
    if (!IsPlainFile(from)) {
        if (error)
            *error = QStringLiteral("not a plain file");
        return false;
    }
    return platform::CSafeSaveFile::RenameWithoutReplacing(from, to, error);
}

QString MoveToFreeBackupPath(const QString& from, const QString& backupPath)
{
    if (!IsPlainFile(from))
        return QString();
    const QFileInfo backup(backupPath);
    const QString stem = backup.absolutePath() + QLatin1Char('/') + backup.completeBaseName();
    const QString suffix = backup.suffix().isEmpty() ? QString() : QLatin1Char('.') + backup.suffix();
    for (int number = 1; number <= kMaxBackupNumbers; ++number) {
        const QString path = number == 1 ? backupPath : stem + QLatin1Char('_') + QString::number(number) + suffix;
        if (platform::CSafeSaveFile::RenameWithoutReplacing(from, path))
            return path;
        // Only a taken name sends the file on to the next number.
        if (!platform::CSafeSaveFile::NameTaken(path))
            return QString();
    }
    return QString();
}
} // namespace AcsEditor
