/*
 * Checks which definition files the normalization manager loads, which folder changes it accepts,
 * and how its single instance is published and withdrawn. Definition texts come from the
 * persistence libraries, are placed in a test folder signed or unsigned, and are then read by the
 * manager that Ready() sets up: schema folder first, definition folder next, Init() last. Refusals
 * arrive as events appended to the caller's list. The manager is shared by the whole process, so
 * the fixture shuts it down before and after each test.
 */
#include "tests/support/DefinitionFolder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TraceCapture.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "editor/managers/normalization/CNormalizationDefinitionManager.h"
#include "services/registry/CComponentService.h"
#include "services/registry/CEmergencyException.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace NormalizationDefinitionManagerTests
{
using AcsEditor::CNormalizationDefinitionManager;
using namespace DefinitionFileCodes;

// The schemas the build ships, where the editor reads them.
QString ShippedSchemas()
{
    // The path lies in the build tree, so the tests depend on the build having put the schemas
    // there; SetUp() checks for the file.
    return TestPaths::BuildDir() + QStringLiteral("/data/schema/AS");
}

// A definition written by the writer library; without its dilution buffer name (taken out of the
// text) it does not follow the shipped schema.
QString DefinitionText(const QString& name, bool withBuffer = true)
{
    // The script name in the header is the name under which the manager later lists and finds the
    // definition, not the file name.
    CNormalizationDefinition definition;
    definition.GetHeader().SetScriptName(name);
    definition.SetDilutionBufferName(QStringLiteral("Buffer"));
    CPersistenceLibraries libraries;
    QString text = libraries.Write(&definition, "NormalizationDefinition");
    // The pattern allows attributes in the start tag, and \b keeps it from matching an element
    // whose name is merely longer. If it matched nothing, the text would stay complete, the
    // definition would be loaded, and the check of the loaded names would fail.
    if (!withBuffer)
        text.remove(QRegularExpression(QStringLiteral("<DilutionBufferName\\b[^>]*>[^<]*</DilutionBufferName>\\s*")));
    return text;
}

QStringList Names(const std::list<CNormalizationDefinition>& definitions)
{
    QStringList names;
    for (const CNormalizationDefinition& definition : definitions)
        names << definition.GetHeader().GetScriptName();
    return names;
}

class NormalizationDefinitionManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A manager left over from elsewhere would still hold its folders, and a setter given the
        // folder it already has answers false, which would fail the check in Ready().
        CNormalizationDefinitionManager::Shutdown();
        ASSERT_TRUE(m_definitions.IsValid());
        ASSERT_TRUE(QFileInfo::exists(ShippedSchemas() + QLatin1Char('/')
                                      + QLatin1String(CNormalizationDefinitionManager::kSchemaFileName)));
    }
    void TearDown() override { CNormalizationDefinitionManager::Shutdown(); }

    // The process's manager on the test's folders, initialised.
    CNormalizationDefinitionManager* Ready()
    {
        // The schema folder is set before the definition folder because SetDirectory() reads the
        // definitions, and a schema folder set afterwards does not have them read again. The
        // events of this start are dropped; a test that wants to see them calls Reload() with a
        // list of its own.
        CNormalizationDefinitionManager* manager = CNormalizationDefinitionManager::Instance();
        std::list<CProcEvent> events;
        EXPECT_TRUE(manager->SetSchemaDirectory(ShippedSchemas(), events));
        manager->SetDirectory(m_definitions.Path(), events);
        EXPECT_TRUE(manager->Init());
        return manager;
    }

    // GoogleTest builds a new fixture object for each test, so each one works with its own folder
    // object.
    CDefinitionFolder m_definitions;
};

TEST_F(NormalizationDefinitionManager, TakesOnlySignedDefinitionsThatFollowTheSchema)
{
    // One file for each outcome: a.xml is signed and complete, b.xml is complete but unsigned, and
    // c.xml is signed but lacks an element the schema requires.
    ASSERT_TRUE(m_definitions.WriteSigned(QStringLiteral("a.xml"), DefinitionText(QStringLiteral("Norm A"))));
    ASSERT_TRUE(m_definitions.WriteText(QStringLiteral("b.xml"), DefinitionText(QStringLiteral("Unsigned"))));
    ASSERT_TRUE(m_definitions.WriteSigned(QStringLiteral("c.xml"), DefinitionText(QStringLiteral("No buffer"), false)));
    CNormalizationDefinitionManager* manager = Ready();

    EXPECT_EQ(Names(manager->GetNormalizationDefinitions()), QStringList{QStringLiteral("Norm A")});
    CNormalizationDefinition definition;
    EXPECT_TRUE(manager->GetNormalizationDefinition(QStringLiteral("Norm A"), definition));
    EXPECT_EQ(definition.GetDilutionBufferName(), QStringLiteral("Buffer"));
    // On a name that is not found, the output argument must keep what the caller put into it; the
    // preset "mine" would show any overwriting.
    CNormalizationDefinition untouched;
    untouched.SetDilutionBufferName(QStringLiteral("mine"));
    EXPECT_FALSE(manager->GetNormalizationDefinition(QStringLiteral("No buffer"), untouched));
    EXPECT_EQ(untouched.GetDilutionBufferName(), QStringLiteral("mine"));

    std::list<CProcEvent> events;
    // Reload() answers true although two of the three files are refused. The refusals, one for
    // b.xml and one for c.xml, show only in the events, and both carry the same code whether
    // signature or schema was at fault.
    EXPECT_TRUE(manager->Reload(events));
    ASSERT_EQ(events.size(), 2u);
    for (const CProcEvent& event : events) {
        EXPECT_EQ(event.GetCode(), FileUnreadable);
        EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("normalization definition"));
    }
    EXPECT_EQ(manager->GetFileType(), FT_NORMALIZATIONDEFINITION_AS);
}

