// The editor model's check of a whole definition: the manager's steps, with the findings of an
// inconsistent definition in their translated texts.
#include "ModelFixtures.h"

#include "editor/model/common/DefinitionCodes.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <gtest/gtest.h>

namespace
{
using DefinitionFixtures::CFolderManager;
using DefinitionFixtures::CleanDefinition;
using DefinitionFixtures::WithInternalControl;
using ModelFixtures::CEditorModel;

// A catalogue that gives one finding a plain and a localised text.
class CFindingTexts : public QTranslator
{
public:
    // Joins context and source text to one key, such as ErrorCodes/120017. An unknown key gives a
    // null string, which Qt takes as "no translation here"; that lets a caller notice a missing
    // localised text.
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return m_texts.value(QString::fromLatin1(context) + QLatin1Char('/') + QString::fromLatin1(sourceText));
    }
    // The base class judges by a loaded catalogue file, and none is loaded here. The texts come
    // from m_texts, so the class has to say itself that it holds some.
    bool isEmpty() const override { return false; }

private:
    // 120019 has no entry under LocalizedErrorCodes; the fallback to the plain text depends on
    // that gap.
    const QHash<QString, QString> m_texts{
        {QStringLiteral("ErrorCodes/120017"), QStringLiteral("No sample replicates")},
        {QStringLiteral("LocalizedErrorCodes/120017"), QStringLiteral("Keine Probenreplikate")},
        {QStringLiteral("ErrorCodes/120019"), QStringLiteral("Too many positive control replicates")},
    };
};

// Runs the same definitions through the editor model and the plain manager, with the test texts
// installed for the length of each test. The application keeps only a pointer to the translator,
// so TearDown takes it out before the fixture goes.
class DefinitionCheck : public ::testing::Test
{
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_texts); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_texts); }

    CFindingTexts m_texts;
    CEditorModel m_model;
    // The check works on the definition handed to it, so the manager needs no folders here.
    CFolderManager m_manager{QString(), QString()};
};

TEST_F(DefinitionCheck, GivesTheFindingsOfAnInconsistentDefinitionInTheirLocalisedTexts)
{
    CAssayDefinition definition = CleanDefinition(QStringLiteral("Inconsistent"));
    // Two values out of range give two findings in one event: 0 replicates gives 120017, and 51
    // positive control replicates gives 120019.
    definition.GetSampleOptions().SetDefaultNumberOfReplicates(0);
    definition.GetExternalControlList().m_nDefaultNumberOfReplicatesPositive = 51;

    CProcEvent modelEvent;
    ASSERT_FALSE(m_model.CheckAssayDefinition(definition, modelEvent));
    EXPECT_EQ(modelEvent.GetCode(), DefinitionCodes::ASSAY_DEFINITION_INCONSISTENT);
    EXPECT_EQ(modelEvent.GetType(), ERROR);
    // The second finding has no localised text and falls back to its plain one.
    EXPECT_EQ(modelEvent.GetParameter(0).toString(),
              QStringLiteral("120017: Keine Probenreplikate, 120019: Too many positive control replicates"));

    // The manager reports the same code and findings, but takes both texts from ErrorCodes. Only
    // the model asks for localised ones first.
    CProcEvent managerEvent;
    ASSERT_FALSE(m_manager.CheckAssayDefinition(definition, managerEvent));
    EXPECT_EQ(managerEvent.GetCode(), DefinitionCodes::ASSAY_DEFINITION_INCONSISTENT);
    EXPECT_EQ(managerEvent.GetParameter(0).toString(),
              QStringLiteral("120017: No sample replicates, 120019: Too many positive control replicates"));
}

TEST_F(DefinitionCheck, TakesTheManagersOtherStepsAsTheyStand)
{
    struct SCase
    {
        const char* label;
        CAssayDefinition definition;
        bool passes;
        int code;
    };
    CAssayDefinition splitVolume = CleanDefinition(QStringLiteral("Split volume"));
    // A version of 1 is enough for the split volume to count as present; CleanDefinition leaves it
    // out.
    splitVolume.GetMasterMix().m_pipettingInfoSplitVolumeMMX.m_nScriptItemVersion = 1;
    // With schema 1 an internal control and a split volume need each other, and either one alone
    // is refused with its own code. With schema 2 the internal control passes without a split
    // volume. A passing check leaves the code at 0.
    const SCase cases[] = {
        {"clean", CleanDefinition(QStringLiteral("Clean")), true, 0},
        {"schema 2 with internal control", WithInternalControl(CleanDefinition(QStringLiteral("Schema 2"), 2)), true,
         0},
        {"internal control without split volume", WithInternalControl(CleanDefinition(QStringLiteral("IC"))), false,
         DefinitionCodes::INTERNAL_CONTROL_WITHOUT_SPLIT_VOLUME},
        {"split volume without internal control", splitVolume, false,
         DefinitionCodes::SPLIT_VOLUME_WITHOUT_INTERNAL_CONTROL},
    };
    for (const SCase& item : cases) {
        // New events for each case, so that a code left by the case before cannot be mistaken for
        // this one's.
        CProcEvent modelEvent;
        CProcEvent managerEvent;
        EXPECT_EQ(m_model.CheckAssayDefinition(item.definition, modelEvent), item.passes) << item.label;
        EXPECT_EQ(m_manager.CheckAssayDefinition(item.definition, managerEvent), item.passes) << item.label;
        EXPECT_EQ(modelEvent.GetCode(), item.code) << item.label;
        EXPECT_EQ(managerEvent.GetCode(), item.code) << item.label;
    }
}
} // namespace
