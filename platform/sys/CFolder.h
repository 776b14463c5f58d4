#pragma once

#include "CCheckedWay.h"
#include "CDescriptor.h"
#include "CTrustedOwners.h"
#include "FileStatus.h"
#include "PlainFile.h"

#include <QByteArray>
#include <QString>

#include <limits>
#include <vector>

class QFile;

namespace platform
{
// How opening a folder ended.
enum class EFolderOpen
{
    Opened,
    Missing,      // a step is missing, or a followed link leads nowhere
    NotAFolder,   // a step is something other than a folder, or a followed link leads to one
    ForeignLink,  // a step is a symbolic link of an account that is not trusted: it is not followed
    Untrusted,    // a step another account can change: a folder of an account that is not trusted, or a
                  // folder that another account may write (not sticky) holding the next step
    TooManyLinks, // more links than CFolder::MaxLinks on the way (a loop of links, say)
    Failed        // a step cannot be opened (its rights, too many open files, ...)
};

// What opening a folder found.
struct SFolderOpening
{
    EFolderOpen result = EFolderOpen::Failed;
    // The step where the opening stopped: the path given up to that step, or, behind a followed
    // link, the path of the link's target up to it.
    QString step;
    EFileKind kind = EFileKind::Other; // NotAFolder, ForeignLink, Untrusted: what the step is
    quint32 owner = 0;                 // ForeignLink, Untrusted: the step's owner
    quint32 permissions = 0;           // ForeignLink, Untrusted: the step's permission bits
    quint32 names = 1;                 // Untrusted: the step's names (a plain file of more than one: a hard link)
    // Untrusted: the step is a folder of the program's own files (OpenHolding), where no other
    // account may write, sticky or not.
    bool ownFiles = false;
    int error = 0; // the error number of the call that failed (ENOENT, ELOOP, EACCES ...)

    bool IsOpened() const { return result == EFolderOpen::Opened; }
    // Names the step that fails the owner rule: the step, what it is, its owner and mode.
    void NameStep(const QString& at, const SFileStatus& status)
    {
        step = at;
        kind = status.kind;
        owner = status.owner;
        permissions = status.permissions;
        names = status.names;
    }
    // Whether a step on the way failed the owner rule (ForeignLink, Untrusted).
    bool IsUntrusted() const { return result == EFolderOpen::ForeignLink || result == EFolderOpen::Untrusted; }
};

// Whether a rename may replace what has the new name.
enum class EReplace
{
    Replace,         // a file of the name is replaced (as rename does)
    WithoutReplacing // anything of the name stays, and the rename fails with EEXIST
};

// A folder opened by descriptor: the one door through which the programs reach outside folders.
// It is opened step by step from "/" (or from the folder it is opened below), each step opened
// without following a link and examined as opened, so that a name changed on the way cannot
// lead it elsewhere. Each step, a folder or a symbolic link, is trusted only when a trusted
// account owns it (by default the program's own account and root, CTrustedOwners) and the folder
// that holds it cannot be changed by another account (CTrustedOwners::HoldsSafely): a folder of
// another account, or any step in a folder another account may write, stops the opening
// (Untrusted), naming the step at fault (the folder of the other account, or the folder others
// may write), its owner and its mode. A trusted link is followed, its target resolved in the same
// way, from "/" when it is absolute, from the link's folder otherwise; a link of another account
// stops the opening (ForeignLink), naming the link and its owner. ".." leads back to the folder
// checked on the way, never to one that was moved there since. The folder reached may itself be
// writable by others (a folder users drop files into): inside it nothing is followed and only
// fresh names are made, and the folders a program makes there are reached by OpenOwnFolder.
// Where every account is trusted (CTrustedOwners::Anyone) the path is looked up as the system
// looks it up, in one step: the system's own names of open files (/proc/self/fd/<n>) then lead
// to the very file open.
//
// Everything inside the folder then goes through its descriptor (listing, examining, opening,
// creating, renaming, removing, flushing), so that what is used is what was opened: a name on the
// way that is swapped for a link after the opening changes nothing. Names given to a folder are
// single names, never paths ("a/b", "." and ".." are refused with EINVAL). Calls that can fail
// answer the error number of the call that failed (0 when it did not), which SystemErrorText
// words for the user.
class CFolder
{
public:
    // Links met on the way to a folder at most (as many as the system's own lookup follows).
    static constexpr int MaxLinks = 40;