TEST_F(NormalizationDefinitionManager, DirectorySettersRefuseEmptyAndUnchangedFolders)
{
    ASSERT_TRUE(m_definitions.WriteSigned(QStringLiteral("a.xml"), DefinitionText(QStringLiteral("Norm A"))));
    CNormalizationDefinitionManager* manager = Ready();
    ASSERT_EQ(manager->GetNormalizationDefinitions().size(), 1u);

    std::list<CProcEvent> events;
    // An unchanged folder is only a warning, an empty one an error, yet both answer false. The
    // list is not cleared between the calls, so it grows by one event each time and holds four
    // after the four refusals.
    EXPECT_FALSE(manager->SetDirectory(m_definitions.Path(), events));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.back().GetCode(), DirectoryUnchanged);
    EXPECT_EQ(events.back().GetType(), WARNING);
    EXPECT_EQ(events.back().GetParameter(0).toString(), m_definitions.Path());

    EXPECT_FALSE(manager->SetDirectory(QString(), events));
    EXPECT_EQ(events.back().GetCode(), DirectoryEmpty);
    EXPECT_EQ(events.back().GetType(), ERROR);
    EXPECT_FALSE(manager->SetSchemaDirectory(QString(), events));
    EXPECT_EQ(events.back().GetCode(), DirectoryEmpty);
    EXPECT_FALSE(manager->SetSchemaDirectory(ShippedSchemas(), events));
    EXPECT_EQ(events.back().GetCode(), DirectoryUnchanged);
    EXPECT_EQ(events.size(), 4u);
    // After all the refusals the manager must still have its old folder and the definition read
    // from it.
    EXPECT_EQ(manager->GetDirectory(), m_definitions.Path());
    EXPECT_EQ(manager->GetNormalizationDefinitions().size(), 1u);

    // A new schema folder is taken without reading the definitions again.
    events.clear();
    // The definition folder stands in as a schema folder simply because it differs from the
    // current one. The definition already loaded stays in the list.
    EXPECT_TRUE(manager->SetSchemaDirectory(m_definitions.Path(), events));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(manager->GetSchemaDirectory(), m_definitions.Path());
    EXPECT_EQ(manager->GetNormalizationDefinitions().size(), 1u);

    // A new folder that does not exist is stored and read: the list is empty.
    const QString missing = m_definitions.FilePath(QStringLiteral("missing"));
    // False does not mean here that nothing changed: the new folder is stored, the old definition
    // is gone, and one event names the reason. A caller cannot take false as a sign that the
    // former state was kept.
    EXPECT_FALSE(manager->SetDirectory(missing, events));
    EXPECT_EQ(manager->GetDirectory(), missing);
    EXPECT_TRUE(manager->GetNormalizationDefinitions().empty());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.back().GetCode(), DirectoryMissing);
}

TEST_F(NormalizationDefinitionManager, IsPublishedOnceAndWithdrawnByShutdown)
{
    // The capture must start before the first Instance() call, as that call makes and publishes
    // the manager and so writes the trace message counted below.
    CTraceCapture capture({"Core.ComponentService"});
    ASSERT_TRUE(capture.IsReady());
    CNormalizationDefinitionManager* first = CNormalizationDefinitionManager::Instance();
    CNormalizationDefinitionManager* second = CNormalizationDefinitionManager::Instance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(CComponentService::Instance().GetNormalizationDefinitionManager(), first);
    // Two Instance() calls leave one message, so the second call did not publish again. The count
    // is taken before Shutdown(), whose own message begins with the same words.
    EXPECT_EQ(capture.Count(QStringLiteral("Set NormalizationDefinitionManager component interface")), 1);

    CNormalizationDefinitionManager::Shutdown();
    EXPECT_EQ(capture.Count(QStringLiteral("Set NormalizationDefinitionManager component interface to NULL")), 1);
    // Once the manager is withdrawn, the service throws instead of answering a null pointer, so
    // code that asks after the shutdown must be ready for the exception.
    EXPECT_THROW(CComponentService::Instance().GetNormalizationDefinitionManager(), CEmergencyException);
    // Ending twice is harmless; a new manager can be made afterwards.
    CNormalizationDefinitionManager::Shutdown();
    EXPECT_NE(CNormalizationDefinitionManager::Instance(), nullptr);
}
} // namespace NormalizationDefinitionManagerTests
