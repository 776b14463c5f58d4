// The editor plug-in as the console loads it: through the console's plug-in manager from bin/,
// beside the file transfer plug-in that names its folders.
#include "EditorPluginRig.h"

#include "console/contract/ConsoleEvents.h"
#include "console/contract/PluginCalls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSettings>

#include <gtest/gtest.h>

namespace
{
using namespace EditorPluginRig;

// The console is started once for the suite and every test works on that same one, so options a
// test sets and boxes it causes are still there for the tests that run after it.
class EditorPluginLoad : public CPluginSuite<EditorPluginLoad>
{
protected:
    static void SetUpTestSuite()
    {
        CConsoleRig& console = Start("EditorPluginLoadTest", QMessageBox::No);
        // The editor's own boxes only: the file transfer plug-in may report its folders.
        s_ready = console.LoadPlugins([&console] {
            // Boxes recorded from here on stay in the list, and
            // OneWidgetStartingOnTheProcessSelection expects that list to be empty.
            console.boxes.Clear();
            return true;
        });
    }

    // GoogleTest builds the fixture anew for each test, after SetUpTestSuite has run, so these
    // initialisers read the console once its plug-ins have been loaded.
    IPlugin* m_pEditor = Console().pEditor;
    CPluginManager& m_manager = Console().manager;
    CFakeConsoleWindow& m_observer = Console().observer;
    CMessageBoxRecorder& m_boxes = Console().boxes;
};

TEST_F(EditorPluginLoad, IdentityOptionsAndSettings)
{
    int major = 0, minor = 0, patch = 0, build = 0;
    m_pEditor->GetVersion(major, minor, patch, build);
    // Every value is turned into text so that one loop can compare them all and name the failing
    // item. The version is checked twice, against a literal and against the build's define, so a
    // new version number needs the literal changed here as well. An empty feature list joins to an
    // empty string.
    const struct
    {
        const char* item;
        QString actual;
        QString expected;
    } identity[] = {
        {"name", QString::fromLatin1(m_pEditor->GetName()), QStringLiteral("Process Definition")},
        {"caption", m_pEditor->GetCaption(), QStringLiteral("Process Definition")},
        {"tool tip", m_pEditor->GetToolTip(), QStringLiteral("Process Definition")},
        {"shortcut", m_pEditor->GetShortcut(), QStringLiteral("Ctrl+A")},
        {"version", QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(patch).arg(build),
         QStringLiteral("1.13.1.0")},
        // The version is the one the build gives the plug-in, not one of its own.
        {"version of the build", QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(patch).arg(build),
         QStringLiteral(DS_EDITOR_PLUGIN_VERSION)},
        {"features", m_pEditor->GetFeatures().join(QLatin1Char(',')), QString()},
        {"command-line options", m_pEditor->GetCommandLineOptions(), QString()},
        {"starts first", m_pEditor->IsStartPlugin() ? QStringLiteral("yes") : QStringLiteral("no"),
         QStringLiteral("no")},
    };
    for (const auto& row : identity)
        EXPECT_EQ(row.actual, row.expected) << row.item;
    const QIcon icon = m_pEditor->GetIcon();
    // QIcon derives a missing mode from the images it has, and may give a pixmap smaller than the
    // size asked for, so this fails only when the icon has nothing to draw.
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected})
        EXPECT_FALSE(icon.pixmap(QSize(30, 30), mode).isNull()) << int(mode);
    EXPECT_TRUE(m_pEditor->GetInfoText().startsWith(QStringLiteral("<html><b>Guided Tour</b>")));
    // A new options page on every call, owned by its parent.
    {
        // Leaving the block destroys this parent and with it the pages it owns.
        QWidget parent;
        QWidget* pFirst = m_pEditor->GetOptionsPage(&parent);
        QWidget* pSecond = m_pEditor->GetOptionsPage(&parent);
        ASSERT_NE(pFirst, nullptr);
        EXPECT_NE(pFirst, pSecond);
        EXPECT_EQ(pFirst->parentWidget(), &parent);
        EXPECT_EQ(pFirst->objectName(), QStringLiteral("OptionWidget"));
        // The slot is looked up by its signature text, and indexOfSlot gives -1 when there is
        // none, so renaming OnApply or giving it a parameter fails here and not at compile time.
        EXPECT_NE(pFirst->metaObject()->indexOfSlot("OnApply()"), -1);
    }

    // Defaults without stored settings; an unknown name stays unknown.
    EXPECT_EQ(m_pEditor->GetOption(QStringLiteral("GuidedTour")), QVariant(true));
    // The default checks have to come before the SetOption calls below, which replace both values.
    EXPECT_EQ(m_pEditor->GetOption(QStringLiteral("DyesList")), QVariant(QStringList{QStringLiteral("Other")}));
    EXPECT_FALSE(m_pEditor->GetOption(QStringLiteral("Unknown")).isValid());

    // The round trip through the settings group of the identifier.
    const QString dyes = QStringLiteral("<DyesList><DyeList/></DyesList>");
    m_pEditor->SetOption(QStringLiteral("GuidedTour"), false);
    m_pEditor->SetOption(QStringLiteral("DyesList"), dyes);
    m_pEditor->WriteSettings();
    // Both options are changed again after the write, so only a ReadSettings that really fetches
    // the stored values can bring back false and the dyes text. Without this step the checks below
    // would pass even if it did nothing.
    m_pEditor->SetOption(QStringLiteral("GuidedTour"), true);
    m_pEditor->SetOption(QStringLiteral("DyesList"), QString());
    m_pEditor->ReadSettings();
    EXPECT_EQ(m_pEditor->GetOption(QStringLiteral("GuidedTour")), QVariant(false));
    EXPECT_EQ(m_pEditor->GetOption(QStringLiteral("DyesList")).toString(), dyes);
    QSettings settings;
    // Reading the key directly pins where the value is stored: the identifier's text, a slash,
    // then the option name. With either part changed, values stored earlier would no longer be
    // found.
    EXPECT_EQ(settings.value(kEditorId.toString() + QStringLiteral("/DyesList")).toString(), dyes);
}

