/*
 * Compares loaded assay definitions with each other by name and checks which answer and which
 * trace lines come out. The fixture writes eight definitions to files, lets one manager read them
 * in Init, and the tests then reach them through that manager alone. A plain false does not tell
 * why two definitions do not fit, so the captured trace lines are compared as well. The remaining
 * tests collect the names of the schema 3 definitions and show that a fetched definition is a copy
 * of its own.
 */
#include "DefinitionFixtures.h"
#include "tests/support/TraceCapture.h"

#include "editor/admodel/definitions/CAssayDefinitionManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace AssayDefinitionCompatibilityTests
{
using namespace DefinitionFixtures;

// Starts from the clean definition, so two definitions made here differ in name and output
// category and in nothing else.
CAssayDefinition Definition(const QString& name, const QString& category)
{
    CAssayDefinition definition = CleanDefinition(name);
    definition.SetLabwareCategoryOutput(category);
    return definition;
}

// One question of the table: the two names, the answer and the trace lines it writes.
struct SCompatibilityCase
{
    const char* name1;
    const char* name2;
    // The expected answer alone cannot tell a different category from an unknown name; the traces
    // below do.
    bool compatible;
    QStringList traces; // "LEVEL|message" as the lines end
};

// Holds the definitions the tests compare. Most are measured against Alpha, and each departs from
// it in chosen points, so that a trace line can be put down to one difference.
class AssayDefinitionCompatibility : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_files.IsReady());
        const QString plates = QStringLiteral("Plates");
        CAssayDefinition reagentBand = Definition(QStringLiteral("Reagent band"), plates);
        // Reagent cooling alone differs here. The next definition changes input and reagent
        // cooling, and the last one changes output cooling and the category together.
        reagentBand.GetCoolingList().ReagentCooling().SetToleranceBand(20);
        CAssayDefinition inputAndReagent = Definition(QStringLiteral("Input and reagent"), plates);
        inputAndReagent.GetCoolingList().InputCooling().SetTarget(40);
        inputAndReagent.GetCoolingList().ReagentCooling().SetUserAllowedToSwitchOffCooling(true);
        CAssayDefinition both = Definition(QStringLiteral("Both"), QStringLiteral("Tubes"));
        both.GetCoolingList().OutputCooling().SetTarget(80);
        // The array holds copies, so every change to a definition has to be made above it. Alpha
        // and alpha get clearly different file names, because a file system that ignores case
        // would take alpha.xml for both.
        const std::pair<const char*, CAssayDefinition> files[] = {
            {"alpha.xml", Definition(QStringLiteral("Alpha"), plates)},
            {"alpha_lower.xml", Definition(QStringLiteral("alpha"), QStringLiteral("Tubes"))},
            {"empty.xml", Definition(QStringLiteral("No category"), QString())},
            {"band.xml", reagentBand},
            {"input.xml", inputAndReagent},
            {"both.xml", both},
            {"s3a.xml", CleanDefinition(QStringLiteral("Schema 3 A"), 3)},
            {"s3b.xml", CleanDefinition(QStringLiteral("Schema 3 B"), 3)},
        };
        for (const auto& [file, definition] : files)
            ASSERT_TRUE(m_files.Write(QLatin1String(file), definition)) << file;
        // The manager is made after the files are written, because Init reads the folder as it
        // stands then.
        m_manager = std::make_unique<CFolderManager>(m_files.Directory(), m_files.SchemaDirectory());
        ASSERT_TRUE(m_manager->Init());
        // Eight files must give eight names, with Alpha and alpha both among them. If one were
        // refused, later comparisons would answer false for an unknown name and not for the
        // difference they are meant to show.
        ASSERT_EQ(m_manager->GetNames().size(), 8);
    }

    // Declared before the manager and therefore destroyed after it, so the folder outlives the
    // manager that reads it.
    CDefinitionFiles m_files;
    std::unique_ptr<CFolderManager> m_manager;
};

