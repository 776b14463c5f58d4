/*
 * Opens single files through descriptors of folders and accepts an existing one only after the
 * owner and mode of the opened file itself pass the owners' test. OpenOwnFile walks a whole path
 * from the root and follows links by its own loop, while the other openings start at a folder
 * already open. They reset an SFolderOpening and fill it with the result, the error and the step
 * they stopped at; success clears the step. UntrustedStepText and OpeningFaultText turn that
 * record into words, so they need the record of a failed opening.
 */
#include "CFolder.h"

#include "SystemError.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

// The files a program reads to run (its settings, its key), opened under the owner rule, and the
// words for a step the rule refused.

namespace platform
{
// A round of the loop settles one name: its folder is walked afresh from the root, then the name
// is looked at in that folder. A link puts its target into current and starts another round, so
// the folders on the way to the target are checked too. For example, /etc/app/key linking to
// ../keys/k makes the next round start with /etc/app/../keys/k.
EPlainOpen CFolder::OpenOwnFile(QFile& file, const QString& path, SFolderOpening* pOpening,
                                const CTrustedOwners& owners, CCheckedWay* pWay)
{
    SFolderOpening ignored;
    SFolderOpening& opening = pOpening ? *pOpening : ignored;
    opening = SFolderOpening();
    opening.step = path;
    // Missing stays Missing for the caller and any other result becomes Failed; the finer reason
    // is kept in opening alone.
    const auto stop = [&opening, pWay](EFolderOpen result, int error) {
        opening.result = result;
        opening.error = error;
        // Refusals such as ForeignLink or Untrusted and a missing name are not noted as a failure
        // of the way.
        if (pWay && result == EFolderOpen::Failed)
            pWay->NoteFailure();
        return result == EFolderOpen::Missing ? EPlainOpen::Missing : EPlainOpen::Failed;
    };
    // Caller's mistakes end here with EINVAL, before the file system is touched. Owners that trust
    // anyone would leave the owner rule nothing to refuse.
    if (file.isOpen() || path.isEmpty() || owners.TrustsAnyone())
        return stop(EFolderOpen::Failed, EINVAL);
    // The walk starts at the root, so a relative path is put behind the current folder first:
    // conf/key in /srv becomes /srv/conf/key.
    QString current = path.startsWith(QLatin1Char('/')) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    for (int links = 0;; ++links) {
        QString folderPath;
        QString name;
        SplitPath(current, folderPath, name);
        const CFolder folder = HoldingFromRoot(folderPath, 0, opening, owners, pWay);
        // HoldingFromRoot has written its own result into opening. Something other than a folder
        // in the middle of the path means that the file asked for cannot exist, so that case is
        // told as Missing with its error kept.
        if (!folder.IsOpen())
            return opening.result == EFolderOpen::NotAFolder ? stop(EFolderOpen::Missing, opening.error)
                                                             : stop(opening.result, opening.error);
        // The folders passed, so faults from here on belong to the name itself. After a link this
        // is the path the link led to, not the one asked for.
        opening.step = current;
        const QByteArray native = QFile::encodeName(name);
        if (!IsSingleName(native))
            return stop(EFolderOpen::Failed, EINVAL);
        // The name itself, as it is now in the folder checked: a link is looked at, not followed.
        const CDescriptor at(::openat(folder.m_fd.Get(), native.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        SFileStatus status;
        if (!at.IsOpen() || !ReadDescriptorStatus(at.Get(), status)) {
            // Kept at once, because NoteMissing may change errno before it is used.
            const int error = errno;
            if (pWay && error == ENOENT)
                pWay->NoteMissing(current);
            return stop(error == ENOENT ? EFolderOpen::Missing : EFolderOpen::Failed, error);
        }
        if (pWay)
            pWay->Note(current, status);
        if (status.kind == EFileKind::Link) {
            // Whoever made the link chooses where it leads, so its owner is checked before the
            // target is read.
            if (!owners.Trusts(status.owner)) {
                opening.NameStep(current, status);
                return stop(EFolderOpen::ForeignLink, EACCES);
            }
            // links counts the links followed so far. MaxLinks of them may be followed and the
            // next one ends with ELOOP, which also ends links that point at each other.
            if (links >= MaxLinks)
                return stop(EFolderOpen::TooManyLinks, ELOOP);
            char target[PATH_MAX];
            // The empty name reads the link held by the descriptor, so the target comes from the
            // very link whose owner was checked, even if the name has been replaced since.
            // readlinkat cuts a long target without an error, so a buffer filled to the end counts
            // as too long.
            const ssize_t length = ::readlinkat(at.Get(), "", target, sizeof(target));
            if (length <= 0 || size_t(length) >= sizeof(target))
                return stop(length == 0 ? EFolderOpen::Missing : EFolderOpen::Failed, length < 0    ? errno
                                                                                      : length == 0 ? ENOENT
                                                                                                    : ENAMETOOLONG);
            const QString text = QFile::decodeName(QByteArray(target, length));
            // A relative target counts from the folder the link stands in. The root is handled
            // apart to avoid a doubled slash: in / the target etc/x gives /etc/x.
            current = text.startsWith(QLatin1Char('/'))  ? text
                      : folderPath == QLatin1String("/") ? folderPath + text
                                                         : folderPath + QLatin1Char('/') + text;
            continue;
        }
        // Filled in by hand, since stop can return only Missing or Failed and the caller is to see
        // NotPlain.
        if (!status.IsPlain()) {
            opening.kind = status.kind;
            opening.result = EFolderOpen::NotAFolder;
            opening.error = EINVAL;
            return EPlainOpen::NotPlain;
        }
        QString error;
        const EPlainOpen opened = folder.OpenPlainFile(file, name, &error);
        if (opened != EPlainOpen::Opened) {
            opening.error = opened == EPlainOpen::Missing ? ENOENT : errno;
            opening.result = opened == EPlainOpen::Missing ? EFolderOpen::Missing : EFolderOpen::Failed;
            // The name changed since it was looked at: this opening tells nothing lasting.
            if (pWay)
                pWay->NoteFailure();
            return opened;
        }
        // The owner and mode of the very file opened.
        SFileStatus held;
        if (!ReadFileStatus(file, held)) {
            file.close();
            return stop(EFolderOpen::Failed, errno);
        }
        if (pWay)
            pWay->Note(current, held);
        // The earlier status was that of the name; this one is that of the file now open, which
        // may be another if the name changed between. A refused file is closed, so the caller is
        // not left with it open.
        if (!owners.OwnsSafely(held.owner, held.permissions)) {
            file.close();
            opening.NameStep(current, held);
            return stop(EFolderOpen::Untrusted, EACCES);
        }
        opening.result = EFolderOpen::Opened;
        opening.step.clear();
        // Keeps the path as the caller gave it, also where links led elsewhere.
        file.setObjectName(path);
        return EPlainOpen::Opened;
    }
}

// Opens the name first and judges the owner and mode afterwards on the open file, so there is no
// gap between check and use. On a refusal the file is closed again.
EPlainOpen CFolder::OpenOwnPlainFile(QFile& file, const QString& name, SFolderOpening* pOpening,
                                     const CTrustedOwners& owners) const
{
    SFolderOpening ignored;
    SFolderOpening& opening = pOpening ? *pOpening : ignored;
    opening = SFolderOpening();
    opening.step = PathOf(name);
    // Cleared so that a Failed which sets no errno is told apart below and becomes EIO, not a
    // leftover error of some earlier call.
    errno = 0;
    const EPlainOpen opened = OpenPlainFile(file, name);
    switch (opened) {
    case EPlainOpen::Opened: break;
    case EPlainOpen::Missing:
        opening.result = EFolderOpen::Missing;
        opening.error = ENOENT;
        return opened;
    case EPlainOpen::NotPlain: {
        // What stands at the name, as it is.
        SFileStatus status;
        // A second look, made only for the words: the name may have changed or gone by now, and
        // then the kind is Other.
        opening.kind = ReadStatus(name, status) ? status.kind : EFileKind::Other;
        opening.result = EFolderOpen::NotAFolder;
        opening.error = opening.kind == EFileKind::Link ? ELOOP : EINVAL;
        return opened;
    }
    case EPlainOpen::Failed:
        opening.result = EFolderOpen::Failed;
        opening.error = errno != 0 ? errno : EIO;
        return opened;
    }
    // The owner and mode of the very file opened.
    SFileStatus held;
    if (!ReadFileStatus(file, held)) {
        opening.result = EFolderOpen::Failed;
        opening.error = errno;
        file.close();
        return EPlainOpen::Failed;
    }
    if (!owners.OwnsSafely(held.owner, held.permissions)) {
        file.close();
        opening.NameStep(PathOf(name), held);
        opening.result = EFolderOpen::Untrusted;
        opening.error = EACCES;
        return EPlainOpen::Failed;
    }
    opening.result = EFolderOpen::Opened;
    opening.step.clear();
    return EPlainOpen::Opened;
}

// With O_APPEND the system puts each write at the end of the file as it is then, also when several
// descriptors write to it.
int CFolder::OpenOwnToAppend(CDescriptor& file, const QString& name, quint32 mode, SFolderOpening* pOpening,
                             const CTrustedOwners& owners) const
{
    return OpenOwnWritable(file, name, mode, pOpening, owners, O_WRONLY | O_APPEND);
}

// Opened for reading too and without O_TRUNC, so an existing file keeps its contents until the
// caller changes them.
int CFolder::OpenOwnToWrite(CDescriptor& file, const QString& name, quint32 mode, SFolderOpening* pOpening,
                            const CTrustedOwners& owners) const
{
    return OpenOwnWritable(file, name, mode, pOpening, owners, O_RDWR);
}

// Tries to make the file, and only where the name is taken looks at what is there and opens it.
// Returns 0 with file open, or an errno value with file closed. The mode, less the umask, is for a
// new file only; an existing one keeps its mode and must pass the owner test with it.
int CFolder::OpenOwnWritable(CDescriptor& file, const QString& name, quint32 mode, SFolderOpening* pOpening,
                             const CTrustedOwners& owners, int access) const
{
    SFolderOpening ignored;
    SFolderOpening& opening = pOpening ? *pOpening : ignored;
    opening = SFolderOpening();
    opening.step = PathOf(name);
    // The error comes by value, so an errno passed in is read before Reset closes the descriptor
    // and cannot be changed by that.
    const auto stop = [&opening, &file](EFolderOpen result, int error) {
        file.Reset();
        opening.result = result;
        opening.error = error;
        return error;
    };
    const QByteArray native = QFile::encodeName(name);
    if (!IsOpen())
        return stop(EFolderOpen::Failed, EBADF);
    if (!IsSingleName(native))
        return stop(EFolderOpen::Failed, EINVAL);
    // O_NOFOLLOW makes the opening fail if a link is put at the name after the look below.
    const int flags = access | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY;
    // A name taken between the two openings (gone again, made again) is looked at once more, a
    // few times at most.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Made fresh where nothing has the name: the program's own file from its first octet.
        file.Reset(::openat(m_fd.Get(), native.constData(), flags | O_CREAT | O_EXCL, mode_t(mode)));
        // O_EXCL succeeds only if this very call made the file, so the tests for an existing file
        // are not needed.
        if (file.IsOpen()) {
            opening.result = EFolderOpen::Opened;
            opening.step.clear();
            return 0;
        }
        if (errno != EEXIST)
            return stop(EFolderOpen::Failed, errno);
        // Something has the name: looked at first, so that nothing but a plain file is even opened.
        SFileStatus status;
        if (!ReadFileStatusAt(m_fd.Get(), native, status)) {
            // Taken a moment ago and gone now: the next round tries to make it again.
            if (errno == ENOENT)
                continue;
            return stop(EFolderOpen::Failed, errno);
        }
        // Only a link of an account that is not trusted is told as ForeignLink. A trusted
        // account's link fails the next test instead, so here no link is followed, whoever made
        // it.
        if (status.kind == EFileKind::Link && !owners.Trusts(status.owner)) {
            opening.NameStep(PathOf(name), status);
            return stop(EFolderOpen::ForeignLink, ELOOP);
        }
        if (!status.IsPlain()) {
            opening.kind = status.kind;
            return stop(EFolderOpen::NotAFolder, status.kind == EFileKind::Link ? ELOOP : EINVAL);
        }
        // O_NONBLOCK keeps the opening from waiting for a peer should a FIFO have taken the name
        // since the look.
        file.Reset(::openat(m_fd.Get(), native.constData(), flags | O_NONBLOCK));
        if (!file.IsOpen()) {
            if (errno == ENOENT)
                continue;
            return stop(EFolderOpen::Failed, errno);
        }
        // The very file opened: plain, of one name, a trusted account's, writable by it alone.
        SFileStatus held;
        if (!ReadDescriptorStatus(file.Get(), held))
            return stop(EFolderOpen::Failed, errno);
        if (!held.IsPlain()) {
            opening.kind = held.kind;
            return stop(EFolderOpen::NotAFolder, EINVAL);
        }
        // More than one name means the file can also be reached from elsewhere; none means it was
        // removed after the opening, and what is written would be lost with the descriptor.
        if (!owners.OwnsSafely(held.owner, held.permissions) || held.names != 1) {
            opening.NameStep(PathOf(name), held);
            return stop(EFolderOpen::Untrusted, EACCES);
        }
        // Not blocking was for the opening only.
        const int current = ::fcntl(file.Get(), F_GETFL);
        // Only this one flag is taken away; the others, O_APPEND among them, are set again as they
        // were read.
        if (current < 0 || ::fcntl(file.Get(), F_SETFL, current & ~O_NONBLOCK) != 0)
            return stop(EFolderOpen::Failed, errno);
        opening.result = EFolderOpen::Opened;
        opening.step.clear();
        return 0;
    }
    // Reached when the name was found taken and then gone in all three rounds.
    return stop(EFolderOpen::Failed, EAGAIN);
}

// Gives kind, mode and reason. An own plain file of mode 0664, for example, becomes "a plain file
// of mode 0664 that another account may write".
QString UntrustedStepText(const SFolderOpening& opening, const QString& account)
{
    const CTrustedOwners own = CTrustedOwners::Own();
    const bool link = opening.kind == EFileKind::Link;
    const bool plain = opening.kind == EFileKind::Plain;
    const QString kind = link    ? QStringLiteral("a symbolic link")
                         : plain ? QStringLiteral("a plain file")
                                 : QStringLiteral("a folder");
    // The write bits of the group and of others.
    const bool writable = (opening.permissions & 0022) != 0;
    QString why;
    // The first reason that fits is the one told, so the order matters: the owner comes before the
    // mode, and several names are told only for a plain file that others may not write.
    if (!own.Trusts(opening.owner))
        why = (link ? QStringLiteral("that neither %1 nor root made") : QStringLiteral("that neither %1 nor root owns"))
                  .arg(account);
    else if (link)
        why = QStringLiteral("in a folder another account may change");
    else if (plain && !writable && opening.names > 1)
        why = QStringLiteral("of %1 names (a hard link of a file elsewhere)").arg(opening.names);
    else if (plain)
        why = QStringLiteral("that another account may write");
    else if (opening.ownFiles && writable)
        why = (opening.permissions & 01000) != 0
                  ? QStringLiteral("that another account may write (sticky is not enough for a folder of the program's "
                                   "own files)")
                  : QStringLiteral("that another account may write");
    else if (own.HoldsSafely(opening.owner, opening.permissions))
        why = QStringLiteral("that was moved since it was checked");
    else
        why = QStringLiteral("that another account may write and that is not sticky");
    // The mode is written in octal with at least four digits, so a sticky folder shows as 1777 and
    // a private file as 0600.
    return QStringLiteral("%1 of mode %2 %3").arg(kind).arg(opening.permissions, 4, 8, QLatin1Char('0')).arg(why);
}

QString OpeningFaultText(const SFolderOpening& opening, const QString& account)
{
    switch (opening.result) {
    case EFolderOpen::ForeignLink:
    case EFolderOpen::Untrusted:
        return QStringLiteral("%1 is %2 (it belongs to the user id %3)")
            .arg(opening.step, UntrustedStepText(opening, account))
            .arg(opening.owner);
    case EFolderOpen::TooManyLinks:
        return QStringLiteral("more than %1 symbolic links lead on from %2").arg(CFolder::MaxLinks).arg(opening.step);
    case EFolderOpen::NotAFolder:
        // A known kind says more than the error number. For Other, or without a step, the system's
        // words below are used.
        if (opening.kind != EFileKind::Other && !opening.step.isEmpty())
            return QStringLiteral("%1 is %2").arg(opening.step, QLatin1String(FileKindText(opening.kind)));
        break;
    default: break;
    }
    return opening.step.isEmpty() ? SystemErrorText(opening.error)
                                  : QStringLiteral("%1: %2").arg(opening.step, SystemErrorText(opening.error));
}
} // namespace platform
