/*
 * Chooses and installs the translation catalogues of the program at start-up. LoadLanguage drives
 * the sequence: it installs the default error codes, reads the configured language, scans the
 * package folders into m_packages and installs the package of m_strCurrentLanguage.
 * LoadSelectedPackage sees only what the scan has stored, so the scan must come first. Installed
 * package translators are owned through m_installedTranslators, while the error-code translator is
 * held separately and survives a failed package.
 */
#include "CLanguagePackageLoader.h"

#include "CClassContextTranslator.h"

#include "core/paths/CApplicationPath.h"
#include "core/xmlbinding/CFileLoader.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "platform/klog/CKTracer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTranslator>

namespace
{
const char* const kConsoleApplicationName = "Ondrivo Desk Suite";
// These counts must match the length of the list from TranslationFiles: three common files plus
// one for the console, or plus four otherwise. If a catalogue is added there and not here,
// LoadSelectedPackage refuses every package.
constexpr int kConsoleCatalogueCount = 4;
constexpr int kInstrumentCatalogueCount = 7;
}

CLanguagePackageLoader::CLanguagePackageLoader()
    : m_strCurrentLanguage(QStringLiteral("en"))
    , m_strDefaultLanguage(QStringLiteral("en"))
    , m_strDefaultDisplayName(QStringLiteral("English"))
    , m_strConfigurationFileName(QStringLiteral("LangConfig"))
    , m_strErrorCodeFileName(QStringLiteral("JOV_en.qm"))
    , m_pErrorCodeTranslator(new CClassContextTranslator())
{}

CLanguagePackageLoader::~CLanguagePackageLoader()
{
    // Deleting a translator also takes it out of the application.
    delete m_pErrorCodeTranslator;
    DeleteTranslators();
    m_availableLanguages.clear();
    m_packages.clear();
}

bool CLanguagePackageLoader::IsConsole()
{
    // Decides by the application name, so the name must be set before a loader is used. It selects
    // both the catalogue list and the place the configured language is read from.
    return QCoreApplication::applicationName() == QLatin1String(kConsoleApplicationName);
}

QString CLanguagePackageLoader::TranslationDirectory()
{
    return GetApplicationPath(PATH_TRANSLATION);
}

QStringList CLanguagePackageLoader::TranslationFiles(const QString& language)
{
    // For "de" this gives names such as "JOV_de.qm". For "en" the second name equals the default
    // error-code file, which LoadSelectedPackage skips.
    const QString suffix = language + QStringLiteral(".qm");
    QStringList files{QStringLiteral("JOV_BasicTexts_") + suffix, QStringLiteral("JOV_") + suffix,
                      QStringLiteral("qt_") + suffix};
    if (IsConsole()) {
        files << QStringLiteral("JOV_ZEL_") + suffix;
    } else {
        files << QStringLiteral("JOV_Gui_") + suffix << QStringLiteral("JOV_HelpTexts_") + suffix
              << QStringLiteral("JOV_SampleTrackingResult_") + suffix << QStringLiteral("JOV_lua_") + suffix;
    }
    return files;
}

bool CLanguagePackageLoader::LoadTranslationFile(QTranslator* translator, const QString& file, const QString& folder)
{
    // The translator is installed only after its catalogue has loaded, so on a false result the
    // caller can simply delete it. Ownership stays with the caller in both cases.
    if (translator && translator->load(file, folder)) {
        // Qt asks the translator installed last first. Catalogues of the selected package
        // therefore win over the default error codes, which still answer for texts the package
        // lacks.
        QCoreApplication::installTranslator(translator);
        GetTracer().Info("Translation file '%s' present in folder '%s' loaded successfully",
                         CKTracer::Printable(file).constData(), CKTracer::Printable(folder).constData());
        return true;
    }
    GetTracer().Warn("Could not load translation file '%s' present in folder '%s'",
                     CKTracer::Printable(file).constData(), CKTracer::Printable(folder).constData());
    return false;
}

bool CLanguagePackageLoader::LoadDefaultErrorCodes(QCoreApplication* /*application*/)
{
    const QString folder = GetApplicationPath(PATH_TRANSLATION_EN);
    const QString& file = m_strErrorCodeFileName;
    // An earlier failed call leaves the pointer null, so a repeated call needs a new translator.
    if (!m_pErrorCodeTranslator)
        m_pErrorCodeTranslator = new CClassContextTranslator();

    // Folder and file name are joined without a separator, so the folder path has to end with one.
    if (!QFile::exists(folder + file)) {
        delete m_pErrorCodeTranslator;
        m_pErrorCodeTranslator = nullptr;
        GetTracer().Warn("Could not locate and load the default error codes translation file '%s'",
                         CKTracer::Printable(file).constData());
        return false;
    }
    if (!LoadTranslationFile(m_pErrorCodeTranslator, file, folder)) {
        GetTracer().Warn("Could not load the default error codes translation file '%s' present in folder '%s'",
                         CKTracer::Printable(file).constData(), CKTracer::Printable(folder).constData());
        // The translator was not installed, so it is just dropped. The null pointer lets the next
        // call start afresh and keeps the destructor from deleting it twice.
        delete m_pErrorCodeTranslator;
        m_pErrorCodeTranslator = nullptr;
        return false;
    }
    return true;
}

