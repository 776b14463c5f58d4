#pragma once

#include "tests/editor/labware/support/LabwareCatalogDouble.h"
#include "tests/editor/managers/apsedit/ApsFaceMocks.h"
#include "tests/support/EditorPageTable.h"

#include "editor/acs/core/CAssayControlSetEDT.h"
#include "editor/acs/core/CBioInternalControlObjectList.h"
#include "editor/acs/core/CBioScriptManager.h"
#include "editor/acs/core/IAssayControlSetManager.h"
#include "editor/contract/CPageContext.h"
#include "editor/managers/normalization/INormalizationDefinitionManager.h"
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "editor/model/aps/CProcessManager.h"
#include "editor/model/normalization/CNormalizationDefinition.h"

#include <gmock/gmock.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <list>

// A page context of doubles: the frame, the assay control set manager, the normalization
// definitions and the labware catalog are the test's own; the assay parameter set manager is the
// process's one until it has a face of its own.
namespace PageContextDoubles
{
// The assay control set manager: every operation a mock. Left alone it answers as a manager with
// an empty edited set, no packages, protocols, elution volumes or known internal controls.
class CAssayControlSetManagerMock : public AcsEditor::IAssayControlSetManager
{
public:
    CAssayControlSetManagerMock()
    {
        using ::testing::Return;
        using ::testing::ReturnRef;
        // Google Mock has no built-in default for a method that returns a reference, so an
        // unconfigured call would fail at run time. ReturnRef keeps hold of the member itself, and
        // changes a test makes later show up in the next call.
        ON_CALL(*this, GetProcessManager()).WillByDefault(ReturnRef(m_processManager));
        ON_CALL(*this, GetAssayControlSetEDT()).WillByDefault(Return(&m_edited));
        // Hands out the same object as GetAssayControlSetEDT() and does not reset it: whatever a
        // test or page put into the set before is still there after a "new" one.
        ON_CALL(*this, NewAssayControlSet()).WillByDefault(Return(&m_edited));
        ON_CALL(*this, GetBioScriptManager()).WillByDefault(ReturnRef(m_scripts));
        // Names and internal control flags are separate lists that nothing here keeps at equal
        // length; a test that fills one by row has to fill the other to match.
        ON_CALL(*this, GetScriptNames()).WillByDefault(ReturnRef(m_scriptNames));
        ON_CALL(*this, GetScriptICFlags()).WillByDefault(ReturnRef(m_scriptICFlags));
        ON_CALL(*this, GetElutionVolumes()).WillByDefault(ReturnRef(m_elutionVolumes));
        ON_CALL(*this, GetKnownInternalControls()).WillByDefault(ReturnRef(m_knownInternalControls));
        // The built-in default for an int is 0, which would claim the first row. With the lists
        // empty there is no row 0, so the three index queries answer -1, Qt's usual value for no
        // match.
        ON_CALL(*this, IndexOfScriptName()).WillByDefault(Return(-1));
        ON_CALL(*this, IndexOfElutionVolume()).WillByDefault(Return(-1));
        ON_CALL(*this, IndexOfInternalControl()).WillByDefault(Return(-1));
    }

    MOCK_METHOD(CProcessManager&, GetProcessManager, (), (override));
    MOCK_METHOD(AcsEditor::CAssayControlSetEDT*, GetAssayControlSetEDT, (), (override));
    MOCK_METHOD(AcsEditor::CAssayControlSetEDT*, NewAssayControlSet, (), (override));
    MOCK_METHOD(void, UpdateSessionInfo, (const IOption*), (override));
    MOCK_METHOD(bool, SetAssayControlSetDirectory, (const QString&), (override));
    MOCK_METHOD(bool, SetScriptDirectory, (const QString&), (override));
    MOCK_METHOD(QString, GetAssayControlSetDirectory, (), (const, override));
    MOCK_METHOD(AcsEditor::CBioScriptManager&, GetBioScriptManager, (), (override));
    // Only records the call. After SetLoadedFileName("a.xml"), GetLoadedFileName() still returns
    // an empty string unless the test gives it an action.
    MOCK_METHOD(void, SetLoadedFileName, (const QString&), (override));
    MOCK_METHOD(QString, GetLoadedFileName, (), (const, override));
    // Returns false by default and leaves both the edited set and the event argument untouched; a
    // test of a successful load must set the result and fill the set itself.
    MOCK_METHOD(bool, LoadAssayControlSet, (const QString&, IProcEvent&), (override));
    MOCK_METHOD(bool, SaveAssayControlSet, (bool), (override));
    MOCK_METHOD(QString, GetSaveFailureText, (), (const, override));
    MOCK_METHOD(QList<AcsEditor::ExistingACSInfo>, GetExistingACSInfo, (), (override));
    // The list is an output argument and the default action does nothing, so it keeps what the
    // caller passed in. A test can fill it with an action such as SetArgReferee<0>.
    MOCK_METHOD(void, GetExistingACSInfoForName, (QList<AcsEditor::ExistingACSInfo>&), (const, override));
    MOCK_METHOD(QString, GetFilePath, (), (override));
    MOCK_METHOD(bool, IsHigherVersionAvailable, (), (override));
    MOCK_METHOD(void, SetHighestACSVersionNumber, (), (override));
    // The yes/no queries without a default action answer false, so permission and validity have to
    // be granted explicitly by a test that needs them.
    MOCK_METHOD(bool, HasSavePermission, (), (override));
    MOCK_METHOD(bool, IsNameInUse, (), (override));
    MOCK_METHOD(int, CheckName, (), (override));
    MOCK_METHOD(bool, IsNameValid, (), (override));
    MOCK_METHOD(bool, IsAuthorValid, (), (override));
    MOCK_METHOD(bool, IsFileNameUsable, (), (override));
    MOCK_METHOD(int, HasUsableFileName, (), (override));
    MOCK_METHOD(void, SetProtocol, (const QString&), (override));
    MOCK_METHOD(bool, ProtocolHasInternalControl, (), (override));
    MOCK_METHOD(QStringList&, GetScriptNames, (), (override));
    MOCK_METHOD(QList<bool>&, GetScriptICFlags, (), (override));
    MOCK_METHOD(int, IndexOfScriptName, (), (override));
    // Answers false by default although IndexOfScriptName() answers -1; the two are independent,
    // so a test of an unknown protocol sets this one too.
    MOCK_METHOD(bool, IsScriptNameUnknown, (), (override));
    MOCK_METHOD(QStringList&, GetElutionVolumes, (), (override));
    MOCK_METHOD(int, IndexOfElutionVolume, (), (override));
    MOCK_METHOD(bool, IsInternalControlCombinationValid, (const CBioInternalControl&), (const, override));
    MOCK_METHOD(bool, IsICIDInUse, (const QString&), (const, override));
    MOCK_METHOD(bool, IsICNameInUse, (const QString&), (const, override));
    MOCK_METHOD(int, IndexOfInternalControl, (), (override));
    MOCK_METHOD(QString, GetKnownICIDAt, (int), (const, override));
    MOCK_METHOD(QStringList, GetKnownICNames, (), (const, override));
    MOCK_METHOD(const AcsEditor::CBioInternalControlObjectList&, GetKnownInternalControls, (), (const, override));

