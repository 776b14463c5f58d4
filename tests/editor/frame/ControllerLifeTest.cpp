// The controller's life over the real assay control set manager (set folders the tests write, the
// stand-in's session), a fake frame, a recording plug-in manager and message boxes answered by a
// recorder.
#include "FrameTestDoubles.h"

#include "tests/editor/acs/core/AcsManagerFixture.h"
#include "tests/support/CFakePluginManager.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TraceCapture.h"

#include "console/contract/CPluginBase.h"
#include "console/contract/ConsoleEvents.h"
#include "console/contract/ConsoleOptions.h"
#include "console/contract/PluginIds.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "editor/frame/CController.h"
#include "editor/frame/options/EditorOptions.h"
#include "editor/managers/log/CEditorLog.h"
#include "filetransfer/plugin/FileTransferOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace
{
using namespace AcsEditor;
using namespace AcsManagerTesting;
using FrameTestDoubles::CFakeFrame;

// Options and activations are kept per plug-in id, so the double's GetId, the option writes and
// the checks below all have to use this one value.
const QUuid kEditorId(PluginIds::kAcsEditor);
const QUuid kFileTransferId(PluginIds::kFileTransfer);

// The editor plug-in as the controller sees it: its identifier and its options.
class CEditorPluginDouble : public CPluginBase<>
{
public:
    CEditorPluginDouble() : CPluginBase(SPluginIcon(QString(), QString(), QString())) {}
    const char* GetName() const override { return "Process Definition"; }
    QUuid GetId() const override { return kEditorId; }
    QString GetCaption() const override { return QString(); }
    QString GetShortcut() const override { return QString(); }
    QString GetToolTip() const override { return QString(); }
    // No window is made here: the controller gets its frame from SetMainWidget in the fixture.
    QWidget* GetMainWindow(IOption*, IPluginManager*, QWidget*) override { return nullptr; }
    QWidget* GetOptionsPage(QWidget*) override { return nullptr; }
    QString GetInfoText() const override { return QString(); }
};

// The plug-in manager that also records the plug-ins it activates.
class CRecordingPluginManager : public CFakePluginManager
{
public:
    // Notes the id and reports success without activating anything. Order and repeats are kept, so
    // a case can tell that the editor came forward before the caller did.
    bool ActivatePlugin(const QUuid& id) override
    {
        activated.append(id);
        return true;
    }
    QList<QUuid> activated;
};

// Fixture that puts a controller between doubles: events go in through Send and Call, and the
// cases then compare the frame's log, the activated ids and the controller's step. The doubles
// live as members, since the controller is handed their addresses.
class ControllerLifeTest : public CAcsManagerTest
{
public:
    // For the cases' preparations.
    using CAcsManagerTest::AcsDir;
    using CAcsManagerTest::AcsPath;
    using CAcsManagerTest::WriteSet;

protected:
    void SetUp() override
    {
        CAcsManagerTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // lines below would go on with a fixture that is half built.
        if (HasFatalFailure())
            return;
        m_manager->UpdateSessionInfo(nullptr);
        // The options are written before the controller is built, so whenever it first reads a
        // folder it finds the test's own. filePath only joins names: the script and parameter set
        // folders are named here, not created.
        SetFileTransferOption(FileTransferOptions::ASSAYSET, AcsDir());
        SetFileTransferOption(FileTransferOptions::SCRIPT, m_root.filePath(QStringLiteral("scripts")));
        SetFileTransferOption(FileTransferOptions::LOG, m_logDir.path());
        SetFileTransferOption(FileTransferOptions::ASSAYPARAMETERSET_AS, m_root.filePath(QStringLiteral("aps/sets")));
        SetGuidedTour(true);
        m_options.SetOption(QStringLiteral("InstallDir"), m_root.path());
        m_controller = std::make_unique<CController>(&m_options, &m_plugin, &m_pluginManager,
                                                     ProcessControllerContext());
        m_controller->SetMainWidget(&m_frame);
        // Attaching the frame already shows the selection step. Whatever that logged is dropped,
        // so a case counts only what it causes itself; m_frame.shown keeps its entry, which the
        // first test reads.
        m_log.clear();
    }
    void TearDown() override
    {
        // The controller goes first, because it was given the address of m_options, which belongs
        // to the base class, and must not outlive what the base TearDown takes down.
        m_controller.reset();
        CAcsManagerTest::TearDown();
    }

    // Only stores the value. A case that moves a folder after SetUp sends an event afterwards, to
    // make the controller look at the options again.
    void SetFileTransferOption(const char* name, const QVariant& value)
    {
        m_pluginManager.SetPluginOption(kFileTransferId, QLatin1String(name), value);
    }
    // The switch is held twice, in the plug-in double and in the plug-in manager's store under the
    // editor's id. Both are written together so that the controller finds the same mode whichever
    // it asks.
    void SetGuidedTour(bool on)
    {
        m_plugin.SetOption(QLatin1String(EditorOptions::kGuidedTour), on);
        m_pluginManager.SetPluginOption(kEditorId, QLatin1String(EditorOptions::kGuidedTour), on);
    }
    // Calls the handler directly instead of posting the event, so the handling is over when Send
    // returns and no event loop is needed. A temporary event is enough, as it lives until the call
    // ends.
    void Send(QEvent&& event) { m_controller->customEvent(&event); }
    // The event carries m_caller as the plug-in that asks, which is the id the activation checks
    // look for afterwards.
    void Call(const QString& method, const QVariant& argument) { Send(CCallEvent(m_caller, method, argument)); }
    // Compares whole entries: counting "markers" does not count "acs quick markers".
    int Count(const QString& entry) const { return int(m_log.count(entry)); }

    const QUuid m_caller = QUuid::createUuid();
    CEditorPluginDouble m_plugin;
    CRecordingPluginManager m_pluginManager;
    QStringList m_log;
    // Declared after m_log, which it is initialised with, and before m_controller, which gets its
    // address. Members are destroyed in reverse order, so the frame outlives the controller even
    // when TearDown was not reached.
    CFakeFrame m_frame{m_log};
    std::unique_ptr<CController> m_controller;
};

// Sends no event: this is the state that SetUp alone leaves, and the one the other cases start
// from.
TEST_F(ControllerLifeTest, AttachedFrameStandsOnTheSelectionStep)
{
    EXPECT_EQ(m_controller->GetCurrentStep(), DialogProcessSelection);
    EXPECT_EQ(m_frame.shown.last(), int(DialogProcessSelection));
    EXPECT_TRUE(m_controller->GetCallerId().isNull());
}

// "Open" of a file: what the editor shows, asks and whom it activates.
const QString kLoadFailed = QStringLiteral("Assay Control Set not loaded");
// Followed by the problem in the catalogue's words and its number.
const QString kCouldNotLoad = QStringLiteral(
    "Could not load Assay Control Set from file %1.\nThe following problem occurred: ");
const QString kHigher = QStringLiteral("Higher version of Assay Control Set available");
const QString kHigherText = QStringLiteral("A higher version of this Assay Control Set is available. Continue editing "
                                           "this outdated version and save your changes as latest version?");

// One row of the table for "Open": the files on disk, the user's answer to a box, and what has to
// be seen afterwards in the box, the controller and the plug-in manager.
struct SOpenCase
{
    const char* name;
    // A function and not a ready path, because the table is filled before any test runs, when
    // there is no fixture and no folder to write to. It is called inside the test, after SetUp.
    std::function<QString(ControllerLifeTest&)> prepare; // the path to open
    QMessageBox::StandardButton answer;
    QString boxTitle; // empty: no box
    QString boxText;  // "%1" is the path
    EDialogId step;
    bool editing;
    bool callerActivated;
    int problem = 0; // the code of the problem the box ends with; 0: the text is all
};

// Writes versions 1 and 2 of the same set and returns the path of version 1, so that the opened
// file is the outdated one. Two rows share it and differ only in the answer to the question.
QString TwoVersionsOfDelta(ControllerLifeTest& t)
{
    t.WriteSet(QStringLiteral("ACS_Delta.xml"), SSetFile(QStringLiteral("Delta"), 1));
    t.WriteSet(QStringLiteral("ACS_Delta_2.xml"), SSetFile(QStringLiteral("Delta"), 2));
    return t.AcsPath(QStringLiteral("ACS_Delta.xml"));
}

// Filled during static initialisation, and it copies the text constants above. Within one source
// file such objects are initialised in the order of their definition, so the constants have to
// stay above the table.
const SOpenCase kOpenCases[] = {
    {"signed set",
     [](ControllerLifeTest& t) {
         t.WriteSet(QStringLiteral("ACS_Alpha.xml"), SSetFile(QStringLiteral("Alpha")));
         return t.AcsPath(QStringLiteral("ACS_Alpha.xml"));
     },
     QMessageBox::Ok, QString(), QString(), DialogACSQuick, true, false},
    {"missing file", [](ControllerLifeTest& t) { return t.AcsPath(QStringLiteral("ACS_None.xml")); }, QMessageBox::Ok,
     kLoadFailed, kCouldNotLoad, DialogProcessSelection, false, true, 240000},
    {"folder, not a file", [](ControllerLifeTest& t) { return t.AcsDir(); }, QMessageBox::Ok, kLoadFailed,
     kCouldNotLoad, DialogProcessSelection, false, true, 240000},
    {"unsigned set",
     [](ControllerLifeTest& t) {
         // The false leaves the signature out. That is reported as 250000, while a signature that
         // does not fit the content is 250001, as in the next row.
         t.WriteSet(QStringLiteral("ACS_Beta.xml"), SSetFile(QStringLiteral("Beta")), false);
         return t.AcsPath(QStringLiteral("ACS_Beta.xml"));
     },
     QMessageBox::Ok, kLoadFailed, kCouldNotLoad, DialogProcessSelection, false, true, 250000},
    {"tampered set",
     [](ControllerLifeTest& t) {
         t.WriteSet(QStringLiteral("ACS_Epsilon.xml"), SSetFile(QStringLiteral("Epsilon")));
         const QString path = t.AcsPath(QStringLiteral("ACS_Epsilon.xml"));
         // Every occurrence is replaced by a word of the same length, so the file stays readable
         // XML with matching tags. What no longer fits is the signature, and that is the refusal
         // this row expects.
         WriteAll(path, ReadAll(path).replace("Epsilon", "Epsilom"));
         return path;
     },
     QMessageBox::Ok, kLoadFailed, kCouldNotLoad, DialogProcessSelection, false, true, 250001},
    {"internal control inconsistent",
     [](ControllerLifeTest& t) {
         // Both files are needed: Known pairs the name IC1 with ID1, Gamma pairs it with ID2, and
         // Gamma is the one opened. Its box text has no path and no code, so it is compared as a
         // whole.
         t.WriteSet(QStringLiteral("ACS_Known.xml"),
                    SSetFile(QStringLiteral("Known")).WithIC(IC(QStringLiteral("IC1"), QStringLiteral("ID1"))));
         t.WriteSet(QStringLiteral("ACS_Gamma.xml"),
                    SSetFile(QStringLiteral("Gamma")).WithIC(IC(QStringLiteral("IC1"), QStringLiteral("ID2"))));
         return t.AcsPath(QStringLiteral("ACS_Gamma.xml"));
     },
     QMessageBox::Ok, kLoadFailed, QStringLiteral("Combination of IC Name and IC ID is invalid."),
     DialogProcessSelection, false, true},
    {"higher version, Yes", TwoVersionsOfDelta, QMessageBox::Yes, kHigher, kHigherText, DialogACSQuick, true, false},
    {"higher version, No", TwoVersionsOfDelta, QMessageBox::No, kHigher, kHigherText, DialogProcessSelection, false,
     true},
};

// Adds nothing but the row. Each row runs as a test of its own with a new fixture object, so the
// log, the activated ids and the caller start afresh.
class ControllerOpenTest : public ControllerLifeTest, public ::testing::WithParamInterface<SOpenCase>
{};

TEST_P(ControllerOpenTest, ShowsAsksAndActivates)
{
    const SOpenCase& c = GetParam();
    SCOPED_TRACE(c.name);
    const QString path = c.prepare(*this);
    // The folder summary as the manager reads it when the folder is set.
    m_manager->LoadExistingACSInfo();
    // The English texts of the codes, as the console installs them.
    QTranslator codes;
    // A catalogue that cannot be loaded ends the case here, since the checks of the problem's
    // wording would mean nothing without it.
    ASSERT_TRUE(codes.load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm")));
    QCoreApplication::installTranslator(&codes);
    // Has to exist before the call, because it answers the box in the user's place with the button
    // of the row.
    CMessageBoxRecorder boxes(c.answer);
    Call(QStringLiteral("Open"), path);
    // The box text was put together during the call, so the catalogue can go before the checks.
    // The application is shared by the whole process, and other tests should not find it
    // installed.
    QCoreApplication::removeTranslator(&codes);
    if (c.boxTitle.isEmpty()) {
        EXPECT_TRUE(boxes.IsEmpty()) << qPrintable(boxes.Texts().join(QLatin1Char('|')));
    } else {
        ASSERT_EQ(boxes.Boxes().size(), 1u) << qPrintable(boxes.Texts().join(QLatin1Char('|')));
        EXPECT_EQ(boxes.Boxes()[0].title, c.boxTitle);
        // The path is filled in only where the text has a place for it: QString::arg on a text
        // without a marker warns and changes nothing.
        const QString text = c.boxText.contains(QStringLiteral("%1")) ? c.boxText.arg(path) : c.boxText;
        if (c.problem == 0) {
            EXPECT_EQ(boxes.Boxes()[0].text, text);
        } else {
            // The reason in the catalogue's words, never the bare number.
            ASSERT_TRUE(boxes.Boxes()[0].text.startsWith(text)) << qPrintable(boxes.Boxes()[0].text);
            const QString problem = boxes.Boxes()[0].text.mid(text.size());
            EXPECT_TRUE(problem.endsWith(QStringLiteral(" (%1)").arg(c.problem))) << qPrintable(problem);
            // With code 240000 the ending " (240000)" has 9 characters, so the problem must be
            // longer than 19. That leaves at least 11 characters of words before the code, and an
            // empty or missing text fails.
            EXPECT_GT(problem.size(), QStringLiteral(" (%1)").arg(c.problem).size() + 10) << qPrintable(problem);
            EXPECT_FALSE(problem.startsWith(QString::number(c.problem))) << qPrintable(problem);
        }
    }
    EXPECT_EQ(m_controller->GetCurrentStep(), c.step);
    EXPECT_EQ(m_controller->IsEditingExisting(), c.editing);
    // Asserted and not just expected, because first() must not be called on an empty list.
    ASSERT_FALSE(m_pluginManager.activated.isEmpty());
    // Holds for the refused files too: the editor comes forward first, and only then may the
    // caller be activated.
    EXPECT_EQ(m_pluginManager.activated.first(), kEditorId);
    EXPECT_EQ(m_pluginManager.activated.contains(m_caller), c.callerActivated);
    // The two go together: the caller's id is forgotten once the caller has been activated, and it
    // is kept while the opened set is being edited, so that the end of the work flow can still
    // return there.
    EXPECT_EQ(m_controller->GetCallerId().isNull(), c.callerActivated);
    if (c.editing) {
        EXPECT_EQ(m_frame.shown.last(), int(DialogACSQuick));
        EXPECT_EQ(Count(QStringLiteral("acs quick markers")), 1);
        EXPECT_EQ(m_manager->GetLoadedFileName(), QFileInfo(path).fileName());
        EXPECT_EQ(m_frame.option, int(IControllerFrame::ProcessWizardACS));
    } else if (c.answer == QMessageBox::No) {
        // Only the row that declines the outdated version gets here. The rows with a load failure
        // are answered with Ok and are not checked for a loaded name.
        EXPECT_TRUE(m_manager->GetLoadedFileName().isEmpty());
    }
    EXPECT_EQ(Count(QStringLiteral("populate 1")), c.answer == QMessageBox::Yes ? 1 : 0);
    if (c.answer == QMessageBox::Yes) {
        // Version 1 is open but version 2 is on disk, so the next one is 2 + 1 = 3. Counting from
        // the opened file would give 2, a version that exists already.
        EXPECT_EQ(m_manager->GetAssayControlSetEDT()->GetNextVersion(), 3);
    }
}

// No name generator is given, so the cases are called /0, /1 and so on in table order. The row's
// name appears only through SCOPED_TRACE when a check fails, and a row put in the middle shifts
// the numbers after it.
INSTANTIATE_TEST_SUITE_P(Cases, ControllerOpenTest, ::testing::ValuesIn(kOpenCases));

// The second pass opens while the new set of the first is still in progress, and that must not
// raise a question either.
TEST_F(ControllerLifeTest, OpenWithoutAPathStartsANewSetAndKeepsTheCaller)
{
    CMessageBoxRecorder boxes;
    for (const bool guided : {true, false}) {
        // No option event follows the switch, so "Open" has to go by the mode as it is at that
        // moment: the package step with the tour, the quick page without it.
        SetGuidedTour(guided);
        Call(QStringLiteral("Open"), QString());
        EXPECT_TRUE(boxes.IsEmpty());
        EXPECT_EQ(m_controller->GetCurrentStep(), guided ? DialogApplicationPackage : DialogACSQuick);
        EXPECT_FALSE(m_controller->IsEditingExisting());
        EXPECT_EQ(m_controller->GetCallerId(), m_caller);
        EXPECT_EQ(m_pluginManager.activated, QList<QUuid>{kEditorId});
        // Emptied so that the second pass compares its own activation only.
        m_pluginManager.activated.clear();
    }
    // The caller is activated once the work flow ends.
    boxes.AnswerQuestions(QMessageBox::Yes);
    m_controller->CancelButton();
    EXPECT_EQ(m_pluginManager.activated, QList<QUuid>{m_caller});
    EXPECT_TRUE(m_controller->GetCallerId().isNull());
}

// Presses Cancel twice in one work flow. The first press must leave both the step and the frame
// alone, which also shows that the question is asked before anything is removed.
TEST_F(ControllerLifeTest, CancelAnsweredNoChangesNothingYesEndsTheWorkFlow)
{
    m_controller->StartACSProcess();
    ASSERT_EQ(m_controller->GetCurrentStep(), DialogApplicationPackage);
    m_log.clear();
    CMessageBoxRecorder boxes(QMessageBox::No);
    m_controller->CancelButton();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("Cancel Button"));
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Cancel Button pressed. All inputs and changes to the current ACS "
                                                    "will be removed. Do you want to continue?"));
    // With No as the default, pressing Enter without reading keeps the inputs.
    EXPECT_EQ(boxes.Boxes()[0].defaultButton, QStringLiteral("No"));
    EXPECT_TRUE(m_log.isEmpty()) << qPrintable(m_log.join(QLatin1Char('|')));
    EXPECT_EQ(m_controller->GetCurrentStep(), DialogApplicationPackage);

    boxes.SetAnswer(QMessageBox::Yes);
    m_controller->CancelButton();
    EXPECT_EQ(m_controller->GetCurrentStep(), DialogProcessSelection);
    EXPECT_EQ(m_frame.shown.last(), int(DialogProcessSelection));
    EXPECT_EQ(m_frame.option, int(IControllerFrame::ProcessWizardNone));
    // The work flow was started directly and not by a call, so there is no caller to go back to
    // and nobody is activated.
    EXPECT_TRUE(m_pluginManager.activated.isEmpty());
}

