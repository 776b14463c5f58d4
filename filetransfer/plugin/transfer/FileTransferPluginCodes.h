#pragma once

// Process-event codes of the file transfer plug-in. Every code has its text in the English catalogue
// (translations/en/JOV_en.ts, context "ErrorCodes"). The codes of the instrument's file manager are in
// filetransfer/shared/FileTransferCodes.h.
namespace FileTransferCodes
{
// INFO after LABWARE, CONFIG or LABWARE_AS files reached the instrument.
inline constexpr int UploadNotice = 200016;
// WARNING: an upload was cancelled; p1 the file name. Nothing of it is kept on the instrument.
inline constexpr int UploadCanceled = 200019;
// WARNING: a download was cancelled; p1 the file name. The local file is unchanged.
inline constexpr int DownloadCanceled = 200020;
// ERROR: the instrument answered false without a message; p1 the file name.
inline constexpr int RefusedWithoutReason = 200021;
// ERROR: a file could not be written (received, or copied to or from a drive; a name that is a
// symbolic link is refused with it); p1 the file name, p2 the reason.
inline constexpr int WriteFailed = 200022;
// ERROR: a download ended short of the file's size; p1 the file name, p2 bytes received,
// p3 the size the instrument gave.
inline constexpr int DownloadIncomplete = 200023;
// WARNING: a downloaded archive was not unpacked; p1 the archive, p2 the reason.
inline constexpr int ArchiveNotUnpacked = 200024;
// WARNING: a file that can be run as a program is not opened; p1 the path.
inline constexpr int ProgramNotOpened = 200025;
// WARNING: an unpacked entry found its name taken by a local file of other content; the local
// file stays and the entry is kept beside it; p1 the local file, p2 where the entry was kept.
inline constexpr int KeptBeside = 200026;
} // namespace FileTransferCodes
