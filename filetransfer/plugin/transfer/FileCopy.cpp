/*
 * Copies local files through a temporary save file, carries their time stamps over, and reads text
 * files to check their signatures. CopyFileAndTimestamps takes the times from the source and hands
 * them to CopyToPlace, which streams the content, commits it and then calls SetFileTime on the
 * finished file. CheckSignature builds on ReadFile and turns the outcome of the verification into
 * one of three answers.
 */
#include "FileCopy.h"

#include "checksum/crypto/CryptoFunctions.h"
#include "checksum/signature/ISignatureTool.h"
#include "checksum/signature/SignatureToolForFile.h"
#include "core/procevent/CProcEvent.h"
#include "filetransfer/shared/filemanager/FileInfo.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"
#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/PlainFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

KLOG_FILE_CATEGORY("PluginFileTransfer")

using platform::CSafeSaveFile;

namespace FileTransfer::FileCopy
{
bool CopyToPlace(const QString& source, const QString& destination, const FileInfo& times, QString& error)
{
    QFile input;
    if (platform::OpenPlainFile(input, source, &error, platform::ELinks::Followed) != platform::EPlainOpen::Opened)
        return false;
    CSafeSaveFile saveFile(destination);
    if (!saveFile.Open()) {
        error = saveFile.ErrorString();
        return false;
    }
    QFile& output = saveFile.Device();
    char buffer[64 * 1024];
    for (;;) {
        const qint64 count = input.read(buffer, sizeof(buffer));
        if (count < 0) {
            error = input.errorString();
            return false;
        }
        // A count of zero is the end of the file, so an empty source also reaches Commit and
        // yields an empty destination.
        if (count == 0)
            break;
        // fromRawData wraps the buffer without copying it, so the block must be written out before
        // the next read overwrites it.
        if (!CSafeSaveFile::WriteAll(output, QByteArray::fromRawData(buffer, count))) {
            error = output.errorString();
            return false;
        }
    }
    if (!saveFile.Commit()) {
        error = saveFile.ErrorString();
        return false;
    }
    // The times go on after the commit, when the new file stands at its final name. A failure here
    // does not fail the copy.
    SetFileTime(destination, times);
    return true;
}

bool CopyFileAndTimestamps(const QString& source, const QString& destination, QString& error)
{
    KLOG_FILE_TRACER().Debug("Source is %s,  Destination is %s", CKTracer::Printable(source).constData(),
                             CKTracer::Printable(destination).constData());
    return CopyToPlace(source, destination, FileInfo(QFileInfo(source), false), error);
}

void SetFileTime(const QString& path, const FileInfo& info)
{
    KLOG_FILE_TRACER().Debug("File path is %s", CKTracer::Printable(path).constData());
    // The file just put in place, never what a link at its name leads to.
    QFile file;
    // Without the Followed argument used for reading, a link at the path is not followed.
    if (platform::OpenPlainFile(file, path) != platform::EPlainOpen::Opened)
        return;
    // Each time is set on its own: an invalid one is skipped and leaves that stamp as it is.
    if (info.m_modified.isValid())
        file.setFileTime(info.m_modified.toUTC(), QFileDevice::FileModificationTime);
    if (info.m_read.isValid())
        file.setFileTime(info.m_read.toUTC(), QFileDevice::FileAccessTime);
}

bool ReadFile(const QString& path, QString& text, QString* pError)
{
    QFile file;
    if (platform::OpenPlainFile(file, path, pError, platform::ELinks::Followed) != platform::EPlainOpen::Opened)
        return false;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    text = stream.readAll();
    return true;
}

ESignature CheckSignature(const QString& path, IProcEvent* pWhyNotChecked)
{
    QString text;
    if (!ReadFile(path, text, nullptr))
        return ESignature::Unsigned;
    CProcEvent event;
    if (GetSignatureToolForFile(QFileInfo(path))->Verify(event, text, -1))
        return ESignature::Signed;
    // A failed verification is split by its event: a fault of the installation gives NotChecked,
    // anything else counts as Unsigned.
    return TakeCipherInstallationFault(event, pWhyNotChecked) ? ESignature::NotChecked : ESignature::Unsigned;
}
}
