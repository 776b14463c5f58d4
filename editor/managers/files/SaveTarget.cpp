/*
 * Sorts what already has a save's file name into one ESaveTarget, from which the permission to
 * replace it and the refusal text are then derived. The file system is asked first, then the
 * folder's listing; the file itself is read and its signature verified only when the listing has
 * no set for it. Nothing is kept between calls, so an answer describes only the moment of the
 * look.
 */
#include "SaveTarget.h"

#include "SignedDefinitionFile.h"
#include "checksum/crypto/CryptoFunctions.h"
#include "checksum/signature/ISignatureTool.h"
#include "core/procevent/CProcEvent.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/PlainFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace AcsEditor
{
namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("AcsEditor::SaveTarget", text);
}

// What a file that no listing read is: signed (a leading byte-order mark is no part of it),
// unsigned, or not to be checked here.
ESaveTarget UnlistedFile(const QString& path, ISignatureTool& tool)
{
    QFile file;
    if (platform::OpenPlainFile(file, path) != platform::EPlainOpen::Opened)
        return ESaveTarget::Unsigned;
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    CProcEvent event;
    // The signature is valid, yet the listing took no set from the file: its content is what
    // cannot be used.
    if (tool.Verify(event, text, -1))
        return ESaveTarget::Unreadable;
    // The event filled by Verify tells a fault of the cipher installation from a signature that
    // fails.
    return IsCipherInstallationFault(event.GetCode()) ? ESaveTarget::NotChecked : ESaveTarget::Unsigned;
}
} // namespace

ESaveTarget FindSaveTarget(const QString& path, const SListedSet& listed, const QString& setName, int newVersion,
                           ISignatureTool& tool)
{
    platform::SFileStatus status;
    if (!platform::ReadFileStatus(path, status))
        return ESaveTarget::Free;
    if (!status.IsPlain())
        return ESaveTarget::NotAFile;
    if (listed.name.isEmpty())
        return UnlistedFile(path, tool);
    if (listed.name != setName)
        return ESaveTarget::OtherSet;
    // With newVersion 4, a listed 3 is older but a listed 4 counts as higher, so an equal version
    // is not replaced.
    return listed.version < newVersion ? ESaveTarget::OlderVersion : ESaveTarget::HigherVersion;
}

bool IsReplaceable(ESaveTarget target, bool overwrite)
{
    // overwrite admits another set only; a higher version stays refused even with it.
    return target == ESaveTarget::Free || target == ESaveTarget::OlderVersion
           || (target == ESaveTarget::OtherSet && overwrite);
}

QString SaveTargetRefusal(ESaveTarget target, const QString& path, const QString& setKind, const QString& otherName)
{
    const QString fileName = QFileInfo(path).fileName();
    switch (target) {
    // One arg call takes all texts, so a "%2" inside a file name is not filled in again.
    case ESaveTarget::OtherSet: return Tr("The file %1 holds another %2 (%3).").arg(fileName, setKind, otherName);
    case ESaveTarget::Unsigned: return Tr("The file %1 is not a signed %2; it is not replaced.").arg(fileName, setKind);
    case ESaveTarget::NotChecked:
        return WithSigningFault(
            Tr("The signature of the file %1 cannot be checked; it is not replaced.").arg(fileName));
    case ESaveTarget::Unreadable:
        return Tr("The file %1 cannot be read as an %2; it is not replaced.").arg(fileName, setKind);
    case ESaveTarget::NotAFile: return Tr("%1 is a link or not a plain file; it is left as it is.").arg(fileName);
    case ESaveTarget::Free:
    case ESaveTarget::OlderVersion:
    case ESaveTarget::HigherVersion: break;
    }
    return QString();
}
} // namespace AcsEditor
