#include "CSetFolder.h"

#include "platform/sys/CSaveTemporary.h"
#include "platform/sys/CTrustedOwners.h"
#include "platform/sys/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace AcsEditor
{
namespace
{
// The names of a set folder looked at, at most (a set folder holds a few thousand files).
constexpr qsizetype kMaxListedNames = 100000;
// The backup folder as the editors make it: no other account may write it, whatever the umask.
constexpr quint32 kBackupFolderMode = 0755;

QString TrFolder(const char* text)
{
    return QCoreApplication::translate("AcsEditor::CSetFolder", text);
}

// Why the backup folder at path, opened as opening tells, cannot be used; nameStatus is what has
// its name itself (a link is not followed), when it could be examined.
QString BackupFault(const QString& path, const platform::SFolderOpening& opening,
                    const platform::SFileStatus* nameStatus)
{
    const bool link = nameStatus && nameStatus->kind == platform::EFileKind::Link;
    switch (opening.result) {
    case platform::EFolderOpen::Missing:
        if (link)
            return TrFolder("the backup folder is a link to %1, which does not exist").arg(opening.step);
        break;
    case platform::EFolderOpen::NotAFolder:
        if (link)
            return TrFolder("the backup folder is a link to %1, which is not a folder").arg(opening.step);
        if (opening.step == path)
            return TrFolder("the backup folder is not a folder");
        break;
    default: break;
    }
    return platform::OpeningFaultText(opening, EditorAccountText());
}
} // namespace

QString EditorAccountText()
{
    return TrFolder("this program's account");
}

CSetFolder CSetFolder::Open(const QString& path, QString* why)
{
    if (path.isEmpty()) {
        if (why)
            *why = TrFolder("no folder is set");
        return CSetFolder();
    }
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    platform::SFolderOpening opening;
    platform::CFolder folder = platform::CFolder::Open(absolute, &opening, platform::CTrustedOwners::Anyone());
    if (!folder.IsOpen() && why)
        *why = platform::OpeningFaultText(opening, EditorAccountText());
    return CSetFolder(std::move(folder), absolute);
}

CSetFolder::SListing CSetFolder::List(bool withHidden, Qt::CaseSensitivity order) const
{
    SListing listing;
    if (!IsOpen())
        return listing;
    for (platform::SFolderEntry& entry : m_folder.List(platform::ENameOrder::ByName, withHidden, kMaxListedNames)) {
        // The temporary files of saves (one that runs, or the leftover of one cut off) hold no set.
        if (platform::IsSaveTemporaryName(entry.native))
            continue;
        if (entry.decoded)
            listing.names.append(std::move(entry.name));
        else
            listing.undecodable.append(std::move(entry.native));
    }
    if (order == Qt::CaseInsensitive)
        std::stable_sort(listing.names.begin(), listing.names.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    std::sort(listing.undecodable.begin(), listing.undecodable.end());
    return listing;
}

platform::EPlainOpen CSetFolder::OpenFile(QFile& file, const QString& name, QString* why,
                                          platform::SFileStatus* pMet) const
{
    return m_folder.OpenPlainFile(file, name, why, platform::ELinks::NotFollowed, pMet);
}

const platform::CFolder* CSetFolder::Backup(EBackupUse use, QString* why)
{
    if (m_backup) {
        if (!m_backup->IsOpen() && why)
            *why = m_backupFault;
        return m_backup->IsOpen() ? &*m_backup : nullptr;
    }
    const auto fail = [&](const QString& fault) -> const platform::CFolder* {
        m_backup.emplace();
        m_backupFault = fault;
        if (why)
            *why = fault;
        return nullptr;
    };
    if (!IsOpen())
        return fail(TrFolder("the set folder is not open"));
    // The folder that holds the set folder, as the system reaches the path the user names.
    const QString path = BackupPath();
    QString name;
    platform::SFolderOpening opening;
    const platform::CFolder parent = platform::OpenFolderOf(path, name, &opening);
    if (!parent.IsOpen())
        return fail(TrFolder("the folder that holds it cannot be opened: %1")
                        .arg(platform::OpeningFaultText(opening, EditorAccountText())));
    platform::SFileStatus status;
    bool examined = parent.ReadStatus(name, status);
    if (!examined && errno == ENOENT) {
        if (use == EBackupUse::OnlyWhereItIs) {
            if (why)
                why->clear();
            return nullptr;
        }
        // Made one level, in the folder that holds the set folder; a name taken meanwhile is
        // looked at as it is.
        const int made = parent.MakeFolder(name, kBackupFolderMode);
        if (made != 0 && made != EEXIST)
            return fail(TrFolder("the backup folder cannot be made: %1").arg(platform::SystemErrorText(made)));
        examined = parent.ReadStatus(name, status);
    }
    const platform::CTrustedOwners owners = platform::CTrustedOwners::Own();
    platform::CFolder backup = parent.OpenOwnFolder(name, &opening, owners);
    if (!backup.IsOpen())
        return fail(BackupFault(path, opening, examined ? &status : nullptr));
    // Only this account and root may write it: a sticky folder is not enough, since another
    // account could make there the names the saves make.
    platform::SFileStatus held;
    if (!backup.ReadStatus(held))
        return fail(platform::SystemErrorText(errno));
    if (!owners.OwnsSafely(held.owner, held.permissions))
        return fail(TrFolder("%1 is a folder of mode %2 that another account may write (it belongs to the user id %3)")
                        .arg(path)
                        .arg(held.permissions, 4, 8, QLatin1Char('0'))
                        .arg(held.owner));
    m_backup.emplace(std::move(backup));
    m_backupFault.clear();
    return &*m_backup;
}
} // namespace AcsEditor
