#pragma once

#include "CAssayDefinitionFileInfo.h"
#include "CAssayDefinitionLimits.h"
#include "CAssayDefinitionTextTable.h"
#include "CModelProperties.h"

#include "core/xmlbinding/CStoragePlugIn.h"
#include "editor/admodel/definitions/CAssayDefinitionManager.h"
#include "editor/admodel/properties/CAvailableABIDyes.h"
#include "editor/admodel/properties/CAvailableDyes.h"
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

    // The registered properties in the order of registration; GetProperty finds one by key.
    const CModelProperties& GetProperties() const { return m_properties; }
    template<typename T>
    CProperty<CAssayDefinitionManagerEDT, T>* GetProperty(const QString& key) const
    {
        return m_properties.Find<CAssayDefinitionManagerEDT, T>(key);
    }
    template<typename Item>
    CListProperty<CAssayDefinitionManagerEDT, Item>* GetListProperty(const QString& key) const
    {
        return m_properties.FindList<CAssayDefinitionManagerEDT, Item>(key);
    }

    // Fields of the working definition. The setters of a field of a part copy the part, change
    // the copy and assign it back; those of the fields that lie in the definition itself, of the
    // liquid groups, the mix options and the dilution parameters change them in place.
    QString GetConcentrationUnit();
    void SetConcentrationUnit(const QString& unit);
    bool GetIvD();
    void SetIvD(bool ivd);
    unsigned int GetDefaultNumberOfReplicatesNegativeWithIC();
    void SetDefaultNumberOfReplicatesNegativeWithIC(const unsigned int& count);
    unsigned int GetDefaultNumberOfReplicatesNegativeWithoutIC();
    void SetDefaultNumberOfReplicatesNegativeWithoutIC(const unsigned int& count);
    // Durations in minutes; the record itself speaks seconds.
    int GetMaxDurationRun();
    void SetMaxDurationRun(const int& minutes);
    int GetMaxDurationSamplesInUse();
    void SetMaxDurationSamplesInUse(const int& minutes);
    int GetMaxDurationWaitUntilUnloading();
    void SetMaxDurationWaitUntilUnloading(const int& minutes);
    int GetMaxDurationReagentsInUse();
    void SetMaxDurationReagentsInUse(const int& minutes);
    int GetMaxDurationCreationOfMMX();
    void SetMaxDurationCreationOfMMX(const int& minutes);
    int GetMaxDurationTransferOfMMX();
    void SetMaxDurationTransferOfMMX(const int& minutes);
    int GetMaxDurationTransferOfInput();
    void SetMaxDurationTransferOfInput(const int& minutes);
    // Temperatures and the tolerance band in whole degrees; the definition holds tenths, which
    // read truncated toward zero.
    int GetTargetTemperature();
    void SetTargetTemperature(const int& degrees);
    bool GetUserAllowedToSwitchOffCooling();
    void SetUserAllowedToSwitchOffCooling(const bool& allowed);
    QString GetLabwareCategory();
    void SetLabwareCategory(const QString& category);
    QString GetOutputPlate();
    void SetOutputPlate(const QString& plate);
    QString GetCyclerGroup();
    void SetCyclerGroup(const QString& group);
    QString GetLiquidGroupForAssayOutput();
    void SetLiquidGroupForAssayOutput(const QString& group);
    QString GetDyes();
    void SetDyes(const QString& dyes);
    bool GetCanOverrideDyes();
    void SetCanOverrideDyes(const bool& canOverride);
    double GetTemplateVolume();
    void SetTemplateVolume(const double& volume);
    int GetNoOfReplicates();
    void SetNoOfReplicates(const int& count);
    int GetTargetCoolingTemp();
    void SetTargetCoolingTemp(const int& degrees);
    bool GetUserAllowedToSwitchOffCoolingType();
    void SetUserAllowedToSwitchOffCoolingType(const bool& allowed);
    int GetExtraVolume();
    void SetExtraVolume(const int& volume);
    int GetReagentTargetCoolingTemp();
    void SetReagentTargetCoolingTemp(const int& degrees);
    // Reads the reagent cooling's band; writes the band of all three coolings.
    int GetReagentTargetCoolingToleranceBand();
    void SetReagentTargetCoolingToleranceBand(const int& degrees);
    bool GetReagentCoolingUserAllowedToSwitchOffCoolingType();
    void SetReagentCoolingUserAllowedToSwitchOffCoolingType(const bool& allowed);
    bool GetReadyToUseMasterMix();
    void SetReadyToUseMasterMix(const bool& ready);
    double GetMasterMixVolumeSample();
    void SetMasterMixVolumeSample(const double& volume);
    bool GetMasterMixSkipMiniInventoryScan();
    void SetMasterMixSkipMiniInventoryScan(const bool& skip);
    int GetExtraVolumeMasterMix();
    void SetExtraVolumeMasterMix(const int& volume);
    QString GetLiquidGroupForMasterMix();
    void SetLiquidGroupForMasterMix(const QString& group);
    QString GetLiquidGroupForMasterMixSplit();
    void SetLiquidGroupForMasterMixSplit(const QString& group);
    double GetExtraVolumeReagent();
    void SetExtraVolumeReagent(const double& volume);
    bool GetMultiAssayRunMixMMxBeforeDistributionTwice();
    void SetMultiAssayRunMixMMxBeforeDistributionTwice(const bool& twice);
    int GetAssayStdNoOfReplicates();
    void SetAssayStdNoOfReplicates(const int& count);
    QString GetAssayStandardsLiquidGroup();
    void SetAssayStandardsLiquidGroup(const QString& group);
    bool GetAssayStdIsOnAllOpRacksOverwritable();
    void SetAssayStdIsOnAllOpRacksOverwritable(const bool& overwritable);
    int GetAssayStandardsExtraVolume();
    void SetAssayStandardsExtraVolume(const int& volume);
    double GetAssayStandardsVolume();
    void SetAssayStandardsVolume(const double& volume);
    // Whether the standard list carries dilution parameters; false drops them. Writing a field
    // of the dilution parameters makes the list carry them.
    bool GetUsesStandardDilution();
    void SetUsesStandardDilution(const bool& uses);
    QString GetNameOfStandardSeries();
    void SetNameOfStandardSeries(const QString& name);
    QString GetNameOfDilutionBuffer();
    void SetNameOfDilutionBuffer(const QString& name);
    double GetMinStandardTransferVolume();
    void SetMinStandardTransferVolume(const double& volume);
    double GetMinDiluentTransferVolume();
    void SetMinDiluentTransferVolume(const double& volume);
    int GetExtraVolumeForDilutionBuffer();
    void SetExtraVolumeForDilutionBuffer(const int& volume);
    double GetMinStandardVolumeForStandardSeries();
    void SetMinStandardVolumeForStandardSeries(const double& volume);
    bool GetAssayStdIsDilutionOnAllAssayOpRacks();
    void SetAssayStdIsDilutionOnAllAssayOpRacks(const bool& distribute);
    bool GetAssayStandardDilutionSkipMiniInverntoryScan();
    void SetAssayStandardDilutionSkipMiniInverntoryScan(const bool& skip);
    bool GetAssayStdIsOptionalSeries();
    void SetAssayStdIsOptionalSeries(const bool& optional);
    QString GetUsedLabwareProvidedStandard();
    void SetUsedLabwareProvidedStandard(const QString& labware);
    QString GetUsedLabwareDilutedStandard();
    void SetUsedLabwareDilutedStandard(const QString& labware);
    QString GetUsedLabwareDilutionBuffer();
    void SetUsedLabwareDilutionBuffer(const QString& labware);
    QString GetDilutionBufferLiquidGroup();
    void SetDilutionBufferLiquidGroup(const QString& group);
    QString GetStandardSeriesLiquidGroup();
    void SetStandardSeriesLiquidGroup(const QString& group);
    QString GetDate();
    void SetDate(const QString& date);
    QString GetAuthor();
    void SetAuthor(const QString& author);
    QString GetComment();
    void SetComment(const QString& comment);
    QString GetADPackage();
    void SetADPackage(const QString& package);
    bool GetAuthentic();
    void SetAuthentic(const bool& authentic);
    QString GetOwnerRole();
    void SetOwnerRole(const QString& role);
    QString GetReleaseState();
    void SetReleaseState(const QString& state);
    QString GetAbstract();
    void SetAbstract(const QString& text);
    int GetAssayControlNoOfReplicates();
    void SetAssayControlNoOfReplicates(const int& count);
    bool GetAssayControlIsOnAllOpRacksOverwritable();
    void SetAssayControlIsOnAllOpRacksOverwritable(const bool& overwritable);
    QString GetUsedLabwareForAdditionalControls();
    void SetUsedLabwareForAdditionalControls(const QString& labware);
    bool GetAdditionalAssayControlsCanBeDefined();
    void SetAdditionalAssayControlsCanBeDefined(const bool& allowed);
    bool GetExtControlSkipMiniInventoryScan();
    void SetExtControlSkipMiniInventoryScan(const bool& skip);
    int GetAssayControlsExtraVolume();
    void SetAssayControlsExtraVolume(const int& volume);
    QString GetLiquidGroupForMixingOptions();
    void SetLiquidGroupForMixingOptions(const QString& group);
    // "Tip50", "Tip200", "Tip1500" (exactly), anything else "AutoSelect".
    QString GetTipTypeForMixingOptions();
    void SetTipTypeForMixingOptions(const QString& tipType);

    // "Version_" and the version of the definition's last history item (1 without one).
    QString GetVersionText();
    int GetLastHistoryVersion();
    CHistoryItem GetLastHistoryItem();

    // The lists, read and written whole (copies).
    QList<CAvailableDyes> GetAvailableDyes() const { return m_availableDyes; }
    // The "Other" dye and the named dyes exclude each other; the latest choice wins.
    void SetAvailableDyes(const QList<CAvailableDyes>& dyes);
    QList<CAvailableABIDyes> GetAvailableABIDyes() const { return m_availableABIDyes; }
    void SetAvailableABIDyes(const QList<CAvailableABIDyes>& dyes);
    // Sorted by name; the definition keeps its order.
    QList<CLabwareForMM> GetSelectedLabwareForMMList();
    void SetSelectedLabwareForMMList(const QList<CLabwareForMM>& labware);
    // Sorts the held list by name (stable), then answers a copy.
    QList<CLabwareForMM> GetDeSelectedLabwareForMMList();
    void SetDeSelectedLabwareForMMList(const QList<CLabwareForMM>& labware);
    QList<CStandard> GetDefinedAssayStandardsList();
    void SetDefinedAssayStandardsList(const QList<CStandard>& standards);
    // Refreshes the model's reagent list from the definition and answers a copy.
    QList<CReagentForMM> GetReagentForMMList();
    void SetReagentForMMList(const QList<CReagentForMM>& reagents);
    QList<CExtraVolumeItemEdt> GetExtraVolumeItemEdtList();
    void SetExtraVolumeItemEdtList(const QList<CExtraVolumeItemEdt>& items);
    QList<CExternalControl> GetDefinedAssayControlsList();
    void SetDefinedAssayControlsList(const QList<CExternalControl>& controls);
    QList<CCustomizedPanel> GetSelectedPanels() const { return m_selectedPanels; }
    void SetSelectedPanels(const QList<CCustomizedPanel>& panels);
    QList<CCustomizedPanel> GetAvailablePanels() const { return m_availablePanels; }
    void SetAvailablePanels(const QList<CCustomizedPanel>& panels);

    // Editing values the definition does not hold.
    bool GetNTCWithIC() const { return m_bNTCWithIC; }
    void SetNTCWithIC(const bool& value) { m_bNTCWithIC = value; }
    bool GetNTCWithoutIC() const { return m_bNTCWithoutIC; }
    void SetNTCWithoutIC(const bool& value) { m_bNTCWithoutIC = value; }
    QString GetUsedLabwareNTC() const { return m_strUsedLabwareNTC; }
    void SetUsedLabwareNTC(const QString& value) { m_strUsedLabwareNTC = value; }
    QString GetLiquidGroupForAddAssayStandard() const { return m_strLiquidGroupForAddAssayStandard; }
    void SetLiquidGroupForAddAssayStandard(const QString& value) { m_strLiquidGroupForAddAssayStandard = value; }
    double GetTotalReactionVolume() const { return m_dTotalReactionVolume; }
    void SetTotalReactionVolume(const double& value) { m_dTotalReactionVolume = value; }
    bool GetUsesInternalControl() const { return m_bUsesInternalControl; }
    void SetUsesInternalControl(const bool& value) { m_bUsesInternalControl = value; }
    QString GetTotalReactionVolumeInStringFormat() const { return m_strTotalReactionVolume; }
    void SetTotalReactionVolumeInStringFormat(const QString& value) { m_strTotalReactionVolume = value; }
    QString GetNewADPackage() const { return m_strNewADPackage; }
    void SetNewADPackage(const QString& value) { m_strNewADPackage = value; }
    QString GetName() const { return m_strName; }
    void SetName(const QString& value) { m_strName = value; }
    QString GetADFileName() const { return m_strADFileName; }
    void SetADFileName(const QString& value) { m_strADFileName = value; }
    bool GetCreateAPSWithDefaultSettings() const { return m_bCreateAPSWithDefaultSettings; }
    void SetCreateAPSWithDefaultSettings(const bool& value) { m_bCreateAPSWithDefaultSettings = value; }
    bool GetHasDefaultValueOfInternalControlModified() const { return m_bInternalControlModified; }
    void SetHasDefaultValueOfInternalControlModified(const bool& value) { m_bInternalControlModified = value; }
    bool GetLoadLabwareWithMeniscus() const { return m_bLoadLabwareWithMeniscus; }
    void SetLoadLabwareWithMeniscus(const bool& value) { m_bLoadLabwareWithMeniscus = value; }
    bool GetAssayStandards() const { return m_bAssayStandards; }
    void SetAssayStandards(const bool& value) { m_bAssayStandards = value; }
    bool GetPositiveAssayControls() const { return m_bPositiveAssayControls; }
    void SetPositiveAssayControls(const bool& value) { m_bPositiveAssayControls = value; }
    bool GetNoTemplateControl() const { return m_bNoTemplateControl; }
    void SetNoTemplateControl(const bool& value) { m_bNoTemplateControl = value; }
    bool GetLoadLabwareWithMeniscusForAddMMReagent() const { return m_bMeniscusForAddMMReagent; }
    void SetLoadLabwareWithMeniscusForAddMMReagent(const bool& value) { m_bMeniscusForAddMMReagent = value; }
    int GetMixDefinitionsSteps() const { return m_nMixDefinitionsSteps; }
    void SetMixDefinitionsSteps(const int& value) { m_nMixDefinitionsSteps = value; }
    QString GetPanel() const { return m_strPanel; }
    void SetPanel(const QString& value) { m_strPanel = value; }
    bool GetDoesContainInternalControl() const { return m_bDoesContainInternalControl; }
    void SetDoesContainInternalControl(const bool& value) { m_bDoesContainInternalControl = value; }
    // Validators of the properties (names in AssayDefinitionValidatorNames.h). Each takes the value
    // and a message, empty on entry; on a value it refuses it writes the message and answers false.
    // ValidateX is the validator "XValidator" unless its comment names others.
    // Identity, files and packages.
    bool IsCommentValid(const QString& comment, QString& message);
    // "EmptyNameValidator" of "Name", of "ADFileName" and of "NewADPackage".
    bool ValidateEmptyName(const QString& name, QString& message);
    bool ValidateEmptyFileName(const QString& fileName, QString& message);
    bool ValidateEmptyPackageName(const QString& package, QString& message);
    bool ValidateADPackage(const QString& package, QString& message);
    // "NameValidator" of "Name": no umlauts.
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
    // "LiquidGroupForAssayOutputValidator", "LiquidGroupForSampleInputValidator",
    // "LiquidGroupForMasterMixValidator", "LiquidGroupForMasterMixSplitValidator" and
    // "LiquidGroupForMixingOptionsValidator".
    bool ValidateLiquidGroupName(const QString& liquidGroup, QString& message);
    // Master mix and mixing options.
    bool ValidateReagentTargetCoolingTemp(const int& degrees, QString& message);
    bool ValidateMasterMixVolumeSample(const double& volume, QString& message);
    bool ValidateExtraVolumeMasterMix(const int& volume, QString& message);
    // "ExtraVolumeReagentMasterMix".
    bool ValidateExtraVolumeReagentMasterMix(const double& volume, QString& message);
    bool ValidateTipTypeForMixingOptions(const QString& tipType, QString& message);
    bool ValidateMixDefinitionsSteps(const int& steps, QString& message);
    // "TotalReactionVolumeValidatorForStringFormat".
    bool ValidateTotalReactionVolumeForStringFormat(const QString& volume, QString& message);
    bool ValidateSelectedLabwareForMMList(const QList<CLabwareForMM>& labware, QString& message);
    // Assay standards and their dilution series.
    bool ValidateAssayStdNoOfReplicates(const int& replicates, QString& message);
    // "AssayStandardsExtraVolumeRangeValidator" and "AssayControlsExtraVolumeLimitValidator".
    bool ValidateExtraVolumeLimit(const int& volume, QString& message);
    bool ValidateAssayStandardsVolume(const double& volume, QString& message);
    bool ValidateMinStandardTransferVolume(const double& volume, QString& message);
    bool ValidateMinDiluentTransferVolume(const double& volume, QString& message);
    bool ValidateMinStandardVolumeForStandardSeries(const double& volume, QString& message);
    bool ValidateExtraVolumeForDilutionBuffer(const int& volume, QString& message);
    // "StandardSeriesNameValidator" and "DilutionBufferNameValidator".
    bool ValidateDilutionTabName(const QString& name, QString& message);
    // "LabwareProvidedStandardValidator", "LabwareDilutedStandardValidator" and
    // "LabwareDilutionBufferValidator".
    bool ValidateDilutionLabware(const QString& labware, QString& message);
    bool ValidateAssayStandardsLiquidGroup(const QString& liquidGroup, QString& message);
    bool ValidateDilutionBufferLiquidGroup(const QString& liquidGroup, QString& message);
    bool ValidateStandardSeriesLiquidGroup(const QString& liquidGroup, QString& message);
    bool ValidateLiquidGroupForAddAssayStandardInput(const QString& liquidGroup, QString& message);
    // "DefinedAssayStandardsListValidity".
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
    // "NameValidator" of "NewADPackage": no umlauts, and the name fits the display.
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
    // The largest volume of the liquid group of that name in the edited definition; 50 for a group
    // the definition does not hold.
    double GetLiquidGroupMaxVolume(const QString& liquidGroupName);

    // The checks behind the list validators of reagents and assay controls: one reagent, a
    // reagent's name (the flags say whether it is the internal control and whether it is named
    // exactly as the ready-to-use master mix), one control and a control's name.
    bool IsReagentValid(CReagent reagent, QString& message);
    bool IsReagentNameValid(const QString& name, QString& message, bool internalControl, bool readyToUse);
    bool IsAssayControlValid(CExternalControl control, QString& message);
    bool IsAssayControlNameValid(const QString& name, QString& message);
    // Whether one of the definition's controls is negative.
    static bool HasNonPositiveAssayControl(const CAssayDefinition& definition);
    // The volume of the master mix reagents without the internal control.
    double GetReagentVolumeWithoutIC();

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
    // Makes the properties, each with its accessors and validators, in the order of the table.
    void RegisterProperties();
    // Fills the text table from the limits as InitLimits set them; once, while the model is made.
    void InitTextTable();
    // Takes the definition folder's path without reading it.
    void SetDefinitionDirectoryPath(const QString& path);

    QString m_strEditedFilePath;
    QString m_strEditedFileName;
    QString m_strEditedDefinitionName;
    QList<CAssayDefinitionFileInfo> m_existingInfos;
    QStringList m_packageNames;
    // The reagents of the master mix as the last read or write of the reagent list left them.
    QList<CReagentForMM> m_reagentsForMM;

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

    CModelProperties m_properties;
    QList<CAvailableDyes> m_availableDyes;
    QList<CAvailableABIDyes> m_availableABIDyes;
    QList<CLabwareForMM> m_deselectedLabware;
    QList<CExtraVolumeItemEdt> m_extraVolumeItems;
    QList<CCustomizedPanel> m_selectedPanels;
    QList<CCustomizedPanel> m_availablePanels;
    bool m_bNTCWithIC = false;
    bool m_bNTCWithoutIC = false;
    QString m_strUsedLabwareNTC;
    QString m_strLiquidGroupForAddAssayStandard;
    double m_dTotalReactionVolume = 0.0;
    bool m_bUsesInternalControl = false;
    QString m_strTotalReactionVolume;
    QString m_strNewADPackage;
    QString m_strName;
    QString m_strADFileName;
    bool m_bCreateAPSWithDefaultSettings = false;
    bool m_bInternalControlModified = false;
    bool m_bLoadLabwareWithMeniscus = false;
    bool m_bAssayStandards = false;
    bool m_bPositiveAssayControls = false;
    bool m_bNoTemplateControl = false;
    bool m_bMeniscusForAddMMReagent = false;
    int m_nMixDefinitionsSteps = 0;
    QString m_strPanel;
    bool m_bDoesContainInternalControl = false;
    // The offers of the checks; see SetLabwareCategoryOptions and the setters beside it.
    QStringList m_labwareCategoryOptions;
    QMultiMap<QString, QString> m_outputPlates;
    QStringList m_usedLabwareNTCOptions;
    QStringList m_additionalControlsLabware;
    QStringList m_nonCompatiblePanels;
};
} // namespace AcsEditor
