#pragma once

#include <QString>

class ISerializedClass;
class ISignatureTool;
class IStorageInterface;

// The steps by which the definition editors save a signed definition file without ever leaving a
// half-written or unsigned file under its name: the document is written and signed under a fresh
// hidden name beside its target, older versions are moved to a backup folder, and the signed file
// is renamed into place. None of them writes through a symbolic link or moves one, and no file
// is ever moved over another.
namespace AcsEditor
{
// Signs the file in place: its text is read as UTF-8 (a byte-order mark dropped), signed by the
// tool (an older signature is replaced) and written back as UTF-8 without byte-order mark
// through a temporary file. False when the file cannot be read, signed or written, with the
// reason for the user in why when given; the file is then as it was.
bool SignFileInPlace(const QString& path, ISignatureTool& tool, QString* why = nullptr);

// Writes the object as XML under the root element into a new hidden file beside path (a name no
// file has) and signs it. The path of that file, or an empty text when writing or signing failed
// (nothing is left behind then), with the reason for the user in why when given ("no space left
// on the disk").
QString WriteSignedTemporary(IStorageInterface* storage, const QString& path, const char* rootName,
                             ISerializedClass* object, ISignatureTool& tool, QString* why = nullptr);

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

// Moves the plain file from to the name to only while nothing has that name; a file, a link or
// a folder there stays as it is. Into another file system the file is copied and flushed before
// it is removed. False, with nothing changed, when from is a link or not a plain file or when the
// move fails (error then says why).
bool MoveWithoutReplacing(const QString& from, const QString& to, QString* error = nullptr);
} // namespace AcsEditor