// SetUp writes no labware, so the parameter set work flow ends before its first step. The call
// still has to be finished properly: one critical box, no wizard left in the frame, and the caller
// activated at once.
TEST_F(ControllerLifeTest, OpenAPSWithoutLabwareShowsTheBoxAndEndsWithoutWorkFlow)
{
    CMessageBoxRecorder boxes;
    Call(QStringLiteral("OpenAPS"), QString());
    ASSERT_EQ(boxes.Boxes().size(), 1u) << qPrintable(boxes.Texts().join(QLatin1Char('|')));
    // The folder without a trailing separator before the sentence's full stop.
    const QString labware = QDir::toNativeSeparators(m_root.filePath(QStringLiteral("aps/Labware/AS")));
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("Error while updating files"));
    EXPECT_EQ(boxes.Boxes()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.Boxes()[0].text,
              QStringLiteral("No labware files could be read from labware directory %1. APS work flow of process "
                             "definition editor cannot be used without labware. Please download the labware from the "
                             "Ondrivo system and revisit the process definition editor.")
                  .arg(labware));
    EXPECT_EQ(m_frame.option, int(IControllerFrame::ProcessWizardNone));
    // This is the whole list: on this path the editor itself is not activated, unlike after
    // "Open", where its id comes first.
    EXPECT_EQ(m_pluginManager.activated, QList<QUuid>{m_caller});
    EXPECT_EQ(Count(QStringLiteral("clear selection")), 1);
}

