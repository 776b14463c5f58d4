/*
 * Installs language packages from archives that wait in the translation directory. A run empties
 * the temporary folder, moves the archives there, unpacks and validates them, and then renames
 * each valid package folder into the translation directory. The steps hand their results on
 * through members such as m_validArchives, m_validPackages and m_currentArchive, so they must run
 * in the order the two ManageLanguagePackageInstallationFor methods give. The console builds the
 * package folder itself from loose files; the instrument's run ends by publishing the new language
 * list. On an instrument the file manager's notifications start the run.
 */
#include "CSystemConfigurationUpdater.h"

#include "CCompressDecompressFilesFolders.h"
#include "platform/klog/CMethodTrace.h"

#include "console/common/ConsoleCodes.h"
#include "console/langpackage/CLanguagePackageValidator.h"
#include "core/paths/CApplicationPath.h"
#include "core/procevent/IProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "core/procevent/ProcEventLog.h"
#include "core/translation/CLanguageMetaInformation.h"
#include "core/translation/CLanguagePackageLoader.h"
#include "platform/klog/CKTracer.h"
#include "platform/sys/CFolder.h"
#include "services/dispatcher/CEventDispatcher.h"
#include "services/registry/CComponentService.h"
#include "services/sysconfig/ISystemConfigurationManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include <memory>

namespace
{
const QString kConsoleTarget = QStringLiteral("Ondrivo Desk Suite");
const QString kInstrumentTarget = QStringLiteral("Ondrivo");
const QString kLanguageConfigurationFile = QStringLiteral("LangConfig");
const QString kMetaInformationFile = QStringLiteral("LanguageMetaInformation.xml");
// Where an installed package waits while its replacement is moved in; the
// point keeps the name apart from every language code.
const QString kReplacedPrefix = QStringLiteral(".replaced-");

// The application name must equal the console's target name exactly. The answer selects the
// archive suffix, the accepted archive names and the unpacking helper.
bool IsConsole()
{
    return QCoreApplication::applicationName() == kConsoleTarget;
}

// The archives of the running program: zip archives in the console, gzip
// archives elsewhere.
QString ArchiveSuffix()
{
    return IsConsole() ? QStringLiteral(".zip") : QStringLiteral(".gz");
}

// The name part may stand anywhere in the file name, but its case must match: in the console
// "ZEL_SingleLanguagePackage_de.zip" passes and "zel_singlelanguagepackage_de.zip" does not.
bool HasPackageName(const QString& fileName)
{
    if (IsConsole())
        return fileName.contains(QLatin1String("ZEL_SingleLanguagePackage"));
    return fileName.contains(QLatin1String("Ondrivo_SingleLanguagePackage"))
           || fileName.contains(QLatin1String("Ondrivo_MultiLanguagePackage"));
}

// Gives paths one spelling so that they can be compared as text: "/opt/tr/temp/" and
// "/opt/tr/x/../temp" both become "/opt/tr/temp". Symbolic links are not resolved, so a link keeps
// its own path and can be removed as a link.
QString CleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

// QFileInfo::exists follows a link and is false when its target is missing; the second test also
// finds such a dangling link, which would still occupy the name.
bool Exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The static is made on first use, and GetInstance and DestroyInstance share it. Without an
// application object no post routine is added, and the updater lives until static destruction.
std::unique_ptr<CSystemConfigurationUpdater>& Holder()
{
    static std::unique_ptr<CSystemConfigurationUpdater> instance;
    return instance;
}

// A plain function, because qAddPostRoutine takes a function pointer without arguments.
void DestroyInstance()
{
    Holder().reset();
}
}

CSystemConfigurationUpdater* CSystemConfigurationUpdater::GetInstance()
{
    std::unique_ptr<CSystemConfigurationUpdater>& instance = Holder();
    if (!instance) {
        instance.reset(new CSystemConfigurationUpdater);
        // Gone with the application object, while the registry and the
        // logging library still stand.
        if (QCoreApplication::instance())
            qAddPostRoutine(DestroyInstance);
    }
    return instance.get();
}

