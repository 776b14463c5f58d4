/*
 * Works on folders through open descriptors, so that names are looked up in the folder that was
 * opened, whatever becomes of its path meanwhile. An opening under an owner rule walks one name at
 * a time, checks the owners and modes of the steps, and keeps the statuses of the folders passed
 * as a chain, from which later walks below go on. Where the owners trust anyone, the system's
 * plain lookup is used and no chain is kept. The operations on files and folders inside an open
 * folder take single names, and those that change something answer 0 or an errno value.
 */
#include "CFolder.h"

#include "SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{
// Attempts at a fresh name for a new file before giving up.
constexpr int kUniqueNameAttempts = 100;

void TellError(QString* pError, const QString& text)
{
    if (pError)
        *pError = text;
}

QString RandomNamePart()
{
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    // Eight characters out of 36 give 36^8, about 2.8 million million, different parts; the minus
    // one leaves out the closing null of digits.
    for (int i = 0; i < 8; ++i)
        text += QLatin1Char(digits[QRandomGenerator::global()->bounded(int(sizeof(digits) - 1))]);
    return text;
}

// The opening of a folder, step by step under the owner rule: the descriptor reached so far, its
// path as text, and the folders checked from "/" down to it.
class CWalk
{
public:
    // Keeps references to owners and opening, so both must outlive the walk. With a makeMode of 0
    // missing folders are not made; pWay may be null.
    CWalk(const CTrustedOwners& owners, SFolderOpening& opening, quint32 makeMode, CCheckedWay* pWay)
        : m_owners(owners), m_opening(opening), m_makeMode(makeMode), m_pWay(pWay)
    {}

    // Walks from the folder start (its path text where, the folders checked down to it chain;
    // empty: start alone, read here) along the names of path.
    CDescriptor Walk(CDescriptor start, std::vector<SFileStatus> chain, const QString& where, const QByteArray& path)
    {
        m_current = std::move(start);
        m_chain = std::move(chain);
        m_where = where;
        // A folder opened without the rule brings no chain. Its own status becomes the first
        // entry, because Step looks for the holder of a name in m_chain.back().
        if (m_chain.empty()) {
            SFileStatus status;
            if (!ReadDescriptorStatus(m_current.Get(), status)) {
                Stop(EFolderOpen::Failed, errno);
                return CDescriptor();
            }
            Note(m_where, status);
            m_chain.push_back(status);
        }
        Push(path);
        // The queue can grow while it is worked off, as a link puts the names of its target in
        // front; the limit on links makes the loop end.
        while (!m_pending.empty()) {
            const QByteArray name = m_pending.front();
            m_pending.pop_front();
            if (!Step(name))
                return CDescriptor();
        }
        // Step leaves the name it worked on in m_opening.step, for a failure to point at; a
        // finished walk points at none.
        m_opening.result = EFolderOpen::Opened;
        m_opening.step.clear();
        return std::move(m_current);
    }

    // Moves the chain out, so it is to be taken once, after Walk has succeeded.
    std::vector<SFileStatus> TakeChain() { return std::move(m_chain); }

private:
    // Puts the names of path before those still to walk.
    void Push(const QByteArray& path)
    {
        const QList<QByteArray> names = path.split('/');
        // Taken from the back, since each name goes to the front: with c still to walk, the target
        // a/./b leaves a, b, c. Empty names from double or closing slashes and "." are dropped,
        // while ".." stays for StepUp.
        for (auto name = names.crbegin(); name != names.crend(); ++name) {
            if (!name->isEmpty() && *name != ".")
                m_pending.push_front(*name);
        }
    }

    // Always answers false, so that a step can record its end and leave in one statement.
    bool Stop(EFolderOpen result, int error)
    {
        m_opening.result = result;
        m_opening.error = error;
        // What the steps did not decide (a call that failed) leaves the way incomplete.
        if (m_pWay && result == EFolderOpen::Failed)
            m_pWay->NoteFailure();
        return false;
    }

    // The step at the path, as found, for the way when one is kept.
    void Note(const QString& path, const SFileStatus& status)
    {
        if (m_pWay)
            m_pWay->Note(path, status);
    }

    // Stops at a step that fails the owner rule, naming it with its owner and mode.
    bool Refuse(EFolderOpen result, const QString& step, const SFileStatus& status)
    {
        m_opening.NameStep(step, status);
        return Stop(result, EACCES);
    }

