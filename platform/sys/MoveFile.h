#pragma once

#include "CFolder.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/types.h>

namespace platform
{
// What MoveFileToFreeName did.
struct SMovedFile
{
    // The name the file has now; empty when it was not moved.
    QString path;
    // The number of that name (nameAt's argument); 0 when it was not moved.
    int number = 0;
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
// is a mount, or a link leads there) it cannot be renamed, so it is copied: to a temporary file
// (CSaveTemporary) in the folder of the names (its permissions and times those of the file),
// which is flushed to the disk and then given the first free name, without replacing anything,
// and flushed with its folder; only then is the file at from removed. A failure at any step (the
// disk full, a read-only file system, no rights to remove the file, the file changed while it
// was copied) leaves the file at from as it was, and no copy, whole or part, in the folder of
// the names. A name that holds the very bytes of the file already (the copy of a move that was
// cut off before it removed the file) is taken as the copy: the file is removed, and no second
// copy is made.
SMovedFile MoveFileToFreeName(const QString& from, int count, const std::function<QString(int)>& nameAt);
// The same between two folders opened by descriptor: the file of the name fromName in from, to
// the first of the names nameAt(1) ... nameAt(count) in to (single names) that nothing has;
// path then is to's path joined with that name.
SMovedFile MoveFileToFreeName(const CFolder& from, const QString& fromName, const CFolder& to, int count,
                              const std::function<QString(int)>& nameAt);

// Keeps the plain file fromName of the folder from as it is, and gives the folder to the same
// file under the first of the names nameAt(1) ... nameAt(count) that nothing has: on the same
// file system a hard link, and where there is none (another file system, one without hard links,
// a file the account may not link) a copy, written as MoveFileToFreeName writes one, flushed with
// its folder. The file's name is never empty on the way, so that a save cut off at any step finds
// the file where it was. A name that holds the very bytes of the file already (a link or a copy
// of a save that was cut off after it) is taken as it is, and none is made twice. The result as
// MoveFileToFreeName gives it; the file stays where it was in every case.
SMovedFile KeepCopyAtFreeName(const CFolder& from, const QString& fromName, const CFolder& to, int count,
                              const std::function<QString(int)>& nameAt);

// The same for the one name to; false, with the reason in pError, when it was not moved (the
// name is taken, say).
bool MoveFileWithoutReplacing(const QString& from, const QString& to, QString* pError = nullptr);

// The steps of a move into another file system.
enum class EMoveStep
{
    BeforeCopy,    // the file is open; nothing is written on the other file system yet
    Flushing,      // the copy is written and about to be flushed to the disk
    Named,         // the copy has its name
    BeforeRemoval, // the copy and its folder are on the disk; the file is about to be removed
    // On every path, the same file system's included:
    InBackup,   // the file has its new name (moved, copied or linked there), flushed with its folder
    Placing,    // a complete temporary file is about to take its name (CSaveTemporary::PutInPlace)
    ReadingBack // a written temporary file is about to be read back (CSaveTemporary::ReadBack)
};
// Called at each step of every move and save, when set: a test stops its process there to see
// what a move cut off at that step leaves. Null (the default) calls nothing.
using MoveStepObserver = void (*)(EMoveStep step);
void SetMoveStepObserver(MoveStepObserver observer);
// Tells the observer, when one is set, that the step is reached.
void ReachMoveStep(EMoveStep step);

} // namespace platform
