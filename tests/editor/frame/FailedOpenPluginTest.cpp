// A set that the file transfer plug-in hands to the editor and that cannot be opened, in the
// plug-in as the console loads it: the box says why in the catalogue's words, with the event's
// parameters, and the console then shows the caller's page again; the editor itself stands on its
// process selection, not on an empty page of a set that was not loaded.
#include "ApsPluginFolders.h"

#include "tests/support/TraceCapture.h"

#include "console/contract/ConsoleEvents.h"
#include "editor/model/aps/CAssayParameterSet.h"

#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using namespace EditorPluginRig;

const QString kNotLoaded = QStringLiteral("Assay Parameter Set not loaded");
const QString kCouldNotLoad = QStringLiteral(
    "Could not load Assay Parameter Set from file %1.\nThe following problem occurred: %2");

class FailedOpenInPlugin : public CPluginSuite<FailedOpenInPlugin>
{
protected:
    static void SetUpTestSuite()
    {
        // The English texts of the codes, as the console installs them.
        s_codes = std::make_unique<QTranslator>();
        ASSERT_TRUE(s_codes->load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm")));
        QCoreApplication::installTranslator(s_codes.get());
        CConsoleRig& console = Start("FailedOpenPluginTest", QMessageBox::Ok);
        ASSERT_TRUE(console.LoadPlugins());
        ASSERT_TRUE(WriteApsFolders(console, QStringLiteral("failed-open")));
        ASSERT_TRUE(WriteOutputRackFormats(console, {}));
        s_ready = true;
    }
    static void TearDownTestSuite()
    {
        CPluginSuite::TearDownTestSuite();
        if (s_codes)
            QCoreApplication::removeTranslator(s_codes.get());
        s_codes.reset();
    }
    void SetUp() override
    {
        CPluginSuite::SetUp();
        Console().boxes.Clear();
        Console().observer.m_activated.clear();
    }

    static QString SetFolder() { return Console().Option("ASSAYPARAMETERSET_AS"); }

    static inline std::unique_ptr<QTranslator> s_codes;
};

// A signed set of the named assay definition, in the set folder; its path.
QString WriteSetOf(const QString& folder, const QString& definition)
{
    CAssayParameterSet set;
    set.SetAssayParameterSetName(QStringLiteral("Lost HBV"));
    set.SetAssayDefinitionName(definition);
    const QString text = SignedText(&set, "AssayParameterSet");
    const QString path = QDir(folder).filePath(QStringLiteral("APS_Lost_HBV.xml"));
    return !text.isEmpty() && WriteAll(path, text.toUtf8()) ? path : QString();
}

struct SFailedOpen
{
    const char* name;
    std::function<QString()> prepare; // the path handed over
    // The problem's text as the catalogue gives it, "%1" the path; the event's number ends it.
    QString problemStart;
    QString problemHolds;
    int code;
};

TEST_F(FailedOpenInPlugin, TheBoxSaysWhyInTheCataloguesWordsAndTheCallersPageIsShownAgain)
{
    const SFailedOpen cases[] = {
        {"missing file", [] { return QDir(SetFolder()).filePath(QStringLiteral("APS_None.xml")); },
         QStringLiteral("The file %1 cannot be opened."), QString(), 240000},
        {"folder, not a file", [] { return SetFolder(); }, QStringLiteral("The file %1 cannot be opened."), QString(),
         240000},
        {"unknown assay definition", [] { return WriteSetOf(SetFolder(), QStringLiteral("Nowhere HBV")); },
         QStringLiteral("The assay parameter set is not valid: "), QStringLiteral("Nowhere HBV"), 320019},
    };
    for (const SFailedOpen& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.prepare();
        ASSERT_FALSE(path.isEmpty());
        Console().boxes.Clear();
        Console().observer.m_activated.clear();
        CTraceCapture traces;
        ASSERT_TRUE(traces.IsReady());
        QStringList tracedAtTheBox;
        Console().boxes.OnEveryBox([&](CZELMessageBox&) {
            tracedAtTheBox << traces.Find(QStringLiteral("ERROR"),
                                          QStringLiteral("Could not load Assay Parameter Set"));
        });
        CCallEvent open(kFileTransferId, QStringLiteral("OpenAPS"), path);
        Console().manager.PostEvent(&open);
        Deliver();
        Console().boxes.OnEveryBox({});

        // The editor's one box (the file transfer plug-in may ask about its own folders as well).
        const auto shown = Console().boxes.Titled(kNotLoaded);
        ASSERT_EQ(shown.size(), 1u) << qPrintable(Console().boxes.TitlesAndTexts().join('|'));
        const CMessageBoxRecorder::SBox& box = shown[0];
        EXPECT_EQ(box.icon, QMessageBox::Warning);
        const QString prefix = kCouldNotLoad.arg(path, QString());
        ASSERT_TRUE(box.text.startsWith(prefix)) << qPrintable(box.text);
        const QString problem = box.text.mid(prefix.size());
        const QString start = c.problemStart.contains(QStringLiteral("%1"))
                                  ? c.problemStart.arg(QDir::toNativeSeparators(path))
                                  : c.problemStart;
        EXPECT_TRUE(problem.startsWith(start)) << qPrintable(problem);
        EXPECT_TRUE(problem.contains(c.problemHolds)) << qPrintable(problem);
        EXPECT_TRUE(problem.endsWith(QStringLiteral(" (%1)").arg(c.code))) << qPrintable(problem);
        // Never the bare number in place of the text.
        EXPECT_FALSE(problem.startsWith(QString::number(c.code))) << qPrintable(problem);

        // One error line of the parameter sets, traced before the box is shown, with the file and
        // the reason.
        const QString notLoaded = QStringLiteral("Could not load Assay Parameter Set from file ");
        const QStringList errors = traces.Find(QStringLiteral("ERROR"), notLoaded);
        ASSERT_EQ(errors.size(), 1) << qPrintable(traces.Lines().join(QLatin1Char('\n')));
        EXPECT_TRUE(errors[0].startsWith(QStringLiteral("ERROR|ProcessDefinition.APS|") + notLoaded + path))
            << qPrintable(errors[0]);
        EXPECT_TRUE(errors[0].endsWith(QStringLiteral(" (%1)").arg(c.code))) << qPrintable(errors[0]);
        EXPECT_EQ(tracedAtTheBox, errors);

        // The console shows the caller again; behind it the editor stands on its selection.
        ASSERT_FALSE(Console().observer.m_activated.isEmpty());
        EXPECT_EQ(Console().observer.m_activated.last(), kFileTransferId);
        EXPECT_EQ(CurrentPage(), QStringLiteral("AcsEditor::CProcessSelectionDlg"));
        EXPECT_EQ(Header(), QStringLiteral("Selection of Process"));
        EXPECT_TRUE(ShownFooter().isEmpty()) << qPrintable(ShownFooter().join(','));

        // Coming back to the editor later: still the selection, no page of the set.
        CPluginActivatedEvent back(kEditorId);
        Console().manager.PostEvent(&back);
        Deliver();
        EXPECT_EQ(CurrentPage(), QStringLiteral("AcsEditor::CProcessSelectionDlg"));
        EXPECT_EQ(Console().boxes.Titled(kNotLoaded).size(), 1u)
            << qPrintable(Console().boxes.TitlesAndTexts().join('|'));
    }
}
} // namespace