// The console keeps its language in the application settings, other programs in a small text file
// in the translation directory. An empty result means that no language is configured, and
// LoadLanguage then takes the default.
QString CLanguagePackageLoader::GetConfiguredLanguage()
{
    if (IsConsole()) {
        QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
        // A missing key yields an empty text, the same answer as an unreadable configuration file.
        return settings.value(QStringLiteral("Language")).toString();
    }

    const QString directory = TranslationDirectory();
    const QByteArray fileName = CKTracer::Printable(m_strConfigurationFileName);
    if (!QDir(directory).exists(m_strConfigurationFileName)) {
        GetTracer().Warn("Language configuration file '%s' not present in folder '%s'", fileName.constData(),
                         CKTracer::Printable(directory).constData());
        return QString();
    }
    QFile file(directory + m_strConfigurationFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        GetTracer().Warn("Unable to open the language configuration file '%s' present in folder '%s'",
                         fileName.constData(), CKTracer::Printable(directory).constData());
        return QString();
    }
    // Editors leave line breaks and blanks around the code: they are no part of it.
    const QString language = QString::fromLocal8Bit(file.readAll()).trimmed();
    if (language.isEmpty())
        GetTracer().Warn("Unable to load the selected language from the folder '%s'",
                         CKTracer::Printable(directory).constData());
    return language;
}

bool CLanguagePackageLoader::ReadMetaInformation(ILoader* loader, const QString& file, CLanguageMetaInformation* info)
{
    // The loader is passed in so that a scan can use one loader for all packages.
    CFileLoader fileLoader(loader);
    return fileLoader.LoadFile(QFile::encodeName(file).constData(), CLanguageMetaInformation::ELEMENT_NAME, info,
                               nullptr);
}

bool CLanguagePackageLoader::LoadMetaInformation(const QString& file, CLanguageMetaInformation* info)
{
    // The binder must outlive the read, because the loader is obtained from it.
    CLoaderPlugIn binder;
    if (!binder.CreateLoader(false))
        return false;
    return ReadMetaInformation(binder.GetLoader(), file, info);
}

// Accepts a folder only if its meta information can be read, names the same language as the folder
// and all catalogues are there. A rejected folder is traced and skipped without ending the scan.
// The result is true as soon as one package is valid.
bool CLanguagePackageLoader::ScanLanguagePackages()
{
    // Clearing first means that an early return leaves no packages from a former scan to be
    // selected.
    m_packages.clear();

    CLoaderPlugIn binder;
    if (!binder.CreateLoader(false))
        return false;

    const QString directory = TranslationDirectory();
    const QByteArray directoryText = CKTracer::Printable(directory);
    QDir translationDir(directory);
    if (!translationDir.exists()) {
        GetTracer().Warn("Translation directory '%s' not present", directoryText.constData());
        return false;
    }

    const QString metaFileName = QLatin1String(CLanguageMetaInformation::ELEMENT_NAME) + QStringLiteral(".xml");
    const QByteArray metaFileText = CKTracer::Printable(metaFileName);
    const QFileInfoList folders = translationDir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& folder : folders) {
        const QString language = folder.fileName();
        const QByteArray languageText = CKTracer::Printable(language);
        const QDir packageDir(folder.absoluteFilePath());
        if (!packageDir.exists(metaFileName)) {
            GetTracer().Warn("Language package '%s' is invalid because the language meta-information file '%s' for "
                             "the language package is missing",
                             languageText.constData(), metaFileText.constData());
            continue;
        }

        CLanguageMetaInformation info;
        if (!ReadMetaInformation(binder.GetLoader(), packageDir.filePath(metaFileName), &info)) {
            GetTracer().Warn("Language package '%s' is invalid because the language meta-information file '%s' "
                             "present in the directory '%s'is invalid as it cannot be read",
                             languageText.constData(), metaFileText.constData(), directoryText.constData());
            continue;
        }
        // The folder name serves as the language code and as the key in both maps, so the two must
        // match exactly: a folder "de" whose file says "DE" is rejected.
        if (info.GetLanguage() != language) {
            GetTracer().Warn("Language package '%s' is invalid because the language meta-information file '%s' "
                             "present in the directory '%s'is invalid",
                             languageText.constData(), metaFileText.constData(), directoryText.constData());
            continue;
        }

        const QStringList files = TranslationFiles(language);
        bool complete = true;
        // After the first missing file the short circuit keeps the flag false and spares further
        // file checks.
        for (const QString& file : files)
            complete = complete && packageDir.exists(file);
        if (!complete) {
            GetTracer().Warn("Language package '%s' present in folder '%s' is invalid as it doesn't contain all the "
                             "mandatory translation files",
                             languageText.constData(), directoryText.constData());
            continue;
        }

        // Folder and files are not part of the XML, so they must be set before the copy goes into
        // the map. LoadSelectedPackage later loads from exactly these values.
        info.SetFolder(packageDir.absolutePath());
        info.SetTranslationFiles(files);
        m_packages.insert(language, info);
        m_availableLanguages.insert(language, info.GetDisplayName());
        GetTracer().Debug("Language package '%s' present in folder '%s' successfully added to available languages list",
                          languageText.constData(), directoryText.constData());
    }

    if (!m_packages.isEmpty())
        return true;
    GetTracer().Warn("No language package loaded from folder '%s'", directoryText.constData());
    return false;
}

