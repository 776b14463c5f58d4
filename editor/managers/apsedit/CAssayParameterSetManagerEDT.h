#pragma once

#include "editor/managers/aps/CAssayParameterSetManager.h"
#include "editor/managers/session/CSessionRights.h"
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "editor/model/aps/CProcessManager.h"

#include "SApsFileEntry.h"
#include "SDefinitionAnswers.h"
#include "editor/managers/apsedit/ApsReportFolder.h"
#include "editor/managers/apsedit/IApsChanges.h"
#include "editor/managers/apsedit/IApsCounts.h"
#include "editor/managers/apsedit/IApsDefinition.h"
#include "editor/managers/apsedit/IApsDocument.h"
#include "editor/managers/apsedit/IApsDyes.h"
#include "editor/managers/apsedit/IApsFileActions.h"
#include "editor/managers/apsedit/IApsFlags.h"
#include "editor/managers/apsedit/IApsFormats.h"
#include "editor/managers/apsedit/IApsPanels.h"
#include "editor/managers/apsedit/IApsSelections.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class CAssayDefinition;
class CAssayDefinitionCategoryList;
class CDyeList;
class CExternalControl;
class COutPutRackFormatList;
class CNormalizationDefinition;
class COutputRackFormat;
class CPatternParameters;
class CStandard;
class CStandardList;
class CXMLChecksumSignature;
class IOption;

