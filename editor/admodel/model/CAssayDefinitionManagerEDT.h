#pragma once

#include "CAssayDefinitionFileInfo.h"
#include "CAssayDefinitionLimits.h"

#include "core/xmlbinding/CStoragePlugIn.h"
#include "editor/admodel/definitions/CAssayDefinitionManager.h"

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
class CAssayDefinitionManagerEDT : public CAssayDefinitionManager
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
    bool SetSchemaDirectory(const QString& path);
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
    void SetADEdit(const bool& edit) { m_bADEdit = edit; }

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
    QList<CAssayDefinitionFileInfo> m_existingInfos;
    QStringList m_packageNames;

private:
    int Width(const QString& text) const;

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
