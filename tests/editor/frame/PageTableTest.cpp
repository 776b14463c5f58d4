// The editor's page table: it covers every step of both work flows, the frame makes, stacks and
// registers its pages by it, and the README's page table names the same pages, each of which
// exists where the README says. The README's layout map as well: each folder it names exists, and
// every folder of the tree whose CMakeLists.txt defines a target has its row.
#include "MainWidgetRig.h"

#include "editor/frame/FramePageTable.h"

#include "tests/support/TestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <vector>

namespace
{
using namespace MainWidgetRig;

// The steps of each work flow's page set.
struct SFlowSteps
{
    EPageSet pageSet;
    std::set<int> steps;
};

const SFlowSteps kFlows[] = {
    {PageSetACSGuidedTour, {0, 1, 2, 3, 4, 5}},
    {PageSetACSQuickMode, {6}},
    {PageSetAPSGuidedTour, {7, 8, 9, 10, 11, 12, 13, 18}},
    {PageSetAPSQuickMode, {11, 12, 15, 16, 18}},
};

// The step ids by the names the README uses.
const std::pair<const char*, int> kStepNames[] = {
    {"DialogApplicationPackage", DialogApplicationPackage},
    {"DialogACSProtocolSelection", DialogACSProtocolSelection},
    {"DialogACSElutionVolume", DialogACSElutionVolume},
    {"DialogACSInternalControl", DialogACSInternalControl},
    {"DialogACSOverview", DialogACSOverview},
    {"DialogACSBasicInfo", DialogACSBasicInfo},
    {"DialogACSQuick", DialogACSQuick},
    {"DialogAPSAssayDefinition", DialogAPSAssayDefinition},
    {"DialogAPSSampleInput", DialogAPSSampleInput},
    {"DialogAPSQuantificationStd", DialogAPSQuantificationStd},
    {"DialogAPSAssayControls", DialogAPSAssayControls},
    {"DialogAPSAssayOutput", DialogAPSAssayOutput},
    {"DialogAPSAdditionalInfo", DialogAPSAdditionalInfo},
    {"DialogAPSIntegratedRun", DialogAPSIntegratedRun},
    {"DialogAPSEditProcessAssaySetup1", DialogAPSEditProcessAssaySetup1},
    {"DialogAPSEditProcessAssaySetup2", DialogAPSEditProcessAssaySetup2},
    {"DialogAPSEditProcessAssaySetup3", DialogAPSEditProcessAssaySetup3},
    {"DialogProcessSelection", DialogProcessSelection},
    {"DialogAPSNormalization", DialogAPSNormalization},
    {"kPatternEditorStep", kPatternEditorStep},
};

// One row of the README's page table.
struct SReadmeRow
{
    QString step;
    QString title;
    QString pageClass;
    QString folder;
    QStringList tests;
};

// The lines of the first table under a heading of the README.
QStringList ReadmeTableLines(const QString& heading)
{
    QFile readme(TestPaths::SourceDir() + QStringLiteral("/README.md"));
    EXPECT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'));
    const qsizetype at = lines.indexOf(heading);
    EXPECT_GE(at, 0) << heading.toStdString();
    QStringList table;
    for (qsizetype i = at + 1; at >= 0 && i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1Char('|')))
            table << lines[i];
        else if (!table.isEmpty())
            break;
    }
    return table;
}

// The rows of the table under the README's heading "The editor's pages".
std::vector<SReadmeRow> ReadmePageTable()
{
    std::vector<SReadmeRow> rows;
    for (const QString& line : ReadmeTableLines(QStringLiteral("### The editor's pages"))) {
        QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() != 7 || !cells[1].trimmed().startsWith(QLatin1Char('`')))
            continue; // the head and its rule
        for (QString& cell : cells)
            cell = cell.trimmed().remove(QLatin1Char('`'));
        rows.push_back({cells[1], cells[2], cells[3], cells[4], cells[5].split(QStringLiteral(", "))});
    }
    return rows;
}

