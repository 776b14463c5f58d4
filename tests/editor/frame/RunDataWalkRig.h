#pragma once

// The console of the run command as a new user meets it: its main window with the file transfer
// plug-in, the editor, the internal control calculator and the CSV converter, the stand-in
// instrument, and the local root that standin-samples makes (the README's run data, no fixture of
// the tests). A person's hand on the pages, and the checks every written file must pass: its
// signature, the reader, and xmllint against the schema the build ships.

#include "AcsWalkRig.h"
#include "PageHand.h"

#include "tests/csvconverter/XmlLint.h"
#include "tests/support/TraceCapture.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "console/contract/IPlugin.h"
#include "console/contract/PluginIds.h"

#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace RunDataWalk
{
using namespace AcsWalkRig;

inline const QUuid kCalculatorId(PluginIds::kIcCalculator);
inline const QUuid kCsvConverterId(PluginIds::kCsvConverter);

// The hand on the editor's pages, the console and its run data.
class CRunDataWalk : public ::testing::Test, protected CEditorView
{
protected:
    static void SetUpTestSuite() { StartConsole({}); }
    // The console on the run data; more, when given, adds to the local root before the start.
    static void StartConsole(const std::function<bool(const QString& localRoot)>& more)
    {
        s_console = new CConsole(QStringLiteral("samples/local"), {QStringLiteral("libkPlugInICCalculator.so"),
                                                                   QStringLiteral("libkPluginCsvConverter.so")});
        QString error;
        {
            // What the start traces as errors, for the tests to look at.
            CTraceCapture traces;
            s_ready = s_console->Start(
                [&more](const QDir&) {
                    return MakeRunData(s_console->Folder() + QStringLiteral("/samples"))
                           && (!more || more(s_console->Root()));
                },
                error);
            s_startErrors = traces.Find(QStringLiteral("ERROR"), QString());
            s_startTraced = !traces.Lines().isEmpty();
        }
        s_error = error;
        if (s_ready && !s_console->Login(QStringLiteral("admin"))) {
            s_ready = false;
            s_error = QStringLiteral("the login as admin failed");
        }
    }
    static void TearDownTestSuite()
    {
        delete s_console;
        s_console = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_ready) << qPrintable(s_error);
        Bind(s_console);
        s_console->Boxes().Clear();
    }

    static CConsole& Console() { return *s_console; }
    static QString Local(const QString& path) { return s_console->Root() + QLatin1Char('/') + path; }
    static std::string Boxes() { return s_console->Boxes().TitlesAndTexts().join(QLatin1Char('|')).toStdString(); }

    // The plug-in object of the console.
    static IPlugin* Plugin(const QUuid& id)
    {
        for (IPlugin* plugin : s_console->Manager().GetPlugins()) {
            if (plugin->GetId() == id)
                return plugin;
        }
        return nullptr;
    }

    // ---- the hand on the shown page of the editor ----
    std::string Now() const { return CurrentPageClass().toStdString(); }
    template<class T = QWidget>
    T* OnPage(const char* name) const
    {
        T* widget = Control<T>(name);
        EXPECT_NE(widget, nullptr) << name << " on " << Now();
        return widget;
    }
    void Press(const char* name)
    {
        auto* button = OnPage<QAbstractButton>(name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << name << " on " << Now();
        button->click();
        Deliver(1);
    }
    void Enter(const char* name, const QString& text)
    {
        auto* edit = OnPage<QLineEdit>(name);
        ASSERT_NE(edit, nullptr);
        PageHand::TypeInto(edit, text);
    }
    void ChooseInCombo(const char* combo, const QString& text)
    {
        auto* pCombo = OnPage<QComboBox>(combo);
        ASSERT_NE(pCombo, nullptr);
        ASSERT_TRUE(PageHand::ChooseInCombo(pCombo, text)) << qPrintable(text) << " in " << combo;
    }
    void ChooseInTree(const char* tree, const QString& text)
    {
        auto* pTree = OnPage<QTreeWidget>(tree);
        ASSERT_NE(pTree, nullptr);
        ASSERT_TRUE(PageHand::ChooseInTree(pTree, text)) << qPrintable(text);
    }
    // A button of the editor's frame (footer), enabled, clicked.
    void Footer(const char* name)
    {
        ASSERT_TRUE(IsOffered(name)) << name << " on " << Now() << ": " << Boxes();
        ASSERT_TRUE(Click(name));
    }
    // A step marker of the frame by its title.
    void Marker(const QString& title)
    {
        for (QAbstractButton* button : m_pEditor->findChildren<QAbstractButton*>()) {
            if (button->text() == title && button->isVisibleTo(m_pEditor) && !CurrentStep()->isAncestorOf(button)) {
                ASSERT_TRUE(button->isEnabled()) << qPrintable(title);
                button->click();
                Deliver();
                return;
            }
        }
        FAIL() << "no step marker " << qPrintable(title);
    }
    // On the pattern page: every liquid of the set added to the initial pattern.
    void DrawInitialPattern()
    {
        auto* liquids = OnPage<QComboBox>("cmbLiquidNames");
        auto* patternTree = OnPage<QTreeView>("treePatternParamView");
        ASSERT_TRUE(liquids && patternTree);
        const QStringList names = PageHand::PatternLiquids(liquids);
        ASSERT_FALSE(names.isEmpty());
        for (const QString& liquid : names) {
            PageHand::SelectForInitialPattern(patternTree, liquids, liquid);
            ASSERT_NO_FATAL_FAILURE(Press("btnAdd"));
        }
    }

    // ---- the written files ----
    // The file: signed, well-formed (valid against the schema when one is named), read by the
    // reader library under the root.
    static void ExpectSignedAndReadable(const QString& path, const char* root, ISerializedClass* object,
                                        const QString& schema = QString())
    {
        SCOPED_TRACE(qPrintable(path));
        const QString text = QString::fromUtf8(ReadAll(path));
        ASSERT_FALSE(text.isEmpty());
        CXMLChecksumSignature signature;
        CProcEvent verified;
        EXPECT_TRUE(signature.Verify(verified, text)) << verified.GetCode();
        EXPECT_EQ(XmlLintComplaints(path, schema), QString());
        CPersistenceLibraries libraries;
        ASSERT_TRUE(libraries.IsReady());
        EXPECT_TRUE(libraries.Read(text, root, object));
    }

    static inline CConsole* s_console = nullptr;
    static inline bool s_ready = false;
    static inline QString s_error;
    static inline QStringList s_startErrors;
    static inline bool s_startTraced = false;
};
} // namespace RunDataWalk