    CFolder() = default;
    ~CFolder();
    CFolder(CFolder&& other) noexcept = default;
    CFolder& operator=(CFolder&& other) noexcept = default;
    CFolder(const CFolder&) = delete;
    CFolder& operator=(const CFolder&) = delete;

    // Opens the folder at path (absolute, or relative to the working folder). A folder that
    // cannot be opened is not open; pOpening tells why.
    static CFolder Open(const QString& path, SFolderOpening* pOpening = nullptr,
                        const CTrustedOwners& owners = CTrustedOwners::Own());
    // Opens the folder at path as Open does, as a folder of a program's own files (its data root,
    // its data and log folders, the folder of its settings or of its key): a trusted account owns
    // it and no other account may write it (CTrustedOwners::HoldsOwnFiles). Sticky is not enough
    // here, as it is for a step on the way: there another account could make the names the
    // program is yet to make, or frees. One that fails is Untrusted (ownFiles), named with its
    // owner and mode. With makeMode, a folder missing on the way is made (makeMode less the umask)
    // in the folder checked before it.
    static CFolder OpenHolding(const QString& path, quint32 makeMode = 0, SFolderOpening* pOpening = nullptr,
                               const CTrustedOwners& owners = CTrustedOwners::Own());
    // Opens the folder at the relative path below this one, step by step as Open does; its path
    // is this folder's joined with relative.
    CFolder OpenBelow(const QString& relative, SFolderOpening* pOpening = nullptr,
                      const CTrustedOwners& owners = CTrustedOwners::Own()) const;
    // Opens the folder of the single name that a program makes and uses in this one (the sent,
    // failed and printed folders of a transfer folder, an archive's subfolders). Where this
    // folder holds its names safely, as OpenBelow does. Where others may write it, nothing there
    // is followed: the name opens only as a folder that a trusted account owns, never as a link
    // (Untrusted, naming this folder, its owner and mode; a link of another account ForeignLink).
    CFolder OpenOwnFolder(const QString& name, SFolderOpening* pOpening = nullptr,
                          const CTrustedOwners& owners = CTrustedOwners::Own()) const;
    // Opens for reading, at path, a plain file that a program reads to run (a settings file, a
    // key file), under the owner rule from "/": its folder is opened as OpenHolding opens one (no
    // other account can change the names it holds), a symbolic link at the name is followed only
    // where a trusted account made it, its target reached in the same way (MaxLinks links at
    // most), and the file itself is opened only where a trusted account owns it and neither its
    // group nor others may write it (OwnsSafely). Missing: nothing has the name (or a followed
    // link leads nowhere); NotPlain: something else than a plain file has it; Failed: a step is
    // refused (pOpening: Untrusted, ForeignLink or TooManyLinks, naming the step, its owner and
    // its mode; a file of another account, or one others may write, is the step itself) or a call
    // failed (pOpening's error). The file owns the handle; its object name is path. pWay: the
    // steps the opening examined, so that a later look can tell whether it would end the same
    // (CCheckedWay::StillSo).
    static EPlainOpen OpenOwnFile(QFile& file, const QString& path, SFolderOpening* pOpening = nullptr,
                                  const CTrustedOwners& owners = CTrustedOwners::Own(), CCheckedWay* pWay = nullptr);
    // Whether no other account can change the names this folder holds (HoldsSafely of its owner
    // and mode as opened).
    bool HoldsSafely(const CTrustedOwners& owners = CTrustedOwners::Own()) const;
    // Whether this folder, as it is now, may hold the program's own files (HoldsOwnFiles of its
    // owner and mode); pOpening names it (Untrusted, ownFiles) when it may not.
    bool HoldsOwnFiles(SFolderOpening* pOpening = nullptr, const CTrustedOwners& owners = CTrustedOwners::Own()) const;
    // A second descriptor of the same folder (to hand to another thread); not open when this one
    // is not.
    CFolder Duplicate() const;
    // A folder of a descriptor open elsewhere (another library's caller hands it over): a second
    // descriptor of it, named path in messages; not open when fd is no folder.
    static CFolder OfDescriptor(int fd, const QString& path);

    bool IsOpen() const { return m_fd.IsOpen(); }
    int Descriptor() const { return m_fd.Get(); }
    // The path the folder was opened by, for messages and names: what is used is the descriptor.
    const QString& Path() const { return m_path; }
    QString PathOf(const QString& name) const { return m_path + QLatin1Char('/') + name; }

