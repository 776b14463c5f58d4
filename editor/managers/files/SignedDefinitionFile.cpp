#include "SignedDefinitionFile.h"

#include "checksum/crypto/CryptoFunctions.h"
#include "checksum/signature/ISignatureTool.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileStorage.h"
#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/MoveFile.h"
#include "platform/sys/PlainFile.h"
#include "platform/sys/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace AcsEditor
{
namespace
{
constexpr QChar kByteOrderMark(0xFEFF);
// The backups of one version and date of a file that a backup folder is searched through for a
// free name.
constexpr int kMaxBackupNumbers = 10000;

QString TrSaving(const char* text)
{
    return QCoreApplication::translate("AcsEditor::SignedDefinitionFile", text);
}

bool Refuse(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return false;
}

// Whether the name itself is a plain file (a link is not followed).
bool IsPlainFile(const QString& path)
{
    platform::SFileStatus status;
    return platform::ReadFileStatus(path, status) && status.IsPlain();
}

// The backup path with its number: the path itself for 1, "_<number>" before the last suffix
// after that.
QString NumberedPath(const QString& backupPath, int number)
{
    if (number == 1)
        return backupPath;
    const QFileInfo backup(backupPath);
    const QString suffix = backup.suffix().isEmpty() ? QString() : QLatin1Char('.') + backup.suffix();
    return backup.absolutePath() + QLatin1Char('/') + backup.completeBaseName() + QLatin1Char('_')
           + QString::number(number) + suffix;
}
} // namespace

bool SignFileInPlace(const QString& path, ISignatureTool& tool, QString* why)
{
    // Only a plain file is signed; a link is neither read through nor replaced.
    QFile file;
    QString error;
    const platform::EPlainOpen opened = platform::OpenPlainFile(file, path, &error);
    if (opened == platform::EPlainOpen::NotPlain)
        return Refuse(why, TrSaving("%1 is a link or not a plain file").arg(QFileInfo(path).fileName()));
    if (opened != platform::EPlainOpen::Opened)
        return Refuse(why, error);
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    if (text.startsWith(kByteOrderMark))
        text.remove(0, 1);
    CProcEvent event;
    if (!tool.Sign(event, text))
        return Refuse(why, TrSaving("the signature could not be made"));

    platform::CSafeSaveFile out(path);
    if (out.Open() && out.Write(text.toUtf8()) && out.Commit())
        return true;
    return Refuse(why, out.ErrorString());
}

bool WriteSignedTemporary(platform::CSaveTemporary& temporary, IStorageInterface* storage, const QString& path,
                          const char* rootName, ISerializedClass* object, ISignatureTool& tool, QString* why)
{
    if (!storage)
        return Refuse(why, TrSaving("no writer of XML files is at hand"));
    // Made and signed in memory, written once.
    QByteArray document;
    CFileStorage fileStorage(storage, false);
    if (!fileStorage.Make(document, rootName, object))
        return Refuse(why, fileStorage.ErrorString());
    QString text = QString::fromUtf8(document);
    if (text.startsWith(kByteOrderMark))
        text.remove(0, 1);
    CProcEvent event;
    if (!tool.Sign(event, text))
        return Refuse(why, TrSaving("the signature could not be made"));
    const QFileInfo target(path);
    if (!temporary.Create(target.absolutePath(), target.fileName(), 0666)) // less the umask, as any new file
        return Refuse(why, platform::SystemErrorText(errno));
    QFile file;
    const QByteArray signedText = text.toUtf8();
    errno = 0;
    if (!file.open(temporary.Descriptor(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)
        || !platform::CSafeSaveFile::WriteAll(file, signedText) || !file.flush()
        || ::fsync(temporary.Descriptor()) != 0) {
        const QString reason = errno != 0 ? platform::SystemErrorText(errno) : file.errorString();
        temporary.Remove();
        return Refuse(why, reason);
    }
    return true;
}

bool PutInPlace(platform::CSaveTemporary& temporary, const QString& path, QString* error)
{
    if (!MoveWithoutReplacing(temporary.Path(), path, error))
        return false;
    temporary.Release();
    return true;
}

int RemoveSaveLeftovers(const QString& setFolder, const QString& backupFolder)
{
    int removed = setFolder.isEmpty() ? 0 : platform::RemoveSaveLeftovers(setFolder);
    if (!backupFolder.isEmpty())
        removed += platform::RemoveSaveLeftovers(backupFolder);
    return removed;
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

QString ResolveBackupDirectory(const QString& directory, QString* why)
{
    const QString path = QDir(directory).absolutePath();
    platform::SFileStatus status;
    if (!platform::ReadFileStatus(path, status)) {
        // Made from its parent, one level only.
        if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
            return path;
        const int error = errno;
        // Something may have taken the name meanwhile: it is looked at as it is.
        if (error != EEXIST || !platform::ReadFileStatus(path, status)) {
            Refuse(why, TrSaving("the backup folder cannot be made: %1").arg(platform::SystemErrorText(error)));
            return QString();
        }
    }
    if (status.kind == platform::EFileKind::Folder)
        return path;
    if (status.kind != platform::EFileKind::Link) {
        Refuse(why, TrSaving("the backup folder is not a folder"));
        return QString();
    }
    // A link to a folder is used as that folder; the moves go into the folder it leads to.
    const QFileInfo link(path);
    const QString resolved = link.canonicalFilePath();
    if (resolved.isEmpty())
        Refuse(why, TrSaving("the backup folder is a link to %1, which does not exist").arg(link.symLinkTarget()));
    else if (!QFileInfo(resolved).isDir())
        Refuse(why, TrSaving("the backup folder is a link to %1, which is not a folder").arg(resolved));
    else
        return resolved;
    return QString();
}

bool MoveWithoutReplacing(const QString& from, const QString& to, QString* error)
{
    if (!IsPlainFile(from))
        return Refuse(error, TrSaving("%1 is a link or not a plain file").arg(QFileInfo(from).fileName()));
    return platform::MoveFileWithoutReplacing(from, to, error);
}

QString MoveToFreeBackupPath(const QString& from, const QString& backupPath, QString* why)
{
    if (!IsPlainFile(from)) {
        Refuse(why, TrSaving("%1 is a link or not a plain file").arg(QFileInfo(from).fileName()));
        return QString();
    }
    const platform::SMovedFile moved = platform::MoveFileToFreeName(
        from, kMaxBackupNumbers, [&backupPath](int number) { return NumberedPath(backupPath, number); });
    if (moved.allTaken)
        Refuse(why, TrSaving("no free backup name is left (%1 to %2 are taken)")
                        .arg(QFileInfo(backupPath).fileName(),
                             QFileInfo(NumberedPath(backupPath, kMaxBackupNumbers)).fileName()));
    else if (moved.path.isEmpty())
        Refuse(why, moved.error);
    return moved.path;
}
} // namespace AcsEditor
