#pragma once

#include "platform/sys/CSaveTemporary.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class ISerializedClass;
class ISignatureTool;
class IStorageInterface;

// The steps by which the definition editors save a signed definition file without ever leaving a
// half-written or unsigned file under its name, and without ever leaving the name empty: the
// document is written and signed under a fresh temporary name beside its target (marked as in use
// while the save runs), older versions at other names are moved to a backup folder, the file at
// the name reaches the backup folder by a hard link or a copy while it stays where it is, and the
// signed file then replaces it in one rename. The set folder is opened once for all of it: the
// written file is read back through its own descriptor, and a save that fails moves the files it
// moved back between the folders it moved them between. None of them writes through a symbolic
// link or moves one, and no file is ever moved over another. What a save that was cut off at any
// step leaves (its temporary files in the set folder and on the backup disk) is read by no folder
// reading; the next save or opening of the folder puts a complete one in place where the set's
// name is free, and removes the others.
namespace AcsEditor
{
// Signs the file in place: its text is read as UTF-8 (a byte-order mark dropped), signed by the
// tool (an older signature is replaced) and written back as UTF-8 without byte-order mark
// through a temporary file. False when the file cannot be read, signed or written, with the
// reason for the user in why when given; the file is then as it was.
bool SignFileInPlace(const QString& path, ISignatureTool& tool, QString* why = nullptr);

// Writes the object as XML under the root element, signed, into the new temporary file for the
// file fileName that temporary makes in the folder (UTF-8 without byte-order mark), flushed to the
// disk. The file stays while temporary lives, unless it is put in place (PutInPlace). False when
// writing or signing failed (nothing is left behind then), with the reason for the user in why
// when given ("no space left on the disk").
bool WriteSignedTemporary(platform::CSaveTemporary& temporary, IStorageInterface* storage,
                          const platform::CFolder& folder, const QString& fileName, const char* rootName,
                          ISerializedClass* object, ISignatureTool& tool, QString* why = nullptr);

// Gives the temporary file the name fileName in its folder in one rename: over the file pReplaced
// names (the one kept in the backup folder) only while the name is still that file, or, without
// it, only while nothing has the name. False, with the reason in error, when it cannot (the file
// then stays the temporary's).
bool PutInPlace(platform::CSaveTemporary& temporary, const QString& fileName,
                const platform::SFileStatus* pReplaced = nullptr, QString* error = nullptr);

// The folder of the set file at path, opened once for a whole save (as the system reaches it),
// and the file's name in fileName; not open, with the reason for the user in why, when it cannot
// be opened.
platform::CFolder OpenSetFolder(const QString& path, QString& fileName, QString* why = nullptr);

// A file of the set folder that a save moved into the backup folder: both folders as the save
// reached them (descriptors of their own, one of each folder for all the moves of a save) and the
// file's names in each, so that a move back goes between the very folders the move went between,
// whatever their paths lead to since.
struct SBackupMove
{
    std::shared_ptr<const platform::CFolder> setFolder;
    QString setName;
    std::shared_ptr<const platform::CFolder> backupFolder;
    QString backupName;
};
using BackupMoves = std::vector<SBackupMove>;

// Moves the files a failed save moved into the backup folder back into the set folder, last
// first, each between the folders it was moved between and only while nothing has its name
// there: a name taken meanwhile leaves the file in the backup folder. On another disk the file is
// copied back and flushed before it leaves the backup folder (platform::MoveFileToFreeName).
void MoveBack(const BackupMoves& moved);

// Reads back what the save wrote into the temporary file: through the temporary's own descriptor
// (the file written, whatever its name or its folder's path lead to now), whole, up to the bound
// of definition files. False, with the reason for the user in why, when it cannot be read whole.
bool ReadBackTemporary(const platform::CSaveTemporary& temporary, QByteArray& bytes, QString* why = nullptr);

// What has a set file's name in the set folder just before a save replaces it.
struct SFileAtName
{
    bool taken = false;           // something has the name
    bool plain = false;           // a plain file, read whole into bytes
    platform::SFileStatus status; // of the plain file read
    QByteArray bytes;
    QString error; // why something that has the name was not read
};
// Reads the file of the name through the folder, as a plain file only (a link, a FIFO or a
// device is not opened, and the opening never blocks), up to the bound of definition files.
SFileAtName ReadFileAtName(const platform::CFolder& folder, const QString& fileName);

// Sweeps what saves that no longer run (in this process or another) left in the set folder and
// in its backup folder (neither of which is made): only temporary files of exactly the form the
// saves give, made for a set file (".xml"), owned by this account (platform::SweepSaveLeftovers).
// A complete one in the set folder (whole and signed, as the tool checks) whose set file's name
// is free takes that name; the others are removed. Where the installation cannot check a
// signature, such a file stays as it is.
platform::SSweptLeftovers SweepSaveLeftovers(const QString& setFolder, const QString& backupFolder,
                                             ISignatureTool& tool);

// A failure text for the user, followed, when this installation can neither sign nor check a
// signature (its digest and cipher module or its key is missing), by that fault naming what is
// missing.
QString WithSigningFault(const QString& text);

// <backup folder>/<base>_<date>_V<version>.xml, where base is the file's complete base name when
// its suffix is exactly "xml", else its whole file name.
QString BackupFilePath(const QString& backupDirectory, const QString& filePath, const QString& date, int version);

// The folder that backups go to: the backup folder itself, made (one level, from its parent) when
// nothing has its name, or, when its name is a symbolic link to a folder, the folder the link
// leads to (its path without links). Empty, with the reason for the user in why, when the name is
// a link that leads nowhere or to anything but a folder, anything else but a folder, or a folder
// that cannot be made.
QString ResolveBackupDirectory(const QString& directory, QString* why = nullptr);

// Moves the plain file from to the backup path without replacing anything: when something has
// that name already (an earlier backup of the same version and date), the file takes the first
// free name with "_2", "_3" ... before the last suffix ("X_01.02.2024_V3_2.xml"). A backup folder
// on another file system (a mount, or a link to a folder of another disk) gets a copy, flushed to
// the disk under its name before the file is removed (platform::MoveFileToFreeName). The path the
// file was given, or an empty text, with nothing moved and the reason for the user in why, when
// from is a link or not a plain file, when no free name is left or when the move fails.
QString MoveToFreeBackupPath(const QString& from, const QString& backupPath, QString* why = nullptr);

// How a save backs up a file of the set folder.
enum class EBackup
{
    Move, // it leaves the set folder (an older version at another name than the save's)
    Keep  // it stays, and the backup folder gets a hard link or a copy (the file at the save's name)
};
// Backs up the plain file fileName of the set folder, opened by descriptor, into the backup folder
// backupDirectory (a link to a folder used as that folder, ResolveBackupDirectory) under its backup
// name for the date and version (BackupFilePath), or the first free one after it as
// MoveToFreeBackupPath does. Keep leaves the file where it is and gives the backup folder a hard
// link on the same disk or a copy flushed to the disk on another (platform::KeepCopyAtFreeName); a
// link or copy left by a save that was cut off is taken as it is. Move moves the file there and
// appends the move to moved. The backup's path, or an empty text with the reason for the user in
// why.
QString BackUpFile(EBackup how, const platform::CFolder& folder, const QString& fileName,
                   const QString& backupDirectory, const QString& date, int version, BackupMoves& moved,
                   QString* why = nullptr);

// Moves the plain file from to the name to only while nothing has that name; a file, a link or
// a folder there stays as it is. Into another file system the file is copied and flushed before
// it is removed. False, with nothing changed, when from is a link or not a plain file or when the
// move fails (error then says why).
bool MoveWithoutReplacing(const QString& from, const QString& to, QString* error = nullptr);
} // namespace AcsEditor