    // The status of the folder itself.
    bool ReadStatus(SFileStatus& status) const;
    // The status of the name in the folder, a link itself (not followed); false, with errno set,
    // when nothing has the name or it cannot be examined.
    bool ReadStatus(const QString& name, SFileStatus& status) const;
    bool ReadNativeStatus(const QByteArray& name, SFileStatus& status) const;
    // Whether anything has the name, a dangling link included.
    bool NameTaken(const QString& name) const;

    // Every name of the folder but "." and "..", those starting with a dot (hidden) only with
    // withHidden, in the order asked (ByName by their text), at most limit of them, without
    // examining the files: the one listing of a folder. Each listing reads the folder afresh
    // through a descriptor of its own, so that listings on two threads do not meet.
    std::vector<SFolderEntry> List(ENameOrder order, bool withHidden = false,
                                   qsizetype limit = std::numeric_limits<qsizetype>::max()) const;

    // Opens the plain file of the name for reading: the one opener of a plain file to read
    // (OpenPlainFile reaches a path's folder and comes here). A link is NotPlain unless links are
    // followed (then what it leads to is taken as the name itself would be), nothing but a plain
    // file is opened, and the opening never blocks; the file's object name is its path. pMet: the
    // status of what was met at the name (the file opened, or what is not a plain file), so that
    // a reader can name what it left alone.
    EPlainOpen OpenPlainFile(QFile& file, const QString& name, QString* pError = nullptr,
                             ELinks links = ELinks::NotFollowed, SFileStatus* pMet = nullptr) const;
    // Opens for reading the plain file of the name that the program reads to run (its
    // configuration, a state file it keeps), in this folder of its own files: as OpenPlainFile
    // opens it (never through a link, without blocking), and only where a trusted account owns it
    // and neither its group nor others may write it (CTrustedOwners::OwnsSafely). Missing and
    // NotPlain as OpenPlainFile answers them (pOpening: Missing, or NotAFolder with what stands
    // there); one that fails the rule is Failed, named in pOpening (Untrusted: the file, its owner
    // and mode).
    EPlainOpen OpenOwnPlainFile(QFile& file, const QString& name, SFolderOpening* pOpening = nullptr,
                                const CTrustedOwners& owners = CTrustedOwners::Own()) const;
    // Opens the file of the name for appending (a log), in this folder of the program's own
    // files: a new file is made fresh (O_EXCL, mode less the umask) where nothing has the name;
    // an existing one is opened only as a plain file of one name that a trusted account owns and
    // neither its group nor others may write (never through a link, never a hard link of another
    // file, without blocking). Answers 0 or the error number: what stands at the name is named in
    // pOpening: a link ELOOP (ForeignLink where an account that is not trusted made it, else
    // NotAFolder), anything else but a plain file EINVAL (NotAFolder), a file that fails the rule
    // EACCES (Untrusted).
    int OpenOwnToAppend(CDescriptor& file, const QString& name, quint32 mode, SFolderOpening* pOpening = nullptr,
                        const CTrustedOwners& owners = CTrustedOwners::Own()) const;
    // The same, for reading and writing from its start (a process id file).
    int OpenOwnToWrite(CDescriptor& file, const QString& name, quint32 mode, SFolderOpening* pOpening = nullptr,
                       const CTrustedOwners& owners = CTrustedOwners::Own()) const;
    // Opens the plain file of the name for reading and writing, made (mode less the umask) when
    // nothing has the name; a link, a FIFO, a device or a folder of the name is refused (ELOOP,
    // or EINVAL for anything else but a plain file) and never opened.
    int OpenOrCreate(CDescriptor& file, const QString& name, quint32 mode) const;
    // The same, for appending only: every write lands at the file's end (a log).
    int OpenToAppend(CDescriptor& file, const QString& name, quint32 mode) const;
    // Creates a new file of a fresh name that begins with stem and ends in a random part, open for
    // reading and writing (mode less the umask); its name in name. The one maker of fresh names:
    // the temporary files of saves (CSaveTemporary) are made by it too.
    int CreateUnique(CDescriptor& file, const QString& stem, quint32 mode, QString& name) const;
    // Gives the file of the name from the name toName in the folder to (this one or another).
    // A rename that puts a file in place flushes the folder of the new name to the disk, and the
    // folder of the old one when it is another: a rename either both, or neither, survives a loss
    // of power. A file system that does not know renaming without replacing gets a hard link and
    // a removal instead, and without hard links (FAT) a rename after a look.
    int Rename(const QString& from, const CFolder& to, const QString& toName,
               EReplace replace = EReplace::WithoutReplacing) const;
    // Removes the name (a file or a link, never a folder).
    int Remove(const QString& name) const;
    // Makes a new folder of the name (mode less the umask); EEXIST when anything has the name, a
    // link too (it is never followed).
    int MakeFolder(const QString& name, quint32 mode) const;
    // Makes a new folder of a fresh name that begins with stem (mode less the umask); its name in
    // name.
    int MakeUniqueFolder(const QString& stem, quint32 mode, QString& name) const;
    // Opens the folder of the name in this one, never through a link: a link of the name, or
    // anything else but a folder, is refused (ENOTDIR) and not followed. Only the folder itself
    // is opened, whoever owns it: the caller judges its owner (ReadStatus).
    int OpenFolder(const QString& name, CFolder& folder) const;
    // Removes the empty folder of the name (never a link, never a file).
    int RemoveFolder(const QString& name) const;
    // Flushes the folder's entries to the disk; a file system that keeps no such thing counts as
    // flushed.
    int Flush() const;

private:
    CFolder(CDescriptor fd, const QString& path, std::vector<SFileStatus> chain = {})
        : m_fd(std::move(fd)), m_path(path), m_chain(std::move(chain))
    {}
    // Opens the folder at path (made absolute) under the owner rule, from "/".
    static CFolder FromRoot(const QString& path, SFolderOpening& opening, const CTrustedOwners& owners,
                            quint32 makeMode, CCheckedWay* pWay = nullptr);
    // OpenHolding, its steps noted in pWay when given.
    static CFolder HoldingFromRoot(const QString& path, quint32 makeMode, SFolderOpening& opening,
                                   const CTrustedOwners& owners, CCheckedWay* pWay);
    // Walks the relative path from this folder under the owner rule.
    CFolder Walk(const QString& relative, SFolderOpening& opening, const CTrustedOwners& owners, quint32 makeMode,
                 CCheckedWay* pWay = nullptr) const;
    // Removes the name as unlinkat does with the flags.
    int Unlink(const QString& name, int flags) const;
    // OpenOwnToAppend and OpenOwnToWrite, opening with the access flags.
    int OpenOwnWritable(CDescriptor& file, const QString& name, quint32 mode, SFolderOpening* pOpening,
                        const CTrustedOwners& owners, int access) const;

