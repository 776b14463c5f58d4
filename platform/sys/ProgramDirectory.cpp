/*
 * Finds the executable's folder through the link /proc keeps to it, falling back to the current
 * directory at the first call.
 */
#include "ProgramDirectory.h"

#include <QFileInfo>

namespace platform
{
QString ProgramDirectory()
{
    static const QString directory = [] {
        const QFileInfo exe(QStringLiteral("/proc/self/exe"));
        const QString target = exe.symLinkTarget();
        return target.isEmpty() ? QFileInfo(QStringLiteral(".")).absoluteFilePath() : QFileInfo(target).absolutePath();
    }();
    return directory;
}
}
