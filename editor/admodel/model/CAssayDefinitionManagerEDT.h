#pragma once

#include "CAssayDefinitionFileInfo.h"
#include "CAssayDefinitionLimits.h"
#include "CAssayDefinitionTextTable.h"

#include "core/xmlbinding/CStoragePlugIn.h"
#include "editor/admodel/definitions/CAssayDefinitionManager.h"
#include "editor/admodel/properties/CCustomizedPanel.h"
#include "editor/admodel/properties/CExtraVolumeItemEdt.h"
#include "editor/admodel/properties/CLabwareForMM.h"
#include "editor/admodel/properties/CReagentForMM.h"
#include "editor/managers/apsedit/IAssayDefinitionModel.h"
#include "editor/model/assay/CExternalControl.h"
#include "editor/model/assay/CStandard.h"
#include "editor/model/assaydefinition/CAssayDefinitionCategoryList.h"

#include <QDateTime>
#include <QDir>
#include <QList>
#include <QMultiMap>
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
class CAssayDefinitionManagerEDT : public CAssayDefinitionManager,
                                   public IAssayDefinitionModel,
                                   public CAssayDefinitionTextTable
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

    // Validators of the properties (names in AssayDefinitionValidatorNames.h). Each takes the value
    // and a message, empty on entry; on a value it refuses it writes the message and answers false.
    // Identity, files and packages.
    bool IsCommentValid(const QString& comment, QString& message);
    bool ValidateEmptyName(const QString& name, QString& message);
    bool ValidateEmptyFileName(const QString& fileName, QString& message);
    bool ValidateEmptyPackageName(const QString& package, QString& message);
    bool ValidateADPackage(const QString& package, QString& message);
    bool ValidateName(const QString& name, QString& message);
    bool ValidateNameLength(const QString& name, QString& message);
    bool ValidateADFileName(const QString& fileName, QString& message);
    bool ValidateADFileNameLength(const QString& fileName, QString& message);
    bool ValidateADFileExist(const QString& fileName, QString& message);
    // Time frames, temperatures, output and sample input.
    bool ValidateRangeForTimeFrames(const int& minutes, QString& message);
    bool ValidateRangeForTargetTemperature(const int& degrees, QString& message);
    bool ValidateTargetCoolingTemp(const int& degrees, QString& message);
    bool ValidateNoOfReplicates(const int& replicates, QString& message);
    bool ValidateExtraVolume(const int& volume, QString& message);
    bool ValidateTemplateVolume(const double& volume, QString& message);
    bool ValidateLabwareCategory(const QString& category, QString& message);
    bool ValidateOutputPlate(const QString& plate, QString& message);
    // The five liquid groups of the sample transfer, the master mix and its mixing.
    bool ValidateLiquidGroupName(const QString& liquidGroup, QString& message);
    // Master mix and mixing options.
    bool ValidateReagentTargetCoolingTemp(const int& degrees, QString& message);
    bool ValidateMasterMixVolumeSample(const double& volume, QString& message);
    bool ValidateExtraVolumeMasterMix(const int& volume, QString& message);
    bool ValidateExtraVolumeReagentMasterMix(const double& volume, QString& message);
    bool ValidateTipTypeForMixingOptions(const QString& tipType, QString& message);
    bool ValidateMixDefinitionsSteps(const int& steps, QString& message);
    bool ValidateTotalReactionVolumeForStringFormat(const QString& volume, QString& message);
    bool ValidateSelectedLabwareForMMList(const QList<CLabwareForMM>& labware, QString& message);
    // Assay standards and their dilution series.
    bool ValidateAssayStdNoOfReplicates(const int& replicates, QString& message);
    bool ValidateExtraVolumeLimit(const int& volume, QString& message);
    bool ValidateAssayStandardsVolume(const double& volume, QString& message);
    bool ValidateMinStandardTransferVolume(const double& volume, QString& message);
    bool ValidateMinDiluentTransferVolume(const double& volume, QString& message);
    bool ValidateMinStandardVolumeForStandardSeries(const double& volume, QString& message);
    bool ValidateExtraVolumeForDilutionBuffer(const int& volume, QString& message);
    bool ValidateDilutionTabName(const QString& name, QString& message);
    bool ValidateDilutionLabware(const QString& labware, QString& message);
    bool ValidateAssayStandardsLiquidGroup(const QString& liquidGroup, QString& message);
    bool ValidateDilutionBufferLiquidGroup(const QString& liquidGroup, QString& message);
    bool ValidateStandardSeriesLiquidGroup(const QString& liquidGroup, QString& message);
    bool ValidateLiquidGroupForAddAssayStandardInput(const QString& liquidGroup, QString& message);
    bool ValidateDefinedAssayStandardsList(const QList<CStandard>& standards, QString& message);
    // Assay controls, the NTC and the concentration unit.
    bool ValidateConcentrationUnit(const QString& unit, QString& message);
    bool ValidateAssayControlNoOfReplicates(const int& replicates, QString& message);
    bool ValidateDefaultNumberOfReplicatesNegativeWithICRange(const unsigned int& replicates, QString& message);
    bool ValidateDefaultNumberOfReplicatesNegativeWithoutICRange(const unsigned int& replicates, QString& message);
    bool ValidateAssayControlsLabwareList(const QString& labware, QString& message);
    bool ValidateUsedLabwareNTC(const QString& labware, QString& message);
    // Panels.
    bool ValidateSelectedPanels(const QList<CCustomizedPanel>& panels, QString& message);
    // The checks of whole values: the package name, the panel name, the name against those in use,
    // the total reaction volume against the volumes of the mix, and the lists of reagents, controls
    // and extra volumes.
    bool ValidateNewADPackageName(const QString& package, QString& message);
    bool ValidatePanel(const QString& panel, QString& message);
    bool ValidateAssayDefinitionNameConflict(const QString& name, QString& message);
    bool IsTotalReactionVolumeSampleValid(const QString& volume, QString& message);
    bool ValidateReagentForMMList(const QList<CReagentForMM>& reagents, QString& message);
    bool ValidateAssayControlList(const QList<CExternalControl>& controls, QString& message);
    bool IsExtraVolumeListNonUnique(const QList<CExtraVolumeItemEdt>& items, QString& message);
    bool IsExtraVolumeListRangeValid(const QList<CExtraVolumeItemEdt>& items, QString& message);

    // Checks of the list editing. The volume of a reagent lies between the minimum of its kind
    // (internal control or not) and the maximum volume of its liquid group (50 for a group the
    // definition does not hold).
    bool CheckReagentVolume(const CReagent& reagent, QString& message);
    bool CheckLabwareListNotEmpty(const QStringList& labware, QString& message);
    // Whether the labware is one offered for additional assay controls.
    bool IsAdditionalControlsLabware(const QString& labware, QString& message);

    // Lookup lists: the tip type names, the liquid groups of the edited definition in its order,
    // the output plates allowed for a labware category.
    static QStringList GetTipTypeList();
    QStringList GetLiquidGroupNameList();
    QStringList GetOutputPlatesForLabwareCategory(const QString& category) const;

    // What the offers of the checks above hold; nothing in the editor fills them yet, and while
    // they are empty the checks refuse every labware category, output plate, NTC labware and
    // labware for additional controls, and accept every panel selection.
    void SetLabwareCategoryOptions(const QStringList& categories) { m_labwareCategoryOptions = categories; }
    void SetOutputPlatesForLabwareCategories(const QMultiMap<QString, QString>& plates) { m_outputPlates = plates; }
    void SetUsedLabwareNTCOptions(const QStringList& labware) { m_usedLabwareNTCOptions = labware; }
    void SetLabwareForAdditionalControls(const QStringList& labware) { m_additionalControlsLabware = labware; }
    void SetNonCompatiblePanels(const QStringList& panels) { m_nonCompatiblePanels = panels; }

protected:
    // Made by GetInstance; derived test models make their own.
    CAssayDefinitionManagerEDT();

    // Sets every limit of the checks; once, while the model is made.
    void InitLimits();
    // Fills the text table from the limits as InitLimits set them; once, while the model is made.
    void InitTextTable();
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

    // The offers of the checks; see SetLabwareCategoryOptions and the setters beside it.
    QStringList m_labwareCategoryOptions;
    QMultiMap<QString, QString> m_outputPlates;
    QStringList m_usedLabwareNTCOptions;
    QStringList m_additionalControlsLabware;
    QStringList m_nonCompatiblePanels;
};
} // namespace AcsEditor
