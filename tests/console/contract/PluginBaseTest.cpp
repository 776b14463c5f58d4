/*
 * Exercises the common plug-in base through a minimal plug-in, and the session values that
 * plug-ins read from the console's options. Options are stored with QSettings in a group named
 * after the plug-in's id, so one object can write them and another can read them back. The fixture
 * points QSettings to a temporary folder first, and the tests create their settings and plug-ins
 * only after that. Tests that store nothing do without the fixture.
 */
#include "console/contract/CPluginBase.h"
#include "console/contract/ConsoleSession.h"
#include "tests/support/CFakeOptionMap.h"
#include "tests/support/VtableIndex.h"

#include <QCoreApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace PluginBaseTests
{
// A plug-in object on the base with its identity only.
class CSamplePlugin : public CPluginBase<>
{
public:
    // The three default options are a bool, a text and a number, so one sample covers the
    // conversion to each of these types.
    explicit CSamplePlugin(
        const QString& version = QStringLiteral("2.7.11.65535"),
        SPluginIcon icon = SPluginIcon(QStringLiteral(":/none/active.png"), QStringLiteral(":/none/enabled.png"),
                                       QStringLiteral(":/none/disabled.png")),
        std::vector<SStoredOption> options = {{"Flag", true}, {"Text", QStringLiteral("csv")}, {"Number", 5}})
        : CPluginBase(std::move(icon), std::move(options), version)
    {}

    const char* GetName() const override { return "SamplePlugin"; }
    // A fixed id, so that separate sample objects share one settings group.
    QUuid GetId() const override { return QUuid(QStringLiteral("{0b0e7c1e-52d4-4c55-9c0e-1f4f6b3a2d11}")); }
    QString GetCaption() const override { return QStringLiteral("Sample"); }
    QString GetShortcut() const override { return {}; }
    QString GetToolTip() const override { return {}; }
    QWidget* GetMainWindow(IOption*, IPluginManager*, QWidget*) override { return nullptr; }
    QWidget* GetOptionsPage(QWidget*) override { return nullptr; }
    QString GetInfoText() const override { return {}; }
};

// QSettings objects made without arguments take the organisation, format and path set here;
// without them the tests would work on the user's real settings. The first two calls last for the
// whole process, while the folder is new for each test, so no test sees the values of another.
class PluginBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_settingsDir.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("PluginBaseTest"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    }

    QTemporaryDir m_settingsDir;
};

// An override keeps the slot of the function it overrides, whereas a function with a changed
// signature would get a new one. The samples include the first operation, GetOption, and the last,
// Deactivate.
TEST(PluginBaseSlots, TheBaseKeepsTheSlotsOfThePluginInterface)
{
    using Base = CPluginBase<>;
    EXPECT_EQ(VtableIndex(&Base::GetOption), VtableIndex(&IOption::GetOption));
    EXPECT_EQ(VtableIndex(&Base::ReadSettings), VtableIndex(&IOption::ReadSettings));
    EXPECT_EQ(VtableIndex(&Base::GetVersion), VtableIndex(&IPlugin::GetVersion));
    EXPECT_EQ(VtableIndex(&Base::GetIcon), VtableIndex(&IPlugin::GetIcon));
    EXPECT_EQ(VtableIndex(&Base::Deactivate), VtableIndex(&IPlugin::Deactivate));
}

TEST_F(PluginBase, StoredOptionsTakeTheirDefaultsAndTheTypeOfTheDefault)
{
    {
        // The inner block ends the life of this object, and so completes its writing, before the
        // plug-in reads.
        QSettings settings;
        settings.beginGroup(CSamplePlugin().GetId().toString());
        // Both values are stored as text and must come back in the type of their default: "false"
        // becomes the bool false, although it is a non-empty text, and "12" becomes the number 12.
        // Text is not stored and keeps "csv", and a name that was never declared gives an invalid
        // QVariant.
        settings.setValue(QStringLiteral("Flag"), QStringLiteral("false"));
        settings.setValue(QStringLiteral("Number"), QStringLiteral("12"));
    }
    CSamplePlugin plugin;
    plugin.ReadSettings();
    EXPECT_EQ(plugin.GetOption(QStringLiteral("Flag")), QVariant(false));
    EXPECT_EQ(plugin.GetOption(QStringLiteral("Text")), QVariant(QStringLiteral("csv")));
    EXPECT_EQ(plugin.GetOption(QStringLiteral("Number")), QVariant(12));
    EXPECT_FALSE(plugin.GetOption(QStringLiteral("Unknown")).isValid());
}