namespace AcsEditor
{
class CApsEditedSet;
class CApsEditFiles;
class CApsEditFormats;
class CSetFolder;
struct SDyeTable;

// The object behind every page of the assay parameter set editor and behind the editor's work
// flow: it holds the one set being edited, a snapshot of that set as it was when editing began
// (created, loaded or saved), the assay definition selected for it and the flags and caches the
// pages share. The pages read and change the set through one accessor per value; without an
// edited set a getter either makes a new set or answers a fixed default, and a setter either
// makes a new set or does nothing, as each accessor says.
//
// It is also the assay parameter set component of the editor: the lists of the sets of its
// directory, their checks and the file handling are on the same object, with sets that fail the
// checks kept in the list (marked invalid).
//
// One per process (Instance), ended explicitly by Shutdown before the program ends. GUI thread
// only; the editing operations take no lock.
//
// Its state is kept in three parts of their own: the edited set with its snapshot and change
// tracking (CApsEditedSet), the defaults and formats behind it (CApsEditFormats), and the file
// side (CApsEditFiles: the set directory and its entries, the backup and report folders, the
// reader, writer and signature tool); the operations below forward to them.
//
// The pages, the controller and the shared page widgets see it through the small faces it
// derives from (IApsDocument, IApsCounts, IApsFlags, IApsChanges, IApsDefinition, IApsSelections,
// IApsFormats, IApsDyes, IApsPanels, IApsFileActions), each given to them by the editor's page
// context; only the place that builds that context reaches for the process's manager.
class CAssayParameterSetManagerEDT : public CProcessManager,
                                     public CAssayParameterSetManager,
                                     public IApsDocument,
                                     public IApsCounts,
                                     public IApsFlags,
                                     public IApsChanges,
                                     public IApsDefinition,
                                     public IApsSelections,
                                     public IApsFormats,
                                     public IApsDyes,
                                     public IApsPanels,
                                     public IApsFileActions
{
public:
    // The process kind of assay parameter sets (the assay control set manager's is 0).
    static constexpr int kProcessKind = 1;

    // One set file of the directory, as the last read of the directory found it.
    using SFileEntry = SApsFileEntry;
    using FileEntryList = ApsFileEntryList;

    // The process's manager, made on the first call.
    static CAssayParameterSetManagerEDT* Instance();
    // Ends the process's manager (before the program ends); a later Instance makes a new one.
    static void Shutdown();

    const char* GetTracerCategory() const override { return "ProcessDefinition.APS"; }

    // True when the set names an output format; otherwise appends 320020 and answers false.
    bool CheckOutputFormatDefined(const CAssayParameterSet& set, FindingsList& findings);

    // CProcessManager: the edited set's process object (the set is made when there is none).
    CProcess* GetProcess() override;

    // CAssayParameterSetManager: the assay definition manager of the assay definition model
    // (null without a model), and the set directory as the editor set it.
    IAssayDefinitionManager* GetAssayDefinitionManager() override;
    QString GetDirectory() const override;
    // Sets that fail the checks stay in the list, marked invalid.
    bool KeepsInvalidObjects() const override { return true; }

    // ---- The edited set ----
    // Reads the set folder again when it changed (ReloadFolder), then replaces the edited set by
    // a new one: Author the session's user, Authentic the session's right, Version the new
    // version text; the editor flags cleared; the snapshot taken.
    CAssayParameterSetEDT* CreateNewAssayParameterSet() override;
    // Never null: makes a new set when there is none.
    CAssayParameterSetEDT* GetEditedAssayParameterSet() override;
    bool HasEditedAssayParameterSet() const override;
    // The reference of change tracking.
    const CAssayParameterSetEDT& GetSnapshot() const;
    // The snapshot becomes a full copy of the edited set, history included (the set is made
    // when there is none). Taken on create, load and save.
    void TakeSnapshot();
    // Empties the definition's controls and the NTC name and clears the set's selected
    // standards, selected controls and additional controls (the set is made when there is none).
    void ResetSelections();
    // Reads the session from the console's options; the edited set (if any) gets the user as
    // Author, and the set (made when there is none) the right as its Authentic flag.
    void SetSession(const IOption& options) override;
    void SetAuthenticFromRights();
    const CSessionRights& GetSessionRights() const { return m_sessionRights; }
    // False without an edited set, and for a maker-standard set loaded from a file that still
    // has its name when the user may not save such sets.
    bool IsChangeAllowed() const;

    // ---- Identity, document and history values ----
    QString GetAssayParameterSetName() override;
    // The same name takes the file name; another name derives the default file name. Ignored
    // without an edited set.
    void SetNameAndFileName(const QString& name, const QString& fileName) override;
    QString GetFileName() override;
    QString GetUID() override;
    void SetUID(const QString& uid) override;
    QString GetAuthor() override;
    void SetAuthor(const QString& author) override;
    QString GetComment() override;
    void SetComment(const QString& comment) override;
    QDateTime GetChangeDate() override;
    void SetChangeDate(const QDateTime& date) override;
    QString GetVersion() override;
    void SetVersion(const QString& version) override;
    bool IsReadOnly() override;
    void SetReadOnly(bool readOnly) override;
    // The GUI category; "" without an edited set.
    QString GetPackageName() const override;
    // Answers the category's check code (0 valid).
    int SetPackageName(const QString& name) override;
    QStringList GetPanels() override;
    void SetPanels(const QStringList& panels) override;
    QString GetAssayDefinitionName() override;
    void SetAssayDefinitionName(const QString& name) override;
    bool HasAssayDefinitionName() override;
    QString GetAssayControlSetName() override;
    void SetAssayControlSetName(const QString& name) override;
    // The older single-text dye field.
    void SetDyes(const QString& dyes) override;
    QString GetOutputFormat() override;
    void SetOutputFormat(const QString& format) override;
    QString GetCyclerFileFormat() override;
    void SetCyclerFileFormat(const QString& format) override;

    // ---- Sample, control and standard counts ----
    unsigned int GetSampleReplicateCount() override;
    void SetSampleReplicateCount(unsigned int count) override;
    // 1 without an edited set.
    unsigned int GetPosECReplicateCount() const override;
    void SetPosECReplicateCount(unsigned int count) override;
    // 1 without an edited set.
    unsigned int GetNegECReplicateCount() const override;
    void SetNegECReplicateCount(unsigned int count) override;
    unsigned int GetStandardReplicateCount() override;
    void SetStandardReplicateCount(unsigned int count) override;
    unsigned int GetACReplicateCount() override;
    void SetACReplicateCount(unsigned int count) override;
    unsigned int GetNTCReplicateCountWithIC() override;
    void SetNTCReplicateCountWithIC(unsigned int count) override;
    unsigned int GetNTCReplicateCountWithoutIC() override;
    void SetNTCReplicateCountWithoutIC(unsigned int count) override;
    bool GetDistributeNTCWithoutIC() override;
    void SetDistributeNTCWithoutIC(bool distribute) override;
    // False without an edited set. The two setters write the answer the selected definition gives
    // (GetDefinitionAnswers) instead of the one given, where it gives one.
    bool GetSamplesContainIC() const override;
    void SetSamplesContainIC(bool contain) override;
    bool GetUseReadyToUseMasterMix() override;
    void SetUseReadyToUseMasterMix(bool use) override;
    int GetNumberOfEluatesForPreview() override;
    void SetNumberOfEluatesForPreview(int count) override;
    QString GetReplicateRangeText() override;

    // ---- Automatic standard dilution series ----
    // Each setter changes one value of a copy of the set's series and stores the copy back,
    // which marks the series as present.
    double GetStandardsSeriesDilutionFactor() override;
    void SetStandardsSeriesDilutionFactor(double factor) override;
    double GetStandardsSeriesInitialConcentration() override;
    void SetStandardsSeriesInitialConcentration(double concentration) override;
    unsigned int GetStandardsSeriesNumberOfStandards() override;
    void SetStandardsSeriesNumberOfStandards(unsigned int count) override;
    bool GetStandardsSeriesDistribution() override;
    void SetStandardsSeriesDistribution(bool distribute) override;

    // ---- Editor flags (the getters need no set) ----
    bool IsNormalizationUsed() const override { return m_useNormalization; }
    // Ignored without an edited set. On: the set's control set name is emptied. Off: the set's
    // normalization parameters become default ones without a rack type. A definition that rules
    // normalization out keeps it off.
    void SetUseNormalization(bool on) override;
    bool IsCustomPatternUsed() const override { return m_useCustomPattern; }
    // Ignored without an edited set or when unchanged. On: EluatePatternSize 1 (the rest kept);
    // off: default pattern parameters.
    void SetUseCustomPattern(const bool& on) override;
    bool IsStandardDilutionSeriesUsed() const override { return m_useStandardDilutionSeries; }
    // Stored only while a set is edited; a definition without a series, or with a mandatory one,
    // gives the flag itself.
    void SetUseStandardDilutionSeries(bool on) override;
    QString GetNormalizationConcentrationUnit() const override { return m_normalizationConcentrationUnit; }
    void SetNormalizationConcentrationUnit(const QString& unit) override { m_normalizationConcentrationUnit = unit; }

    // ---- Warnings kept on the edited set for the save page (the set is made when there is
    // none). A text is stored only while the warning is empty; an empty text clears it. ----
    QString GetNameWarning() override;
    void SetNameWarning(const QString& text) override;
    QString GetFileNameWarning() override;
    void SetFileNameWarning(const QString& text) override;
    QString GetUIDWarning() override;
    void SetUIDWarning(const QString& text) override;
    QString GetPanelWarning() override;
    void SetPanelWarning(const QString& text) override;
    QString GetCommentWarning();
    void SetCommentWarning(const QString& text);

    // ---- Change tracking ----
    // The labels of the items that differ from the snapshot, after "Changed items:\n", one per
    // line; empty when nothing differs. With stopAtFirst only the first.
    QString GetChangeDescription(bool stopAtFirst);
    // "Changed items:\n" + item for the first item (the flag is then cleared), else "\n" + item.
    static QString AppendChangedItem(bool& first, const QString& item);
    bool HasChanges() override;
    // See IApsChanges: the snapshot's differences but an Author the load emptied and nobody typed.
    bool HasUnsavedChanges() override;
    // True for a set not loaded from a file; for a loaded set, whether anything but the author,
    // comment, category, normalization, pattern, dilution series, NTC distribution and control
    // set name differs from the snapshot.
    bool HasContentChanges() override;
    bool IsUIDChanged();
    // The set's Panels and the snapshot's differ as sets of names.
    bool ArePanelsChanged();
    // The text of the set's next history entry: "Created APS: " + the name for a set not loaded
    // from a file; for a loaded set the change description (short form: up to the first item).
    // A loaded set under a new name gets the line "Copied from: <the snapshot's name> Version:
    // <the snapshot's last history version>\n", in the full form followed by the change
    // description (its new history starts there, so the origin is kept).
    QString GetHistoryText(bool shortForm);
    void AddHistoryEntry();

    // ---- Names and texts ----
    // 0 valid; 1 to 5 the name's display rules; 6 a maker-standard set under its name that the
    // user may not change; 7 a name in use; 8 an empty name.
    int ValidateAssayParameterSetName() override;
    // A file of the directory holds a set of exactly that name (the name warning is then set to
    // " APS name already exists ").
    bool IsAssayParameterSetNameInUse();
    QString GetNameErrorText(int code) override;
    bool IsAuthorValid() override;
    bool IsCommentValid() override;
    QString GetCommentRuleText() override;

    // ---- Versions ----
    QString GetNewVersionText() override;
    // The highest version among the files of the edited set's name; 0 when none.
    int GetHighestKnownVersion() const;
    bool IsOutdatedVersion() override;
    void SetNextVersion() override;

    const FileEntryList& GetFileEntries() const;

    // ---- File side ----
    // (the directory, the file entries, load, save, versions on disk, backups and signing)

    // Makes the directory the set directory and reads it again: the component's list (sets that
    // fail the checks also listed as valid when no set is named like their definition), the
    // discarded panels kept as names, the backup directory and the file entries. An empty
    // directory, or the same directory (exact text) without a change of its files, changes
    // nothing. False only when the component's list cannot be read; its events are in events.
    bool SetAssayParameterSetDir(const QString& directory, std::list<CProcEvent>& events) override;
    // Whether the directory is not the set directory, or its files (names, sizes, times) differ
    // from those this manager saw at its last check, a replacement by an older file included.
    // The listing becomes the one remembered.
    bool IsDirectoryChanged(const QString& directory);
    // Every set that failed the checks and whose assay definition name is no set's name is
    // appended once more, marked valid; with a file name, only the set of that file. The copy
    // keeps the file it was read from.
    void AddInvalidSetsAsValid(const QString& fileName = QString());
    // Rebuilds the file entries and the known GUI categories from every file of the directory.
    void LoadExistingAPSInfo();
    // Appends the entry of one file; a file that cannot be read gives an entry with empty values
    // and an error line in the editor log (once until it changes).
    void ParseAssaySetFileForInfo(const QString& path);
    // The same for the file of the name in the set folder opened once for the listing. A link, a
    // FIFO, a device or a socket there is not read and gives no entry: it is named in the editor
    // log once while it stays the same, saying what it is.
    void ParseAssaySetFileForInfo(const CSetFolder& folder, const QString& name);
    // The editor log's line for a set file that cannot be read, with the reason when one is given.
    static void LogUnreadableFile(const QString& printablePath, const QString& why = QString());
    // Reads the file into the edited set and checks it (a link is not read, as the directory's
    // listing leaves links out) against every other set of the folder; on success the snapshot is
    // taken, the set counts as stored and its file is its own. A failure answers false with the
    // reasons in event and two lines in the editor log; the edited set keeps what was read and
    // the component lists every set of the folder. Counts that the save's replicate count check
    // refuses (an earlier quick mode wrote some) are put right before the checks
    // (PutNotAllowedCountsRight): the snapshot keeps the file's counts, so the set shows them as
    // changed, and GetLoadCorrections names them.
    bool LoadAssayParameterSet(const QString& path, IProcEvent& event) override;
    // What the last load put right, one warning per count (320069: the count, the value the file
    // gave, the value it has now and the check's refusal); empty when it put nothing right.
    FindingsList GetLoadCorrections() const override { return m_loadCorrections; }
    // Reads the set directory again when its files changed since it was read (see
    // IsDirectoryChanged); the edited set's own file stays out of the component's list. True when
    // it was read again.
    bool ReloadFolder();
    // The file of the set folder the edited set was read from or last written to, which the
    // component's list leaves out so that the set is never checked against itself; empty for a
    // new set and a set of another folder.
    QString GetOwnFileName() const { return m_ownFileName; }
    // Reads the folder first (ReloadFolder), then writes and signs the edited set under a
    // temporary name in the set directory, moves the older versions of the set to the backup
    // directory and puts the file in place. Every save gives the file the version and date of
    // the history entry it adds. A file at the name is replaced only when it can be kept in the
    // backup directory: an older version of the set, or, with overwrite, another set (moved to
    // the backup directory like an older version). A file of the set's name that holds the new
    // version or a higher one refuses the save ("File with higher version is available"), so do,
    // with their reasons, another set without overwrite, an unsigned or unreadable file, and a
    // link or anything but a plain file; without overwrite CheckFileVersion sets the file-name
    // warning. A file name with a folder part is refused ("Invalid file name"), so are a name the
    // set's name rules refuse and a version beyond CHistoryItem::MAX_VERSION. An older version
    // that cannot be moved to the backup directory, a failed write or signature leave every file
    // as it was. A set that a load would refuse is not put in place: the written file is read
    // back and checked as LoadAssayParameterSet checks it, against the folder as the save leaves
    // it. Every
    // refusal gives its reason (GetSaveFailureText).
    bool SaveAssayParameterSet(bool overwrite) override;
    // Why the last save was refused, for the user.
    QString GetSaveFailureText() const override;

    // The file-name part of the path becomes the current file name.
    void SetFileNameFromPath(const QString& path) override;
    QString GetCurrentFileName() const;
    QString GetAssayParameterSetDir() const { return GetDirectory(); }
    // A relative file name joined to the set directory; an absolute one unchanged.
    QString GetAbsolutePath(const QString& fileName) const;
    // The path of the edited set's file (the set is made when there is none). The component's
    // GetAbsoluteFileName of a given name stays as it is.
    QString GetAbsoluteFileName();
    using CGenericFileManager<CAssayParameterSet>::GetAbsoluteFileName;
    // The set's file-name rules, then, for a file of the set directory that exists,
    // CheckFileVersion. False sets the file-name warning "Invalid file name".
    bool ValidateFileName() override;
    // True when the file entry of exactly that path holds the edited set's name with a lower
    // version than the new one; a found entry of a set otherwise sets the file-name warning
    // "File with higher version is available", an entry of a file that holds no set (unsigned or
    // unreadable) the reason it is not replaced. No entry: false.
    bool CheckFileVersion(const QString& path);

    // The set directory's path followed by "_backup".
    void SetBackupDirectory();
    // Creates the backup directory (one level) when it does not exist.
    void EnsureBackupDirectory();
    QString GetBackupDirectory() const;
    // <backup directory>/<base>_<date>_V<version>.xml
    QString GetBackupFileName(const SFileEntry& entry) const;
    // Renames the entry's file to its backup name; where an earlier backup has that name, the
    // file takes the first free name after it ("_2", "_3" ... before ".xml"): no backup is
    // ever replaced.
    bool MoveToBackup(const SFileEntry& entry);
    // Empty when the directory does not exist and cannot be made.
    void SetReportDirectory(const QString& path) override;
    QString GetReportDirectory() const;
    // Signs the file in place: read as UTF-8, signed, written back as UTF-8 without byte-order
    // mark through a temporary file. False when it cannot be read, signed or written.
    bool signFile(const QString& path);
    // Replaces the signature tool of the writer and of the manager's own reader.
    void SetSignatureTool(std::unique_ptr<CXMLChecksumSignature> tool);
    // While the set directory is read again, the file entry of each file read is kept as well,
    // so that the entries need not read the same files once more.
    void OnObjectLoaded(const QString& absolutePath, CAssayParameterSet& set) override;

    // ---- End of the file side ----

    // ---- The assay definition, defaults, selections, output formats, dyes, panels and
    // re-initialisation ----
    using CAssayParameterSetChecks::ValidatePatternParameters;
    using CAssayParameterSetChecks::ValidateSelectedStandards;

    // The selected assay definition. False for an empty name, without a model, or when the
    // definition of that name is selected already (nothing changes then). Otherwise the
    // definition is loaded through the model; on success the dye table is rebuilt, on failure no
    // definition is selected.
    bool SelectAssayDefinition(const QString& name);
    // The definition the edited set names (the set is made when there is none).
    bool SelectAssayDefinitionOfEditedSet() override;
    // The selected definition (owned here), or null.
    const CAssayDefinition* GetAssayDefinition() const override { return m_assayDefinition.get(); }
    void ReleaseAssayDefinition() override;

    // Questions about the selected definition: false, 0 or "" without one.
    bool AssayDefinitionHasInternalControlReagent() const override;
    bool DefinitionHasNegativeControl() const;
    bool CanOverrideDyes() const override;
    bool IsMasterMixCreatedOnInstrument() const override;
    bool IsAssayDefinitionIvD() const override;
    bool AssayDefinitionHasStandards() const override;
    bool IsStandardDistributionSchemeChangeable() const override;
    // A mandatory dilution series cannot be switched off.
    bool IsStandardDilutionOptional() const override;
    bool IsAdditionalAssayControlAllowed() const override;
    bool IsExternalControlDistributionSchemeChangeable() const override;
    bool IsExternalControlConcentrationChangeable() const override;
    // Additional controls are allowed, or the definition has external controls.
    bool HasAssayControls() const override;
    QString GetConcentrationUnit() const override;
    CStandardList GetStandardList() const override;
    // False for an empty name or no standard of that name.
    bool GetAssayDefinitionStandard(const QString& name, CStandard& standard) const override;
    // The definition's external controls, cached on the first call with a definition; the name
    // of the first negative one becomes the NTC name. ResetSelections empties the cache.
    QList<CExternalControl> GetDefinitionControls() override;
    QString GetNonTemplateControlName() const override { return m_nonTemplateControlName; }
    QString GetNTCWithICName() const override;
    QString GetNTCWithoutICName() const override;
    // Compares the cooling of the selected definition with that of the normalization
    // definition; a difference is a finding. False only without a selected definition.
    bool IsCoolingCompatible(const CNormalizationDefinition& normalization, FindingsList& findings) override;

    // Defaults of the edited set taken from the selected definition (nothing without one, and
    // nothing written without an edited set).
    void InitStandardReplicateCount();
    void AddDefaultStandards();
    // 10.0 and 2 for a definition with dilution parameters, else (also without a definition)
    // 0 and 0; the initial concentration 0 in any case.
    void ApplyDefaultStandardsSeries() override;
    void ApplyDefaultACReplicates();
    void ApplyDefaultNTCReplicatesWithIC();
    void ApplyDefaultNTCReplicatesWithoutIC();
    // The counts without a custom pattern: one replicate of the standards (when the definition
    // has standards or a dilution series), of the assay controls and of each no-template control
    // count the definition allows (the count without IC only when the master mix has no internal
    // control); 0 for every other count.
    void ApplySingleReplicateCounts() override;
    void SelectPositiveControls();
    // What the selected definition answers itself (nothing while no definition is selected, or
    // while the one selected is not the edited set's).
    SDefinitionAnswers GetDefinitionAnswers() const;
    // Writes each answer of GetDefinitionAnswers into the edited set, whatever was answered before
    // (for another definition, say): the internal control and master mix flags, the dilution
    // series flag (a definition without a series also gets the series' zero values) and the
    // normalization flag. Re-initialising the set from a definition and every save apply it.
    void ApplyDefinitionAnswers();

    // Selections of the edited set. A getter makes the set when there is none; a setter, an
    // addition and an update do nothing (false) without one; a removal makes the set.
    CSelectedQuantificationStandardList GetSelectedQuantificationStandardList() override;
    void SetSelectedQuantificationStandardList(const CSelectedQuantificationStandardList& standards) override;
    void AddSelectedQuantificationStandard(const CStandard& standard) override;
    bool RemoveSelectedQuantificationStandard(const CQuantificationStandard& entry) override;
    void SetQuantificationStandardDistribution(const QString& name, bool distribute) override;
    void SetAssayControlDistribution(const QString& name, bool distribute) override;
    void SetAdditionalAssayControlDistribution(const QString& name, bool distribute) override;
    // The definition's standards that are not selected (empty without a definition or set).
    QList<CStandard> GetAvailableQuantificationStandards() override;
    // The cached positive controls that are not selected (empty without a definition or set).
    QList<CExternalControl> GetAvailableAssayControls() override;
    // Adds a control of the definition. A negative one takes the NTC name; selected by hand on a
    // definition with an internal control it is counted (NTC without IC), not listed.
    void SelectAssayControl(const CExternalControl& control, bool automatic) override;
    // The selected controls as the pages show them: with an internal control the first NTC
    // entry stands as the NTC with IC, followed by the NTC without IC when that is counted.
    CSelectedAssayControlList GetSelectedAssayControlList() override;
    void SetSelectedAssayControlList(const CSelectedAssayControlList& controls) override;
    // The NTC without IC is uncounted (true); the NTC with IC cannot be removed (false).
    bool RemoveSelectedAssayControl(const CAssayControl& entry) override;
    CAdditionalAssayControlList GetAdditionalAssayControlList() override;
    bool AddAdditionalAssayControl(const CAdditionalAssayControl& control) override;
    // The control found by name takes the new name, concentration and unit.
    bool UpdateAdditionalAssayControl(const QString& name, const CAdditionalAssayControl& control) override;
    bool RemoveAdditionalAssayControl(const CAdditionalAssayControl& control) override;
    void SetAdditionalAssayControls(const CAdditionalAssayControlList& controls) override;
    bool UpdateAssayControlConcentration(const CAssayControl& control);

    // Samples of one output rack under the set's custom pattern: the eluate blocks (each between
    // its before- and after-eluate entries) that fit between the initial and final entries,
    // times the block size; 1 without a pattern or a known rack type.
    int GetMaxSamplesPerOutputRack() override;
    // The positions the set's custom pattern may hold (empty without a pattern).
    void GetAssayPositions(PatternPositions& positions) override;

    // The editor's checks of the edited set (made when there is none); the message holds the
    // findings' texts joined by ", ".
    bool ValidateAssayDefinitionExists(QString& message);
    bool ValidateSelectedStandards(QString& message) override;
    bool ValidateAssayControls(QString& message) override;
    bool ValidateAdditionalAssayControls(QString& message) override;
    // Every check; the message holds "\n\n" and the text of each that failed. When the assay
    // definition cannot be loaded only that check runs.
    bool IsAssayParameterSetValid(QString& message) override;

    // The labware catalog, read anew from the two folders; false when it holds no rack type.
    bool InitLabwareCatalog(const QString& labwareDirectory, const QString& reagentDefinitionDirectory) override;
    // The support folder, and the schema and definition folders of the assay definition model;
    // true only when the model takes both.
    bool InitAssayDefinitionManager(const QString& supportDirectory, const QString& schemaDirectory,
                                    const QString& assayDefinitionDirectory, FindingsList& findings) override;
    bool IsOutputRackFormatListLoaded() const override;
    // Reads the output rack format list of the support folder.
    void LoadAssayParameterSupportFiles() override;
    bool LoadOutPutRackFormatListFromSupportDirectory();
    // Reads the list through the manager's own reader (the path in the local 8-bit encoding). A
    // failure leaves the list empty, writes "Could not load file <path>" to the editor log and
    // marks the list not loaded.
    bool LoadOutPutRackFormatList(const QString& path);
    COutPutRackFormatList& GetOutputRackFormatList();
    const COutputRackFormat* GetOutputRackFormatByName(const QString& name);
    // The entry named by the selected definition's output category (null without a definition).
    const COutputRackFormat* GetOutputRackFormatForAssayDefinition() override;
    // The rack types of the selected definition's output category, the last registered first.
    void LoadOutputFormatsForAssayDefinition() override;
    const QStringList& GetDefinitionOutputFormats() const override;
    // A set not loaded from a file (made when there is none) takes the definition's output plate.
    void ApplyDefinitionOutputFormat();
    bool ValidateOutputFormat(QString& message) override;

    // The cycler file formats of the definition's output category after "None", with "Select"
    // in front when there is a choice.
    QStringList GetCyclerFileFormats();
    // A set not loaded from a file takes "None", its only format, or "Select".
    void ApplyDefaultCyclerFileFormat();
    // "None" empties the edited set's format and passes.
    bool ValidateCyclerFileFormat(const CAssayParameterSet& set, QString& message);
    bool ValidateCyclerFileFormatOfEditedSet(QString& message);
    // A new set whose definition offers two or more cycler file formats starts without one; the
    // output page offers the default once an output rack format is picked. Until the user has
    // chosen (a format, or "None" from the list) the set is not valid for saving.
    bool IsCyclerFileFormatToChoose() const override { return m_cyclerFileFormatToChoose; }
    void ConfirmCyclerFileFormat() override { m_cyclerFileFormatToChoose = false; }
    bool ValidateCyclerFileFormatChosen(QString& message) const;
    // The edited set's format and the choice still owed: what the output page and the save judge.
    bool ValidateCyclerFileFormatOfEditedSetAndChoice(QString& message) override;
    // The same decisions as findings (320019); "None" is not special here.
    bool CheckCyclerFileFormat(const CAssayParameterSet& set, FindingsList& findings) override;
    using IApsFormats::GetCyclixQDyeNote;
    bool IsCyclixDiscAssayDefinition() const override;

    // The dyes the output page offers (a table of its own, see SDyeTable.h).
    using SDyeTable = ::AcsEditor::SDyeTable;
    // The plug-in's dyes (its option "DyesList").
    CDyeList& GetDyeList() override;
    void SetDyeList(const CDyeList& dyes) override;
    SDyeTable& GetDyeTable() override;
    void ClearDyeTable();
    // Each dye whose name the table does not hold yet is added with the flag.
    void AddDyesToDyeTable(const CDyeList& dyes, bool flag);
    // The set's dyes, the definition's and the plug-in's, in that order; the set's are checked
    // when the selected definition lets dyes be overridden and is no IvD definition, the
    // definition's when not.
    void RefreshDyeTable(const CAssayParameterSet* pSet, const CAssayDefinition* pDefinition);
    // The edited set's dyes become the checked dyes of the table, in table order, when the
    // selected definition lets dyes be overridden and is no IvD definition; none otherwise (a
    // step of the save).
    void TakeDyesFromDyeTable() override;

    // Panels (the set is made when there is none, but for the two checks of the new name).
    QString GetNewPanelName() override;
    void SetNewPanelName(const QString& name) override;
    QStringList GetNewPanels() override;
    void SetNewPanels(const QStringList& panels) override;
    void ClearNewPanels() override;
    // The panels added in this edit join the user-defined ones.
    void CommitNewPanels() override;
    QStringList GetUserDefinedPanels() override;
    // The name being entered is a panel of the set, new, discarded, known or user-defined
    // (ignoring case).
    bool IsNewPanelNameInUse();
    // 0 valid or empty; 1 to 5 the name rules; 7 in use; 6 no change allowed.
    int ValidateNewPanelName() override;
    // The member sets of the panel whose definitions are incompatible with the edited set's.
    QStringList GetIncompatibleSetsInPanel(const QString& panel);
    // The known panels without incompatible members.
    void RefreshKnownPanels() override;
    const QStringList& GetSelectablePanels() const override { return m_selectablePanels; }
    // The set's compatible panels and its panels with incompatible members, from its Panels.
    void UpdatePanelLists() override;
    QStringList GetProblemPanels();
    // False, with the panel warning, when a panel of the set has incompatible members.
    bool CheckPanels() override;
    using IApsDocument::GetDisplayDateFormat;

    // Fills the edited set again from the selected definition (nothing without a definition or
    // an edited set). A set loaded from a file keeps its name, file name, output format, dyes
    // text and cycler file format.
    void OverWriteAssayParameterSet() override;
    // Checks a custom pattern as the edited set's; the set's own pattern is restored.
    bool ValidatePatternParameters(const CPatternParameters& candidate) override;
    // The set's assay definition lists the control; otherwise the message names both.
    bool ValidateAssayControlInDefinition(const CAssayControl& control, QString& message) override;
    // An empty UID is valid; otherwise no conflict and the display check.
    bool IsUIDValid() override;
    // A new, renamed or re-identified set whose UID a valid loaded set carries.
    bool HasUIDConflict();
    // A valid loaded set carries the edited set's UID (the UID warning names it).
    bool IsUIDInUse();
    CAssayDefinitionCategoryList GetAssayDefinitionCategories() const override;
    void SetAssayDefinitionCategories(const CAssayDefinitionCategoryList& categories) override;
    // ---- End of the assay definition, defaults, selections, output formats, dyes, panels and
    // re-initialisation ----

    // ---- Summary report ----
    // Writes the "Assay Setup (APS file)" report of the edited set (made when there is none) into
    // the report directory, named after the set's file and the current time, and hands it to the
    // desktop's PDF viewer as one argument without waiting for it. False, and nothing is opened,
    // when no report was written: no report directory, the root of the file system, or a file
    // that is missing or empty afterwards. pNotShownFile, when given, receives the report's path
    // when it was written but no application could show it.
    bool WritePdfReport(QString* pNotShownFile = nullptr) override;
    // ---- End of summary report ----

    // The parts that hold the manager's state.
    CApsEditedSet& EditedSet() { return *m_pEditedSet; }
    CApsEditFormats& Formats() { return *m_pFormats; }
    CApsEditFiles& Files() { return *m_pFiles; }

protected:
    CAssayParameterSetManagerEDT();
    ~CAssayParameterSetManagerEDT() override;

    FileEntryList& FileEntries();
    void SetCurrentFileName(const QString& fileName);

private:
    // The edited set, or null; never makes one.
    CAssayParameterSetEDT* EditedSetOrNull() const;

    // Made first: the file side below reads the directory into them.
    std::unique_ptr<CApsEditedSet> m_pEditedSet;
    std::unique_ptr<CApsEditFormats> m_pFormats;
    // ---- File side ----
    // (the directory, the file entries, the readers, the writer and the signature tool are
    // kept in their own part)

    // Makes the component's reader; the part makes the rest. Failures go to the editor log.
    bool MakeFileSide();
    // Sweeps what saves that no longer run left in the set folder and its backup folder (a whole
    // and signed file of a save that was to take a free name, whose name is still free, is put in
    // place unless its set is in the folder under another name); whether one was put in place.
    bool RemoveLeftoversOfSaves(CSetFolder& folder);
    // Whether a set file of the folder other than exceptFile holds the set of that name (read with
    // its signature checked).
    bool HasSetElsewhere(const CSetFolder& folder, const QString& setName, const QString& exceptFile);
    // Reads the directory at once: the component's list (without the edited set's own file), the
    // file entries and the support files.
    bool ReadDirectory(const QString& directory, std::list<CProcEvent>& events);
    // The file (a bare name of the set folder, or empty) becomes the edited set's own: the set of
    // the file that was its own before is read into the component's list again, and every entry
    // of the new one leaves it. Each check of the edited set then reads every other set of the
    // folder, whatever was edited or cancelled before.
    void SetOwnFile(const QString& fileName);
    // Removes every entry read from the file (a set that failed the checks is listed twice).
    void RemoveEntriesOfFile(const QString& fileName);
    // What the save wrote (bytes read back from the temporary file at path), read as a load reads
    // it and checked by the load's chain, against the other sets of the folder less those of the
    // files the save replaces; false with the reason.
    bool CheckAsLoaded(const QByteArray& bytes, const QString& path, const QStringList& replacedFiles, QString& why);
    // CAssayParameterSetChecks: the sets of the files a save replaces do not count.
    void VisitValidSets(const std::function<bool(const CAssayParameterSet&)>& visitor) override;
    bool IsSetLoaded(const QString& name) override;
    // The last history version of the set file's bytes (of the file at path) when they read as a
    // set of that name; otherwise 0.
    int ReadVersionOf(const QByteArray& bytes, const QString& path, const QString& name);
    // The file entry of exactly that path, or null.
    const SFileEntry* FindFileEntry(const QString& path) const;
    // Appends the entry, and its GUI category to the known ones when it is new.
    void AppendFileEntry(const SFileEntry& entry);

    std::unique_ptr<CApsEditFiles> m_pFiles;
    // Made last of the file side, once the part exists.
    bool m_fileSideMade = MakeFileSide();
    // See GetOwnFileName.
    QString m_ownFileName;
    // The files the save being checked replaces (CheckAsLoaded).
    QStringList m_replacedBySave;
    // See GetLoadCorrections.
    FindingsList m_loadCorrections;
    // ---- End of the file side ----
    QString m_labwareDirectory;
    QString m_reagentDefinitionDirectory;
    std::unique_ptr<CAssayDefinition> m_assayDefinition;
    QString m_nonTemplateControlName;
    CSessionRights m_sessionRights;
    QString m_supportDirectory;
    bool m_useNormalization = false;
    bool m_useCustomPattern = false;
    bool m_useStandardDilutionSeries = false;
    bool m_cyclerFileFormatToChoose = false;
    QStringList m_selectablePanels;
    QString m_normalizationConcentrationUnit;
    // ---- The assay definition, defaults, selections, output formats, dyes, panels and
    // re-initialisation ----
    // The last pattern the pattern check refused: traced once, however often it is asked again.
    std::optional<CPatternParameters> m_lastRefusedPattern;
    // The findings' texts as the pages show them, joined by ", ".
    static QString FindingsText(const FindingsList& findings);
    // ---- End of the assay definition, defaults, selections, output formats, dyes, panels and
    // re-initialisation ----
};
} // namespace AcsEditor
