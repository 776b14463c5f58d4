#include "StoreWithoutReplacing.h"

#include "CFolder.h"
#include "FreeName.h"
#include "SystemError.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

namespace platform
{
namespace
{
// Time-stamped copies of one name that are compared at most.
constexpr int kMaxCopiesCompared = 1000;

struct SName
{
    QString base;
    QString suffix; // with its dot; empty when there is none
};

SName Split(const QString& fileName)
{
    // The last suffix; a leading dot starts no suffix.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return {fileName, QString()};
    return {fileName.left(dot), fileName.mid(dot)};
}

// Whether the plain file (not a link) of the name holds exactly the octets of the other.
bool SameContent(const CFolder& folder, const QString& name, const CFolder& otherFolder, const QString& other)
{
    QFile first;
    QFile second;
    if (folder.OpenPlainFile(first, name) != EPlainOpen::Opened
        || otherFolder.OpenPlainFile(second, other) != EPlainOpen::Opened || first.size() != second.size())
        return false;
    constexpr qint64 kBlock = 64 * 1024;
    while (!first.atEnd()) {
        const QByteArray a = first.read(kBlock);
        if (a.isEmpty() || a != second.read(kBlock))
            return false;
    }
    return second.atEnd();
}

// The name of the file or of one of its time-stamped copies that holds the octets of from, or
// empty.
QString FindSameContent(const CFolder& folder, const QString& target, const CFolder& fromFolder, const QString& from)
{
    if (SameContent(folder, target, fromFolder, from))
        return target;
    for (const QString& copy : TimeStampedCopies(folder, target)) {
        if (SameContent(folder, copy, fromFolder, from))
            return copy;
    }
    return QString();
}
} // namespace

QString TimeStampedName(const QString& fileName, const QDateTime& now, int number)
{
    const SName name = Split(fileName);
    QString stamped = name.base + QLatin1Char('_') + now.toString(QStringLiteral("yyyyMMddHHmmss"));
    if (number > 1)
        stamped += QLatin1Char('_') + QString::number(number);
    return stamped + name.suffix;
}

QStringList TimeStampedCopies(const CFolder& folder, const QString& name)
{
    const SName split = Split(name);
    const QRegularExpression stamped(QLatin1Char('^') + QRegularExpression::escape(split.base)
                                     + QStringLiteral("_\\d{14}(_\\d+)?") + QRegularExpression::escape(split.suffix)
                                     + QLatin1Char('$'));
    QStringList copies;
    // Names as they map back to their files' octets (a byte-order mark that begins one too, which
    // Qt's listings drop); what takes a name and is no plain file never holds the same content.
    for (const SFolderEntry& candidate : folder.List(ENameOrder::ByName, true)) {
        if (!candidate.decoded || !stamped.match(candidate.name).hasMatch())
            continue;
        if (copies.size() >= kMaxCopiesCompared)
            break;
        copies << candidate.name;
    }
    return copies;
}

QStringList TimeStampedCopies(const QString& path)
{
    QString name;
    const CFolder folder = OpenFolderOf(path, name);
    const QString directory = QFileInfo(path).absolutePath() + QLatin1Char('/');
    QStringList copies;
    for (const QString& copy : TimeStampedCopies(folder, name))
        copies << directory + copy;
    return copies;
}

QString TimeStampedPath(const QString& directory, const QString& fileName, const QDateTime& now)
{
    return FirstFreePath(directory, MaxTimeStampNumbers,
                         [&](int number) { return TimeStampedName(fileName, now, number); });
}

SStored StoreWithoutReplacing(const CFolder& from, const QString& fromName, const CFolder& folder,
                              const QString& targetName, const QDateTime& now)
{
    SStored stored;
    const int renamed = from.Rename(fromName, folder, targetName, EReplace::WithoutReplacing);
    if (renamed == 0) {
        stored.how = EStored::AsNamed;
        stored.path = folder.PathOf(targetName);
        return stored;
    }
    stored.error = SystemErrorText(renamed);
    if (renamed != EEXIST)
        return stored;
    const QString same = FindSameContent(folder, targetName, from, fromName);
    if (!same.isEmpty()) {
        if (const int removed = from.Remove(fromName)) {
            stored.error = QStringLiteral("cannot remove %1: %2").arg(from.PathOf(fromName), SystemErrorText(removed));
            return stored;
        }
        stored.how = EStored::SameThere;
        stored.path = folder.PathOf(same);
        return stored;
    }
    // Another program may take a name between the look and the move: the move never replaces,
    // and the next number is tried.
    const SFreeName taken = TakeFirstFreeName(MaxTimeStampNumbers, [&](int number) {
        return from.Rename(fromName, folder, TimeStampedName(targetName, now, number), EReplace::WithoutReplacing);
    });
    if (taken.number == 0) {
        stored.error = taken.error == EEXIST ? QStringLiteral("no free name beside %1").arg(folder.PathOf(targetName))
                                             : SystemErrorText(taken.error);
        return stored;
    }
    stored.how = EStored::Beside;
    stored.path = folder.PathOf(TimeStampedName(targetName, now, taken.number));
    return stored;
}

SStored StoreWithoutReplacing(const QString& from, const QString& target, const QDateTime& now)
{
    QString targetName;
    QString fromName;
    const CFolder folder = OpenFolderOf(target, targetName);
    const CFolder fromFolder = OpenFolderOf(from, fromName);
    SStored stored = StoreWithoutReplacing(fromFolder, fromName, folder, targetName, now);
    // Named as the caller names the target.
    if (stored.how == EStored::AsNamed)
        stored.path = target;
    else if (!stored.path.isEmpty())
        stored.path = QFileInfo(target).absolutePath() + QLatin1Char('/') + QFileInfo(stored.path).fileName();
    return stored;
}
} // namespace platform