    // The manager as the package page sees it: the edited set and the known packages.
    class CProcessManagerDouble : public CProcessManager
    {
    public:
        explicit CProcessManagerDouble(AcsEditor::CAssayControlSetEDT& edited) : m_edited(edited) {}
        CProcess* GetProcess() override { return &m_edited; }

    private:
        // A reference to the mock's own set, not a copy: edits made through
        // GetAssayControlSetEDT() are visible through GetProcess() and the other way round.
        AcsEditor::CAssayControlSetEDT& m_edited;
    };

    // Must stay declared before m_processManager, which binds to it during construction; members
    // are initialized in declaration order.
    AcsEditor::CAssayControlSetEDT m_edited;
    CProcessManagerDouble m_processManager{m_edited};
    AcsEditor::CBioScriptManager m_scripts;
    QStringList m_scriptNames;
    QList<bool> m_scriptICFlags;
    QStringList m_elutionVolumes;
    AcsEditor::CBioInternalControlObjectList m_knownInternalControls;
};

// No normalization definition at all.
class CNormalizationsDouble : public AcsEditor::INormalizationDefinitionManager
{
public:
    // Reports no match for any name and leaves the output definition as the caller passed it.
    bool GetNormalizationDefinition(const QString&, CNormalizationDefinition&) override { return false; }
    // Succeeds without adding events, so a reload gives a page nothing to report.
    bool Reload(std::list<CProcEvent>&) override { return true; }
    std::list<CNormalizationDefinition> GetNormalizationDefinitions() override { return {}; }
};

// The assay parameter set editing manager as the package page sees it: the edited set.
class CApsProcessDouble : public CProcessManager
{
public:
    CProcess* GetProcess() override { return &m_edited; }

private:
    // Separate from the control set held by the other manager double, and reachable only through
    // GetProcess().
    CAssayParameterSetEDT m_edited;
};

// The doubles and the context over them: every manager of the context is a double.
struct SPageContextDoubles
{
    // Each call builds a new context over the same members. Mocks cannot be copied, so the context
    // refers to them and this struct must outlive both the context and the pages using it.
    // Designated initializers have to follow the declaration order of CPageContext's fields.
    AcsEditor::CPageContext Context()
    {
        return AcsEditor::CPageContext{.host = host,
                                       .acsManager = acs,
                                       .apsProcess = apsProcess,
                                       .apsDocument = apsDocument,
                                       .apsCounts = apsCounts,
                                       .apsFlags = apsFlags,
                                       .apsChanges = apsChanges,
                                       .apsDefinition = apsDefinition,
                                       .apsSelections = apsSelections,
                                       .apsFormats = apsFormats,
                                       .apsDyes = apsDyes,
                                       .apsPanels = apsPanels,
                                       .normalizations = normalizations,
                                       .labware = labware};
    }

    CFakePageHost host;
    ::testing::NiceMock<CAssayControlSetManagerMock> acs;
    // Not connected to the mocks below: an expectation set on apsDocument, for example, does not
    // alter the set returned here.
    CApsProcessDouble apsProcess;
    ::testing::NiceMock<ApsFaceMocks::CMockApsDocument> apsDocument;
    ::testing::NiceMock<ApsFaceMocks::CMockApsCounts> apsCounts;
    ::testing::NiceMock<ApsFaceMocks::CMockApsFlags> apsFlags;
    ::testing::NiceMock<ApsFaceMocks::CMockApsChanges> apsChanges;
    ::testing::NiceMock<ApsFaceMocks::CMockApsDefinition> apsDefinition;
    ::testing::NiceMock<ApsFaceMocks::CMockApsSelections> apsSelections;
    ::testing::NiceMock<ApsFaceMocks::CMockApsFormats> apsFormats;
    ::testing::NiceMock<ApsFaceMocks::CMockApsDyes> apsDyes;
    ::testing::NiceMock<ApsFaceMocks::CMockApsPanels> apsPanels;
    CNormalizationsDouble normalizations;
    CLabwareCatalogDouble labware;
};
} // namespace PageContextDoubles
