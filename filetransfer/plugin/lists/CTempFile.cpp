/*
 * Ties a file on disk to the object's current name.
 */
#include "CTempFile.h"

#include "platform/klog/CKTracer.h"

namespace FileTransfer
{
CTempFile::CTempFile() = default;

CTempFile::~CTempFile()
{
    Cleanup();
}

void CTempFile::setFileName(const QString& name)
{
    GetTracer().Debug("Name of file is %s", CKTracer::Printable(name).constData());
    // Must precede the renaming, since Cleanup removes whatever fileName() gives; setting the same
    // name again also removes the file.
    Cleanup();
    QFile::setFileName(name);
}

void CTempFile::Cleanup()
{
    if (fileName().isEmpty())
        return;
    if (isOpen())
        close();
    QFile::remove(fileName());
}

} // namespace FileTransfer

#include "moc_CTempFile.cpp"
