#pragma once

#include <QString>

#include <functional>

namespace platform
{
// What MoveFileToFreeName did.
struct SMovedFile
{
    // The name the file has now; empty when it was not moved.
    QString path;
    // Every name was taken: nothing was moved.
    bool allTaken = false;
    // Why the file was not moved, for the user (to follow a colon).
    QString error;
};

// Moves the plain file at from (the name itself: a symbolic link is neither followed nor moved)
// to the first of the names nameAt(1) ... nameAt(count), all in one folder, that nothing has; a
// file, a folder or a link of a name stays as it is and the file goes on to the next name.
//
// Within one file system the file is renamed. Into another file system (the folder of the names
// is a mount, or a link leads there) it cannot be renamed, so it is copied: to a new hidden file
// in the folder of the names (its permissions and times those of the file), which is flushed to
// the disk and then given the first free name, without replacing anything, and flushed with its
// folder; only then is the file at from removed. A failure at any step (the disk full, a
// read-only file system, no rights to remove the file, the file changed while it was copied)
// leaves the file at from as it was, and no copy, whole or part, in the folder of the names.
SMovedFile MoveFileToFreeName(const QString& from, int count, const std::function<QString(int)>& nameAt);

// The same for the one name to; false, with the reason in pError, when it was not moved (the
// name is taken, say).
bool MoveFileWithoutReplacing(const QString& from, const QString& to, QString* pError = nullptr);
} // namespace platform
