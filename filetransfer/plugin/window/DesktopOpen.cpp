/*
 * Hands a file to the desktop only after checking its kind and its execute bits. The event is set
 * only for an execute bit, so the other failures show by the return value alone.
 */
#include "DesktopOpen.h"

#include "core/procevent/CProcEvent.h"
#include "filetransfer/plugin/transfer/FileTransferCodes.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool OpenWithDesktop(const QString& path, CProcEvent& event)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    if (file.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther)) {
        event.Set(FileTransferCodes::ProgramNotOpened, WARNING, file.absoluteFilePath());
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}
