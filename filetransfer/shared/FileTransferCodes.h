#pragma once

// Process-event codes of the file transfer: those of the instrument's file manager, which its client
// here raises too. Every code has its text in the English catalogue (translations/en/JOV_en.ts,
// context "ErrorCodes"). ERROR unless noted. The plug-in's own codes are in
// filetransfer/plugin/transfer/FileTransferPluginCodes.h.
namespace FileManagerCode
{
// The file type is not supported (no registration here, or not offered by the instrument); p1 the type's text.
inline constexpr int FileTypeNotSupported = 200000;
// A file cannot be transferred; p1 the file name, p2 the reason.
inline constexpr int TransferFailed = 200002;
// The action is not allowed for the file type; p1 the type's text, p2 the action.
inline constexpr int ActionNotAllowed = 200003;
// Not a bare file name, or a file the file manager cannot take; p1 the name.
inline constexpr int FileInvalid = 200004;
} // namespace FileManagerCode
