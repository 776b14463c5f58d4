#pragma once

#include "CFolder.h"
#include "FileStatus.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <sys/types.h>

class QFile;

namespace platform
{
// What the file a save writes is to do at its name.
enum class ESaveOver
{
    FreeName, // take a name that nothing has (a new file, or one under a new name)
    File      // replace the file that has the name
};

// A temporary file that a save or a move writes before it gives the file its name, made beside
// that name: "." + the file's name + ".saving-" + the process id + "-" + a random part, where the
// save takes a free name, and ".replacing-" in place of ".saving-" where it replaces a file (so
// that what a cut-off save left tells which it was: SweepSaveLeftovers). While the
// object lives the file carries a lock of its own (an open file description lock, which goes
// with the process however it ends), so that another process can tell a file whose save still
// runs from the leftover of a save that was cut off (SweepSaveLeftovers). The object removes
// the file when it goes, unless the file was given its name (PutInPlace, Release).
class CSaveTemporary
{
public:
    CSaveTemporary() = default;
    ~CSaveTemporary();
    CSaveTemporary(const CSaveTemporary&) = delete;
    CSaveTemporary& operator=(const CSaveTemporary&) = delete;

    // Makes a new file in the folder (opened by descriptor; the object keeps a duplicate, through
    // which everything it does later goes) for the file fileName, open for reading and writing,
    // with the permissions mode less the umask. False, with errno set, when it cannot be made.
    bool Create(const CFolder& folder, const QString& fileName, mode_t mode, ESaveOver over = ESaveOver::FreeName);
    // The same in the folder a path names (reached as the system reaches it).
    bool Create(const QString& folder, const QString& fileName, mode_t mode);
    bool IsOpen() const { return m_fd >= 0; }
    // Its open descriptor (the object keeps it), or -1.
    int Descriptor() const { return m_fd; }
    // Its name in its folder, and its path; empty before Create and after Release or Remove.
    QString Name() const { return m_name; }
    QString Path() const { return m_name.isEmpty() ? QString() : m_folder.PathOf(m_name); }
    // The folder it was made in (not open before Create and after Release or Remove).
    const CFolder& Folder() const { return m_folder; }

    // Reads the file from its start through the object's own descriptor into bytes: what was
    // written, whatever its name or its folder's path lead to now. At most maxBytes: a larger file
    // is not read (EFBIG). Answers the error number, or 0.
    int ReadBack(QByteArray& bytes, qint64 maxBytes) const;

    // Gives the file the name fileName in its folder in one rename, and flushes the folder: with
    // pReplaced, over the file pReplaced names only while the name is still that file (ESTALE
    // when it is another, ENOENT when nothing has it); without, only while nothing has the name
    // (EEXIST). Only while the temporary's name is still the file made (ESTALE otherwise). The
    // object then leaves the file. Answers the error number, or 0.
    int PutInPlace(const QString& fileName, const SFileStatus* pReplaced = nullptr);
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

// The parts of a name of exactly the form CSaveTemporary gives: "." + file + ".saving-" (or
// ".replacing-") + process id (digits) + "-" + random part (1 to 13 small letters and digits).
struct SSaveTemporaryName
{
    QString fileName; // the name of the file the temporary was made for
    qint64 process = 0;
    ESaveOver over = ESaveOver::FreeName; // what its save was to do at that name
};
// Whether the name has exactly that form (a name in other letters as its UTF-8 bytes); parts
// then holds what it names.
bool ReadSaveTemporaryName(const QByteArray& nativeName, SSaveTemporaryName& parts);

// What a leftover holds, as the folder's owner judges it.
enum class ELeftover
{
    Incomplete, // part of a file, or not the file its save wrote: it is removed
    Complete,   // the whole file its save wrote: where its file's name is free it takes it
    Unknown     // it cannot be told now (the means to check are missing): it stays
};

// What a sweep takes in a folder.
struct SSaveLeftoverRule
{
    // Whether a file of the name is one of this folder's kind (a set file, say); null: any name.
    std::function<bool(const QString& fileName)> ofKind;
    // What the leftover, open for reading, made for the file fileName, holds; asked only where
    // that name is free and the save was to take a free name. Null: every leftover is removed.
    std::function<ELeftover(QFile& file, const QString& fileName)> judge;
};

// What a sweep did.
struct SSweptLeftovers
{
    int removed = 0;    // leftovers removed
    QStringList placed; // the names complete leftovers were given
};

// Sweeps the leftovers of saves that no longer run out of the folder. Only a plain file is taken
// whose name has exactly the form CSaveTemporary gives (ReadSaveTemporaryName), made for a file
// of the folder's kind, owned by the running account and whose lock no process holds (on a file
// system without such locks: whose process id names no process of this machine). Every other
// name stays: a user's hidden file that only looks alike, another account's file, a link, a
// folder, the file of a save that runs in this process or another. A complete leftover of a save
// that was to take a free name, whose file's name is still free, gets that name (the save was
// cut off before it could put the file in place), one that cannot be judged stays, another is
// removed. The leftover of a save that was to replace a file never takes the name: where the
// name is free, that file was removed since (a set the user deleted stays deleted). Looks at
// most at the first 100,000 names of the folder.
SSweptLeftovers SweepSaveLeftovers(const CFolder& folder, const SSaveLeftoverRule& rule = {});
// The same in the folder at the path (reached as the system reaches it), with no rule: answers
// how many files were removed; 0 when the folder cannot be read (one that does not exist
// included).
int RemoveSaveLeftovers(const QString& folder);
} // namespace platform
