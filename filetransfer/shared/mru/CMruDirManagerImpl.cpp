/*
 * Keeps a list of directories without duplicates, newest first, and carries it to and from
 * QSettings. AddDir brings each path into one form before comparing, and ReadSettings does the
 * same for stored ones. The maximum limits what GetDirs returns and WriteSettings stores, not what
 * is held in memory. ReadSettings clears the list, so SetTransientDir belongs after it, and
 * RemoveTransientDir before WriteSettings.
 */
#include "CMruDirManagerImpl.h"

#include "core/settings/StoredArray.h"

#include <QDir>
#include <QSet>
#include <QSettings>

CMruDirManagerImpl::CMruDirManagerImpl() = default;

CMruDirManagerImpl::~CMruDirManagerImpl() = default;

QString CMruDirManagerImpl::Normalized(const QString& directory)
{
    if (directory.isEmpty())
        return directory;
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::fromNativeSeparators(directory)));
}

QStringList CMruDirManagerImpl::GetDirs() const
{
    // A negative maximum must become 0, since mid takes a length of -1 as "all the rest".
    return m_dirs.mid(0, qMax(0, m_nMaxDirs));
}

QString CMruDirManagerImpl::GetMostRecentDir() const
{
    return m_dirs.isEmpty() ? QString() : m_dirs.first();
}

void CMruDirManagerImpl::AddDir(const QString& directory)
{
    const QString entry = Normalized(directory);
    // Removing first keeps the entry unique: B added to A, B, C gives B, A, C.
    m_dirs.removeAll(entry);
    m_dirs.prepend(entry);
}

void CMruDirManagerImpl::SetMaxDirs(int count)
{
    // Nothing is cut here, so raising the maximum again brings back entries that were held but
    // hidden.
    m_nMaxDirs = count;
}

int CMruDirManagerImpl::GetMaxDirs() const
{
    return m_nMaxDirs;
}

QString CMruDirManagerImpl::GetMruKey(const QString& listName)
{
    return QStringLiteral("Mru%1s").arg(listName);
}

QString CMruDirManagerImpl::GetMaxMruKey(const QString& listName)
{
    return QStringLiteral("MaxMru%1s").arg(listName);
}

void CMruDirManagerImpl::ReadSettings(QSettings& settings, const QString& listName)
{
    m_dirs.clear();
    const QList<int> stored = StoredArrayIndices(settings, GetMruKey(listName));
    if (stored.isEmpty()) {
        AddDir(QDir::homePath());
    } else {
        // Entry 0 is the newest; a folder listed twice keeps its newest place.
        QSet<QString> seen;
        settings.beginReadArray(GetMruKey(listName));
        // The loop follows the indices found in the settings rather than counting up to the
        // array's size.
        for (const int index : stored) {
            settings.setArrayIndex(index);
            const QString entry = Normalized(settings.value(listName).toString());
            if (!seen.contains(entry)) {
                seen.insert(entry);
                m_dirs.append(entry);
            }
        }
        settings.endArray();
    }
    // Without a stored maximum the current one stays; text that is not a number becomes 0.
    m_nMaxDirs = settings.value(GetMaxMruKey(listName), m_nMaxDirs).toInt();
}

void CMruDirManagerImpl::WriteSettings(QSettings& settings, const QString& listName) const
{
    // A shorter list than before must not keep the old entries behind it.
    settings.remove(GetMruKey(listName));
    settings.beginWriteArray(GetMruKey(listName));
    int index = 0;
    for (const QString& directory : m_dirs) {
        if (index >= m_nMaxDirs)
            break;
        settings.setArrayIndex(index++);
        settings.setValue(listName, directory);
    }
    settings.endArray();
    // Written after endArray, because inside the array the key would get the array's prefix and
    // ReadSettings would not find it.
    settings.setValue(GetMaxMruKey(listName), m_nMaxDirs);
}

void CMruDirManagerImpl::SetTransientDir(const QString& directory)
{
    m_transientDir = Normalized(directory);
    AddDir(m_transientDir);
}

void CMruDirManagerImpl::RemoveTransientDir()
{
    // The check keeps an unset transient directory from removing empty entries.
    if (!m_transientDir.isEmpty())
        m_dirs.removeAll(m_transientDir);
}
