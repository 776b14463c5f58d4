/*
 * Hands an existing, non-executable file to the desktop as a local file URL and reports the
 * outcome.
 */
#include "DesktopOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace DesktopOpen
{
EResult OpenWithDesktop(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return EResult::NoFile;
    if (file.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther))
        return EResult::Program;
    // The absolute path makes the URL independent of the current directory.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath())) ? EResult::Opened
                                                                                   : EResult::NotOpened;
}
} // namespace DesktopOpen
