#pragma once

#include "ISystemConfigurationUpdater.h"
#include "services/filemanager/FileManagerObserver.h"

#include <QFileInfoList>
#include <QString>
#include <QStringList>

class CApplicationPath;

// Installs language packages. The console's options page copies a package
// archive into the translation directory and calls
// ManageLanguagePackageInstallation, which checks the archive's name, moves it
// into the temporary folder, unpacks it there, builds and validates the
// package folder, moves the folder into the translation directory and removes
// the temporary folder. On the instrument the same happens for the archives
// its file manager announces.
//
// Every folder operation stays inside the translation directory and its
// temporary folder. Every failure is reported in the caller's process event.
// One instance per process (GetInstance); it publishes itself in the
// component registry while it exists.
class CSystemConfigurationUpdater : public ISystemConfigurationUpdater, public CFileManagerObserver
{
    Q_OBJECT

public:
    // The file type of a language package in the file manager's notifications.
    static constexpr int kLanguagePackageFileType = 36;

    static CSystemConfigurationUpdater* GetInstance();

    ~CSystemConfigurationUpdater() override;

    // Instrument only: registers the updater with the file manager of a
    // sample preparation system.
    bool Init() override;
    // Removes the folder with all its contents. Only the temporary folder,
    // something inside it or an entry directly below the translation
    // directory can be removed; a link is removed, never what it leads to.
    bool CleanupLanguagePackages(QString folder) override;
    bool ManageLanguagePackageInstallation(const QString& target, const QString& version, IProcEvent& event) override;

    // File manager notifications: a language package arrived on the instrument.
    bool OnNotifyAfterUpdate(int fileType, const QString& fileName, IProcEvent& event) override;
    bool OnNotifyAfterUpload(int fileType, const QString& fileName, IProcEvent& event) override;

    // The path table whose translation directories the updater uses (not
    // owned; null: the process's own table).
    void SetApplicationPath(const CApplicationPath* table);
    // The directory of the path id in that table, with a trailing separator.
    QString GetDirectory(int pathId) const;

    // Whether the text may name a package folder: a letter, then letters,
    // digits, "_" or "-", 35 characters at most.
    static bool IsValidLanguageCode(const QString& language);

    const char* GetTracerCategory() const override { return "SystemConfigurationUpdater"; }

private:
    CSystemConfigurationUpdater();

    bool ManageLanguagePackageInstallationForZEL(const QString& version, IProcEvent& event);
    bool ManageLanguagePackageInstallationForOndrivo(const QString& version, IProcEvent& event);
    // The steps both sequences begin with: a clean temporary folder, the name
    // check, the archives moved into the temporary folder and unpacked there.
    bool UnpackArchives(IProcEvent& event);

    bool IdentifyValidCompressedFileName(IProcEvent& event);
    bool MoveCompressedFilesToTempFolder(IProcEvent& event);
    bool DecompressLanguagePackages(IProcEvent& event);
    bool CreateLanguagePackageFolder(IProcEvent& event);
    bool ValidateLanguagePackages(const QString& version, IProcEvent& event);
    bool MoveLanguagePackagesToTranslationDir(IProcEvent& event);
    bool UpdateSystemConfigurationManager(IProcEvent& event);

    // The temporary folder removed when it exists; false when it stays.
    bool RemoveTemporaryFolder();
    // A valid language code that does not name the temporary folder itself.
    bool IsUsablePackageName(const QString& name) const;
    bool IsRemovable(const QString& cleanPath) const;
    QString TranslationDirectory() const;
    QString TemporaryDirectory() const;

    QFileInfoList m_validArchives;
    QStringList m_failedArchives;
    QStringList m_validPackages;
    QString m_currentArchive;
    const CApplicationPath* m_pApplicationPath = nullptr;
};
