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

// The same for the one name to; false, with the reason in pError, when it was not moved (the
// name is taken, say).
bool MoveFileWithoutReplacing(const QString& from, const QString& to, QString* pError = nullptr);

// The steps of a move into another file system.
enum class EMoveStep
{
    BeforeCopy,   // the file is open; nothing is written on the other file system yet
    Flushing,     // the copy is written and about to be flushed to the disk
    Named,        // the copy has its name
    BeforeRemoval // the copy and its folder are on the disk; the file is about to be removed
};
// Called at each step of every move into another file system, when set: a test stops its process
// there to see what a move cut off at that step leaves. Null (the default) calls nothing.
using MoveStepObserver = void (*)(EMoveStep step);
void SetMoveStepObserver(MoveStepObserver observer);

// A temporary file that a save or a move writes before it gives the file its name, made beside
// that name: "." + the file's name + ".saving-" + the process id + "-" + a random part. While the
// object lives the file carries a lock of its own (an open file description lock, which goes
// with the process however it ends), so that another process can tell a file whose save still
// runs from the leftover of a save that was cut off (RemoveSaveLeftovers). The object removes
// the file when it goes, unless the file was given its name (Release).
class CSaveTemporary
{
public:
    CSaveTemporary() = default;
    ~CSaveTemporary();
    CSaveTemporary(const CSaveTemporary&) = delete;
    CSaveTemporary& operator=(const CSaveTemporary&) = delete;

    // Makes a new file in the folder (opened by descriptor; the object keeps a duplicate) for the
    // file fileName, open for reading and writing, with the permissions mode less the umask.
    // False, with errno set, when it cannot be made.
    bool Create(const CFolder& folder, const QString& fileName, mode_t mode);
    // The same in the folder a path names (reached as the system reaches it).
    bool Create(const QString& folder, const QString& fileName, mode_t mode);
    bool IsOpen() const { return m_fd >= 0; }
    // Its open descriptor (the object keeps it), or -1.
    int Descriptor() const { return m_fd; }
    // Its name in its folder, and its path; empty before Create and after Release or Remove.
    QString Name() const { return m_name; }
    QString Path() const { return m_name.isEmpty() ? QString() : m_folder.PathOf(m_name); }
    // The file was given its name: the object leaves it and closes it.
    void Release();
    // Removes the file, while its name is still the file made, and closes it.
    void Remove();

private:
    int m_fd = -1;
    CFolder m_folder;
    QString m_name;
    SFileStatus m_made;
};

// Whether a file name is that of a temporary file of a save or a move (CSaveTemporary; also the
// form of earlier versions without the process id): no reader of a folder takes it for a file of
// its own, and no file is saved under it.
bool IsSaveTemporaryName(const QString& fileName);
bool IsSaveTemporaryName(const QByteArray& nativeName);

// Removes the temporary files in the folder whose save or move no longer runs: a plain file of
// such a name that no process holds the lock of (on a file system without such locks: whose
// process id names no process of this machine). A file of a save that runs, in this process or
// another, stays; a link of such a name is neither followed nor removed. Looks at most at the
// first 100,000 names of the folder. Answers how many files were removed; 0 when the folder
// cannot be read (one that does not exist included).
int RemoveSaveLeftovers(const QString& folder);
} // namespace platform
