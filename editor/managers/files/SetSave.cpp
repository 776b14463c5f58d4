#include "SetSave.h"

#include "SignedDefinitionFile.h"

#include "platform/sys/CSaveTemporary.h"

#include <QCoreApplication>

namespace AcsEditor
{
namespace
{
QString TrSave(const char* text)
{
    return QCoreApplication::translate("AcsEditor::SetSave", text);
}

SSetSaveResult Failed(const QString& failure)
{
    return SSetSaveResult{ESetSaveEnd::Failed, failure};
}
} // namespace

SSetSaveResult SaveSet(CSetFolder& folder, const SSetSave& save)
{
    if (!folder.IsOpen())
        return Failed(TrSave("The folder of the %1 cannot be opened.").arg(save.kind));
    // A backup folder that cannot be used refuses the save before anything is written: the set and
    // its older versions stay where they are. (One that is missing is made only once the set is
    // written and checked, when the first file goes there.)
    if (!save.olderVersions.empty() || save.replaced) {
        QString why;
        if (!folder.Backup(CSetFolder::EBackupUse::OnlyWhereItIs, &why) && !why.isEmpty())
            return Failed(BackupFolderRefusal(folder, why));
    }

    // The signed file waits under a temporary name, marked as in use while the save runs; it goes
    // with the object unless it is put in place.
    QString why;
    platform::CSaveTemporary temporary;
    if (!save.tool
        || !WriteSignedTemporary(temporary, save.storage, folder.Folder(), save.fileName, save.rootName, save.object,
                                 *save.tool, &why,
                                 save.replaced ? platform::ESaveOver::File : platform::ESaveOver::FreeName))
        return Failed(WithSigningFault(
            TrSave("The %1 could not be written and signed as %2: %3.").arg(save.kind, save.fileName, why)));
    // What is written must open again, as Edit opens it: read back through the temporary's own
    // descriptor, whatever its name or the folder's path lead to now.
    QByteArray written;
    if (!ReadBackTemporary(temporary, written, &why) || !save.opensAgain(written, temporary.Path(), why))
        return Failed(TrSave("The %1 would not open again: %2").arg(save.kind, why));
    // Just before the file is replaced: another program may have put a newer version of the set
    // there since the folder was read, or something else than a plain file.
    const SFileAtName atName = ReadFileAtName(folder.Folder(), save.fileName);
    if (atName.taken && !atName.plain)
        return Failed(TrSave("The %1 could not be put in place as %2: %3").arg(save.kind, save.fileName, atName.error));
    if (atName.plain && save.versionOf(atName.bytes, folder.PathOf(save.fileName)) >= save.version)
        return SSetSaveResult{ESetSaveEnd::HigherVersion, QString()};

    // Older versions at other names go to the backup folder; the file at the name is kept there
    // while it stays, and the new file replaces it in one rename: the set's name is never empty.
    BackupMoves moved;
    QString failure;
    const auto backUp = [&](EBackup how, const SBackedUpFile& file) {
        QString reason;
        bool refused = false;
        if (!BackUpFile(how, folder, file.fileName, file.date, file.version, moved, &reason, &refused).isEmpty())
            return true;
        failure = refused ? BackupFolderRefusal(folder, reason)
                          : TrSave("The file %1 could not be moved to the backup folder %2: %3.")
                                .arg(file.fileName, folder.BackupPath(), reason);
        return false;
    };
    bool backedUp = true;
    for (const SBackedUpFile& older : save.olderVersions) {
        // An older version that cannot be kept stops the save: nothing is replaced.
        if (!backUp(EBackup::Move, older)) {
            backedUp = false;
            break;
        }
    }
    const bool replaces = save.replaced && atName.plain;
    backedUp = backedUp && (!replaces || backUp(EBackup::Keep, *save.replaced));
    QString error;
    if (backedUp && PutInPlace(temporary, save.fileName, replaces ? &atName.status : nullptr, &error))
        return SSetSaveResult{ESetSaveEnd::Saved, QString()};
    if (backedUp)
        failure = TrSave("The %1 could not be put in place as %2: %3").arg(save.kind, save.fileName, error);
    // The moved files go back to where they were, between the folders they were moved between. A
    // kept copy stays: its file is still in place.
    MoveBack(folder, moved);
    temporary.Remove();
    return Failed(failure);
}
} // namespace AcsEditor
