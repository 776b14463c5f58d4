#include "SignedDefinitionFile.h"

#include "DefinitionFileCodes.h"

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

#include <algorithm>
#include <cerrno>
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

// The backup name with its number: the name itself for 1, "_<number>" before the last suffix
// after that.
QString NumberedName(const QString& backupName, int number)
{
    if (number == 1)
        return backupName;
    const QFileInfo backup(backupName);
    const QString suffix = backup.suffix().isEmpty() ? QString() : QLatin1Char('.') + backup.suffix();
    return backup.completeBaseName() + QLatin1Char('_') + QString::number(number) + suffix;
}

// What the open file holds from where it stands, up to one byte over kMaxSignedFileBytes (so
// that a larger file shows as such). The buffer starts at the size the file had when it was
// looked at (expected) and grows only where the file grew since: a set file of a few KB is not
// read into a buffer of the bound, whose pages the system would map and clear for every read.
QByteArray ReadUpToBound(QFile& file, qint64 expected)
{
    constexpr qint64 kChunk = 64 * 1024;
    QByteArray bytes;
    qint64 want = std::clamp<qint64>(expected, 0, kMaxSignedFileBytes) + 1;
    while (bytes.size() <= kMaxSignedFileBytes) {
        const QByteArray part = file.read(std::min<qint64>(want, kMaxSignedFileBytes + 1 - bytes.size()));
        if (part.isEmpty())
            break;
        bytes += part;
        want = kChunk;
    }
    return bytes;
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
                          ISerializedClass* object, ISignatureTool& tool, QString* why, platform::ESaveOver over)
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
    if (!temporary.Create(folder, fileName, 0666, over)) // less the umask, as any new file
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

void MoveBack(CSetFolder& folder, const BackupMoves& moved)
{
    const platform::CFolder* backup = folder.Backup(CSetFolder::EBackupUse::OnlyWhereItIs);
    if (!backup)
        return;
    // A name taken meanwhile leaves the file in the backup folder.
    for (auto it = moved.crbegin(); it != moved.crend(); ++it)
        platform::MoveFileToFreeName(*backup, it->backupName, folder.Folder(), 1, [&it](int) { return it->setName; });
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
    found.bytes = ReadUpToBound(file, found.status.size);
    found.plain = file.error() == QFileDevice::NoError && found.bytes.size() <= kMaxSignedFileBytes;
    if (!found.plain)
        found.error = TrSaving("%1 cannot be read whole").arg(fileName);
    return found;
}

platform::SSweptLeftovers SweepSaveLeftovers(CSetFolder& folder, ISignatureTool& tool, const LeftoverPlacing& placing)
{
    platform::SSweptLeftovers swept;
    if (!folder.IsOpen())
        return swept;
    platform::SSaveLeftoverRule rule;
    rule.ofKind = [](const QString& fileName) { return fileName.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive); };
    // Only a backup folder the owner rule lets the saves use is swept; one that is missing is not
    // made for it.
    if (const platform::CFolder* backup = folder.Backup(CSetFolder::EBackupUse::OnlyWhereItIs))
        swept.removed = platform::SweepSaveLeftovers(*backup, rule).removed;
    // A set file whose save was cut off after it was written whole and signed, and whose name is
    // free, is the set's newest version: it is put in place, never removed, unless the set is
    // in the folder under another name.
    rule.judge = [&tool, &placing](QFile& file, const QString& fileName) {
        const qint64 size = file.size();
        if (size > kMaxSignedFileBytes)
            return platform::ELeftover::Incomplete;
        const QByteArray bytes = ReadUpToBound(file, size);
        if (bytes.size() > kMaxSignedFileBytes)
            return platform::ELeftover::Incomplete;
        QString text = QString::fromUtf8(bytes);
        if (text.startsWith(kByteOrderMark))
            text.remove(0, 1);
        CProcEvent event;
        if (tool.Verify(event, text))
            return !placing || placing(bytes, fileName) ? platform::ELeftover::Complete
                                                        : platform::ELeftover::Incomplete;
        // Without a key or the digest module no signature can be told from a part of one.
        return event.GetCode() == SignatureCodes::SIGNATURE_NOT_COMPUTED
                       || event.GetCode() == SignatureCodes::SIGNATURE_MODULE_MISSING
                   ? platform::ELeftover::Unknown
                   : platform::ELeftover::Incomplete;
    };
    const platform::SSweptLeftovers ofSets = platform::SweepSaveLeftovers(folder.Folder(), rule);
    swept.removed += ofSets.removed;
    swept.placed = ofSets.placed;
    return swept;
}

QString WithSigningFault(const QString& text)
{
    CProcEvent event;
    return CheckCipherInstallation(event) ? text : text + QLatin1Char(' ') + event.GetMessageText(1);
}

QString BackupFileName(const QString& fileName, const QString& date, int version)
{
    const QFileInfo file(fileName);
    const QString base = file.suffix() == QLatin1String("xml") ? file.completeBaseName() : file.fileName();
    return base + QLatin1Char('_') + date + QStringLiteral("_V") + QString::number(version) + QStringLiteral(".xml");
}

QString BackupFilePath(const QString& backupDirectory, const QString& filePath, const QString& date, int version)
{
    return QDir(backupDirectory).absolutePath() + QLatin1Char('/')
           + BackupFileName(QFileInfo(filePath).fileName(), date, version);
}

QString BackupFolderRefusal(const CSetFolder& folder, const QString& cause)
{
    const CProcEvent event(DefinitionFileCodes::BackupFolderRefused, ERROR, folder.BackupPath(), cause);
    return event.GetMessageText(1) + QStringLiteral(" (%1)").arg(event.GetCode());
}

QString BackUpFile(EBackup how, CSetFolder& folder, const QString& fileName, const QString& date, int version,
                   BackupMoves& moved, QString* why, bool* pRefused)
{
    if (pRefused)
        *pRefused = false;
    QString fault;
    const platform::CFolder* backup = folder.Backup(CSetFolder::EBackupUse::MakeWhenMissing, &fault);
    if (!backup) {
        if (pRefused)
            *pRefused = true;
        Refuse(why, fault);
        return QString();
    }
    const QString backupName = BackupFileName(fileName, date, version);
    const auto nameAt = [&backupName](int number) { return NumberedName(backupName, number); };
    const platform::SMovedFile done =
        how == EBackup::Keep
            ? platform::KeepCopyAtFreeName(folder.Folder(), fileName, *backup, kMaxBackupNumbers, nameAt)
            : platform::MoveFileToFreeName(folder.Folder(), fileName, *backup, kMaxBackupNumbers, nameAt);
    if (done.allTaken)
        Refuse(why,
               TrSaving("no free backup name is left (%1 to %2 are taken)").arg(backupName, nameAt(kMaxBackupNumbers)));
    else if (done.path.isEmpty())
        Refuse(why, done.error);
    if (done.number <= 0)
        return QString();
    if (how == EBackup::Move)
        moved.push_back(SBackupMove{fileName, nameAt(done.number)});
    return backup->PathOf(nameAt(done.number));
}
} // namespace AcsEditor