    // Back to the folder checked before the current one: ".." must lead there still.
    bool StepUp(const QString& step)
    {
        if (m_chain.size() == 1 && m_where == QLatin1String("/"))
            return true; // ".." of "/" is "/"
        // Opened through the descriptor, so this is the parent the folder has now, not the one its
        // path text names.
        CDescriptor parent(::openat(m_current.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        SFileStatus status;
        if (!parent.IsOpen() || !ReadDescriptorStatus(parent.Get(), status))
            return Stop(EFolderOpen::Failed, errno);
        Note(Parent(m_where), status);
        // In a walk of /srv/a/../b the chain at ".." is "/", /srv, /srv/a. The parent found must
        // be the file of the /srv entry; dropping the last entry then makes /srv the current
        // folder.
        if (m_chain.size() > 1) {
            // The folder on the way was moved since: what holds it now was never checked.
            if (!SameFile(status, m_chain[m_chain.size() - 2]))
                return Refuse(EFolderOpen::Untrusted, step, status);
            m_chain.pop_back();
        } else {
            // Above the folder the walk began in: that folder's own parent, checked as a step.
            if (!m_owners.HoldsSafely(status.owner, status.permissions))
                return Refuse(EFolderOpen::Untrusted, Parent(m_where), status);
            // The chain keeps a single entry, now the parent's, so that its end still describes
            // the current folder.
            m_chain.back() = status;
        }
        m_current = std::move(parent);
        m_where = Parent(m_where);
        return true;
    }

    // Makes the missing folder of the name in the current one, where that one holds its names
    // safely; whether it was made (or made in between by another call).
    bool Make(const QByteArray& name)
    {
        const SFileStatus& holder = m_chain.back();
        if (m_makeMode == 0 || !m_owners.HoldsSafely(holder.owner, holder.permissions))
            return false;
        // EEXIST counts as made, since another process may have been first. Either way Step opens
        // the name again and examines it like a folder it had found.
        return ::mkdirat(m_current.Get(), name.constData(), mode_t(m_makeMode)) == 0 || errno == EEXIST;
    }

    bool Step(const QByteArray& name)
    {
        // Under "/" no second slash is added: "/" and srv give /srv, then /srv and a give /srv/a.
        const QString step = m_where == QLatin1String("/") ? m_where + QFile::decodeName(name)
                                                           : m_where + QLatin1Char('/') + QFile::decodeName(name);
        m_opening.step = step;
        if (name == "..")
            return StepUp(step);
        // O_PATH with O_NOFOLLOW gets a handle on the name itself, even on a link and without the
        // right to read it. The status and the link's target are both taken from this handle, so
        // they belong to the same file.
        CDescriptor next(::openat(m_current.Get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        // If mkdirat fails, its errno takes the place of ENOENT, so a creation denied with EACCES
        // ends as Failed with that cause and not as Missing.
        if (!next.IsOpen() && errno == ENOENT && Make(name))
            next.Reset(::openat(m_current.Get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!next.IsOpen()) {
            // Kept before NoteMissing, whose own work may change errno.
            const int error = errno;
            if (m_pWay && error == ENOENT)
                m_pWay->NoteMissing(step);
            return Stop(error == ENOENT ? EFolderOpen::Missing : EFolderOpen::Failed, error);
        }
        SFileStatus status;
        if (!ReadDescriptorStatus(next.Get(), status))
            return Stop(EFolderOpen::Failed, errno);
        Note(step, status);
        // Any other kind ends the walk, even at the last name, because the result has to be a
        // folder.
        if (status.kind != EFileKind::Folder && status.kind != EFileKind::Link) {
            m_opening.kind = status.kind;
            return Stop(EFolderOpen::NotAFolder, ENOTDIR);
        }
        // The owner of the very step opened, not of a name looked up twice; then whether the
        // folder that holds it (as opened) lets another account change it.
        if (!m_owners.Trusts(status.owner))
            return Refuse(status.kind == EFileKind::Link ? EFolderOpen::ForeignLink : EFolderOpen::Untrusted, step,
                          status);
        // The holder's status comes from the chain, and a refusal names the holder's path, not the
        // step's, since it is the holder's mode or owner that fails.
        const SFileStatus& holder = m_chain.back();
        if (!m_owners.HoldsSafely(holder.owner, holder.permissions))
            return Refuse(EFolderOpen::Untrusted, m_where, holder);
        if (status.kind == EFileKind::Folder) {
            m_current = std::move(next);
            m_chain.push_back(status);
            m_where = step;
            return true;
        }
        // Counted over the whole walk, so two links that point at each other end here instead of
        // going round for ever.
        if (++m_nLinks > CFolder::MaxLinks)
            return Stop(EFolderOpen::TooManyLinks, ELOOP);
        char target[PATH_MAX];
        // The empty name reads the link behind the descriptor, the very one whose owner was just
        // checked, and not whatever has the name by now.
        const ssize_t length = ::readlinkat(next.Get(), "", target, sizeof(target));
        if (length < 0)
            return Stop(EFolderOpen::Failed, errno);
        // readlinkat cuts a long target without an error, so a buffer filled to its end may hold
        // only a part and is refused with ENAMETOOLONG.
        if (length == 0 || size_t(length) >= sizeof(target))
            return Stop(length == 0 ? EFolderOpen::Missing : EFolderOpen::Failed, length == 0 ? ENOENT : ENAMETOOLONG);
        const QByteArray text(target, length);
        // An absolute target starts again at "/" with a new chain. A relative one goes on from
        // m_current, which is still the folder that holds the link.
        if (text.startsWith('/')) {
            m_current.Reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            SFileStatus root;
            if (!m_current.IsOpen() || !ReadDescriptorStatus(m_current.Get(), root))
                return Stop(EFolderOpen::Failed, errno);
            Note(QStringLiteral("/"), root);
            m_chain.assign(1, root);
            m_where = QStringLiteral("/");
        }
        Push(text);
        return true;
    }

    // Cuts the last name off the text: /srv/a gives /srv, and /srv gives "/".
    static QString Parent(const QString& where)
    {
        const qsizetype slash = where.lastIndexOf(QLatin1Char('/'));
        return slash > 0 ? where.left(slash) : QStringLiteral("/");
    }

    const CTrustedOwners& m_owners;
    SFolderOpening& m_opening;
    const quint32 m_makeMode;
    CCheckedWay* const m_pWay;
    CDescriptor m_current;
    // The folders passed down to m_current, whose own status is the last entry; never empty while
    // names are being walked.
    std::vector<SFileStatus> m_chain;
    QString m_where;
    // The names still to walk, the next one in front.
    std::deque<QByteArray> m_pending;
    int m_nLinks = 0;
};

// The folder reached, opened for reading where its rights allow (else as reached: its names can
// be used, not listed).
CDescriptor ForReading(CDescriptor reached)
{
    // Opening "." from the descriptor reaches the same folder without going through its path
    // again, so nothing checked on the way has to be checked twice.
    CDescriptor readable(::openat(reached.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return readable.IsOpen() ? std::move(readable) : std::move(reached);
}

// Leaves the step recorded before as it is and answers a closed folder, so that a failing method
// can fill the opening and return in one statement.
CFolder Refused(SFolderOpening* pOpening, EFolderOpen result, int error)
{
    if (pOpening) {
        pOpening->result = result;
        pOpening->error = error;
    }
    return CFolder();
}

// The folder at the path from the folder start, looked up as the system looks it up (every link
// followed); the opening's result from the error of the lookup.
CDescriptor LookUp(int start, const QByteArray& path, SFolderOpening& opening)
{
    CDescriptor reached(::openat(start, path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (reached.IsOpen()) {
        opening.result = EFolderOpen::Opened;
        opening.step.clear();
        return reached;
    }
    // ENOENT also comes from a link whose target is gone, so a dangling link counts as Missing
    // here.
    opening.error = errno;
    switch (opening.error) {
    case ENOENT: opening.result = EFolderOpen::Missing; break;
    case ENOTDIR: opening.result = EFolderOpen::NotAFolder; break;
    case ELOOP: opening.result = EFolderOpen::TooManyLinks; break;
    default: opening.result = EFolderOpen::Failed; break;
    }
    return reached;
}
} // namespace

// Keeps an operation inside its folder: no slash, no "." or "..". A null byte is refused too,
// because a system call would end the name there and act on a shorter one.
bool IsSingleName(const QByteArray& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}

// Examples: /etc/hosts gives /etc and hosts, /hosts gives "/" and hosts, a bare hosts gives "."
// and hosts. A path that ends in a slash gives an empty name, which IsSingleName refuses later.
void SplitPath(const QString& path, QString& folder, QString& name)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        folder = QStringLiteral(".");
        name = path;
        return;
    }
    folder = slash == 0 ? QStringLiteral("/") : path.left(slash);
    name = path.mid(slash + 1);
}

CFolder OpenFolderOf(const QString& path, QString& name, SFolderOpening* pOpening, const CTrustedOwners& owners)
{
    QString folder;
    // Made absolute first, so that a bare name gets the full path of its folder instead of ".".
    // The name is set even when the folder then cannot be opened.
    SplitPath(QFileInfo(path).absoluteFilePath(), folder, name);
    return CFolder::Open(folder, pOpening, owners);
}

int RenamePath(const QString& from, const QString& to, EReplace replace)
{
    QString fromName;
    QString toName;
    SFolderOpening opening;
    const CFolder source = OpenFolderOf(from, fromName, &opening);
    // The target is opened only when the source is open, so that opening still holds the error of
    // the one that failed first.
    const CFolder target = source.IsOpen() ? OpenFolderOf(to, toName, &opening) : CFolder();
    if (!target.IsOpen())
        return opening.error != 0 ? opening.error : ENOENT;
    return source.Rename(fromName, target, toName, replace);
}

CFolder::~CFolder() = default;

CFolder CFolder::Open(const QString& path, SFolderOpening* pOpening, const CTrustedOwners& owners)
{
    SFolderOpening ignored;
    SFolderOpening& opening = pOpening ? *pOpening : ignored;
    opening = SFolderOpening();
    opening.step = path;
    if (path.isEmpty())
        return Refused(&opening, EFolderOpen::Missing, ENOENT);
    // With nobody to distrust there is nothing to check step by step: the path goes to the system
    // in one lookup, and the folder gets no chain.
    if (owners.TrustsAnyone()) {
        CDescriptor reached = LookUp(AT_FDCWD, QFile::encodeName(path), opening);
        return reached.IsOpen() ? CFolder(ForReading(std::move(reached)), path) : CFolder();
    }
    return FromRoot(path, opening, owners, 0);
}

CFolder CFolder::OpenHolding(const QString& path, quint32 makeMode, SFolderOpening* pOpening,
                             const CTrustedOwners& owners)
{
    SFolderOpening ignored;
    return HoldingFromRoot(path, makeMode, pOpening ? *pOpening : ignored, owners, nullptr);
}

CFolder CFolder::HoldingFromRoot(const QString& path, quint32 makeMode, SFolderOpening& opening,
                                 const CTrustedOwners& owners, CCheckedWay* pWay)
{
    opening = SFolderOpening();
    opening.step = path;
    // Owners that trust anyone are refused here, because the check after the walk needs the chain
    // that only a walk under the rule leaves.
    if (path.isEmpty() || owners.TrustsAnyone())
        return Refused(&opening, EFolderOpen::Failed, EINVAL);
    CFolder folder = FromRoot(path, opening, owners, makeMode, pWay);
    // The walk tests a folder as the holder of the next name, which the last folder never is. So
    // it is tested here, by the rule for own files, and ownFiles tells this refusal from one met
    // on the way.
    if (folder.IsOpen() && !owners.HoldsOwnFiles(folder.m_chain.back().owner, folder.m_chain.back().permissions)) {
        opening.NameStep(path, folder.m_chain.back());
        opening.ownFiles = true;
        return Refused(&opening, EFolderOpen::Untrusted, EACCES);
    }
    return folder;
}

CFolder CFolder::FromRoot(const QString& path, SFolderOpening& opening, const CTrustedOwners& owners, quint32 makeMode,
                          CCheckedWay* pWay)
{
    // Walked from "/" always: a relative path from the working folder's own path, so that the
    // folders above it are checked too.
    const CFolder root(CDescriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)), QStringLiteral("/"));
    if (!root.IsOpen())
        return Refused(&opening, EFolderOpen::Failed, errno);
    const QString absolute = path.startsWith(QLatin1Char('/')) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    CFolder folder = root.Walk(absolute, opening, owners, makeMode, pWay);
    // Walk has joined "/" and /srv/a into //srv/a, so the path is put back as the caller wrote it.
    if (folder.IsOpen())
        folder.m_path = path;
    return folder;
}

CFolder CFolder::Walk(const QString& relative, SFolderOpening& opening, const CTrustedOwners& owners, quint32 makeMode,
                      CCheckedWay* pWay) const
{
    const QString path = relative.isEmpty()             ? m_path
                         : m_path == QLatin1String("/") ? m_path + relative
                                                        : PathOf(relative);
    // The walk closes each descriptor it leaves behind, so it is given a duplicate and this
    // folder's own stays open.
    CDescriptor start(::fcntl(m_fd.Get(), F_DUPFD_CLOEXEC, 0));
    if (!start.IsOpen())
        return Refused(&opening, EFolderOpen::Failed, errno);
    CWalk walk(owners, opening, makeMode, pWay);
    // The chain goes in as a copy. From /srv/a a ".." is thus compared with the /srv recorded when
    // this folder was opened, which shows whether the folder was moved since.
    CDescriptor reached = walk.Walk(std::move(start), m_chain, m_path, QFile::encodeName(relative));
    if (!reached.IsOpen())
        return CFolder();
    return CFolder(ForReading(std::move(reached)), path, walk.TakeChain());
}

CFolder CFolder::OpenBelow(const QString& relative, SFolderOpening* pOpening, const CTrustedOwners& owners) const
{
    SFolderOpening ignored;
    SFolderOpening& opening = pOpening ? *pOpening : ignored;
    opening = SFolderOpening();
    opening.step = m_path;
    const QByteArray native = QFile::encodeName(relative);
    if (!IsOpen())
        return Refused(&opening, EFolderOpen::Failed, EBADF);
    // For an absolute path openat would ignore this folder and start at "/", so such a path is
    // refused.
    if (native.startsWith('/'))
        return Refused(&opening, EFolderOpen::Failed, EINVAL);
    if (owners.TrustsAnyone()) {
        const QString path = relative.isEmpty() ? m_path : PathOf(relative);
        // An empty name makes openat fail with ENOENT, so "." stands in for the folder itself.
        CDescriptor reached = LookUp(m_fd.Get(), native.isEmpty() ? QByteArray(".") : native, opening);
        return reached.IsOpen() ? CFolder(ForReading(std::move(reached)), path) : CFolder();
    }
    return Walk(relative, opening, owners, 0);
}

CFolder CFolder::OpenOwnFolder(const QString& name, SFolderOpening* pOpening, const CTrustedOwners& owners) const
{
    SFolderOpening ignored;
    SFolderOpening& opening = pOpening ? *pOpening : ignored;
    opening = SFolderOpening();
    opening.step = PathOf(name);
    const QByteArray native = QFile::encodeName(name);
    if (!IsOpen())
        return Refused(&opening, EFolderOpen::Failed, EBADF);
    if (!IsSingleName(native))
        return Refused(&opening, EFolderOpen::Failed, EINVAL);
    SFileStatus here;
    if (!ReadStatus(here))
        return Refused(&opening, EFolderOpen::Failed, errno);
    // The status is read afresh for this choice. Where the folder holds its names safely, the
    // usual walk applies and links are followed under its rule.
    if (owners.HoldsSafely(here.owner, here.permissions))
        return OpenBelow(name, &opening, owners);
    // A folder others may write: the name itself, never followed.
    CDescriptor reached(::openat(m_fd.Get(), native.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    SFileStatus status;
    if (!reached.IsOpen() || !ReadDescriptorStatus(reached.Get(), status))
        return Refused(&opening, errno == ENOENT ? EFolderOpen::Missing : EFolderOpen::Failed, errno);
    const auto refuse = [&opening](EFolderOpen result, const QString& step, const SFileStatus& at) {
        opening.NameStep(step, at);
        return Refused(&opening, result, EACCES);
    };
    switch (status.kind) {
    case EFileKind::Folder:
        if (!owners.Trusts(status.owner))
            return refuse(EFolderOpen::Untrusted, PathOf(name), status);
        break;
    case EFileKind::Link:
        // Both kinds of link are refused, but for different reasons: one of a trusted owner
        // because of this folder, which is then the step named, any other because of the link's
        // own owner.
        return owners.Trusts(status.owner) ? refuse(EFolderOpen::Untrusted, m_path, here)
                                           : refuse(EFolderOpen::ForeignLink, PathOf(name), status);
    default: opening.kind = status.kind; return Refused(&opening, EFolderOpen::NotAFolder, ENOTDIR);
    }
    // The folder reached becomes the last entry of the chain, so that walks below it find their
    // holder there.
    std::vector<SFileStatus> chain = m_chain;
    chain.push_back(status);
    opening.result = EFolderOpen::Opened;
    opening.step.clear();
    return CFolder(ForReading(std::move(reached)), PathOf(name), std::move(chain));
}

// Asks the descriptor again instead of the chain, since owner and mode may have changed after the
// opening. A status that cannot be read answers false.
bool CFolder::HoldsSafely(const CTrustedOwners& owners) const
{
    SFileStatus status;
    return ReadStatus(status) && owners.HoldsSafely(status.owner, status.permissions);
}

bool CFolder::HoldsOwnFiles(SFolderOpening* pOpening, const CTrustedOwners& owners) const
{
    SFileStatus status;
    if (!ReadStatus(status)) {
        if (pOpening) {
            pOpening->step = m_path;
            // Called only to fill in the result and the error; the closed folder it answers is
            // dropped.
            Refused(pOpening, EFolderOpen::Failed, errno);
        }
        return false;
    }
    if (owners.HoldsOwnFiles(status.owner, status.permissions))
        return true;
    if (pOpening) {
        pOpening->NameStep(m_path, status);
        pOpening->ownFiles = true;
        Refused(pOpening, EFolderOpen::Untrusted, EACCES);
    }
    return false;
}

CFolder CFolder::Duplicate() const
{
    if (!IsOpen())
        return CFolder();
    // The copy has a descriptor of its own, so either folder can be closed without the other, and
    // it takes the chain along so that walks from it check the same way.
    return CFolder(CDescriptor(::fcntl(m_fd.Get(), F_DUPFD_CLOEXEC, 0)), m_path, m_chain);
}

CFolder CFolder::OfDescriptor(int fd, const QString& path)
{
    if (fd < 0)
        return CFolder();
    // The caller keeps fd and still has to close it. Without a chain, a walk from the new folder
    // begins by reading this folder's status and knows nothing of those above it.
    CDescriptor copy(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    SFileStatus status;
    if (!copy.IsOpen() || !ReadDescriptorStatus(copy.Get(), status) || status.kind != EFileKind::Folder)
        return CFolder();
    return CFolder(std::move(copy), path);
}

bool CFolder::ReadStatus(SFileStatus& status) const
{
    return ReadDescriptorStatus(m_fd.Get(), status);
}

bool CFolder::ReadStatus(const QString& name, SFileStatus& status) const
{
    return ReadNativeStatus(QFile::encodeName(name), status);
}

bool CFolder::ReadNativeStatus(const QByteArray& name, SFileStatus& status) const
{
    if (!IsSingleName(name)) {
        // Set by hand, as no system call has run and callers take the cause from errno.
        errno = EINVAL;
        return false;
    }
    return ReadFileStatusAt(m_fd.Get(), name, status);
}

// False means that no status could be read, which a name that is not a single one gives as well.
bool CFolder::NameTaken(const QString& name) const
{
    SFileStatus status;
    return ReadStatus(name, status);
}

std::vector<SFolderEntry> CFolder::List(ENameOrder order, bool withHidden, qsizetype limit) const
{
    std::vector<SFolderEntry> entries;
    // A descriptor of its own, with its own position in the folder: a duplicate would share
    // the position with every other listing of the folder.
    const int fd = ::openat(m_fd.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return entries;
    // Once fdopendir succeeds the stream owns fd, and closedir closes it; only on failure is it
    // closed by hand.
    DIR* folder = ::fdopendir(fd);
    if (!folder) {
        ::close(fd);
        return entries;
    }
    // The limit counts kept entries and applies before sorting: if the folder yields c, a, b, a
    // limit of 2 gives a, c and not a, b. A limit of 0 gives none.
    while (qsizetype(entries.size()) < limit) {
        errno = 0;
        const dirent* entry = ::readdir(folder);
        // Null comes at the end of the folder and on an error alike; in both cases the entries
        // gathered so far are returned.
        if (!entry)
            break;
        SFolderEntry found;
        // Copied at once, because the next readdir may overwrite the entry.
        found.native = QByteArray(entry->d_name);
        if (found.native == "." || found.native == ".." || (!withHidden && found.native.startsWith('.')))
            continue;
        found.decoded = DecodeFileName(found.native, found.name);
        entries.push_back(std::move(found));
    }
    ::closedir(folder);
    // Different byte names can decode to the same text, so the bytes settle a tie and the order
    // does not depend on how the folder is stored.
    if (order == ENameOrder::ByName)
        std::sort(entries.begin(), entries.end(), [](const SFolderEntry& a, const SFolderEntry& b) {
            return a.name < b.name || (a.name == b.name && a.native < b.native);
        });
    return entries;
}

EPlainOpen CFolder::OpenPlainFile(QFile& file, const QString& name, QString* pError, ELinks links,
                                  SFileStatus* pMet) const
{
    const QByteArray native = QFile::encodeName(name);
    if (file.isOpen() || !IsOpen() || !IsSingleName(native)) {
        TellError(pError, QStringLiteral("no file to open"));
        return EPlainOpen::Failed;
    }
    const QString path = PathOf(name);
    // The name is examined first, so that a device is not even opened (opening one may act).
    SFileStatus status;
    if (!ReadFileStatusAt(m_fd.Get(), native, status, links)) {
        const int error = errno;
        TellError(pError, SystemErrorText(error));
        return error == ENOENT || error == ENOTDIR ? EPlainOpen::Missing : EPlainOpen::Failed;
    }
    // Set before the kind is judged, so that after a refusal the caller can see what was met.
    if (pMet)
        *pMet = status;
    if (!status.IsPlain()) {
        TellError(pError,
                  QStringLiteral("%1 is %2, not a plain file").arg(path, QLatin1String(FileKindText(status.kind))));
        return EPlainOpen::NotPlain;
    }
    const int noLinks = links == ELinks::Followed ? 0 : O_NOFOLLOW;
    // Something else may take the name after the look at it. O_NONBLOCK then keeps a pipe without
    // a writer from holding the call, and O_NOCTTY keeps a terminal from becoming the controlling
    // one.
    CDescriptor fd(::openat(m_fd.Get(), native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | noLinks));
    if (!fd.IsOpen()) {
        const int error = errno;
        if (error == ELOOP) {
            // A link took the name in between: what is met is that link.
            if (pMet && ReadFileStatusAt(m_fd.Get(), native, status))
                *pMet = status;
            TellError(
                pError,
                QStringLiteral("%1 is %2, not a plain file").arg(path, QLatin1String(FileKindText(EFileKind::Link))));
            return EPlainOpen::NotPlain;
        }
        TellError(pError, SystemErrorText(error));
        return error == ENOENT ? EPlainOpen::Missing : EPlainOpen::Failed;
    }
    // What was opened is examined once more: a name changed in between is refused as well.
    const bool examined = ReadDescriptorStatus(fd.Get(), status);
    if (examined && pMet)
        *pMet = status;
    if (!examined || !status.IsPlain()) {
        TellError(pError,
                  examined
                      ? QStringLiteral("%1 is %2, not a plain file").arg(path, QLatin1String(FileKindText(status.kind)))
                      : QStringLiteral("%1 is no longer a plain file").arg(path));
        return EPlainOpen::NotPlain;
    }
    // Not blocking was for the opening only: a plain file reads the same either way. Of the flags
    // that can change on an open file only that one was given, so clearing them clears it.
    if (::fcntl(fd.Get(), F_SETFL, 0) != 0) {
        TellError(pError, SystemErrorText(errno));
        return EPlainOpen::Failed;
    }
    if (!file.open(fd.Get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        TellError(pError, file.errorString());
        return EPlainOpen::Failed;
    }
    // The file owns the descriptor only after its open has succeeded. Given up earlier it would
    // leak on a failure; kept here it would be closed twice.
    fd.Release();
    file.setObjectName(path);
    return EPlainOpen::Opened;
}

int CFolder::OpenOrCreate(CDescriptor& file, const QString& name, quint32 mode) const
{
    const QByteArray native = QFile::encodeName(name);
    if (!IsOpen())
        return EBADF;
    if (!IsSingleName(native))
        return EINVAL;
    // Looked at first, so that nothing but a plain file is even opened (opening a device may act).
    SFileStatus status;
    // A link answers ELOOP, the error openat itself gives under O_NOFOLLOW when a link appears
    // only after this look.
    if (ReadFileStatusAt(m_fd.Get(), native, status) && !status.IsPlain())
        return status.kind == EFileKind::Link ? ELOOP : EINVAL;
    // Without O_EXCL an existing file is opened with its contents untouched; the mode, less the
    // umask, counts only for a file made here.
    file.Reset(::openat(m_fd.Get(), native.constData(),
                        O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, mode_t(mode)));
    if (!file.IsOpen())
        return errno;
    const int flags = ::fcntl(file.Get(), F_GETFL);
    // The descriptor is examined because the name may have changed hands since the first look.
    // Taking out O_NONBLOCK alone leaves the other flags as they were.
    if (!ReadDescriptorStatus(file.Get(), status) || !status.IsPlain()
        || (flags >= 0 && ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)) {
        file.Reset();
        return EINVAL;
    }
    return 0;
}

int CFolder::OpenToAppend(CDescriptor& file, const QString& name, quint32 mode) const
{
    const int error = OpenOrCreate(file, name, mode);
    if (error != 0)
        return error;
    const int flags = ::fcntl(file.Get(), F_GETFL);
    // Added to the flags already set, so that from now on each write goes to the end of the file,
    // even when other processes append to it too.
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags | O_APPEND) != 0) {
        const int failed = errno;
        file.Reset();
        return failed;
    }
    return 0;
}

int CFolder::CreateUnique(CDescriptor& file, const QString& stem, quint32 mode, QString& name) const
{
    if (!IsOpen())
        return EBADF;
    for (int attempt = 0; attempt < kUniqueNameAttempts; ++attempt) {
        name = stem + RandomNamePart();
        const QByteArray native = QFile::encodeName(name);
        if (!IsSingleName(native))
            return EINVAL;
        // O_EXCL makes the test for a free name and the creation one step, so two processes that
        // draw the same name cannot both get the file.
        file.Reset(::openat(m_fd.Get(), native.constData(),
                            O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, mode_t(mode)));
        if (file.IsOpen())
            return 0;
        // Only a taken name is worth another draw; any other error would come back with the next
        // name as well.
        if (errno != EEXIST)
            return errno;
    }
    // The last name tried belongs to a file that was there before, so it is not handed to the
    // caller.
    name.clear();
    return EEXIST;
}

int CFolder::Rename(const QString& from, const CFolder& to, const QString& toName, EReplace replace) const
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(toName);
    if (!IsOpen() || !to.IsOpen())
        return EBADF;
    if (!IsSingleName(source) || !IsSingleName(target))
        return EINVAL;
    const int fromFd = m_fd.Get();
    const int toFd = to.Descriptor();
    int result = 0;
    if (replace == EReplace::Replace) {
        // renameat swaps the target in one step: whoever opens the name gets the old file or the
        // new one, never a missing name.
        result = ::renameat(fromFd, source.constData(), toFd, target.constData());
    } else {
        result = ::renameat2(fromFd, source.constData(), toFd, target.constData(), RENAME_NOREPLACE);
        if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // The file system does not know the flag: a hard link fails where the name is taken.
            result = ::linkat(fromFd, source.constData(), toFd, target.constData(), 0);
            // The old name goes only after the new one exists, so the file has both names for a
            // moment but is never without one.
            if (result == 0) {
                ::unlinkat(fromFd, source.constData(), 0);
            } else if (errno != EEXIST && !to.NameTaken(toName)) {
                // No hard links either (FAT).
                result = ::renameat(fromFd, source.constData(), toFd, target.constData());
            } else {
                // NameTaken may have changed errno, and a taken name has to answer EEXIST whatever
                // linkat reported.
                errno = EEXIST;
            }
        }
    }
    if (result != 0)
        return errno;
    // Flushed once the rename is done: what flushing cannot do (an error of the disk) changes
    // nothing of what the rename did.
    to.Flush();
    SFileStatus here;
    SFileStatus there;
    // Within one folder the flush just done covers both names. The source folder is flushed as
    // well when it is another one, or when the two cannot be compared.
    if (!ReadStatus(here) || !to.ReadStatus(there) || !SameFile(here, there))
        Flush();
    return 0;
}

int CFolder::Remove(const QString& name) const
{
    return Unlink(name, 0);
}

int CFolder::Unlink(const QString& name, int flags) const
{
    const QByteArray native = QFile::encodeName(name);
    if (!IsOpen())
        return EBADF;
    if (!IsSingleName(native))
        return EINVAL;
    // With AT_REMOVEDIR unlinkat removes an empty folder, and with 0 anything but a folder. A link
    // is removed itself, not what it points to.
    return ::unlinkat(m_fd.Get(), native.constData(), flags) == 0 ? 0 : errno;
}

int CFolder::MakeFolder(const QString& name, quint32 mode) const
{
    const QByteArray native = QFile::encodeName(name);
    if (!IsOpen())
        return EBADF;
    if (!IsSingleName(native))
        return EINVAL;
    // The umask takes its bits from the mode: 0777 under a umask of 022 makes a folder of 0755.
    return ::mkdirat(m_fd.Get(), native.constData(), mode_t(mode)) == 0 ? 0 : errno;
}

int CFolder::MakeUniqueFolder(const QString& stem, quint32 mode, QString& name) const
{
    for (int attempt = 0; attempt < kUniqueNameAttempts; ++attempt) {
        name = stem + RandomNamePart();
        const int error = MakeFolder(name, mode);
        // Success leaves here too, as 0. A closed folder or a stem with a slash comes back from
        // MakeFolder as EBADF or EINVAL and ends the loop at the first attempt.
        if (error != EEXIST)
            return error;
    }
    name.clear();
    return EEXIST;
}

int CFolder::OpenFolder(const QString& name, CFolder& folder) const
{
    // Emptied first, so that after a failure the caller holds a closed folder and not an earlier
    // one. It must not be this folder itself, which would be closed before its descriptor is used.
    folder = CFolder();
    const QByteArray native = QFile::encodeName(name);
    if (!IsOpen())
        return EBADF;
    if (!IsSingleName(native))
        return EINVAL;
    CDescriptor fd(::openat(m_fd.Get(), native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // A folder that may be entered but not read is used by its names alone.
    if (!fd.IsOpen() && errno == EACCES)
        fd.Reset(::openat(m_fd.Get(), native.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.IsOpen())
        return errno;
    // No owner was checked on this way, so no chain is handed over; a later walk from the folder
    // starts its own.
    folder = CFolder(std::move(fd), PathOf(name));
    return 0;
}

int CFolder::RemoveFolder(const QString& name) const
{
    return Unlink(name, AT_REMOVEDIR);
}

int CFolder::Flush() const
{
    if (!IsOpen())
        return EBADF;
    // A folder reached without the right to read it has a descriptor that cannot flush; another
    // one can, where the rights allow.
    CDescriptor fd(::openat(m_fd.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Without the right to read the folder there is no descriptor to flush, and that counts as
    // done rather than as an error.
    if (!fd.IsOpen())
        return errno == EACCES ? 0 : errno;
    // EINVAL says that the file system offers no flush for this descriptor, so it is not reported
    // as a failure.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL)
        return errno;
    return 0;
}
} // namespace platform