TEST_F(PluginBase, WrittenOptionsAreReadBackAndUnsetOnesAreWrittenWithTheirDefault)
{
    CSamplePlugin writer;
    writer.SetOption(QStringLiteral("Text"), QStringLiteral("txt"));
    // A name that is not among the declared options can be set but is not written, so the group
    // below holds three keys and not four.
    writer.SetOption(QStringLiteral("Other"), 1);
    writer.WriteSettings();

    QSettings settings;
    settings.beginGroup(writer.GetId().toString());
    EXPECT_EQ(settings.childKeys(),
              QStringList({QStringLiteral("Flag"), QStringLiteral("Number"), QStringLiteral("Text")}));
    // A second object has no memory of what the first one was told, so its values come from the
    // store. Flag and Number were never set by the writer and were stored as their defaults, true
    // and 5.
    CSamplePlugin reader;
    reader.ReadSettings();
    EXPECT_EQ(reader.GetOption(QStringLiteral("Flag")), QVariant(true));
    EXPECT_EQ(reader.GetOption(QStringLiteral("Text")), QVariant(QStringLiteral("txt")));
    EXPECT_EQ(reader.GetOption(QStringLiteral("Number")), QVariant(5));
}

// An option whose values are of another kind than its default (a text whose default is a list)
// is read as stored: the default when nothing is stored, the stored text otherwise.
TEST_F(PluginBase, AnOptionKeptAsStoredKeepsTheTypeOfTheStoredValue)
{
    // The object is built directly in the caller's variable, so returning it needs neither a copy
    // nor a move.
    const auto sample = [] {
        return CSamplePlugin(
            QStringLiteral("1.0.0.0"),
            SPluginIcon(QStringLiteral(":/none/active.png"), QStringLiteral(":/none/enabled.png"),
                        QStringLiteral(":/none/disabled.png")),
            {{"Dyes", QStringList{QStringLiteral("Other")}, SStoredOption::TypeAsStored}, {"Flag", true}});
    };
    CSamplePlugin fresh = sample();
    fresh.ReadSettings();
    EXPECT_EQ(fresh.GetOption(QStringLiteral("Dyes")), QVariant(QStringList{QStringLiteral("Other")}));

    // The comma separates list items in an ini file, and the default of this option is a list. The
    // value must nevertheless come back as one text, commas and all.
    const QString text = QStringLiteral("<DyesList>a, b</DyesList>");
    fresh.SetOption(QStringLiteral("Dyes"), text);
    fresh.WriteSettings();
    CSamplePlugin reader = sample();
    reader.ReadSettings();
    EXPECT_EQ(reader.GetOption(QStringLiteral("Dyes")), QVariant(text));
    EXPECT_EQ(reader.GetOption(QStringLiteral("Flag")), QVariant(true));
}

