#include "SystemSettings.h"

#include "ServiceRecord.h"

#include "platform/sys/CFolder.h"
#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/ProcessTempDir.h"
#include "platform/sys/SettingsFile.h"

#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <memory>
#include <vector>

namespace platform
{
namespace
{
// A settings file larger than this is no settings file of the suite's.
constexpr qint64 kMaxSettingsSize = 4 * 1024 * 1024;

// Where Qt's system scope points when it is to read nothing: a name below which nothing can ever
// be.
constexpr char kNoSettingsFolder[] = "/dev/null";
// The private folders that hold copies of the files that were not refused.
constexpr char kCopiesPrefix[] = "DeskSuite-settings";

// Writes the copy of a settings file as name into the folder, made in the private folder when it
// is missing (folder empty: the private folder itself).
bool WriteCopy(const CFolder& confined, const QString& folder, const QString& name, const QByteArray& contents)
{
    CFolder target;
    if (folder.isEmpty()) {
        target = confined.Duplicate();
    } else {
        const int made = confined.MakeFolder(folder, 0700);
        if ((made != 0 && made != EEXIST) || confined.OpenFolder(folder, target) != 0)
            return false;
    }
    CSafeSaveFile copy(target, name);
    return copy.Open() && copy.Write(contents) && copy.Commit();
}
} // namespace

QList<SRefusedSettings> ConfineSystemSettings(const QString& organisation, const QString& application)
{
    // The copies of the last call.
    static std::unique_ptr<QTemporaryDir> s_copies;
    s_copies.reset();

    const QString applicationFile = SystemSettingsFile(organisation, application);
    const QString organisationFolder = QFileInfo(applicationFile).absolutePath();
    const QString systemFolder = QFileInfo(organisationFolder).absolutePath();
    const QString organisationFile = systemFolder + QLatin1Char('/') + organisation + QStringLiteral(".conf");
    struct SFile
    {
        QString path;
        QString folder; // of its copy: a folder of the private folder, or that folder itself
        QString name;
        QByteArray contents;
    };
    const SFile files[] = {{applicationFile, organisation, application + QStringLiteral(".conf"), {}},
                           {organisationFile, QString(), organisation + QStringLiteral(".conf"), {}}};

    QList<SRefusedSettings> refused;
    std::vector<SFile> accepted;
    for (const SFile& file : files) {
        const SOwnFile read = ReadOwnFile(file.path, kMaxSettingsSize);
        if (read.result == EPlainOpen::Missing)
            continue;
        if (read.result != EPlainOpen::Opened)
            refused.append({file.path, OpeningFaultText(read.opening, QStringLiteral("this program's account"))});
        else if (!read.whole)
            refused.append({file.path, QStringLiteral("it is larger than %1 bytes").arg(kMaxSettingsSize)});
        else
            accepted.push_back(SFile{file.path, file.folder, file.name, read.contents});
    }

    // Nothing refused: Qt reads the very files that were read, where no other account can change
    // them. Otherwise it reads copies of those that were not refused, or nothing at all.
    QString systemScope = systemFolder;
    if (!refused.isEmpty()) {
        systemScope = QString::fromLatin1(kNoSettingsFolder);
        if (!accepted.empty()) {
            // Those of a program killed while it held copies go first.
            RemoveAbandonedTempDirs(QLatin1String(kCopiesPrefix));
            s_copies = MakeProcessTempDir(QLatin1String(kCopiesPrefix));
            const CFolder copies = s_copies->isValid()
                                       ? CFolder::Open(s_copies->path(), nullptr, CTrustedOwners::Anyone())
                                       : CFolder();
            bool copied = copies.IsOpen();
            for (const SFile& file : accepted)
                copied = copied && WriteCopy(copies, file.folder, file.name, file.contents);
            if (copied)
                systemScope = copies.Path();
            else
                for (const SFile& file : accepted)
                    refused.append({file.path, QStringLiteral("no private copy of it can be made for this program")});
        }
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, systemScope);
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, systemScope);
    return refused;
}
} // namespace platform
