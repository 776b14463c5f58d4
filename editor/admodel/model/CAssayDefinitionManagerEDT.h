#pragma once

#include "CAssayDefinitionFileInfo.h"
#include "CAssayDefinitionLimits.h"

#include "core/xmlbinding/CStoragePlugIn.h"
#include "editor/admodel/definitions/CAssayDefinitionManager.h"
#include "editor/managers/apsedit/IAssayDefinitionModel.h"
#include "editor/model/assaydefinition/CAssayDefinitionCategoryList.h"

#include <QDateTime>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class ITextWidth;

namespace AcsEditor
{
// The editor model of assay definitions: one per process (GetInstance). Over the assay definition
// manager of the definition folder it holds the one definition being made or edited, the folders
// of the definitions and of their schema, the records of the existing definition files, the limits
// of its checks and the checks of texts that the instrument's display shows.
//
// The model of the process plugs itself into the assay parameter set editing manager
// (IAssayDefinitionModel) when GetInstance makes it, and takes itself out when it ends.
class CAssayDefinitionManagerEDT : public CAssayDefinitionManager, public IAssayDefinitionModel
{
    Q_OBJECT

public:
    // The error log line of a storage library that gives no writer.
    static constexpr const char* kWriterFailedText = "StoragePlugIn can not create XMLWriter";
    // The widest text, in pixels, that one line of the instrument's display shows.
    static constexpr int kDisplayLineWidth = 130;

    // The model of the process, made on the first call and kept to the end of the process.
    static CAssayDefinitionManagerEDT* GetInstance();

    ~CAssayDefinitionManagerEDT() override;

    // The definition being edited, made empty on the first call.
    CAssayDefinition* GetAssayDefinition();

    // The limits of the checks, as InitLimits set them.
    const CAssayDefinitionLimits& GetLimits() const { return m_limits; }

    // The folder of the definitions and that of their schema.
    QString GetDirectory() const override;
    QString GetSchemaDirectory() const override;
    QString GetAssayDefinitionDirectory() const;
    // Takes a schema folder; an empty path or the current one changes nothing. Always true.
    bool SetSchemaDirectory(const QString& path) override;
    // The backup folder: a sibling of the definition folder, its path followed by "_backup".
    void SetBackupDirectory();
    QDir GetBackupDirectory() const { return m_backupDirectory; }
    // Whether the definitions of the folder must be read again: another folder than the current
    // one, a file more or less than at the last look, or a file changed since then.
    bool HasDirectoryChanged(const QString& path);
    // Whether two folder paths name the same folder: their clean paths compare with letter case.
    static bool IsSameDirectory(const QString& first, const QString& second);

    // The form of the dates of definition histories.
    static QString GetHistoryDateFormat();
    // The packages of the existing definitions.
    QStringList GetADPackageNames() const;
    // The package choice's options: the packages, then the option of a new package.
    QStringList GetADPackageList() const;
    // The first existing definition of that exact name, or the end of the list.
    QList<CAssayDefinitionFileInfo>::const_iterator FindAssayDefinitionInfo(const QString& name) const;
    QList<CAssayDefinitionFileInfo>::const_iterator AssayDefinitionInfoEnd() const;
    // Whether the name is the edited file's (trimmed, letter case ignored).
    bool IsEditedFileName(const QString& name) const;
    // Whether another file of the definition folder has the name (trimmed, letter case ignored).
    // While editing, the edited file itself does not count.
    bool IsOtherFileNamed(const QString& name) const;

    bool GetADEdit() const { return m_bADEdit; }
    // Switching to editing an existing definition records the working definition's name and
    // the file of that name among the existing definitions as the edited definition, so that
    // the definition keeps its own name and file name; switching back clears them.
    void SetADEdit(const bool& edit);
    // The name the edited definition had when it was opened for editing.
    QString GetEditedDefinitionName() const { return m_strEditedDefinitionName; }

    // ---- The definition folder, its files and packages ----

    // Takes the definition folder and reads its definitions, then rebuilds the records of its
    // files and the package names. False, with nothing changed, for a blank text or for the
    // current folder with unchanged files; false, keeping the new folder but the old lists,
    // when the folder cannot be read.
    bool SetAssayDefinitionDirectory(const QString& directory, std::list<CProcEvent>& events) override;
    // Reads the folder again and, when that succeeds, rebuilds the records and package names.
    bool ReloadAssayDefinitions(std::list<CProcEvent>& events) override;
    // A whole-folder or single-file update of the definitions rebuilds the records as well.
    bool OnNotifyAfterUpdate(int fileType, const QString& fileName, IProcEvent& event) override;
    // One record per "*.xml" file of the folder (by name, letter case ignored), then the
    // package names.
    void RebuildDefinitionFileList();
    // Appends the record of one file; a file that cannot be read is logged and still recorded.
    void AddDefinitionFileInfo(const QString& path);
    // The package names become the categories of the loaded definitions; "ADPackageList" is
    // announced every time.
    void UpdatePackageNames();
    // The loaded definitions filed under their packages, in the order they were loaded.
    CAssayDefinitionCategoryList GetAssayDefinitionCategoryList();
    // The records of the existing definition files.
    QList<CAssayDefinitionFileInfo> GetDefinitionFileInfos() const { return m_existingInfos; }
    // The record of a definition file by the rules of versions and dates.
    static CAssayDefinitionFileInfo MakeDefinitionFileInfo(const QString& path, const CAssayDefinition& definition);

    // The manager's check of a definition, with the findings of an inconsistent definition in
    // their translated texts.
    bool CheckAssayDefinition(const CAssayDefinition& definition, IProcEvent& event) override;

    // IAssayDefinitionModel
    IAssayDefinitionManager* GetAssayDefinitionManager() override { return this; }

    // The widths of texts on the display; null: "arial" at 10 points. The measure is not owned.
    void SetTextWidth(const ITextWidth* width) { m_pTextWidth = width; }
    bool FitsDisplayLine(const QString& text) const;
    bool FitsOnTwoDisplayLines(const QString& text) const;
    bool FitsDisplay(const QString& text) const;
    // Whether the text fits the display, the parts before and after its first blank each on its
    // own; on false the message says which part is too long.
    bool CheckDisplayWidth(const QString& text, QString& message) const;

protected:
    // Made by GetInstance; derived test models make their own.
    CAssayDefinitionManagerEDT();

    // Sets every limit of the checks; once, while the model is made.
    void InitLimits();
    // Takes the definition folder's path without reading it.
    void SetDefinitionDirectoryPath(const QString& path);

    QString m_strEditedFilePath;
    QString m_strEditedFileName;
    QString m_strEditedDefinitionName;
    QList<CAssayDefinitionFileInfo> m_existingInfos;
    QStringList m_packageNames;

private:
    int Width(const QString& text) const;
    // Announces a change of the package names through "ADPackageList".
    void AnnouncePackageList();

    std::unique_ptr<CAssayDefinition> m_pAssayDefinition;
    CAssayDefinitionLimits m_limits;
    CStoragePlugIn m_storagePlugIn;
    const ITextWidth* m_pTextWidth = nullptr;

    QString m_strAssayDefinitionDirectory;
    QDir m_assayDefinitionDirectory;
    QDir m_backupDirectory;
    QString m_strSchemaDirectory;
    QDir m_schemaDirectory;
    bool m_bADEdit = false;

    // What HasDirectoryChanged saw at its last look.
    QDateTime m_lastDirectoryCheck;
    bool m_bDirectoryKnown = false;
    qsizetype m_nKnownFileCount = 0;
};
} // namespace AcsEditor
