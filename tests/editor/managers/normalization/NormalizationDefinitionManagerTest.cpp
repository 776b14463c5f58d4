#include "tests/support/DefinitionFolder.h"
#include "tests/support/TraceCapture.h"

#include "editor/managers/normalization/CNormalizationDefinitionManager.h"
#include "services/registry/CComponentService.h"
#include "services/registry/CEmergencyException.h"

#include <gtest/gtest.h>

namespace NormalizationDefinitionManagerTests
{
using AcsEditor::CNormalizationDefinitionManager;
using namespace DefinitionFileCodes;

// A schema that asks for a header with a script name and a dilution buffer name.
constexpr const char* kSchema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="NormalizationDefinition">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="Header">
          <xs:complexType>
            <xs:sequence><xs:element name="ScriptName" type="xs:string"/></xs:sequence>
            <xs:attribute name="Type" type="xs:string"/>
          </xs:complexType>
        </xs:element>
        <xs:element name="DilutionBufferName" type="xs:string"/>
      </xs:sequence>
      <xs:attribute name="Type" type="xs:string"/>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

QString DefinitionText(const QString& name, bool withBuffer = true)
{
    QString children = CDefinitionFolder::Object(QStringLiteral("Header"),
                                                 CDefinitionFolder::Item(QStringLiteral("ScriptName"), name));
    if (withBuffer)
        children += CDefinitionFolder::Item(QStringLiteral("DilutionBufferName"), QStringLiteral("Buffer"));
    return CDefinitionFolder::Document(QStringLiteral("NormalizationDefinition"), children);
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
        CNormalizationDefinitionManager::Shutdown();
        ASSERT_TRUE(m_definitions.IsValid() && m_schemas.IsValid());
        ASSERT_TRUE(m_schemas.WriteText(QLatin1String(CNormalizationDefinitionManager::kSchemaFileName),
                                        QLatin1String(kSchema)));
    }
    void TearDown() override { CNormalizationDefinitionManager::Shutdown(); }

    // The process's manager on the test's folders, initialised.
    CNormalizationDefinitionManager* Ready()
    {
        CNormalizationDefinitionManager* manager = CNormalizationDefinitionManager::Instance();
        std::list<CProcEvent> events;
        EXPECT_TRUE(manager->SetSchemaDirectory(m_schemas.Path(), events));
        manager->SetDirectory(m_definitions.Path(), events);
        EXPECT_TRUE(manager->Init());
        return manager;
    }

    CDefinitionFolder m_definitions;
    CDefinitionFolder m_schemas;
};

TEST_F(NormalizationDefinitionManager, TakesOnlySignedDefinitionsThatFollowTheSchema)
{
    ASSERT_TRUE(m_definitions.WriteSigned(QStringLiteral("a.xml"), DefinitionText(QStringLiteral("Norm A"))));
    ASSERT_TRUE(m_definitions.WriteText(QStringLiteral("b.xml"), DefinitionText(QStringLiteral("Unsigned"))));
    ASSERT_TRUE(m_definitions.WriteSigned(QStringLiteral("c.xml"), DefinitionText(QStringLiteral("No buffer"), false)));
    CNormalizationDefinitionManager* manager = Ready();

    EXPECT_EQ(Names(manager->GetNormalizationDefinitions()), QStringList{QStringLiteral("Norm A")});
    CNormalizationDefinition definition;
    EXPECT_TRUE(manager->GetNormalizationDefinition(QStringLiteral("Norm A"), definition));
    EXPECT_EQ(definition.GetDilutionBufferName(), QStringLiteral("Buffer"));
    CNormalizationDefinition untouched;
    untouched.SetDilutionBufferName(QStringLiteral("mine"));
    EXPECT_FALSE(manager->GetNormalizationDefinition(QStringLiteral("No buffer"), untouched));
    EXPECT_EQ(untouched.GetDilutionBufferName(), QStringLiteral("mine"));

    std::list<CProcEvent> events;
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
    EXPECT_FALSE(manager->SetSchemaDirectory(m_schemas.Path(), events));
    EXPECT_EQ(events.back().GetCode(), DirectoryUnchanged);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(manager->GetDirectory(), m_definitions.Path());
    EXPECT_EQ(manager->GetNormalizationDefinitions().size(), 1u);

    // A new schema folder is taken without reading the definitions again.
    events.clear();
    EXPECT_TRUE(manager->SetSchemaDirectory(m_definitions.Path(), events));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(manager->GetSchemaDirectory(), m_definitions.Path());
    EXPECT_EQ(manager->GetNormalizationDefinitions().size(), 1u);

    // A new folder that does not exist is stored and read: the list is empty.
    const QString missing = m_definitions.FilePath(QStringLiteral("missing"));
    EXPECT_FALSE(manager->SetDirectory(missing, events));
    EXPECT_EQ(manager->GetDirectory(), missing);
    EXPECT_TRUE(manager->GetNormalizationDefinitions().empty());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.back().GetCode(), DirectoryMissing);
}

TEST_F(NormalizationDefinitionManager, IsPublishedOnceAndWithdrawnByShutdown)
{
    CTraceCapture capture({"Core.ComponentService"});
    ASSERT_TRUE(capture.IsReady());
    CNormalizationDefinitionManager* first = CNormalizationDefinitionManager::Instance();
    CNormalizationDefinitionManager* second = CNormalizationDefinitionManager::Instance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(CComponentService::Instance().GetNormalizationDefinitionManager(), first);
    EXPECT_EQ(capture.Count(QStringLiteral("Set NormalizationDefinitionManager component interface")), 1);

    CNormalizationDefinitionManager::Shutdown();
    EXPECT_EQ(capture.Count(QStringLiteral("Set NormalizationDefinitionManager component interface to NULL")), 1);
    EXPECT_THROW(CComponentService::Instance().GetNormalizationDefinitionManager(), CEmergencyException);
    // Ending twice is harmless; a new manager can be made afterwards.
    CNormalizationDefinitionManager::Shutdown();
    EXPECT_NE(CNormalizationDefinitionManager::Instance(), nullptr);
}
} // namespace NormalizationDefinitionManagerTests
