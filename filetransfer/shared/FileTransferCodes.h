#pragma once

// Process-event codes of the file transfer: those of the instrument's file
// manager, which its client here raises too. Every code has its text in the
// English catalogue (translations/en/JOV_en.ts, context "ErrorCodes"). ERROR
// unless noted.
namespace FileManagerCode
{
enum : int
{
    FileTypeNotSupported = 200000, // p1 the type's text: no registration here, or not offered by the instrument
    TransferFailed = 200002,       // p1 the file name, p2 the reason
    ActionNotAllowed = 200003,     // p1 the type's text, p2 the action
    FileInvalid = 200004           // p1 the name: not a bare file name, or a file the file manager cannot take
};
}
