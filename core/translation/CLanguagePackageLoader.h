#pragma once

#include "CLanguageMetaInformation.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class ILoader;
class QCoreApplication;
class QTranslator;

// Finds the language packages below the translation directory (one folder
// per language with "LanguageMetaInformation.xml" and its catalogues),
// installs the default error-code catalogue and the catalogues of the
// configured language, falling back to English. The translators it installed
// are withdrawn when it is destroyed.
class CLanguagePackageLoader : public CKTracerSupport
{
public:
    CLanguagePackageLoader();
    ~CLanguagePackageLoader() override;

    CLanguagePackageLoader(const CLanguagePackageLoader&) = delete;
    CLanguagePackageLoader& operator=(const CLanguagePackageLoader&) = delete;

    // The whole start-up sequence: error codes, configured language, scan, package.
    void LoadLanguage(QCoreApplication* application);
    bool LoadDefaultErrorCodes(QCoreApplication* application);
    // The configured language; empty when none can be read.
    QString GetConfiguredLanguage();
    // Fills the package maps from the translation directory.
    bool ScanLanguagePackages();
    // Installs the package of the current language.
    bool LoadSelectedPackage(QCoreApplication* application);
    // Reads one meta-information file.
    bool LoadMetaInformation(const QString& file, CLanguageMetaInformation* info);
    bool LoadTranslationFile(QTranslator* translator, const QString& file, const QString& folder);
    // Takes the translators out of the application without deleting them.
    void RemoveTranslators(const QList<QTranslator*>& translators);
    // Deletes every installed translator of the package.
    void DeleteTranslators();

    // Language code to display name of every valid package found.
    QMap<QString, QString> GetAvailableLanguages() const { return m_availableLanguages; }
    const QMap<QString, CLanguageMetaInformation>& GetPackages() const { return m_packages; }
    const QString& GetCurrentLanguage() const { return m_strCurrentLanguage; }
    void SetCurrentLanguage(const QString& language) { m_strCurrentLanguage = language; }
    // Set when the configured package could not be loaded and the default was tried.
    bool HasFailed() const { return m_bFailed; }

    const char* GetTracerCategory() const override { return "LanguagePackageLoader"; }

private:
    static bool IsConsole();
    // The catalogue files of a package for the language, in installation order.
    static QStringList TranslationFiles(const QString& language);
    static QString TranslationDirectory();
    bool ReadMetaInformation(ILoader* loader, const QString& file, CLanguageMetaInformation* info);

    QString m_strCurrentLanguage;
    bool m_bFailed = false;
    const QString m_strDefaultLanguage;
    const QString m_strDefaultDisplayName;
    const QString m_strConfigurationFileName;
    const QString m_strErrorCodeFileName;
    QMap<QString, QString> m_availableLanguages;
    QMap<QString, CLanguageMetaInformation> m_packages;
    QTranslator* m_pErrorCodeTranslator;
    QList<QTranslator*> m_installedTranslators;
};
