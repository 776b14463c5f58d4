#pragma once

#include "tests/editor/admodel/definitions/DefinitionFixtures.h"
#include "tests/editor/labware/support/CatalogFixture.h"
#include "tests/support/EditorPageTable.h"

#include "editor/admodel/model/CAssayDefinitionManagerEDT.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/managers/log/CEditorLog.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"

#include <QComboBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The quick assay page's world: signed assay definitions in a folder the test writes, the
// fixture labware catalog (its output racks have the output category "PCR"), the editing manager
// over both, and a frame that refreshes the page as the real one does.
namespace QuickPageFixture
{
// The frame double that hands its refreshes to the page, as the main widget does.
class CRefreshingHost : public CFakePageHost
{
public:
    void Populate(int mode) override
    {
        CFakePageHost::Populate(mode);
        if (m_pPage)
            m_pPage->Populate(mode);
    }
    AcsEditor::IPage* m_pPage = nullptr;
};

struct SDefinition
{
    const char* name;
    bool internalControl;
    int dilution; // 0 none, 1 optional series, 2 mandatory series
    const char* outputCategory;
    bool ivd;
    bool madeOnInstrument;
};

// The definitions of the tests, all in the package "Virology" but the last ones.
inline const SDefinition kDefinitions[] = {
    {"Plain Made", false, 0, "PCR", false, true},       {"Dilution IC", true, 1, "PCR", false, true},
    {"Mandatory Series", false, 2, "PCR", false, true}, {"Cycler Disc", false, 0, "CyclixDisc", false, true},
    {"IvD Made", true, 0, "PCR", true, true},           {"IvD Ready", true, 0, "PCR", true, false},
    {"Ready Only", false, 0, "PCR", false, false},      {"No Racks", false, 0, "Nowhere", false, true},
};

inline CAssayDefinition MakeDefinition(const SDefinition& row)
{
    using namespace DefinitionFixtures;
    CAssayDefinition definition = CleanDefinition(QLatin1String(row.name), 2);
    if (row.internalControl)
        definition = WithInternalControl(definition);
    definition.GetHeader().SetApplication(QStringLiteral("Virology"));
    definition.GetHeader().SetIvD(row.ivd);
    definition.SetLabwareCategoryOutput(QLatin1String(row.outputCategory));
    definition.GetMasterMix().m_bDoCreate = row.madeOnInstrument;
    if (row.dilution != 0) {
        CDilutionParameters parameters;
        parameters.m_bIsOptional = row.dilution == 1;
        definition.GetStandardList().SetDilutionParameters(parameters);
    }
    return definition;
}

class CQuickPageTest : public ::testing::Test
{
protected:
    using Manager = AcsEditor::CAssayParameterSetManagerEDT;

    static void SetUpTestSuite()
    {
        s_catalog = CatalogFixture::WriteCompleteFolder(QStringLiteral("aps-quick-pages"));
        s_files = new DefinitionFixtures::CDefinitionFiles;
        ASSERT_TRUE(s_files->IsReady());
        int index = 0;
        for (const SDefinition& row : kDefinitions)
            ASSERT_TRUE(s_files->Write(QStringLiteral("def%1.xml").arg(index++), MakeDefinition(row))) << row.name;
        static QTemporaryDir logFolder;
        CEditorLog::Instance().SetLogDirectory(logFolder.path());
    }
    static void TearDownTestSuite()
    {
        delete s_files;
        s_files = nullptr;
    }

    void SetUp() override
    {
        m_manager = Manager::Instance();
        ASSERT_TRUE(m_manager->InitLabwareCatalog(s_catalog.labware, s_catalog.versionTable));
        auto* model = AcsEditor::CAssayDefinitionManagerEDT::GetInstance();
        std::list<CProcEvent> findings;
        // The model keeps its folders for the process: a second test sets the same ones again,
        // which changes nothing (and answers false).
        m_manager->InitAssayDefinitionManager(QString(), s_files->SchemaDirectory(), s_files->Directory(), findings);
        m_manager->SetAssayDefinitionCategories(model->GetAssayDefinitionCategoryList());
        ASSERT_EQ(m_manager->GetAssayDefinitionCategories().GetCategoryList().size(), 1);
        m_manager->ReleaseAssayDefinition();
        m_manager->CreateNewAssayParameterSet();
    }
    void TearDown() override { Manager::Shutdown(); }

    static inline CatalogFixture::SFolders s_catalog;
    static inline DefinitionFixtures::CDefinitionFiles* s_files = nullptr;
    Manager* m_manager = nullptr;
};

// The entry of the combo, as the user picks it; false when there is none.
inline bool Choose(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}
} // namespace QuickPageFixture
