#pragma once

// Process-event codes of the definition file managers: reading a folder of definition
// files, single files announced by the file manager, and the managers' directory setters.
// "The kind" is the manager's name for its definitions ("normalization definition").
namespace DefinitionFileCodes
{
// ERROR: p1 the kind; the XML reader cannot be made
inline constexpr int ReaderNotCreated = 200300;
// ERROR: p1 the kind, p2 the folder; the folder does not exist
inline constexpr int DirectoryMissing = 200301;
// p1 the kind, p2 object name, p3 file name, p4 the refusal
inline constexpr int FileRefused = 200302;
// WARNING: p1 the kind, p2 file name, p3 the reader's event
inline constexpr int FileUnreadable = 200303;
// ERROR: p1 the kind, p2 the file the name came from
inline constexpr int NameLoadedAlready = 200304;
// p1 the kind, p2 object name, p3 the check's event
inline constexpr int ObjectInvalid = 200305;
// ERROR: p1 the kind, p2 the name asked for
inline constexpr int ObjectNotFound = 200306;
// WARNING or ERROR: p1 the kind, p2 the findings' texts
inline constexpr int ReloadFindings = 200307;
// WARNING: p1 the kind, p2 object, p3 file, p4 the reason
inline constexpr int LoadedObjectRefused = 200308;
// ERROR: p1 the kind, p2 file name, p3 the accepted patterns
inline constexpr int FileNameRefused = 200309;
// ERROR, no parameters: a directory setter got no text
inline constexpr int DirectoryEmpty = 200310;
// WARNING: p1 the directory set already
inline constexpr int DirectoryUnchanged = 200311;
// WARNING: p1 the kind, p2 the file not read in time
inline constexpr int ReloadTimeSpent = 200313;
// WARNING: p1 the kind, p2 the file not read
inline constexpr int NotEnoughMemory = 200314;
// ERROR: p1 the backup folder, p2 why it cannot be used; the save that needed it was refused
inline constexpr int BackupFolderRefused = 200315;
} // namespace DefinitionFileCodes