CSystemConfigurationUpdater::CSystemConfigurationUpdater()
{
    // Both outlive the updater: they are made before it.
    CEventDispatcher::Instance();
    CComponentService::Instance().SetSystemConfigurationUpdater(this);
}

CSystemConfigurationUpdater::~CSystemConfigurationUpdater()
{
    CComponentService::Instance().SetSystemConfigurationUpdater(nullptr);
}

// The table is not copied: it is read at each directory lookup and must stay alive as long as it
// is set. A null pointer selects the shared table again.
void CSystemConfigurationUpdater::SetApplicationPath(const CApplicationPath* table)
{
    m_pApplicationPath = table;
}

QString CSystemConfigurationUpdater::GetDirectory(int pathId) const
{
    const CApplicationPath* table = m_pApplicationPath ? m_pApplicationPath : CApplicationPath::GetInstance();
    return table->GetPath(pathId);
}

// Callers append names directly to this path and to the temporary one, so the path table must
// supply both with a trailing separator.
QString CSystemConfigurationUpdater::TranslationDirectory() const
{
    return GetDirectory(PATH_TRANSLATION);
}

QString CSystemConfigurationUpdater::TemporaryDirectory() const
{
    return GetDirectory(PATH_TRANSLATION_TEMP);
}

// Accepts one letter followed by up to 34 letters, digits, underscores or hyphens, so at most 35
// characters: "de" and "zh-CN" pass, while an empty text, "..", "a/b" and ".replaced-de" fail. The
// \z anchor also refuses a trailing line break, which $ would let through.
bool CSystemConfigurationUpdater::IsValidLanguageCode(const QString& language)
{
    static const QRegularExpression code(QStringLiteral("\\A[A-Za-z][A-Za-z0-9_-]{0,34}\\z"));
    return code.match(language).hasMatch();
}

// A language code can still collide with the temporary folder. If that folder is "temp" inside the
// translation directory, a package named "temp" is refused, since its target would be the folder
// it is being installed from.
bool CSystemConfigurationUpdater::IsUsablePackageName(const QString& name) const
{
    return IsValidLanguageCode(name)
           && CleanAbsolute(TranslationDirectory() + name) != CleanAbsolute(TemporaryDirectory());
}

// Decides what CleanupLanguagePackages may delete. The path must come from CleanAbsolute, because
// the comparisons are textual.
bool CSystemConfigurationUpdater::IsRemovable(const QString& cleanPath) const
{
    const QString translation = CleanAbsolute(TranslationDirectory());
    const QString temporary = CleanAbsolute(TemporaryDirectory());
    // The added slash keeps a sibling such as "/opt/tr/temp2" from counting as a path inside
    // "/opt/tr/temp".
    if (cleanPath == temporary || cleanPath.startsWith(temporary + QLatin1Char('/')))
        return true;
    // Below the translation directory only package folders (or links in
    // their place), never its files.
    const QFileInfo info(cleanPath);
    // The parent must be the translation directory itself, so deeper paths are refused. A missing
    // entry is allowed, which lets the cleanup report success for a folder that is already gone.
    return cleanPath != translation && info.absolutePath() == translation
           && (info.isDir() || info.isSymLink() || !info.exists());
}

bool CSystemConfigurationUpdater::Init()
{
    CMethodTrace trace(*this, "CSystemConfigurationUpdater::Init");
    CComponentService& registry = CComponentService::Instance();
    // The configuration manager must be registered before this call, and for system type 1 the
    // file manager too. Other system types get no notifications, yet Init still succeeds.
    if (registry.GetSystemConfigurationManager()->GetSystemType() == 1)
        registry.GetFileManager()->RegisterObserver(this);
    return true;
}

