#pragma once

#include <QString>
#include <QStringList>

// A list of recently used directories, most recent first. Keep the operations in this order:
// the transfer plug-ins hand the list to their pages through this interface.
class IMruDirManager
{
public:
    // The directories, most recent first, at most GetMaxDirs of them.
    virtual QStringList GetDirs() const = 0;
    // The most recent directory; empty when the list is empty.
    virtual QString GetMostRecentDir() const = 0;
    // Puts the directory at the front; an equal entry is removed first.
    virtual void AddDir(const QString& directory) = 0;
    virtual void SetMaxDirs(int count) = 0;
    virtual int GetMaxDirs() const = 0;

protected:
    ~IMruDirManager() = default;
};