// Logs in as two users in turn and starts a new set under each. Between the two halves only the
// session changes, so the different author and the different IsAuthentic answer both come from it.
TEST_F(ControllerLifeTest, SessionChangeReachesNewSets)
{
    const QString sessionId = CInProcessStandin::Login(QStringLiteral("operator"));
    ASSERT_FALSE(sessionId.isEmpty());
    m_options.SetOption(ConsoleOption::Host, QStringLiteral("127.0.0.1"));
    m_options.SetOption(ConsoleOption::Port, CInProcessStandin::Address().GetPort());
    m_options.SetOption(ConsoleOption::SessionId, sessionId);
    // The new host, port and session id are only stored values so far; the event is what tells the
    // controller to take them up before the next set is started.
    Send(CSessionChangedEvent());
    m_controller->StartACSProcess();
    CAssayControlSetEDT* edited = m_manager->GetAssayControlSetEDT();
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->GetAuthor(), QStringLiteral("operator"));
    EXPECT_FALSE(edited->GetAssayControlSet().IsAuthentic());

    m_options.SetOption(ConsoleOption::SessionId, CInProcessStandin::Login(QStringLiteral("admin")));
    Send(CSessionChangedEvent());
    m_controller->StartACSProcess();
    // Asked for again because another set has been started since; the pointer from the first half
    // is not to be relied on any more.
    edited = m_manager->GetAssayControlSetEDT();
    EXPECT_EQ(edited->GetAuthor(), QStringLiteral("admin"));
    EXPECT_TRUE(edited->GetAssayControlSet().IsAuthentic());
}