// Removes one folder, link or temporary file after IsRemovable has agreed. True means that nothing
// is left at the path, including when nothing was there.
bool CSystemConfigurationUpdater::CleanupLanguagePackages(QString folder)
{
    CMethodTrace trace(*this, "CSystemConfigurationUpdater::CleanupLanguagePackages");
    // An empty path would otherwise resolve to the current working directory.
    if (folder.isEmpty())
        return false;
    const QString path = CleanAbsolute(folder);
    if (!IsRemovable(path)) {
        GetTracer().Error("Refused to remove '%s': it is not a folder of the language package installation",
                          CKTracer::Printable(path).constData());
        return false;
    }
    const QFileInfo info(path);
    // Tested before exists(), which is false for a dangling link. Removing the link itself leaves
    // the folder it points to untouched.
    if (info.isSymLink())
        return QFile::remove(path);
    if (!info.exists())
        return true;
    const bool removed = info.isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (!removed)
        GetTracer().Error("Language package folder '%s' could not be removed", CKTracer::Printable(path).constData());
    return removed;
}

bool CSystemConfigurationUpdater::RemoveTemporaryFolder()
{
    const QString temporary = TemporaryDirectory();
    return !Exists(temporary) || CleanupLanguagePackages(temporary);
}

bool CSystemConfigurationUpdater::ManageLanguagePackageInstallation(const QString& target, const QString& version,
                                                                    IProcEvent& event)
{
    CMethodTrace trace(*this, "CSystemConfigurationUpdater::ManageLanguagePackageInstallation");
    if (target == kConsoleTarget)
        return ManageLanguagePackageInstallationForZEL(version, event);
    if (target == kInstrumentTarget)
        return ManageLanguagePackageInstallationForOndrivo(version, event);
    // Any other target has nothing to install and counts as success.
    return true;
}

// Shared first half of both installations: afterwards the contents of the archives lie in the
// temporary folder. With no archive waiting it still succeeds, and the later steps report the
// missing package.
bool CSystemConfigurationUpdater::UnpackArchives(IProcEvent& event)
{
    // What a failed run left behind must not be installed now.
    if (!RemoveTemporaryFolder())
        return false;
    // One badly named archive stops the run before anything is moved. The valid archives stay in
    // the translation directory for the next run.
    if (!IdentifyValidCompressedFileName(event)) {
        TraceEvent(GetTracer(), EKLogLevel::Error, event);
        return false;
    }
    if (!MoveCompressedFilesToTempFolder(event))
        return false;
    if (!DecompressLanguagePackages(event)) {
        TraceEvent(GetTracer(), EKLogLevel::Error, event);
        return false;
    }
    return true;
}

bool CSystemConfigurationUpdater::ManageLanguagePackageInstallationForZEL(const QString& version, IProcEvent& event)
{
    CMethodTrace trace(*this, "CSystemConfigurationUpdater::ManageLanguagePackageInstallationForZEL");
    if (!UnpackArchives(event))
        return false;
    // Must come before validation, which looks at folders, while the console's archives are
    // expected to unpack into loose files.
    if (!CreateLanguagePackageFolder(event))
        return false;
    if (!ValidateLanguagePackages(version, event))
        return false;
    if (!MoveLanguagePackagesToTranslationDir(event))
        return false;
    return CleanupLanguagePackages(TemporaryDirectory());
}

// Unlike the console's run, this one builds no folder: unpacking must already have left one folder
// per language in the temporary directory.
bool CSystemConfigurationUpdater::ManageLanguagePackageInstallationForOndrivo(const QString& version, IProcEvent& event)
{
    CMethodTrace trace(*this, "CSystemConfigurationUpdater::ManageLanguagePackageInstallationForOndrivo");
    if (!UnpackArchives(event))
        return false;
    if (!ValidateLanguagePackages(version, event))
        return false;
    if (!MoveLanguagePackagesToTranslationDir(event))
        return false;
    if (!CleanupLanguagePackages(TemporaryDirectory()))
        return false;
    // Comes last, so that the scan sees the packages in their final place.
    return UpdateSystemConfigurationManager(event);
}