TEST_F(EditorPluginLoad, AcceptsOnlyOpenOfItsTwoFileTypes)
{
    // Method and argument must fit together: Open goes with 3 and OpenAPS with 34, and the crossed
    // pairs are refused. The number may also come as text, so "3" is accepted, while a file path
    // is not. An unknown or empty method is refused even with a valid number.
    const struct
    {
        QString method;
        QVariant argument;
        bool accepted;
    } calls[] = {
        {QStringLiteral("Open"), 3, true},     {QStringLiteral("Open"), QStringLiteral("3"), true},
        {QStringLiteral("Open"), 34, false},   {QStringLiteral("OpenAPS"), 34, true},
        {QStringLiteral("OpenAPS"), 3, false}, {QStringLiteral("Open"), QStringLiteral("/data/ACS_A.xml"), false},
        {QStringLiteral("Edit"), 3, false},    {QString(), 3, false},
    };
    for (const auto& call : calls) {
        CCallEvent probe(kFileTransferId, call.method, call.argument);
        EXPECT_EQ(m_pEditor->AcceptsEvent(&probe), call.accepted)
            << qPrintable(call.method) << " " << qPrintable(call.argument.toString());
    }
    // Other event types, whatever they carry.
    CPluginActivatedEvent activated(kEditorId);
    COptionChangedEvent options;
    // The list type is spelled out because the two pointers have different types, from which a
    // plain braced list could not be deduced.
    for (QEvent* pOther : std::initializer_list<QEvent*>{&activated, &options})
        EXPECT_FALSE(m_pEditor->AcceptsEvent(pOther)) << int(pOther->type());
    EXPECT_FALSE(m_pEditor->AcceptsEvent(nullptr));
}

// The published calls as the file transfer window probes them: the editor takes the two of its
// file types and no other, nor its methods with another call's file type.
TEST_F(EditorPluginLoad, AcceptsThePublishedCallsOfItsFileTypes)
{
    const auto accepts = [this](const char* method, int fileType) {
        CCallEvent probe(kFileTransferId, QLatin1String(method), fileType);
        return m_pEditor->AcceptsEvent(&probe);
    };
    for (const PluginCalls::SCall& call : PluginCalls::kFileCalls) {
        // The expected answer is worked out from the two named calls, so a call newly added to
        // kFileCalls is expected to be refused until it is named here.
        const bool editorCall = call.method == PluginCalls::kOpenAssayControlSet.method
                                || call.method == PluginCalls::kOpenAssayParameterSet.method;
        EXPECT_EQ(accepts(call.method, call.fileType), editorCall) << call.method;
        for (const PluginCalls::SCall& other : PluginCalls::kFileCalls) {
            // Entries with the same file type are skipped, as that pair is the call's own and was
            // checked above. The rest are crossings such as Open with 34.
            if (other.fileType != call.fileType) {
                EXPECT_FALSE(accepts(call.method, other.fileType)) << call.method << " " << other.fileType;
            }
        }
    }
}

TEST_F(EditorPluginLoad, OneWidgetStartingOnTheProcessSelection)
{
    QWidget* pPage = m_observer.m_byId.value(kEditorId);
    // An identifier that was never registered gives a null pointer, which would crash the lookups
    // below.
    ASSERT_NE(pPage, nullptr);
    // Loading the plug-in makes no page of the editor's; showing its page does.
    EXPECT_TRUE(Console().editorPageEmptyWhenLoaded);
    // The page already exists, so asking again must return that same widget, whether the arguments
    // are null or name the manager and a parent.
    EXPECT_EQ(m_pEditor->GetMainWindow(nullptr, nullptr, nullptr), pPage);
    EXPECT_EQ(m_pEditor->GetMainWindow(nullptr, &m_manager, pPage), pPage);
    auto* pHeadLine = pPage->findChild<QLabel*>(QStringLiteral("ContainerHeadLine"));
    ASSERT_NE(pHeadLine, nullptr);
    EXPECT_EQ(pHeadLine->text(), QStringLiteral("Selection of Process"));
    for (const char* button : {"NextButton", "BackButton", "FinishButton", "SaveButton", "CancelButton"}) {
        auto* pButton = pPage->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(pButton, nullptr) << button;
        // isVisibleTo asks whether the button would show if the page did. isVisible would be false
        // for every button of a page that is not on screen, and the check would prove nothing.
        EXPECT_FALSE(pButton->isVisibleTo(pPage)) << button;
    }
    EXPECT_TRUE(m_pEditor->CanClose());
    // Checked last so that a question raised by CanClose would be caught too.
    EXPECT_TRUE(m_boxes.IsEmpty()) << qPrintable(m_boxes.Texts().join(QLatin1Char('|')));
}
} // namespace
