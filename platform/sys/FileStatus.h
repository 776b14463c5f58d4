#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform
{
// What one status call tells of a file. The times are milliseconds since the epoch (UTC): a
// listing of many files turns them into local time itself, once per file and without asking the
// C library for the time zone each time.
struct SFileStatus
{
    qint64 size = 0;       // bytes
    bool regular = false;  // a regular file (a symbolic link is never one: it is not followed)
    qint64 birthMs = -1;   // creation; -1 where the file system keeps no birth time
    qint64 changeMs = 0;   // last change of the file's status
    qint64 modifiedMs = 0; // last change of its contents
    qint64 accessedMs = 0; // last access
};

// The status of the file at path itself (a link is not followed). False, with status untouched,
// when the file cannot be examined.
bool ReadFileStatus(const QString& path, SFileStatus& status);

// The names in a folder that are not hidden (not starting with a dot), sorted as QDir sorts by
// name, without examining the files: the caller looks at each name's status as it needs.
// Empty when the folder cannot be read.
QStringList ListFileNames(const QString& directory);

// The names of the plain files in a folder that are no UTF-8 text, as the file system holds them,
// in byte order, at most limit of them; hidden ones (starting with a dot) only with withHidden.
// Qt's folder listings leave such names out, as no QString can name the file again, so a reader
// of a folder asks for them here to say that it cannot read them. Empty when the folder cannot be
// read.
QList<QByteArray> ListUndecodableFileNames(const QString& directory, bool withHidden, qsizetype limit);
} // namespace platform