// The editor's folders are the file transfer plug-in's options under the names it publishes.
TEST_F(ControllerLifeTest, TheFoldersAreTheFileTransferOptionsOfThePublishedNames)
{
    m_controller->StartACSProcess();
    const QString sets = m_root.filePath(QStringLiteral("moved/sets"));
    const QString logs = m_root.filePath(QStringLiteral("moved/logs"));
    ASSERT_TRUE(QDir().mkpath(sets));
    ASSERT_TRUE(QDir().mkpath(logs));
    SetFileTransferOption(FileTransferOptions::ASSAYSET, sets);
    SetFileTransferOption(FileTransferOptions::LOG, logs);
    // The activation of the editor itself is the trigger here. No option event is sent, so folders
    // moved while another plug-in was in front are still picked up on return.
    Send(CPluginActivatedEvent(kEditorId));
    // cleanPath takes off a trailing separator, so the comparison does not depend on whether the
    // manager keeps one.
    EXPECT_EQ(QDir::cleanPath(m_manager->GetAssayControlSetDirectory()), sets);
    EXPECT_EQ(QDir::cleanPath(CEditorLog::Instance().GetLogDirectory()), logs);
}

TEST_F(ControllerLifeTest, OptionsChangedWithTheSameDirectoryKeepsTheWorkFlow)
{
    m_controller->StartACSProcess();
    m_log.clear();
    // The second value is the same folder with two spaces before it and a tab behind it. The
    // blanks have to be ignored in the comparison; otherwise they would count as a new folder and
    // end the user's work flow.
    for (const QString& option : {AcsDir(), QStringLiteral("  ") + AcsDir() + QStringLiteral("\t")}) {
        SetFileTransferOption(FileTransferOptions::ASSAYSET, option);
        Send(COptionChangedEvent());
        EXPECT_EQ(m_controller->GetCurrentStep(), DialogApplicationPackage);
        EXPECT_EQ(m_frame.option, int(IControllerFrame::ProcessWizardACS));
    }
    EXPECT_TRUE(m_log.isEmpty()) << qPrintable(m_log.join(QLatin1Char('|')));
    // Another letter case is another directory: the work flow ends.
    SetFileTransferOption(FileTransferOptions::ASSAYSET, AcsDir().toUpper());
    Send(COptionChangedEvent());
    EXPECT_EQ(m_controller->GetCurrentStep(), DialogProcessSelection);
    EXPECT_EQ(m_frame.option, int(IControllerFrame::ProcessWizardNone));
}

