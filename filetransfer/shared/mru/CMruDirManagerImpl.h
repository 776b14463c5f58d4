#pragma once

#include "IMruDirManager.h"

#include <QList>
#include <QString>

class QSettings;

// The recently used directories of a plug-in, stored in its settings group under a list name:
// the array "Mru<name>s" whose entries hold the key "<name>", and the maximum under
// "MaxMru<name>s" (for "RootDir": MruRootDirs and MaxMruRootDirs).
//
// A transient directory (one given for this run only, on the command line) heads the list while
// the program runs and is taken out again before the list is stored.
class CMruDirManagerImpl : public IMruDirManager
{
public:
    static constexpr int DefaultMaxDirs = 10;

    CMruDirManagerImpl();
    ~CMruDirManagerImpl();

    // IMruDirManager
    QStringList GetDirs() const override;
    QString GetMostRecentDir() const override;
    // Directories compare exactly (letter case matters) after redundant separators are
    // removed, so "/data/x/" and "/data//x" are one entry with "/data/x". The list is not cut.
    void AddDir(const QString& directory) override;
    void SetMaxDirs(int count) override;
    int GetMaxDirs() const override;

    // Replaces the list with the stored one (oldest read first, so the stored order comes
    // back); an empty stored list gives the user's home directory. The maximum is read too.
    void ReadSettings(QSettings& settings, const QString& listName);
    // Stores at most GetMaxDirs entries, most recent first, and the maximum.
    void WriteSettings(QSettings& settings, const QString& listName) const;

    void SetTransientDir(const QString& directory);
    // Removes every entry equal to the transient directory, if one was set.
    void RemoveTransientDir();

    static QString GetMruKey(const QString& listName);
    static QString GetMaxMruKey(const QString& listName);

private:
    static QString Normalized(const QString& directory);

    QList<QString> m_dirs;
    QString m_transientDir;
    int m_nMaxDirs = DefaultMaxDirs;
};
