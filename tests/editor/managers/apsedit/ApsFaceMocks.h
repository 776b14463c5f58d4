/*
 * Gives a test one gMock class for each IAps interface included below, so that it answers only the
 * part its page or widget uses. The mocks hold no set and no logic: a call without an action
 * returns the type's default, such as false, 0, an empty string or null, and a setter does not
 * change what its getter returns. Getters that return a reference have no such default and need an
 * action first. The mocks do not know each other, so a test using several must give answers that
 * agree. Every method is marked override, so a signature changed in an interface fails to compile
 * here.
 */
#pragma once

// Doubles of the faces of the assay parameter set editing manager, for tests that give a page or
// a shared page widget answers of their own through the page context.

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
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "editor/model/assay/CExternalControl.h"
#include "editor/model/assay/CStandard.h"
#include "editor/model/assay/CStandardList.h"
#include "editor/model/assaydefinition/CAssayDefinitionCategoryList.h"

#include <gmock/gmock.h>

namespace ApsFaceMocks
{
using namespace AcsEditor;

// Without actions it answers as if no set were open: HasEditedAssayParameterSet gives false and
// GetEditedAssayParameterSet null. The two are not linked, so a test with a set has to give both
// an action, and the name, author and comment getters do not read that set either.
class CMockApsDocument : public IApsDocument
{
public:
    // The mock does not own what it returns: the set a test hands over has to outlive the calls
    // made through the mock.
    MOCK_METHOD(CAssayParameterSetEDT*, GetEditedAssayParameterSet, (), (override));
    MOCK_METHOD(bool, HasEditedAssayParameterSet, (), (const, override));
    MOCK_METHOD(QString, GetAssayParameterSetName, (), (override));
    // An expectation has to match both arguments. The real manager forms a default file name when
    // the second is empty; the mock derives nothing.
    MOCK_METHOD(void, SetNameAndFileName, (const QString& name, const QString& fileName), (override));
    MOCK_METHOD(QString, GetFileName, (), (override));
    MOCK_METHOD(QString, GetUID, (), (override));
    MOCK_METHOD(void, SetUID, (const QString& uid), (override));
    MOCK_METHOD(QString, GetAuthor, (), (override));
    MOCK_METHOD(void, SetAuthor, (const QString& author), (override));
    MOCK_METHOD(QString, GetComment, (), (override));
    MOCK_METHOD(void, SetComment, (const QString& comment), (override));
    MOCK_METHOD(QDateTime, GetChangeDate, (), (override));
    MOCK_METHOD(void, SetChangeDate, (const QDateTime& date), (override));
    MOCK_METHOD(QString, GetVersion, (), (override));
    // The version is text on this interface, so an expectation compares with the string "2" and
    // not with the number.
    MOCK_METHOD(void, SetVersion, (const QString& version), (override));
    MOCK_METHOD(bool, IsReadOnly, (), (override));
    MOCK_METHOD(void, SetReadOnly, (bool readOnly), (override));
    MOCK_METHOD(QString, GetPackageName, (), (const, override));
    // Answers an int where the neighbouring setters answer nothing; without an action the caller
    // gets 0.
    MOCK_METHOD(int, SetPackageName, (const QString& name), (override));
    MOCK_METHOD(QString, GetAssayDefinitionName, (), (override));
    MOCK_METHOD(void, SetAssayDefinitionName, (const QString& name), (override));
    MOCK_METHOD(bool, HasAssayDefinitionName, (), (override));
    MOCK_METHOD(QString, GetAssayControlSetName, (), (override));
    MOCK_METHOD(void, SetAssayControlSetName, (const QString& name), (override));
    // Answers a code, whose text is asked for separately through GetNameErrorText. If a test
    // returns 2 here, it also has to set up the text for 2, or the page gets an empty one.
    MOCK_METHOD(int, ValidateAssayParameterSetName, (), (override));
    MOCK_METHOD(QString, GetNameErrorText, (int code), (override));
    // This and the other bool checks give false by default, so a page sees author, comment, UID
    // and file name as invalid until the test answers true for those it asks about.
    MOCK_METHOD(bool, IsAuthorValid, (), (override));
    MOCK_METHOD(bool, IsCommentValid, (), (override));
    MOCK_METHOD(QString, GetCommentRuleText, (), (override));
    MOCK_METHOD(bool, IsUIDValid, (), (override));
    MOCK_METHOD(bool, ValidateFileName, (), (override));
};

// Counts stay 0 and switches false whatever the setters were given: after
// SetSampleReplicateCount(3) the getter still answers 0. A test that needs the value to stick has
// to store it in an action and return it from there.
class CMockApsCounts : public IApsCounts
{
public:
    MOCK_METHOD(unsigned int, GetSampleReplicateCount, (), (override));
    MOCK_METHOD(void, SetSampleReplicateCount, (unsigned int count), (override));
    // Const, unlike GetSampleReplicateCount. The qualifier is part of the interface's signature,
    // and override would not compile without it.
    MOCK_METHOD(unsigned int, GetPosECReplicateCount, (), (const, override));
    MOCK_METHOD(void, SetPosECReplicateCount, (unsigned int count), (override));
    MOCK_METHOD(unsigned int, GetNegECReplicateCount, (), (const, override));
    MOCK_METHOD(void, SetNegECReplicateCount, (unsigned int count), (override));
    MOCK_METHOD(unsigned int, GetStandardReplicateCount, (), (override));
    MOCK_METHOD(void, SetStandardReplicateCount, (unsigned int count), (override));
    MOCK_METHOD(unsigned int, GetACReplicateCount, (), (override));
    MOCK_METHOD(void, SetACReplicateCount, (unsigned int count), (override));
    MOCK_METHOD(unsigned int, GetNTCReplicateCountWithIC, (), (override));
    MOCK_METHOD(void, SetNTCReplicateCountWithIC, (unsigned int count), (override));
    MOCK_METHOD(unsigned int, GetNTCReplicateCountWithoutIC, (), (override));
    MOCK_METHOD(void, SetNTCReplicateCountWithoutIC, (unsigned int count), (override));
    MOCK_METHOD(bool, GetDistributeNTCWithoutIC, (), (override));
    MOCK_METHOD(void, SetDistributeNTCWithoutIC, (bool distribute), (override));
    MOCK_METHOD(bool, GetSamplesContainIC, (), (const, override));
    MOCK_METHOD(void, SetSamplesContainIC, (bool contain), (override));
    MOCK_METHOD(bool, GetUseReadyToUseMasterMix, (), (override));
    MOCK_METHOD(void, SetUseReadyToUseMasterMix, (bool use), (override));
    MOCK_METHOD(int, GetNumberOfEluatesForPreview, (), (override));
    // Signed, unlike the replicate counts, so a negative number reaches the expectation as it is
    // instead of wrapping round to a large one.
    MOCK_METHOD(void, SetNumberOfEluatesForPreview, (int count), (override));
    MOCK_METHOD(QString, GetReplicateRangeText, (), (override));
    // Changes no count by itself. A page that reads the counts again afterwards gets the earlier
    // answers unless this call's action alters them.
    MOCK_METHOD(void, ApplySingleReplicateCounts, (), (override));
    // The factor and the initial concentration default to 0.0 and the number of standards to 0, so
    // code that divides by the factor or goes through the series needs answers for all three.
    MOCK_METHOD(double, GetStandardsSeriesDilutionFactor, (), (override));
    MOCK_METHOD(void, SetStandardsSeriesDilutionFactor, (double factor), (override));
    MOCK_METHOD(double, GetStandardsSeriesInitialConcentration, (), (override));
    MOCK_METHOD(void, SetStandardsSeriesInitialConcentration, (double concentration), (override));
    MOCK_METHOD(unsigned int, GetStandardsSeriesNumberOfStandards, (), (override));
    MOCK_METHOD(void, SetStandardsSeriesNumberOfStandards, (unsigned int count), (override));
    MOCK_METHOD(bool, GetStandardsSeriesDistribution, (), (override));
    MOCK_METHOD(void, SetStandardsSeriesDistribution, (bool distribute), (override));
};

// The warnings go two ways that are not joined: to see what a page shows, give the warning getter
// a text; to see what a page reports, expect the call of the setter. A text passed to the setter
// does not come back.
class CMockApsFlags : public IApsFlags
{
public:
    MOCK_METHOD(bool, IsNormalizationUsed, (), (const, override));
    MOCK_METHOD(void, SetUseNormalization, (bool on), (override));
    MOCK_METHOD(bool, IsCustomPatternUsed, (), (const, override));
    // The parameter is a const bool reference, unlike the plain bool of the other switches.
    // Override needs the exact type, so bool alone would not compile.
    MOCK_METHOD(void, SetUseCustomPattern, (const bool& on), (override));
    MOCK_METHOD(bool, IsStandardDilutionSeriesUsed, (), (const, override));
    MOCK_METHOD(void, SetUseStandardDilutionSeries, (bool on), (override));
    MOCK_METHOD(QString, GetNormalizationConcentrationUnit, (), (const, override));
    MOCK_METHOD(void, SetNormalizationConcentrationUnit, (const QString& unit), (override));
    MOCK_METHOD(QString, GetNameWarning, (), (override));
    MOCK_METHOD(void, SetNameWarning, (const QString& text), (override));
    MOCK_METHOD(QString, GetFileNameWarning, (), (override));
    MOCK_METHOD(void, SetFileNameWarning, (const QString& text), (override));
    MOCK_METHOD(QString, GetUIDWarning, (), (override));
    MOCK_METHOD(void, SetUIDWarning, (const QString& text), (override));
    MOCK_METHOD(QString, GetPanelWarning, (), (override));
    MOCK_METHOD(void, SetPanelWarning, (const QString& text), (override));
};

// The questions about changes are answered one by one: HasContentChanges set to true leaves
// HasChanges and HasUnsavedChanges at false, so the test itself has to choose a combination that
// makes sense.
class CMockApsChanges : public IApsChanges
{
public:
    MOCK_METHOD(bool, HasChanges, (), (override));
    MOCK_METHOD(bool, HasUnsavedChanges, (), (override));
    MOCK_METHOD(bool, HasContentChanges, (), (override));
    MOCK_METHOD(QString, GetNewVersionText, (), (override));
    MOCK_METHOD(bool, IsOutdatedVersion, (), (override));
    // Does not advance anything. A test that follows the version shown after this call has to
    // change the answer of GetNewVersionText in the action.
    MOCK_METHOD(void, SetNextVersion, (), (override));
};

// Without actions it stands for a missing definition: null from GetAssayDefinition and false from
// the questions about it. Those questions never look at the definition, so returning one does not
// make AssayDefinitionHasStandards true.
class CMockApsDefinition : public IApsDefinition
{
public:
    MOCK_METHOD(bool, SelectAssayDefinitionOfEditedSet, (), (override));
    MOCK_METHOD(const CAssayDefinition*, GetAssayDefinition, (), (const, override));
    // GetAssayDefinition keeps returning its pointer after this call, unless the action given here
    // makes it answer null.
    MOCK_METHOD(void, ReleaseAssayDefinition, (), (override));
    MOCK_METHOD(bool, AssayDefinitionHasInternalControlReagent, (), (const, override));
    MOCK_METHOD(bool, CanOverrideDyes, (), (const, override));
    MOCK_METHOD(bool, IsMasterMixCreatedOnInstrument, (), (const, override));
    MOCK_METHOD(bool, IsAssayDefinitionIvD, (), (const, override));
    MOCK_METHOD(bool, AssayDefinitionHasStandards, (), (const, override));
    MOCK_METHOD(bool, IsStandardDistributionSchemeChangeable, (), (const, override));
    MOCK_METHOD(bool, IsStandardDilutionOptional, (), (const, override));
    MOCK_METHOD(bool, IsAdditionalAssayControlAllowed, (), (const, override));
    MOCK_METHOD(bool, IsExternalControlDistributionSchemeChangeable, (), (const, override));
    MOCK_METHOD(bool, IsExternalControlConcentrationChangeable, (), (const, override));
    MOCK_METHOD(bool, HasAssayControls, (), (const, override));
    MOCK_METHOD(bool, IsCyclixDiscAssayDefinition, (), (const, override));
    MOCK_METHOD(QString, GetConcentrationUnit, (), (const, override));
    // Returned by value: Return keeps the copy made when the action was set up, so later changes
    // to the test's own list are not seen.
    MOCK_METHOD(CStandardList, GetStandardList, (), (const, override));
    // Has two results, the bool and the standard written through the second argument. Return(true)
    // alone leaves the caller's standard as it was; SetArgReferee for argument 1 has to be joined
    // to it with DoAll.
    MOCK_METHOD(bool, GetAssayDefinitionStandard, (const QString& name, CStandard& standard), (const, override));
    MOCK_METHOD(QList<CExternalControl>, GetDefinitionControls, (), (override));
    MOCK_METHOD(QString, GetNonTemplateControlName, (), (const, override));
    MOCK_METHOD(QString, GetNTCWithICName, (), (const, override));
    MOCK_METHOD(QString, GetNTCWithoutICName, (), (const, override));
    // By default a refusal without a reason: false, with the findings left as they were. A test
    // that expects findings on the page has to fill argument 1 in the action.
    MOCK_METHOD(bool, IsCoolingCompatible, (const CNormalizationDefinition& normalization, FindingsList& findings),
                (override));
    MOCK_METHOD(CAssayDefinitionCategoryList, GetAssayDefinitionCategories, (), (const, override));
    MOCK_METHOD(void, SetAssayDefinitionCategories, (const CAssayDefinitionCategoryList& categories), (override));
    MOCK_METHOD(void, ApplyDefaultStandardsSeries, (), (override));
    MOCK_METHOD(void, OverWriteAssayParameterSet, (), (override));
    MOCK_METHOD(int, GetMaxSamplesPerOutputRack, (), (override));
    // The result comes back only through the reference, so without an action the caller goes on
    // with the positions it passed in.
    MOCK_METHOD(void, GetAssayPositions, (CAssayParameterSetChecks::PatternPositions & positions), (override));
    MOCK_METHOD(bool, ValidatePatternParameters, (const CPatternParameters& candidate), (override));
};

// Adding, updating or removing through this mock does not touch the lists its getters return. A
// page that reads its list again after a change sees the old entries, unless the test replaces the
// getter's answer in the action of the changing call.
class CMockApsSelections : public IApsSelections
{
public:
    MOCK_METHOD(CSelectedQuantificationStandardList, GetSelectedQuantificationStandardList, (), (override));
    MOCK_METHOD(void, SetSelectedQuantificationStandardList, (const CSelectedQuantificationStandardList& standards),
                (override));
    MOCK_METHOD(void, AddSelectedQuantificationStandard, (const CStandard& standard), (override));
    MOCK_METHOD(bool, RemoveSelectedQuantificationStandard, (const CQuantificationStandard& entry), (override));
    MOCK_METHOD(void, SetQuantificationStandardDistribution, (const QString& name, bool distribute), (override));
    MOCK_METHOD(QList<CStandard>, GetAvailableQuantificationStandards, (), (override));
    MOCK_METHOD(void, SetAssayControlDistribution, (const QString& name, bool distribute), (override));
    MOCK_METHOD(void, SetAdditionalAssayControlDistribution, (const QString& name, bool distribute), (override));
    MOCK_METHOD(QList<CExternalControl>, GetAvailableAssayControls, (), (override));
    MOCK_METHOD(void, SelectAssayControl, (const CExternalControl& control, bool automatic), (override));
    MOCK_METHOD(CSelectedAssayControlList, GetSelectedAssayControlList, (), (override));
    MOCK_METHOD(void, SetSelectedAssayControlList, (const CSelectedAssayControlList& controls), (override));
    MOCK_METHOD(bool, RemoveSelectedAssayControl, (const CAssayControl& entry), (override));
    MOCK_METHOD(CAdditionalAssayControlList, GetAdditionalAssayControlList, (), (override));
    // Answers a bool, unlike AddSelectedQuantificationStandard, and false by default, so a page's
    // path after a successful add needs Return(true).
    MOCK_METHOD(bool, AddAdditionalAssayControl, (const CAdditionalAssayControl& control), (override));
    MOCK_METHOD(bool, UpdateAdditionalAssayControl, (const QString& name, const CAdditionalAssayControl& control),
                (override));
    MOCK_METHOD(bool, RemoveAdditionalAssayControl, (const CAdditionalAssayControl& control), (override));
    MOCK_METHOD(void, SetAdditionalAssayControls, (const CAdditionalAssayControlList& controls), (override));
    // Fails by default with the message untouched. To have a text shown, the action sets argument
    // 0 before it returns false; in ValidateAssayControlInDefinition the message is argument 1.
    MOCK_METHOD(bool, ValidateSelectedStandards, (QString & message), (override));
    MOCK_METHOD(bool, ValidateAssayControls, (QString & message), (override));
    MOCK_METHOD(bool, ValidateAdditionalAssayControls, (QString & message), (override));
    MOCK_METHOD(bool, ValidateAssayControlInDefinition, (const CAssayControl& control, QString& message), (override));
};

// LoadOutputFormatsForAssayDefinition loads nothing here, so the formats a page offers have to be
// set up on the getters beforehand, whether or not the page calls the load.
class CMockApsFormats : public IApsFormats
{
public:
    MOCK_METHOD(QString, GetOutputFormat, (), (override));
    MOCK_METHOD(void, SetOutputFormat, (const QString& format), (override));
    MOCK_METHOD(QString, GetCyclerFileFormat, (), (override));
    MOCK_METHOD(void, SetCyclerFileFormat, (const QString& format), (override));
    MOCK_METHOD(void, LoadOutputFormatsForAssayDefinition, (), (override));
    // gMock has no default for a reference, so a call without an action throws or aborts. The
    // action is ReturnRef, not Return, with a list that lives as long as the mock is called.
    MOCK_METHOD(const QStringList&, GetDefinitionOutputFormats, (), (const, override));
    // A pointer, unlike the reference above, so a call without an action is allowed and gives
    // null.
    MOCK_METHOD(const COutputRackFormat*, GetOutputRackFormatForAssayDefinition, (), (override));
    MOCK_METHOD(bool, ValidateOutputFormat, (QString & message), (override));
    MOCK_METHOD(bool, IsCyclerFileFormatToChoose, (), (const, override));
    MOCK_METHOD(void, ConfirmCyclerFileFormat, (), (override));
    MOCK_METHOD(bool, ValidateCyclerFileFormatOfEditedSetAndChoice, (QString & message), (override));
};

// The list and the table are handed out as changeable references, so a page can edit the test's
// own objects without any setter call to expect. TakeDyesFromDyeTable carries nothing from the
// table to the list unless its action does.
class CMockApsDyes : public IApsDyes
{
public:
    // Needs ReturnRef to a list of the test's before the first call, and GetDyeTable likewise a
    // table. What the page changed can then be read from those objects.
    MOCK_METHOD(CDyeList&, GetDyeList, (), (override));
    MOCK_METHOD(void, SetDyeList, (const CDyeList& dyes), (override));
    MOCK_METHOD(SDyeTable&, GetDyeTable, (), (override));
    MOCK_METHOD(void, TakeDyesFromDyeTable, (), (override));
    MOCK_METHOD(void, SetDyes, (const QString& dyes), (override));
};

// No panel moves between the lists: after CommitNewPanels, GetPanels answers as before, and after
// ClearNewPanels so does GetNewPanels. A test of the whole path has to change those answers in the
// actions.
class CMockApsPanels : public IApsPanels
{
public:
    MOCK_METHOD(QStringList, GetPanels, (), (override));
    MOCK_METHOD(void, SetPanels, (const QStringList& panels), (override));
    MOCK_METHOD(QString, GetNewPanelName, (), (override));
    MOCK_METHOD(void, SetNewPanelName, (const QString& name), (override));
    MOCK_METHOD(QStringList, GetNewPanels, (), (override));
    MOCK_METHOD(void, SetNewPanels, (const QStringList& panels), (override));
    MOCK_METHOD(void, ClearNewPanels, (), (override));
    MOCK_METHOD(void, CommitNewPanels, (), (override));
    MOCK_METHOD(QStringList, GetUserDefinedPanels, (), (override));
    // Has no parameter, so an action that judges the name has to use the one kept from
    // SetNewPanelName.
    MOCK_METHOD(int, ValidateNewPanelName, (), (override));
    MOCK_METHOD(void, RefreshKnownPanels, (), (override));
    // Needs ReturnRef as well. Since the page gets a reference, an action on UpdatePanelLists that
    // changes the test's list shows at the next read.
    MOCK_METHOD(const QStringList&, GetSelectablePanels, (), (const, override));
    MOCK_METHOD(void, UpdatePanelLists, (), (override));
    MOCK_METHOD(bool, CheckPanels, (), (override));
};

// Nothing here reaches the disk. The loading, saving and initialising calls that answer a bool
// give false by default, which a page takes as failure, so its success path needs Return(true).
class CMockApsFileActions : public IApsFileActions
{
public:
    // Null by default. Code that uses the result at once, as CTestManager::Load does with the real
    // method, needs a set that the test owns.
    MOCK_METHOD(CAssayParameterSetEDT*, CreateNewAssayParameterSet, (), (override));
    MOCK_METHOD(void, SetSession, (const IOption& options), (override));
    MOCK_METHOD(bool, InitLabwareCatalog, (const QString& labwareDirectory, const QString& reagentDefinitionDirectory),
                (override));
    MOCK_METHOD(bool, InitAssayDefinitionManager,
                (const QString& supportDirectory, const QString& schemaDirectory,
                 const QString& assayDefinitionDirectory, FindingsList& findings),
                (override));
    // The events go into the caller's list, argument 1, which stays as it was unless the action
    // adds to it.
    MOCK_METHOD(bool, SetAssayParameterSetDir, (const QString& directory, std::list<CProcEvent>& events), (override));
    MOCK_METHOD(void, LoadAssayParameterSupportFiles, (), (override));
    MOCK_METHOD(bool, IsOutputRackFormatListLoaded, (), (const, override));
    MOCK_METHOD(void, SetReportDirectory, (const QString& path), (override));
    MOCK_METHOD(bool, IsAssayParameterSetValid, (QString & message), (override));
    MOCK_METHOD(bool, LoadAssayParameterSet, (const QString& path, IProcEvent& event), (override));
    MOCK_METHOD(FindingsList, GetLoadCorrections, (), (const, override));
    MOCK_METHOD(void, SetFileNameFromPath, (const QString& path), (override));
    // The result and the reason are separate: a test of a refused save also has to give
    // GetSaveFailureText a text, or the page gets an empty reason.
    MOCK_METHOD(bool, SaveAssayParameterSet, (bool overwrite), (override));
    MOCK_METHOD(QString, GetSaveFailureText, (), (const, override));
    // The file name comes back through a pointer, so an action that writes it with SetArgPointee
    // needs a caller that passes a pointer other than null.
    MOCK_METHOD(bool, WritePdfReport, (QString * pNotShownFile), (override));
};
} // namespace ApsFaceMocks