// Collects the waiting archives with a valid name in m_validArchives, and deletes wrongly named
// ones so that they do not stop the next run as well. The loop goes on after a bad name, so a
// single run deals with all of them.
bool CSystemConfigurationUpdater::IdentifyValidCompressedFileName(IProcEvent& event)
{
    CMethodTrace trace(*this, "CSystemConfigurationUpdater::IdentifyValidCompressedFileName");
    m_validArchives.clear();
    bool result = true;
    const QFileInfoList files =
        QDir(TranslationDirectory()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        // Only archives wait here for installation; the language
        // configuration and any other file belong to someone else.
        if (name == kLanguageConfigurationFile || !name.endsWith(ArchiveSuffix(), Qt::CaseInsensitive))
            continue;
        if (HasPackageName(name)) {
            m_validArchives.append(file);
            continue;
        }
        event.Set(LanguagePackageCode::InvalidArchiveName, ERROR, name);
        GetTracer().Error("%s language package compressed file on Usb stick has invalid name.",
                          CKTracer::Printable(name).constData());
        if (!QFile::remove(file.absoluteFilePath()))
            GetTracer().Error("Language package compressed file %s could not be deleted.",
                              CKTracer::Printable(name).constData());
        result = false;
    }
    return result;
}

// Moves the archives found by IdentifyValidCompressedFileName. One failure does not stop the loop,
// but makes the result false, which ends the installation.
bool CSystemConfigurationUpdater::MoveCompressedFilesToTempFolder(IProcEvent& event)
{
    CMethodTrace trace(*this, "CSystemConfigurationUpdater::MoveCompressedFilesToTempFolder");
    const QString temporary = TemporaryDirectory();
    QDir().mkpath(temporary);
    bool result = true;
    for (const QFileInfo& archive : std::as_const(m_validArchives)) {
        const QString source = archive.absoluteFilePath();
        const QString destination = temporary + archive.fileName();
        // QFile::copy does not overwrite, so an existing file of that name would make the fallback
        // below fail.
        if (Exists(destination))
            QFile::remove(destination);
        bool moved = platform::RenamePath(source, destination) == 0;
        // A rename can fail where a copy works, for example between two volumes. If the source
        // then cannot be deleted, the copy is dropped again, so that the archive does not remain
        // in both places.
        if (!moved && QFile::copy(source, destination)) {
            moved = QFile::remove(source);
            if (!moved)
                QFile::remove(destination);
        }
        if (!moved) {
            event.Set(LanguagePackageCode::ArchiveNotMoved, ERROR, archive.fileName());
            GetTracer().Error("Copying of language package compressed file %s failed.",
                              CKTracer::Printable(archive.fileName()).constData());
            result = false;
        }
    }
    return result;
}