// Leaving the tour restarts the work flow on the quick page. The first event has to remember the
// new mode, so that the second finds no difference and does not restart it again.
TEST_F(ControllerLifeTest, OptionsChangedTwiceAfterOneModeChangeRestartsOnce)
{
    m_controller->StartACSProcess();
    ASSERT_EQ(m_controller->GetCurrentStep(), DialogApplicationPackage);
    m_log.clear();
    SetGuidedTour(false);
    Send(COptionChangedEvent());
    Send(COptionChangedEvent());
    EXPECT_EQ(Count(QStringLiteral("markers")), 1) << qPrintable(m_log.join(QLatin1Char('|')));
    EXPECT_EQ(m_controller->GetCurrentStep(), DialogACSQuick);
}

// The method has to be recognised before anything is taken from the call. Even the caller's id
// stays null, so a later Cancel does not activate a plug-in whose request was never carried out.
TEST_F(ControllerLifeTest, UnknownMethodChangesNothing)
{
    m_controller->StartACSProcess();
    m_log.clear();
    CMessageBoxRecorder boxes;
    Call(QStringLiteral("Print"), QStringLiteral("/tmp/x.xml"));
    EXPECT_TRUE(m_log.isEmpty()) << qPrintable(m_log.join(QLatin1Char('|')));
    EXPECT_TRUE(boxes.IsEmpty());
    EXPECT_EQ(m_frame.option, int(IControllerFrame::ProcessWizardACS));
    EXPECT_EQ(m_controller->GetCurrentStep(), DialogApplicationPackage);
    EXPECT_TRUE(m_pluginManager.activated.isEmpty());
    EXPECT_TRUE(m_controller->GetCallerId().isNull());
}
// Why a set file was not loaded, as the box says it: the catalogue's text of the event with its
// parameters, never a bare number.
struct SLoadProblem
{
    const char* name;
    // When false, nothing is at the path, and the text must name the path even if the event brings
    // a parameter of its own, such as the "x" below.
    bool fileThere;
    std::function<CProcEvent()> event;
    QString text; // "%1" is the path
};

