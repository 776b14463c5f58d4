/*
 * Decides the signature status of a file by trying the tool's ordinary check first and the older
 * MD5 form second. CheckSignature reads the file and hands its text to CheckSignatureOfText, which
 * picks the tool from the file name and accepts the MD5 form only where IsOldSampleTrackingFile
 * recognises the text. A failure without an installation fault ends as Unsigned, so a file that
 * can't be opened and one without a signature look the same to the caller.
 */
#include "ChecksumStatus.h"

#include "checksum/crypto/CryptoFunctions.h"
#include "checksum/signature/ISignatureTool.h"
#include "checksum/signature/SignatureToolForFile.h"
#include "core/procevent/CProcEvent.h"
#include "platform/sys/PlainFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace
{
const QLatin1String TrackingTitle("<title>Sample Tracking Result File</title>");
const QLatin1String TrackingObject("<FullPlateTrack Type=\"Object\" Class =\"FullPlateTrack\">");
const QLatin1String VersionElement("<SoftwareVersion");
const QLatin1String VersionCellText(">Software Version");
const QLatin1String VersionElementValue("<SoftwareVersion Type=\"String\">");
const QLatin1String VersionLabelCell("<td class=\"bold\">Software Version</td>");
const QLatin1String VersionValueCell("<td class=\"normal\">");

// Where the version text starts, or -1.
qsizetype VersionPosition(const QString& text)
{
    // The XML form is tried first; there the version follows the opening tag directly. In the HTML
    // form it follows the first value cell after the label cell, so that search starts behind the
    // label.
    const qsizetype element = text.indexOf(VersionElementValue);
    if (element >= 0)
        return element + VersionElementValue.size();
    const qsizetype label = text.indexOf(VersionLabelCell);
    if (label < 0)
        return -1;
    const qsizetype value = text.indexOf(VersionValueCell, label + VersionLabelCell.size());
    return value < 0 ? -1 : value + VersionValueCell.size();
}
}

bool IsOldSampleTrackingFile(const QString& text)
{
    if (text.indexOf(TrackingTitle, 1) < 0 && text.indexOf(TrackingObject, 1) < 0)
        return false;

    // The version must be named exactly once.
    const QString marker = text.contains(VersionElement) ? QString(VersionElement) : QString(VersionCellText);
    if (text.count(marker) != 1)
        return false;

    const qsizetype position = VersionPosition(text);
    if (position < 0)
        return false;
    static const QRegularExpression version(QStringLiteral("(\\d+)\\.(\\d+)\\.(\\d+)<"));
    const QRegularExpressionMatch match = version.match(text, position, QRegularExpression::NormalMatch,
                                                        QRegularExpression::AnchorAtOffsetMatchOption);
    if (!match.hasMatch())
        return false;
    const int major = match.captured(1).toInt();
    const int minor = match.captured(2).toInt();
    const int third = match.captured(3).toInt();
    // So 0.9.3, 1.4.7 and 1.5.0 count as old, while 1.5.1 and 2.0.0 do not.
    return major == 0 || (major == 1 && minor <= 4) || (major == 1 && minor == 5 && third == 0);
}

EChecksumStatus CheckSignatureOfText(const QString& text, const QString& fileName, IProcEvent* pWhyNotChecked)
{
    ISignatureTool* pTool = GetSignatureToolForFile(QFileInfo(fileName));
    CProcEvent event;
    if (pTool->Verify(event, text))
        return EChecksumStatus::Signed;
    // Result files of old software were signed with the MD5 form only (which needs no key).
    CProcEvent md5Event;
    if (IsOldSampleTrackingFile(text) && pTool->VerifyMd5(md5Event, text))
        return EChecksumStatus::LegacySigned;
    // Only the first check's event is searched for a fault; the MD5 attempt's own event is
    // dropped.
    return TakeCipherInstallationFault(event, pWhyNotChecked) ? EChecksumStatus::NotChecked : EChecksumStatus::Unsigned;
}

EChecksumStatus CheckSignature(const QString& path, IProcEvent* pWhyNotChecked)
{
    QFile file;
    if (platform::OpenPlainFile(file, path, nullptr, platform::ELinks::Followed) != platform::EPlainOpen::Opened)
        return EChecksumStatus::Unsigned;
    const QByteArray content = file.readAll();
    // An error partway leaves the content cut short, which must not be judged as if it were the
    // whole file.
    if (file.error() != QFileDevice::NoError)
        return EChecksumStatus::Unsigned;
    return CheckSignatureOfText(QString::fromUtf8(content), path, pWhyNotChecked);
}