// Unpacks each archive in the temporary folder into that same folder. All are tried even after a
// failure, so that the event can name the failed ones together, as in "a.gz, b.gz".
bool CSystemConfigurationUpdater::DecompressLanguagePackages(IProcEvent& event)
{
    CMethodTrace trace(*this, "CSystemConfigurationUpdater::DecompressLanguagePackages");
    m_validArchives.clear();
    m_failedArchives.clear();

    std::unique_ptr<CCompressDecompressFilesFolders> ownHelper;
    ICompressDecompressFilesFolders* helper = nullptr;
    if (IsConsole()) {
        // This helper registers itself while it exists, so its registry entry lasts until this
        // method returns. Other programs must have registered a helper of their own beforehand.
        ownHelper = std::make_unique<CCompressDecompressFilesFolders>();
        helper = ownHelper.get();
    } else {
        helper = CComponentService::Instance().GetCompressDecompressFilesFolders();
    }

    const QString temporary = TemporaryDirectory();
    // QDir matches name filters without regard to case by default, so an archive ending in ".ZIP",
    // which the name check accepts, is found here too.
    const QFileInfoList archives = QDir(temporary).entryInfoList({QLatin1Char('*') + ArchiveSuffix()},
                                                                 QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    QFileInfoList unpacked;
    for (const QFileInfo& archive : archives) {
        // Keeps its value after the loop: ValidateLanguagePackages names the last archive tried in
        // its messages.
        m_currentArchive = archive.fileName();
        if (helper->DecompressFile(m_currentArchive, temporary, event))
            unpacked.append(QFileInfo(m_currentArchive));
        else
            m_failedArchives.append(m_currentArchive);
    }
    m_validArchives = unpacked;

    if (m_failedArchives.isEmpty())
        return true;
    const QString names = m_failedArchives.join(QStringLiteral(", "));
    event.Set(LanguagePackageCode::ArchivesNotUnpacked, ERROR, names);
    GetTracer().Debug("Language package file decompression failed for following files:\n %s",
                      CKTracer::Printable(names).constData());
    return false;
}

// Turns the loose files of an unpacked console archive into a package folder. The language in the
// meta information names the folder: for "de" the files are copied to "de" below the temporary
// folder. There is one meta file, so a run builds one folder.
bool CSystemConfigurationUpdater::CreateLanguagePackageFolder(IProcEvent& event)
{
    CMethodTrace trace(*this, "CSystemConfigurationUpdater::CreateLanguagePackageFolder");
    const QDir temporary(TemporaryDirectory());
    // The archives go first, or they would be copied into the package with the other files.
    for (const QFileInfo& archive :
         temporary.entryInfoList({QStringLiteral("*.zip")}, QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort))
        QFile::remove(archive.absoluteFilePath());

    const QFileInfoList files = temporary.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    const auto meta = std::find_if(files.cbegin(), files.cend(),
                                   [](const QFileInfo& file) { return file.fileName() == kMetaInformationFile; });
    if (meta == files.cend()) {
        event.Set(LanguagePackageCode::PackageFolderNotBuilt, ERROR);
        GetTracer().Debug("Language package folder creation failed. LanguageMetaInformation.xml not found.");
        return false;
    }
    CLanguageMetaInformation information;
    CLanguagePackageLoader().LoadMetaInformation(meta->absoluteFilePath(), &information);

    // The language names a folder: nothing but a plain language code may.
    const QString language = information.GetLanguage();
    // The name comes from the archive's contents and becomes part of a path, so an empty name or
    // one with a separator must stop here.
    if (!IsUsablePackageName(language)) {
        event.Set(LanguagePackageCode::PackageFolderNotBuilt, ERROR);
        GetTracer().Error("Language package folder creation failed. '%s' is no language code.",
                          CKTracer::Printable(language).constData());
        return false;
    }
    const QString folder = temporary.filePath(language);
    if (!QDir().mkpath(folder))
        return false;

    bool result = true;
    // The loose originals stay behind and disappear with the temporary folder at the end of the
    // run.
    for (const QFileInfo& file : files) {
        const QString destination = folder + QLatin1Char('/') + file.fileName();
        if (Exists(destination))
            QFile::remove(destination);
        if (!QFile::copy(file.absoluteFilePath(), destination)) {
            event.Set(LanguagePackageCode::PackageFolderNotBuilt, ERROR);
            GetTracer().Debug("Language package folder creation failed. Language package files cannot be copied to "
                              "the folder created.");
            result = false;
        }
    }
    return result;
}

// Fills m_validPackages with the names of the folders that may be installed. One valid package is
// enough: with "de" valid, "fr" rejected by the validator and "tmp.1" not a language code, the
// list holds "de" and the result is true. The others are left in the temporary folder.
bool CSystemConfigurationUpdater::ValidateLanguagePackages(const QString& version, IProcEvent& event)
{
    CMethodTrace trace(*this, "CSystemConfigurationUpdater::ValidateLanguagePackages");
    const QFileInfoList folders =
        QDir(TemporaryDirectory()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    m_validPackages.clear();
    if (folders.isEmpty()) {
        event.Set(LanguagePackageCode::NoPackageFolder, ERROR, m_currentArchive);
        return false;
    }

    bool result = false;
    for (const QFileInfo& folder : folders) {
        if (!IsUsablePackageName(folder.fileName())) {
            GetTracer().Debug("Folder '%s' is no language package", CKTracer::Printable(folder.fileName()).constData());
            continue;
        }
        CLanguagePackageValidator validator;
        if (validator.ValidatePackage(folder, version, event)) {
            m_validPackages.append(folder.fileName());
            result = true;
        }
    }
    if (!result) {
        event.Set(LanguagePackageCode::NoValidPackage, ERROR, m_currentArchive);
        GetTracer().Debug("No valid language package found in %s", CKTracer::Printable(m_currentArchive).constData());
    }
    return result;
}

// Swaps each valid package in by renaming. An installed "de" first becomes ".replaced-de" in the
// temporary folder, then the new "de" takes its place. The old one is deleted with the temporary
// folder, after all packages have moved.
bool CSystemConfigurationUpdater::MoveLanguagePackagesToTranslationDir(IProcEvent& event)
{
    CMethodTrace trace(*this, "CSystemConfigurationUpdater::MoveLanguagePackagesToTranslationDir");
    const QString translation = TranslationDirectory();
    const QString temporary = TemporaryDirectory();
    bool result = true;
    for (const QString& name : std::as_const(m_validPackages)) {
        const QString source = temporary + name;
        const QString target = translation + name;
        // The installed package of the same language steps aside into the
        // temporary folder and comes back when the new one cannot move in.
        const QString replaced = temporary + kReplacedPrefix + name;
        const bool hadPackage = Exists(target);
        // Without an installed package there is nothing to set aside. Otherwise a leftover under
        // the set-aside name is cleared first, because it could block the rename; the cleanup also
        // succeeds when there is none.
        bool moved = !hadPackage || (CleanupLanguagePackages(replaced) && platform::RenamePath(target, replaced) == 0);
        if (moved) {
            moved = platform::RenamePath(source, target) == 0;
            // Puts the old package back so that the language stays available.
            if (!moved && hadPackage)
                platform::RenamePath(replaced, target);
        }
        if (!moved) {
            event.Set(LanguagePackageCode::ArchiveNotMoved, ERROR, name);
            GetTracer().Debug("Copying of language package compressed file %s failed.",
                              CKTracer::Printable(name).constData());
            result = false;
        }
    }
    return result;
}

// Scans the installed packages again and hands the whole list to the configuration manager.
// Published is set only when the manager accepts the list; a refusal returns false without setting
// a code here.
bool CSystemConfigurationUpdater::UpdateSystemConfigurationManager(IProcEvent& event)
{
    CMethodTrace trace(*this, "CSystemConfigurationUpdater::UpdateSystemConfigurationManager");
    CLanguagePackageLoader loader;
    loader.ScanLanguagePackages();
    ISystemConfigurationManager* manager = CComponentService::Instance().GetSystemConfigurationManager();
    if (!manager->SetLanguages(loader.GetAvailableLanguages()))
        return false;
    event.Set(LanguagePackageCode::Published, INFO);
    return true;
}

bool CSystemConfigurationUpdater::OnNotifyAfterUpdate(int fileType, const QString&, IProcEvent& event)
{
    // Files of other types are none of this observer's business, and true lets their update count
    // as successful.
    if (fileType != kLanguagePackageFileType)
        return true;
    int major = 0;
    int minor = 0;
    int third = 0;
    int fourth = 0;
    CComponentService::Instance().GetSystemConfigurationManager()->GetVersion(major, minor, third, fourth);
    const QString version = QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(third).arg(fourth);
    return ManageLanguagePackageInstallation(kInstrumentTarget, version, event);
}

// An upload is handled like an update. The file name is not used in either case, because the run
// finds its archives by listing the translation directory.
bool CSystemConfigurationUpdater::OnNotifyAfterUpload(int fileType, const QString& fileName, IProcEvent& event)
{
    return OnNotifyAfterUpdate(fileType, fileName, event);
}

#include "moc_CSystemConfigurationUpdater.cpp"