// Installs either all catalogues of the current language or none. False is returned if the scan
// found no such package, if its file count is wrong or if a catalogue cannot be loaded.
bool CLanguagePackageLoader::LoadSelectedPackage(QCoreApplication* /*application*/)
{
    const QByteArray language = CKTracer::Printable(m_strCurrentLanguage);
    const QByteArray directory = CKTracer::Printable(TranslationDirectory());
    // The lookup adds no entry for an unknown language, so m_packages keeps only validated
    // packages.
    const auto package = m_packages.constFind(m_strCurrentLanguage);
    if (package != m_packages.constEnd()) {
        const QStringList files = package->GetTranslationFiles();
        const int complete = IsConsole() ? kConsoleCatalogueCount : kInstrumentCatalogueCount;
        if (files.size() != complete) {
            GetTracer().Warn("Selected language package '%s' from the folder '%s' doesn't contain all the translation "
                             "tables",
                             language.constData(), directory.constData());
        } else {
            bool loaded = true;
            for (const QString& file : files) {
                if (file == m_strErrorCodeFileName)
                    continue; // installed already as the default error codes
                auto* translator = new CClassContextTranslator();
                if (!LoadTranslationFile(translator, file, package->GetFolder())) {
                    // The failed translator is not in the list yet and has to be deleted on its
                    // own. Those loaded before it are withdrawn and deleted, so that a half-loaded
                    // language does not mix with the default tried next.
                    delete translator;
                    RemoveTranslators(m_installedTranslators);
                    DeleteTranslators();
                    loaded = false;
                    break;
                }
                // From here on the list owns the translator.
                m_installedTranslators.append(translator);
            }
            if (loaded) {
                GetTracer().Debug("Language package '%s' successfully loaded", language.constData());
                return true;
            }
        }
    }
    GetTracer().Warn("Unable to load the selected language package '%s' from the folder '%s'", language.constData(),
                     directory.constData());
    return false;
}

void CLanguagePackageLoader::LoadLanguage(QCoreApplication* application)
{
    // The result is ignored on purpose of the sequence: a missing error-code catalogue does not
    // keep a language from being loaded.
    LoadDefaultErrorCodes(application);

    const QString language = GetConfiguredLanguage();
    if (language.isEmpty()) {
        m_strCurrentLanguage = m_strDefaultLanguage;
        GetTracer().Warn("Unable to read the selected language, default language package to be loaded");
    } else {
        m_strCurrentLanguage = language;
        GetTracer().Debug("Configured language read suceessfully. The language is '%s'",
                          CKTracer::Printable(language).constData());
    }

    const QByteArray directory = CKTracer::Printable(TranslationDirectory());
    // A failed scan is only traced. If it left m_packages empty, both attempts below fail and no
    // package catalogues are installed.
    if (!ScanLanguagePackages())
        GetTracer().Warn("Unable to load language packages from the folder '%s'", directory.constData());

    // With "fr" configured but no valid package for it, the failure flag is set, the current
    // language becomes "en" and that package is tried. The flag stays set even if the default then
    // loads, so HasFailed reports the lost choice.
    if (!LoadSelectedPackage(application)) {
        m_bFailed = true;
        GetTracer().Warn("Unable to load the selected language package '%s' from the folder '%s'",
                         CKTracer::Printable(m_strCurrentLanguage).constData(), directory.constData());
        m_strCurrentLanguage = m_strDefaultLanguage;
        if (!LoadSelectedPackage(application))
            GetTracer().Warn("Unable to load the default language package '%s' from the folder '%s'",
                             CKTracer::Printable(m_strCurrentLanguage).constData(), directory.constData());
    }
}

// The list is left as it is, so the translators still have to be deleted by their owner.
void CLanguagePackageLoader::RemoveTranslators(const QList<QTranslator*>& translators)
{
    for (QTranslator* translator : translators)
        QCoreApplication::removeTranslator(translator);
}

void CLanguagePackageLoader::DeleteTranslators()
{
    qDeleteAll(m_installedTranslators);
    // qDeleteAll frees the objects but keeps the pointers in the list. Without clearing, the next
    // call or the destructor would delete them again.
    m_installedTranslators.clear();
}