    CDescriptor m_fd;
    QString m_path;
    // The folders checked from "/" down to this one (this one last), as the owner rule walked
    // them; empty where every account is trusted.
    std::vector<SFileStatus> m_chain;
};

// What the step at which an opening stopped under the owner rule is, and why it is not trusted,
// with its mode: "a symbolic link of mode 0777 that neither <account> nor root made", "a folder of
// mode 0777 that another account may write and that is not sticky", "a plain file of mode 0666
// that another account may write" ...; account names the program's account ("the service's
// account").
QString UntrustedStepText(const SFolderOpening& opening, const QString& account);
// Why an opening did not open, as a message goes on: "<step> is <what> (it belongs to the user id
// <owner>)" for a step the owner rule refused, what stands at the step for something else than a
// folder or a plain file where one was sought, or the system's words for the error.
QString OpeningFaultText(const SFolderOpening& opening, const QString& account);

// Whether the text is a single name that a folder can hold ("a/b", "." and ".." are not).
bool IsSingleName(const QByteArray& name);

// The path's folder and last name, as a folder is opened and used: "/a/b/c" -> "/a/b" and "c",
// "c" -> "." and "c", "/c" -> "/" and "c".
void SplitPath(const QString& path, QString& folder, QString& name);

// Opens the folder of the path (made absolute) and gives its last name in name: how a path the
// user names is reached, by default as the system's own lookup reaches it (every link followed).
CFolder OpenFolderOf(const QString& path, QString& name, SFolderOpening* pOpening = nullptr,
                     const CTrustedOwners& owners = CTrustedOwners::Anyone());

// Renames the file at the path from to the path to, as CFolder::Rename does (the folders of
// both reached as OpenFolderOf reaches them); the error number, or 0.
int RenamePath(const QString& from, const QString& to, EReplace replace = EReplace::WithoutReplacing);
} // namespace platform