// One row of the README's layout map: the folders of its first column and the whole line.
struct SLayoutRow
{
    QStringList folders;
    QString line;
};

// The rows of the table under the README's heading "Layout".
std::vector<SLayoutRow> ReadmeLayoutMap()
{
    static const QRegularExpression folder(QStringLiteral("`([^`]+/)`"));
    std::vector<SLayoutRow> rows;
    for (const QString& line : ReadmeTableLines(QStringLiteral("## Layout"))) {
        if (!line.startsWith(QStringLiteral("| `")))
            continue; // the head and its rule
        SLayoutRow row{{}, line};
        for (const QRegularExpressionMatch& match : folder.globalMatch(line.section(QStringLiteral(" | "), 0, 0)))
            row.folders << match.captured(1);
        rows.push_back(row);
    }
    return rows;
}

// The folders of the tree (outside tests/, bench/, fuzz/ and the build folders) whose
// CMakeLists.txt defines a target, with the targets it defines.
std::map<QString, QStringList> TargetFolders()
{
    static const QRegularExpression definition(
        QStringLiteral(
            "^\\s*(?:ds_add_static_library|ds_add_plugin|ds_add_console_plugin|ds_add_composite_library|"
            "add_library|add_executable|qt_add_executable|qt_add_library|qt_add_plugin)\\(\\s*([A-Za-z0-9_${}]+)"),
        QRegularExpression::MultilineOption);
    const QDir source(TestPaths::SourceDir());
    std::map<QString, QStringList> folders;
    QDirIterator it(source.path(), {QStringLiteral("CMakeLists.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString folder = source.relativeFilePath(QFileInfo(path).path()) + QLatin1Char('/');
        const QString top = folder.section(QLatin1Char('/'), 0, 0);
        if (folder == QStringLiteral("./") || top.startsWith(QLatin1Char('.'))
            || top.startsWith(QStringLiteral("build")) || top == QStringLiteral("tests")
            || top == QStringLiteral("bench") || top == QStringLiteral("fuzz"))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        QStringList targets;
        for (const QRegularExpressionMatch& match : definition.globalMatch(text))
            targets << match.captured(1);
        if (!targets.isEmpty())
            folders[folder] = targets;
    }
    return folders;
}

const SPageRow* TableRow(int step)
{
    for (const SPageRow& row : PageTable())
        if (row.step == step)
            return &row;
    return nullptr;
}

TEST(PageTable, CoversEveryStepOfBothWorkFlowsOnce)
{
    std::map<int, int> seen;
    for (const SPageRow& row : PageTable())
        ++seen[row.step];
    EXPECT_EQ(seen[kPatternEditorStep], 1);
    for (int step = DialogApplicationPackage; step <= DialogAPSNormalization; ++step)
        EXPECT_EQ(seen[step], 1) << step;
    EXPECT_EQ(seen.size(), PageTable().size());

    for (const SFlowSteps& flow : kFlows) {
        SCOPED_TRACE(int(flow.pageSet));
        std::set<int> steps;
        for (const SPageRow& row : PageTable())
            if (row.pageSets & PageSetBit(flow.pageSet))
                steps.insert(row.step);
        EXPECT_EQ(steps, flow.steps);
    }
}

TEST(PageTable, TheFrameStacksAndRegistersEveryRowsPage)
{
    SFrameRig rig(false);
    QStackedWidget* pStack = rig.Form().stackedWidgetProcessWizard;
    const std::span<const SPageRow> table = PageTable();
    ASSERT_EQ(pStack->count(), int(table.size()) + 1);
    for (int i = 0; i < int(table.size()); ++i) {
        const SPageRow& row = table[i];
        SCOPED_TRACE(row.title);
        QWidget* pPage = row.step == kPatternEditorStep ? rig.widget->GetPatternEditorPage()
                                                        : rig.widget->GetStepPage(EDialogId(row.step));
        ASSERT_NE(pPage, nullptr);
        EXPECT_EQ(pStack->widget(i + 1), pPage);
        EXPECT_EQ(pPage->parentWidget(), pStack);
        if (row.step == kPatternEditorStep)
            continue;
        EXPECT_NE(dynamic_cast<IPage*>(pPage), nullptr);
        EXPECT_EQ(rig.controller->IsDialogAvailable(row.step), row.pageSets != 0);
    }
}

TEST(PageTable, TheReadmeNamesEveryPageAndEachExists)
{
    const std::vector<SReadmeRow> readme = ReadmePageTable();
    ASSERT_EQ(readme.size(), PageTable().size());
    const QString source = TestPaths::SourceDir() + QLatin1Char('/');
    for (const SReadmeRow& row : readme) {
        SCOPED_TRACE(row.pageClass.toStdString());
        const auto named = std::find_if(std::begin(kStepNames), std::end(kStepNames),
                                        [&](const auto& name) { return row.step == QLatin1String(name.first); });
        ASSERT_NE(named, std::end(kStepNames)) << row.step.toStdString();
        const SPageRow* pTableRow = TableRow(named->second);
        ASSERT_NE(pTableRow, nullptr);
        EXPECT_EQ(row.title, QLatin1String(pTableRow->title));
        EXPECT_TRUE(QFileInfo::exists(source + row.folder + row.pageClass + QStringLiteral(".h")));
        for (const QString& test : row.tests)
            EXPECT_TRUE(QFileInfo::exists(source + test)) << test.toStdString();
    }

    // Every page the frame registers, under its own class, is the README's page of its step.
    SFrameRig rig(false);
    for (const SPageRow& tableRow : PageTable()) {
        SCOPED_TRACE(tableRow.title);
        const QWidget* pPage = tableRow.step == kPatternEditorStep ? rig.widget->GetPatternEditorPage()
                                                                   : rig.widget->GetStepPage(EDialogId(tableRow.step));
        ASSERT_NE(pPage, nullptr);
        const QString pageClass =
            QString::fromLatin1(pPage->metaObject()->className()).section(QStringLiteral("::"), -1);
        const auto inReadme = std::find_if(readme.begin(), readme.end(), [&](const SReadmeRow& row) {
            return row.title == QLatin1String(tableRow.title);
        });
        ASSERT_NE(inReadme, readme.end());
        EXPECT_EQ(inReadme->pageClass, pageClass);
    }
}

TEST(ReadmeLayout, NamesExistingFoldersAndCoversEveryFolderOfATarget)
{
    const std::vector<SLayoutRow> rows = ReadmeLayoutMap();
    ASSERT_FALSE(rows.empty());
    const QString source = TestPaths::SourceDir() + QLatin1Char('/');
    for (const SLayoutRow& row : rows) {
        EXPECT_FALSE(row.folders.isEmpty()) << row.line.toStdString();
        for (const QString& folder : row.folders)
            EXPECT_TRUE(QFileInfo(source + folder).isDir()) << folder.toStdString();
    }

    // A folder is covered by its own row, or by the row of a folder above it that names it (by its
    // path below that folder) or one of its targets.
    const std::map<QString, QStringList> folders = TargetFolders();
    ASSERT_FALSE(folders.empty());
    for (const auto& [folder, targets] : folders) {
        const bool covered = std::any_of(rows.begin(), rows.end(), [&](const SLayoutRow& row) {
            return std::any_of(row.folders.begin(), row.folders.end(), [&](const QString& rowFolder) {
                if (folder == rowFolder)
                    return true;
                if (!folder.startsWith(rowFolder))
                    return false;
                const auto named = [&](const QString& name) {
                    return row.line.contains(QLatin1Char('`') + name + QLatin1Char('`'));
                };
                return named(folder.mid(rowFolder.size())) || std::any_of(targets.begin(), targets.end(), named);
            });
        });
        EXPECT_TRUE(covered) << folder.toStdString() << " (" << targets.join(QStringLiteral(", ")).toStdString()
                             << ") has no row in the README's layout map";
    }
}
} // namespace