// Wraps one finding in the event for the whole set: 320022 with "HBV quant" becomes "E320022: The
// assay definition HBV quant is unknown." and is then the parameter of 320019. The finding's words
// are fixed here, so the catalogue has to be installed before the call.
CProcEvent InvalidSet(const CProcEvent& finding)
{
    // As the checks report a set that is not valid: its findings' short texts as the parameter.
    return CProcEvent(320019, ERROR, CProcEventListToStringList({finding}, 0).join(QStringLiteral(", ")));
}

// LoadProblemText is called on the class, so this test needs neither a controller nor the fixture,
// only the catalogue and a path.
TEST(ControllerLoadProblem, TheCataloguesTextWithTheEventsParameters)
{
    QTranslator codes;
    ASSERT_TRUE(codes.load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm")));
    QCoreApplication::installTranslator(&codes);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("APS_HBV.xml"));
    const SLoadProblem cases[] = {
        {"320019", true, [] { return InvalidSet(CProcEvent(320022, ERROR, QStringLiteral("HBV quant"))); },
         QStringLiteral("The assay parameter set is not valid: E320022: The assay definition HBV quant is unknown. "
                        "(320019)")},
        {"320052", true,
         [] { return InvalidSet(CProcEvent(320052, ERROR, QStringLiteral("Tube Rack"), QStringLiteral("HBV 2"))); },
         QStringLiteral("The assay parameter set is not valid: E320052: The normalization rack type Tube Rack of the "
                        "assay parameter set HBV 2 is no dilution labware. (320019)")},
        {"signature", true, [] { return CProcEvent(250001, ERROR); },
         QStringLiteral("The signature of the file is not valid. (250001)")},
        {"missing file", false, [] { return CProcEvent(); }, QStringLiteral("The file %1 cannot be opened. (240000)")},
        {"missing file, reader's event", false, [] { return CProcEvent(240000, ERROR, QStringLiteral("x")); },
         QStringLiteral("The file %1 cannot be opened. (240000)")},
        {"no event", true, [] { return CProcEvent(); }, QStringLiteral("The file %1 cannot be opened. (240000)")},
    };
    for (const SLoadProblem& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the file of the row before, so that each row decides for itself whether one
        // is there. On the first row there is nothing to remove, and the result is ignored.
        QFile::remove(path);
        if (c.fileThere) {
            // Opened only to make the file exist. It stays empty and is closed at the end of this
            // block, before the text is asked for.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const QString expected = c.text.contains(QStringLiteral("%1")) ? c.text.arg(QDir::toNativeSeparators(path))
                                                                       : c.text;
        // An event without content gives the "cannot be opened" text with 240000 even when the
        // file is there, so the user is never left without a reason.
        EXPECT_EQ(CController::LoadProblemText(path, c.event()), expected);
    }
    QCoreApplication::removeTranslator(&codes);
}
} // namespace