TEST_F(AssayDefinitionCompatibility, AnswersTheEdgeCasesWithTheirTraces)
{
    const QString debug = QStringLiteral("DEBUG|AssayDefinitionManager|");
    const QString info = QStringLiteral("INFO|AssayDefinitionManager|");
    // A name compared with itself fits without a trace, but only if it is known: Unknown against
    // Unknown is false. An empty category fits any other, here Tubes. For Both there are two
    // lines, since the comparison goes on to the cooling after it has found the category
    // different.
    const SCompatibilityCase cases[] = {
        {"Alpha", "Alpha", true, {}},
        {"Alpha", "Unknown", false, {debug + "'Alpha' and 'Unknown' are incompatible: error caught: "}},
        {"Unknown", "Unknown", false, {debug + "'Unknown' and 'Unknown' are incompatible: error caught: "}},
        // Two names that differ in case alone are two definitions: here of different categories.
        {"Alpha", "alpha", false, {debug + "'Alpha' and 'alpha' are incompatible: labware category differs"}},
        {"No category", "alpha", true, {}},
        {"Alpha", "Reagent band", false, {info + "(reagent) cooling of 'Alpha' and 'Reagent band' differs"}},
        {"Alpha",
         "Input and reagent",
         false,
         {info + "(input, reagent) cooling of 'Alpha' and 'Input and reagent' differs"}},
        {"Alpha",
         "Both",
         false,
         {debug + "'Alpha' and 'Both' are incompatible: labware category differs",
          info + "(output) cooling of 'Alpha' and 'Both' differs"}},
    };
    for (const SCompatibilityCase& item : cases) {
        SCOPED_TRACE(std::string(item.name1) + " / " + item.name2);
        // Made anew for each case, so it holds the lines of this one comparison.
        CTraceCapture capture({"AssayDefinitionManager"});
        ASSERT_TRUE(capture.IsReady());
        EXPECT_EQ(m_manager->AreAssayDefinitionsCompatible(QLatin1String(item.name1), QLatin1String(item.name2)),
                  item.compatible);
        QStringList lines;
        for (const QString& line : capture.Lines()) {
            // The lookup of a missing name writes lines of other levels too; just the two kinds
            // named in the table are counted.
            if (line.startsWith(debug) || line.startsWith(info))
                lines << line;
        }
        // Stops the test if the counts differ, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(lines.size(), item.traces.size()) << lines.join(QLatin1Char('\n')).toStdString();
        // Only the beginnings are compared, which leaves open the text of the caught error after
        // "error caught: ".
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].startsWith(item.traces[i])) << lines[i].toStdString();
    }
    // The caught event is the lookup's 200306 for the missing name.
    CTraceCapture capture({"AssayDefinitionManager"});
    EXPECT_FALSE(m_manager->IsCoolingCompatible(QStringLiteral("Alpha"), QStringLiteral("Unknown")));
    EXPECT_TRUE(capture.Mentions(QStringLiteral("Unknown")));
    // These two were incompatible above because of their category. The cooling is the same, so
    // this question alone answers true.
    EXPECT_TRUE(m_manager->IsCoolingCompatible(QStringLiteral("Alpha"), QStringLiteral("alpha")));
}

TEST_F(AssayDefinitionCompatibility, AppendsTheSchema3NamesToTheList)
{
    CTraceCapture capture({"AssayDefinitionManager"});
    // An entry put in beforehand shows that the names are added behind it and the list is not
    // cleared.
    QStringList names{QStringLiteral("kept")};
    EXPECT_TRUE(m_manager->CheckForSchema3AssayDefinitions(names));
    EXPECT_EQ(names, (QStringList{QStringLiteral("kept"), QStringLiteral("Schema 3 A"), QStringLiteral("Schema 3 B")}));
    EXPECT_TRUE(capture.Contains(QStringLiteral("INFO"), QStringLiteral("Check for schema 3 AssayDefinitions")));
    EXPECT_TRUE(
        capture.Contains(QStringLiteral("INFO"), QStringLiteral("Found schema 3 AssayDefinition 'Schema 3 B'")));

    // A manager without such definitions answers true and leaves the list as it was.
    CFolderManager empty(m_files.Directory() + QStringLiteral("/none"), m_files.SchemaDirectory());
    // This manager was never initialised and its folder is not among those written here, so it
    // holds no definitions. The three names from the first call must stay, with none added twice.
    EXPECT_TRUE(empty.CheckForSchema3AssayDefinitions(names));
    EXPECT_EQ(names.size(), 3);
}

TEST_F(AssayDefinitionCompatibility, GivesIndependentCopiesByExactName)
{
    CAssayDefinition copy;
    ASSERT_TRUE(m_manager->GetAssayDefinitionByName(QStringLiteral("Reagent band"), copy));
    EXPECT_EQ(copy.GetCoolingList().ReagentCooling().GetToleranceBand(), 20);
    EXPECT_EQ(copy.GetLabwareCategoryOutput(), QStringLiteral("Plates"));
    // The copy is changed at different depths: a cooling value, a plain text and the reagent list
    // inside the master mix. Any part still shared with the manager would show up in the second
    // fetch.
    copy.GetCoolingList().ReagentCooling().SetToleranceBand(0);
    copy.SetLabwareCategoryOutput(QStringLiteral("Changed"));
    copy.GetMasterMix().m_reagentList.m_reagents.clear();

    // A fresh object, so that everything read from it must come from the manager.
    CAssayDefinition again;
    ASSERT_TRUE(m_manager->GetAssayDefinitionByName(QStringLiteral("Reagent band"), again));
    EXPECT_EQ(again.GetCoolingList().ReagentCooling().GetToleranceBand(), 20);
    EXPECT_EQ(again.GetLabwareCategoryOutput(), QStringLiteral("Plates"));
    EXPECT_EQ(again.GetMasterMix().m_reagentList.m_reagents.size(), 1);

    CTraceCapture capture({"AssayDefinitionManager"});
    // Has a name of its own before the call, to show that a failed lookup leaves the caller's
    // object alone.
    CAssayDefinition untouched = CleanDefinition(QStringLiteral("Mine"));
    // Differs from the stored name in the case of one letter, which is enough for the lookup to
    // fail.
    EXPECT_FALSE(m_manager->GetAssayDefinitionByName(QStringLiteral("reagent band"), untouched));
    EXPECT_EQ(untouched.GetHeader().GetScriptName(), QStringLiteral("Mine"));
    EXPECT_TRUE(capture.Contains(QStringLiteral("WARN"), QStringLiteral("200306")))
        << capture.Lines().join(QLatin1Char('\n')).toStdString();
}
} // namespace AssayDefinitionCompatibilityTests
