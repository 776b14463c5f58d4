#pragma once

#include <QString>
#include <QVariant>

namespace platform
{
// Sets one key of a settings file in Qt's INI form (a system-scope settings file, say) and keeps
// every other key and group the file holds. The file is read afresh for it: Qt's settings keep
// one memory of each settings file per process and trust it while the file's size and time look
// unchanged, so a file moved away and back with its old time would otherwise be written over with
// what the memory holds, which may be nothing but the key. The keys are merged by Qt's own INI
// reader and writer in a private folder of the process, and the result replaces the file through
// a temporary file in its folder (CSafeSaveFile): a link, a folder or anything but a plain file at
// the name is refused and left as it is. The folder of a new file is made, as Qt makes it. False
// when the file is not written, with the error number of the refusing step in pError (0 where
// none is known).
bool WriteSettingsValue(const QString& path, const QString& key, const QVariant& value, int* pError = nullptr);
} // namespace platform