namespace
{
// A save the manager refuses shows the manager's reason to the user.
TEST_F(ControllerLifeTest, RefusedSaveShowsTheReason)
{
    WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit"), 1));
    ASSERT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Kit.xml"))));
    m_manager->GetAssayControlSetEDT()->SetElutionVolume(100.0);
    // The backup folder's name is taken by a plain file.
    ASSERT_TRUE(WriteAll(AcsDir() + QStringLiteral("_backup"), "not a folder"));
    // Both recorders start after the preparation, so they hold only what the save itself shows and
    // traces.
    CMessageBoxRecorder boxes;
    const CTraceCapture traces;
    ASSERT_TRUE(traces.IsReady());

    EXPECT_FALSE(m_controller->SaveAssayControlSet());

    // The trace's one line names the cause too.
    EXPECT_EQ(traces
                  .Find(QStringLiteral("WARN"),
                        QStringLiteral("Could not save Assay Control Set to file %1: %2")
                            .arg(AcsPath(QStringLiteral("ACS_Kit.xml")), m_manager->GetSaveFailureText()))
                  .size(),
              1)
        << qPrintable(traces.Lines().join(QLatin1Char('\n')));

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("Assay Control Set not saved"));
    // The box sets the reason apart with a blank line, while the trace keeps path and reason on
    // one line. Both take it from GetSaveFailureText, so the user and the log are told the same.
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Could not save Assay Control Set to file %1\n\n%2")
                                         .arg(AcsPath(QStringLiteral("ACS_Kit.xml")), m_manager->GetSaveFailureText()));
    // A backup folder that cannot be used refuses the save with its code, before anything moves.
    EXPECT_EQ(m_manager->GetSaveFailureText(),
              QStringLiteral("The backup folder %1_backup cannot be used: the backup folder is not a folder. Nothing "
                             "was saved; the set and its older versions stay where they are. (200315)")
                  .arg(AcsDir()));
    // The file in the way must be left as it was: removing or renaming it to make room for the
    // backup would destroy data that is not the editor's.
    EXPECT_EQ(ReadAll(AcsDir() + QStringLiteral("_backup")), QByteArray("not a folder"));
}
} // namespace
