/*
 * Checks two helpers of the definition editor: the manager of liquid groups, with the maximal
 * volume it finds in a group, and the error log that is written as ADEditor.log into the editor
 * log's directory. Group builds the input for the first, LogLines reads back what the second
 * wrote. Both helpers are single objects of the process, so what one test sets is still there for
 * the next. The order therefore matters: the name test needs a manager without groups at its
 * start, and the first log test needs an editor log without a directory.
 */
#include "editor/admodel/definitions/CADEditorLog.h"
#include "editor/admodel/definitions/CLiquidGroupManager.h"
#include "editor/managers/log/CEditorLog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace LiquidGroupsAndErrorLogTests
{
using AcsEditor::CADEditorLog;
using AcsEditor::CLiquidGroupManager;
using SCRIPTMODEL_NS::CLiquidClass;
using SCRIPTMODEL_NS::CLiquidGroup;
using SCRIPTMODEL_NS::ELiquidPipettingMode;

// A group whose classes have the given modes and maximal volumes, in order.
CLiquidGroup Group(const QString& name, std::initializer_list<std::pair<ELiquidPipettingMode, double>> classes)
{
    CLiquidGroup group;
    group.m_strLiquidGroupName = name;
    for (const auto& [mode, volume] : classes) {
        CLiquidClass liquidClass;
        liquidClass.m_ePipettingMode = mode;
        liquidClass.m_dMaxVolume = volume;
        group.m_liquidClasses.push_back(liquidClass);
    }
    return group;
}

// The largest volume of the classes that do not mix is the result, and 50 stands in when a group
// has no such class.
TEST(LiquidGroupManager, MaxVolumeCountsTheClassesThatAreNotMixing)
{
    constexpr auto One = ELiquidPipettingMode::OneToOne;
    constexpr auto Many = ELiquidPipettingMode::OneToN;
    constexpr auto Mix = ELiquidPipettingMode::Mix;
    struct SCase
    {
        const char* label;
        CLiquidGroup group;
        double expected;
    };
    // A volume that is larger by only 0.05 does not replace the one found so far: 100 then 100.05
    // stays 100, while 200 after them is taken. The same holds against the start value, so 0.05
    // alone gives 0 and not 50. In the last case the mixing 300 is passed over and 150 wins.
    const SCase cases[] = {
        {"no classes", Group(QStringLiteral("g"), {}), 50.0},
        {"mixing classes only", Group(QStringLiteral("g"), {{Mix, 300.0}, {Mix, 20.0}}), 50.0},
        {"100, 100.05, 200", Group(QStringLiteral("g"), {{One, 100.0}, {Many, 100.05}, {One, 200.0}}), 200.0},
        {"100 then 100.05", Group(QStringLiteral("g"), {{One, 100.0}, {One, 100.05}}), 100.0},
        {"0.05 alone", Group(QStringLiteral("g"), {{One, 0.05}}), 0.0},
        {"mixing class skipped", Group(QStringLiteral("g"), {{Mix, 300.0}, {ELiquidPipettingMode::NToOne, 150.0}}),
         150.0},
    };
    const CLiquidGroupManager& manager = CLiquidGroupManager::GetInstance();
    for (const SCase& item : cases)
        EXPECT_DOUBLE_EQ(manager.GetMaxVolume(item.group), item.expected) << item.label;
}

TEST(LiquidGroupManager, NamesTheGroupsItHolds)
{
    CLiquidGroupManager& manager = CLiquidGroupManager::GetInstance();
    EXPECT_EQ(&manager, &CLiquidGroupManager::GetInstance());
    // Holds only while no earlier test of the process has given the manager groups.
    EXPECT_TRUE(manager.GetLiquidGroupNames().isEmpty());

    SCRIPTMODEL_NS::CLiquidGroupList groups;
    // Serum and serum differ in letter case only; both stay, in the order given.
    groups.m_liquidGroups = {Group(QStringLiteral("Serum"), {}), Group(QStringLiteral("Buffer"), {}),
                             Group(QStringLiteral("serum"), {})};
    manager.SetLiquidGroups(groups);
    EXPECT_EQ(manager.GetLiquidGroupNames(),
              (QStringList{QStringLiteral("Serum"), QStringLiteral("Buffer"), QStringLiteral("serum")}));
    // A shorter list shows that setting replaces the groups held before instead of adding to them.
    groups.m_liquidGroups.resize(1);
    manager.SetLiquidGroups(groups);
    EXPECT_EQ(manager.GetLiquidGroupNames(), QStringList{QStringLiteral("Serum")});
}

// Splits at each line end, so a text that ends with one gives an empty last entry: "kept\n"
// becomes "kept" and "". A file that cannot be opened gives no entries at all.
QStringList LogLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

TEST(ADEditorLog, AppendsOneUtf8LinePerErrorBesideTheEditorLog)
{
    CADEditorLog& log = CADEditorLog::GetInstance();
    EXPECT_EQ(&log, &CADEditorLog::GetInstance());
    // No directory yet: the line is lost.
    ASSERT_TRUE(CEditorLog::Instance().GetLogDirectory().isEmpty());
    EXPECT_TRUE(log.GetFilePath().isEmpty());
    log.WriteError(QStringLiteral("lost"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(CEditorLog::Instance().SetLogDirectory(dir.path()));
    const QString path = dir.filePath(QStringLiteral("ADEditor.log"));
    EXPECT_EQ(log.GetFilePath(), path);
    log.WriteError(QStringLiteral("Datei Kanal-ä.xml nicht lesbar"));
    // An empty message still makes a line, with the time stamp and the prefix alone.
    log.WriteError(QString());

    const QStringList lines = LogLines(path);
    ASSERT_EQ(lines.size(), 3); // two lines and the empty rest after the last line end
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ERROR ADEditor: (.*)$"));
    const QRegularExpressionMatch first = pattern.match(lines[0]);
    ASSERT_TRUE(first.hasMatch()) << lines[0].toStdString();
    EXPECT_EQ(first.captured(1), QStringLiteral("Datei Kanal-ä.xml nicht lesbar"));
    // The time stamp has 19 characters, as in 2024-01-01 10:00:00, and " ERROR ADEditor: " has 17.
    EXPECT_EQ(lines[1].size(), 19 + 17);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" ERROR ADEditor: ")));
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_FALSE(QDir(dir.path()).entryList(QDir::Files).contains(QStringLiteral("lost")));
}

TEST(ADEditorLog, NeverWritesThroughALink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(CEditorLog::Instance().SetLogDirectory(dir.path()));
    const QString target = dir.filePath(QStringLiteral("elsewhere.txt"));
    {
        // The inner block closes the file, so its line is on the disk before the log is written.
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept\n");
    }
    ASSERT_TRUE(QFile::link(target, dir.filePath(QStringLiteral("ADEditor.log"))));
    CADEditorLog::GetInstance().WriteError(QStringLiteral("not here"));
    // Reading the target itself shows that the message did not go through the link.
    EXPECT_EQ(LogLines(target), (QStringList{QStringLiteral("kept"), QString()}));
}
} // namespace LiquidGroupsAndErrorLogTests