TEST(PluginBaseSlots, VersionIconAndTheCommonAnswers)
{
    struct SVersionCase
    {
        QString text;
        int parts[4];
    };
    // A text with four parts is split into its numbers. One with three parts, such as 1.13.1,
    // gives zero for all four parts and not a partly filled version. The last row compares the
    // build's own version text with the parts CFileVersion reports.
    const SVersionCase cases[] = {
        {QStringLiteral("2.7.11.65535"), {2, 7, 11, 65535}},
        {QStringLiteral("1.13.1"), {0, 0, 0, 0}},
        {CFileVersion::GetBuildVersionText(),
         {CFileVersion().GetPart(0), CFileVersion().GetPart(1), CFileVersion().GetPart(2), CFileVersion().GetPart(3)}}};
    for (const SVersionCase& c : cases) {
        // No row expects -1, so a part that GetVersion left untouched would show up.
        int parts[4] = {-1, -1, -1, -1};
        CSamplePlugin(c.text).GetVersion(parts[0], parts[1], parts[2], parts[3]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(parts[i], c.parts[i]) << qPrintable(c.text) << " part " << i;
    }

    CSamplePlugin plugin;
    EXPECT_TRUE(plugin.GetFeatures().isEmpty());
    EXPECT_FALSE(plugin.IsStartPlugin());
    // The base declines events without looking at them, so a null pointer is acceptable here.
    EXPECT_FALSE(plugin.AcceptsEvent(nullptr));
    EXPECT_TRUE(plugin.CanClose());
    EXPECT_TRUE(plugin.GetCommandLineOptions().isEmpty());
}

TEST(PluginBaseSlots, TheIconHasAnImageOfTheGivenSizeForEachState)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    // The files are 8 by 8 pixels while the icon is requested at 30 by 30. The sizes checked below
    // can therefore only come from the requested size and not from the files.
    for (const char* name : {"active.png", "enabled.png", "disabled.png"}) {
        files.append(dir.filePath(QLatin1String(name)));
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(files.last()));
    }
    const QIcon icon = CSamplePlugin(QString(), SPluginIcon(files[0], files[1], files[2], QSize(30, 30))).GetIcon();
    for (const QIcon::Mode mode : {QIcon::Selected, QIcon::Normal, QIcon::Disabled})
        EXPECT_EQ(icon.availableSizes(mode), QList<QSize>({QSize(30, 30)})) << int(mode);
    // Images are registered for the selected, normal and disabled modes; the active mode gets none
    // of its own.
    EXPECT_TRUE(icon.availableSizes(QIcon::Active).isEmpty());
}

TEST(ConsoleSession, IsReadFromTheConsoleOptionsAndEmptyWithoutThem)
{
    // A null pointer is a permitted argument and gives an empty session: port 0, no session id and
    // no time-out.
    const SConsoleSession none = SConsoleSession::Read(nullptr);
    EXPECT_TRUE(none.host.isEmpty());
    EXPECT_EQ(none.port, 0);
    EXPECT_FALSE(none.hasSessionId);
    EXPECT_FALSE(none.readTimeout.has_value());
    EXPECT_FALSE(none.CanCallInstrument());

    CFakeOptionMap console;
    console.SetOption(ConsoleOption::Host, QStringLiteral("127.0.0.1"));
    console.SetOption(ConsoleOption::Port, 4711);
    console.SetOption(ConsoleOption::SessionId, QStringLiteral("s-1"));
    console.SetOption(ConsoleOption::ReadTimeout, 7000);
    const SConsoleSession open = SConsoleSession::Read(&console);
    EXPECT_EQ(open.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(open.port, 4711);
    EXPECT_EQ(open.sessionId, QStringLiteral("s-1"));
    EXPECT_TRUE(open.hasSessionId);
    // Comparing an optional with a number is true only if it holds a value, so this also shows
    // that the time-out was found.
    EXPECT_EQ(open.readTimeout, 7000);
    EXPECT_TRUE(open.CanCallInstrument());

    // After the logout the console clears the session; a time-out that is no number is none.
    console.SetOption(ConsoleOption::SessionId, QVariant());
    console.SetOption(ConsoleOption::ReadTimeout, QStringLiteral("soon"));
    const SConsoleSession closed = SConsoleSession::Read(&console);
    EXPECT_FALSE(closed.hasSessionId);
    EXPECT_TRUE(closed.sessionId.isEmpty());
    EXPECT_FALSE(closed.readTimeout.has_value());
    // Host and port are still set at this point, so they are not enough for a call to the
    // instrument.
    EXPECT_FALSE(closed.CanCallInstrument());
}
}
