#include "SignedDefinitionFile.h"

#include "checksum/crypto/CryptoFunctions.h"
#include "checksum/signature/ISignatureTool.h"
#include "checksum/signature/SignatureCodes.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileStorage.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/CSaveTemporary.h"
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
// The largest signed file a sweep reads to see whether a save left it whole (the bound of every
// reader of definition files).
constexpr qint64 kMaxSignedFileBytes = 64 * 1024 * 1024;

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
// The folder as the moves of a save keep it: the descriptor an earlier move keeps where that is
// the same folder (a save of many older versions holds one of each folder), else a descriptor of
// its own.
std::shared_ptr<const platform::CFolder> KeptFolder(const BackupMoves& moved,
                                                    std::shared_ptr<const platform::CFolder> SBackupMove::*which,
                                                    platform::CFolder folder)
{
    platform::SFileStatus status;
    platform::SFileStatus kept;
    if (!moved.empty() && folder.ReadStatus(status) && (moved.back().*which)->ReadStatus(kept)
        && platform::SameFile(status, kept))
        return moved.back().*which;
    return std::make_shared<const platform::CFolder>(std::move(folder));
}

// The file of the folder into the backup folder of backupPath, under the first free one of the
// numbered backup names; a move is appended to pMoved when given.
QString ToBackup(EBackup how, const platform::CFolder& folder, const QString& fileName, const QString& backupPath,
                 QString* why, BackupMoves* pMoved = nullptr)
{
    QString backupName;
    platform::SFolderOpening opening;
    // One descriptor of the backup folder serves a whole save: once a move of the save opened it,
    // the next ones go into that folder, whatever its path leads to since.
    QString backupFolderPath;
    platform::SplitPath(QFileInfo(backupPath).absoluteFilePath(), backupFolderPath, backupName);
    platform::CFolder backup = pMoved && !pMoved->empty() && pMoved->back().backupFolder->Path() == backupFolderPath
                                   ? pMoved->back().backupFolder->Duplicate()
                                   : platform::OpenFolderOf(backupPath, backupName, &opening);
    if (!backup.IsOpen()) {
        Refuse(why, TrSaving("the backup folder cannot be opened: %1").arg(platform::SystemErrorText(opening.error)));
        return QString();
    }
    const auto nameAt = [&backupPath](int number) { return QFileInfo(NumberedPath(backupPath, number)).fileName(); };
    const platform::SMovedFile done =
        how == EBackup::Keep ? platform::KeepCopyAtFreeName(folder, fileName, backup, kMaxBackupNumbers, nameAt)
                             : platform::MoveFileToFreeName(folder, fileName, backup, kMaxBackupNumbers, nameAt);
    if (done.allTaken)
        Refuse(why, TrSaving("no free backup name is left (%1 to %2 are taken)")
                        .arg(QFileInfo(backupPath).fileName(), nameAt(kMaxBackupNumbers)));
    else if (done.path.isEmpty())
        Refuse(why, done.error);
    if (done.number <= 0)
        return QString();
    if (how == EBackup::Move && pMoved) {
        SBackupMove move{KeptFolder(*pMoved, &SBackupMove::setFolder, folder.Duplicate()), fileName,
                         KeptFolder(*pMoved, &SBackupMove::backupFolder, std::move(backup)), nameAt(done.number)};
        pMoved->push_back(std::move(move));
    }
    return NumberedPath(backupPath, done.number);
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

bool WriteSignedTemporary(platform::CSaveTemporary& temporary, IStorageInterface* storage,
                          const platform::CFolder& folder, const QString& fileName, const char* rootName,
                          ISerializedClass* object, ISignatureTool& tool, QString* why)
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
    if (!temporary.Create(folder, fileName, 0666)) // less the umask, as any new file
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

bool PutInPlace(platform::CSaveTemporary& temporary, const QString& fileName, const platform::SFileStatus* pReplaced,
                QString* error)
{
    const int placed = temporary.PutInPlace(fileName, pReplaced);
    if (placed == 0)
        return true;
    if (error)
        *error = placed == ESTALE ? TrSaving("another file took the name %1 meanwhile").arg(fileName)
                                  : platform::SystemErrorText(placed);
    return false;
}

platform::CFolder OpenSetFolder(const QString& path, QString& fileName, QString* why)
{
    platform::SFolderOpening opening;
    platform::CFolder folder = platform::OpenFolderOf(path, fileName, &opening);
    if (!folder.IsOpen())
        Refuse(why, platform::SystemErrorText(opening.error));
    return folder;
}

void MoveBack(const BackupMoves& moved)
{
    // A name taken meanwhile leaves the file in the backup folder.
    for (auto it = moved.crbegin(); it != moved.crend(); ++it)
        platform::MoveFileToFreeName(*it->backupFolder, it->backupName, *it->setFolder, 1,
                                     [&it](int) { return it->setName; });
}

bool ReadBackTemporary(const platform::CSaveTemporary& temporary, QByteArray& bytes, QString* why)
{
    const int error = temporary.ReadBack(bytes, kMaxSignedFileBytes);
    if (error == 0)
        return true;
    return Refuse(why, error == EFBIG ? TrSaving("%1 cannot be read whole").arg(temporary.Name())
                                      : platform::SystemErrorText(error));
}

SFileAtName ReadFileAtName(const platform::CFolder& folder, const QString& fileName)
{
    SFileAtName found;
    QFile file;
    const platform::EPlainOpen opened = folder.OpenPlainFile(file, fileName, &found.error);
    found.taken = opened != platform::EPlainOpen::Missing;
    if (opened != platform::EPlainOpen::Opened)
        return found;
    if (!platform::ReadFileStatus(file, found.status) || found.status.size > kMaxSignedFileBytes) {
        found.error = TrSaving("%1 cannot be read whole").arg(fileName);
        return found;
    }
    found.bytes = file.read(kMaxSignedFileBytes + 1);
    found.plain = file.error() == QFileDevice::NoError && found.bytes.size() <= kMaxSignedFileBytes;
    if (!found.plain)
        found.error = TrSaving("%1 cannot be read whole").arg(fileName);
    return found;
}

platform::SSweptLeftovers SweepSaveLeftovers(const QString& setFolder, const QString& backupFolder,
                                             ISignatureTool& tool)
{
    platform::SSweptLeftovers swept;
    platform::SSaveLeftoverRule rule;
    rule.ofKind = [](const QString& fileName) { return fileName.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive); };
    if (!backupFolder.isEmpty())
        swept.removed = platform::SweepSaveLeftovers(
                            platform::CFolder::Open(backupFolder, nullptr, platform::CTrustedOwners::Anyone()), rule)
                            .removed;
    if (setFolder.isEmpty())
        return swept;
    // A set file whose save was cut off after it was written whole and signed, and whose name is
    // free, is the set's newest version: it is put in place, never removed.
    rule.judge = [&tool](QFile& file) {
        if (file.size() > kMaxSignedFileBytes)
            return platform::ELeftover::Incomplete;
        QString text = QString::fromUtf8(file.readAll());
        if (text.startsWith(kByteOrderMark))
            text.remove(0, 1);
        CProcEvent event;
        if (tool.Verify(event, text))
            return platform::ELeftover::Complete;
        // Without a key or the digest module no signature can be told from a part of one.
        return event.GetCode() == SignatureCodes::SIGNATURE_NOT_COMPUTED
                       || event.GetCode() == SignatureCodes::SIGNATURE_MODULE_MISSING
                   ? platform::ELeftover::Unknown
                   : platform::ELeftover::Incomplete;
    };
    const platform::SSweptLeftovers ofSets = platform::SweepSaveLeftovers(
        platform::CFolder::Open(setFolder, nullptr, platform::CTrustedOwners::Anyone()), rule);
    swept.removed += ofSets.removed;
    swept.placed = ofSets.placed;
    return swept;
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

QString BackUpFile(EBackup how, const platform::CFolder& folder, const QString& fileName,
                   const QString& backupDirectory, const QString& date, int version, BackupMoves& moved, QString* why)
{
    const QString resolved = ResolveBackupDirectory(backupDirectory, why);
    if (resolved.isEmpty())
        return QString();
    return ToBackup(how, folder, fileName, BackupFilePath(resolved, fileName, date, version), why, &moved);
}

QString MoveToFreeBackupPath(const QString& from, const QString& backupPath, QString* why)
{
    QString fromName;
    platform::SFolderOpening opening;
    const platform::CFolder folder = platform::OpenFolderOf(from, fromName, &opening);
    if (!folder.IsOpen() || !IsPlainFile(from)) {
        Refuse(why, TrSaving("%1 is a link or not a plain file").arg(QFileInfo(from).fileName()));
        return QString();
    }
    return ToBackup(EBackup::Move, folder, fromName, backupPath, why);
}
} // namespace AcsEditor
