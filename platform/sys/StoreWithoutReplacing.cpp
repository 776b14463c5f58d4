#include "StoreWithoutReplacing.h"

#include "CSafeSaveFile.h"
#include "FileStatus.h"
#include "PlainFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform
{
namespace
{
// Time-stamped copies of one name that are compared at most, and the names tried for a copy.
constexpr int kMaxCopiesCompared = 1000;
constexpr int kMaxNumbers = 10000;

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

QString Numbered(const QString& directory, const SName& name, const QString& stamp, int number)
{
    QString path = directory + QLatin1Char('/') + name.base + QLatin1Char('_') + stamp;
    if (number > 1)
        path += QLatin1Char('_') + QString::number(number);
    return path + name.suffix;
}

// Whether a plain file (not a link) holds exactly the octets of the other.
bool SameContent(const QString& path, const QString& other)
{
    QFile first;
    QFile second;
    if (OpenPlainFile(first, path) != EPlainOpen::Opened || OpenPlainFile(second, other) != EPlainOpen::Opened
        || first.size() != second.size())
        return false;
    constexpr qint64 kBlock = 64 * 1024;
    while (!first.atEnd()) {
        const QByteArray a = first.read(kBlock);
        if (a.isEmpty() || a != second.read(kBlock))
            return false;
    }
    return second.atEnd();
}

// The file of the name or one of its time-stamped copies that holds the octets of from, or empty.
QString FindSameContent(const QString& target, const QString& from)
{
    if (SameContent(target, from))
        return target;
    for (const QString& copy : TimeStampedCopies(target)) {
        if (SameContent(copy, from))
            return copy;
    }
    return QString();
}
}

QStringList TimeStampedCopies(const QString& path)
{
    const QFileInfo info(path);
    const SName name = Split(info.fileName());
    const QRegularExpression stamped(QLatin1Char('^') + QRegularExpression::escape(name.base)
                                     + QStringLiteral("_\\d{14}(_\\d+)?") + QRegularExpression::escape(name.suffix)
                                     + QLatin1Char('$'));
    const QString folder = info.absolutePath();
    QStringList copies;
    // Names as they map back to their files' octets (a byte-order mark that begins one too, which
    // Qt's listings drop); what takes a name and is no plain file never holds the same content.
    for (const SFolderEntry& candidate : ListFolderEntries(folder, ENameOrder::ByName, true)) {
        if (!candidate.decoded || !stamped.match(candidate.name).hasMatch())
            continue;
        if (copies.size() >= kMaxCopiesCompared)
            break;
        copies << folder + QLatin1Char('/') + candidate.name;
    }
    return copies;
}

QString TimeStampedPath(const QString& directory, const QString& fileName, const QDateTime& now)
{
    const QString stamp = now.toString(QStringLiteral("yyyyMMddHHmmss"));
    const SName name = Split(fileName);
    QString path = Numbered(directory, name, stamp, 1);
    for (int number = 2; CSafeSaveFile::NameTaken(path) && number <= kMaxNumbers; ++number)
        path = Numbered(directory, name, stamp, number);
    return path;
}

SStored StoreWithoutReplacing(const QString& from, const QString& target, const QDateTime& now)
{
    SStored stored;
    if (CSafeSaveFile::RenameWithoutReplacing(from, target, &stored.error)) {
        stored.how = EStored::AsNamed;
        stored.path = target;
        return stored;
    }
    if (!CSafeSaveFile::NameTaken(target))
        return stored;
    const QString same = FindSameContent(target, from);
    if (!same.isEmpty()) {
        if (!QFile::remove(from)) {
            stored.error = QStringLiteral("cannot remove %1").arg(from);
            return stored;
        }
        stored.how = EStored::SameThere;
        stored.path = same;
        return stored;
    }
    const QFileInfo info(target);
    const QString directory = info.absolutePath();
    const QString stamp = now.toString(QStringLiteral("yyyyMMddHHmmss"));
    const SName name = Split(info.fileName());
    // Another program may take a name between the look and the move: the move never replaces,
    // and the next number is tried.
    for (int number = 1; number <= kMaxNumbers; ++number) {
        const QString path = Numbered(directory, name, stamp, number);
        if (CSafeSaveFile::NameTaken(path))
            continue;
        if (CSafeSaveFile::RenameWithoutReplacing(from, path, &stored.error)) {
            stored.how = EStored::Beside;
            stored.path = path;
            return stored;
        }
        if (!CSafeSaveFile::NameTaken(path))
            return stored;
    }
    stored.error = QStringLiteral("no free name beside %1").arg(target);
    return stored;
}
}
