#pragma once

#include "CSetFolder.h"

#include "platform/sys/CSaveTemporary.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class ISerializedClass;
class ISignatureTool;
class IStorageInterface;

// The steps by which the definition editors save a signed definition file without ever leaving a
// half-written or unsigned file under its name, and without ever leaving the name empty: the
// document is written and signed under a fresh temporary name beside its target (marked as in use
// while the save runs), older versions at other names are moved to a backup folder, the file at
// the name reaches the backup folder by a hard link or a copy while it stays where it is, and the
// signed file then replaces it in one rename. The set folder and its backup folder are opened
// once for all of it (CSetFolder): the written file is read back through its own descriptor, and a
// save that fails moves the files it moved back between the folders it moved them between. None
// of them writes through a symbolic link or moves one, and no file is ever moved over another.
// What a save that was cut off at any step leaves (its temporary files in the set folder and on
// the backup disk) is read by no folder reading; the next save or opening of the folder puts a
// complete one in place where the set's name is free and the save was to take a free name, and
// removes the others.
namespace AcsEditor
{
// Signs the file in place: its text is read as UTF-8 (a byte-order mark dropped), signed by the
// tool (an older signature is replaced) and written back as UTF-8 without byte-order mark
// through a temporary file. False when the file cannot be read, signed or written, with the
// reason for the user in why when given; the file is then as it was.
bool SignFileInPlace(const QString& path, ISignatureTool& tool, QString* why = nullptr);

// Writes the object as XML under the root element, signed, into the new temporary file for the
// file fileName that temporary makes in the folder (UTF-8 without byte-order mark), flushed to the
// disk; over tells whether the save takes a free name or replaces the file at it. The file stays
// while temporary lives, unless it is put in place (PutInPlace). False when writing or signing
// failed (nothing is left behind then), with the reason for the user in why when given ("no space
// left on the disk").
bool WriteSignedTemporary(platform::CSaveTemporary& temporary, IStorageInterface* storage,
                          const platform::CFolder& folder, const QString& fileName, const char* rootName,
                          ISerializedClass* object, ISignatureTool& tool, QString* why = nullptr,
                          platform::ESaveOver over = platform::ESaveOver::FreeName);

// Gives the temporary file the name fileName in its folder in one rename: over the file pReplaced
// names (the one kept in the backup folder) only while the name is still that file, or, without
// it, only while nothing has the name. False, with the reason in error, when it cannot (the file
// then stays the temporary's).
bool PutInPlace(platform::CSaveTemporary& temporary, const QString& fileName,
                const platform::SFileStatus* pReplaced = nullptr, QString* error = nullptr);

// A file of the set folder that a save moved into its backup folder: its name in each. Both
// folders are those the save opened (CSetFolder), so that a move back goes between the very
// folders the move went between, whatever their paths lead to since.
struct SBackupMove
{
    QString setName;
    QString backupName;
};
using BackupMoves = std::vector<SBackupMove>;

// Moves the files a failed save moved into the backup folder of the set folder back, last first,
// each only while nothing has its name in the set folder: a name taken meanwhile leaves the file
// in the backup folder. On another disk the file is copied back and flushed before it leaves the
// backup folder (platform::MoveFileToFreeName).
void MoveBack(CSetFolder& folder, const BackupMoves& moved);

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

// Whether a complete leftover of a save (the signed file it wrote, whole, in bytes), made for the
// file fileName of the set folder, is put in place where that name is free: a set that is in the
// folder under another name already is not (the save under a new name was cut off before it could
// move the older versions aside; the set stays once, as it was).
using LeftoverPlacing = std::function<bool(const QByteArray& bytes, const QString& fileName)>;

// Sweeps what saves that no longer run (in this process or another) left in the set folder and
// in its backup folder (neither of which is made; a backup folder the owner rule refuses is left
// alone): only temporary files of exactly the form the saves give, made for a set file (".xml"),
// owned by this account (platform::SweepSaveLeftovers). A complete one in the set folder (whole
// and signed, as the tool checks) of a save that was to take a free name, whose set file's name
// is still free and that placing (when given) accepts, takes that name; the others are removed.
// The leftover of a save that was to replace a file whose name is free now is removed: the user
// removed that file since. Where the installation cannot check a signature, a leftover stays as
// it is.
platform::SSweptLeftovers SweepSaveLeftovers(CSetFolder& folder, ISignatureTool& tool,
                                             const LeftoverPlacing& placing = {});

// A failure text for the user, followed, when this installation can neither sign nor check a
// signature (its digest and cipher module or its key is missing), by that fault naming what is
// missing.
QString WithSigningFault(const QString& text);

// <base>_<date>_V<version>.xml, where base is the file's complete base name when its suffix is
// exactly "xml", else its whole file name: the name a file of a set folder is backed up under.
QString BackupFileName(const QString& fileName, const QString& date, int version);
// The same name in the backup folder: <backup folder>/<BackupFileName>.
QString BackupFilePath(const QString& backupDirectory, const QString& filePath, const QString& date, int version);

// How a save backs up a file of the set folder.
enum class EBackup
{
    Move, // it leaves the set folder (an older version at another name than the save's)
    Keep  // it stays, and the backup folder gets a hard link or a copy (the file at the save's name)
};
// Backs up the plain file fileName of the set folder into its backup folder (CSetFolder::Backup,
// made when missing, under the owner rule) under its backup name for the date and version
// (BackupFileName), or, where an earlier backup has that name, the first free one with "_2",
// "_3" ... before the last suffix ("X_01.02.2024_V3_2.xml"): no earlier backup is ever replaced.
// Keep leaves the file where it is and gives the backup folder a hard link on the same disk or a
// copy flushed to the disk on another (platform::KeepCopyAtFreeName); a link or copy left by a
// save that was cut off is taken as it is. Move moves the file there (on another disk as a copy
// flushed under its name before the file is removed, platform::MoveFileToFreeName) and appends
// the move to moved. A link or anything but a plain file is neither moved nor kept. The backup's
// path, or an empty text with the reason for the user in why (pRefused: true when the backup
// folder itself cannot be used, BackupFolderRefusal).
QString BackUpFile(EBackup how, CSetFolder& folder, const QString& fileName, const QString& date, int version,
                   BackupMoves& moved, QString* why = nullptr, bool* pRefused = nullptr);

// The user's words for a backup folder that cannot be used (200315, with its code), its cause
// given.
QString BackupFolderRefusal(const CSetFolder& folder, const QString& cause);
} // namespace AcsEditor
