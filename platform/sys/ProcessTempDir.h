#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace platform
{
// A private folder of the process in the system's temporary folder, named
// "<prefix>-<process id>-<random>", so that a later process can tell whose it is: the process
// removes it when the object goes (a clean end, SIGTERM included, where the program ends its
// event loop on it), and a process that was killed leaves it to RemoveAbandonedTempDirs.
std::unique_ptr<QTemporaryDir> MakeProcessTempDir(const QString& prefix);

// Removes the folders of MakeProcessTempDir with the prefix whose process has ended: folders of
// the user (owned by this account, not links) in the system's temporary folder whose process id
// names no running process. A running process's folder, another account's and anything else of
// a similar name stay. Answers how many were removed.
int RemoveAbandonedTempDirs(const QString& prefix);
} // namespace platform
