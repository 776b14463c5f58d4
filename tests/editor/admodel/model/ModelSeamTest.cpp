// The model of the process in the editing manager of assay parameter sets: the manager sets its
// folders, selects definitions by name and asks for their compatibility through it, and the
// categories of the loaded definitions are what the controller hands on.
#include "ModelFixtures.h"

#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/managers/apsedit/IAssayDefinitionModel.h"
#include "editor/managers/files/DefinitionFileCodes.h"
#include "editor/model/assaydefinition/CAssayDefinitionCategoryList.h"
#include "editor/model/common/DefinitionCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>

namespace
{
using AcsEditor::CAssayDefinitionManagerEDT;
using AcsEditor::CAssayParameterSetManagerEDT;
using DefinitionFixtures::Nested;
using DefinitionFixtures::WithInternalControl;
using ModelFixtures::CModelFolder;
using ModelFixtures::Packaged;

CAssayDefinition WithOutputCategory(CAssayDefinition definition, const QString& category)
{
    definition.SetLabwareCategoryOutput(category);
    return definition;
}

class ModelSeam : public ::testing::Test
{
protected:
    void TearDown() override { CAssayParameterSetManagerEDT::Shutdown(); }

    CModelFolder m_folder;
};

TEST_F(ModelSeam, TheEditingManagerReadsSelectsAndComparesDefinitionsThroughTheModel)
{
    ASSERT_TRUE(m_folder.IsReady());
    DefinitionFixtures::CDefinitionFiles& files = m_folder.Files();
    ASSERT_TRUE(
        files.Write(QStringLiteral("a.xml"), WithOutputCategory(Packaged(QStringLiteral("Alpha"), QStringLiteral("P1")),
                                                                QStringLiteral("Plates"))));
    ASSERT_TRUE(
        files.Write(QStringLiteral("b.xml"), WithOutputCategory(Packaged(QStringLiteral("Beta"), QStringLiteral("P2")),
                                                                QStringLiteral("Plates"))));
    ASSERT_TRUE(
        files.Write(QStringLiteral("c.xml"), WithOutputCategory(Packaged(QStringLiteral("Gamma"), QStringLiteral("P1")),
                                                                QStringLiteral("Tubes"))));
    // An internal control without split-volume pipetting: refused with 120015.
    ASSERT_TRUE(files.Write(QStringLiteral("d.xml"),
                            WithInternalControl(Packaged(QStringLiteral("Broken"), QStringLiteral("P3"))), true));

    // The model of the process plugs itself in when it is made.
    CAssayDefinitionManagerEDT* model = CAssayDefinitionManagerEDT::GetInstance();
    ASSERT_EQ(AcsEditor::GetAssayDefinitionModel(), model);
    CAssayParameterSetManagerEDT* manager = CAssayParameterSetManagerEDT::Instance();
    ASSERT_EQ(manager->GetAssayDefinitionManager(), model);

    std::list<CProcEvent> findings;
    ASSERT_TRUE(manager->InitAssayDefinitionManager(m_folder.Directory(), m_folder.SchemaDirectory(),
                                                    m_folder.Directory(), findings));
    EXPECT_EQ(model->GetSchemaDirectory(), m_folder.SchemaDirectory());
    EXPECT_EQ(model->GetAssayDefinitionDirectory(), m_folder.Directory());
    ASSERT_EQ(findings.size(), 1u);
    const CProcEvent check = Nested(Nested(findings.front(), 3), 2);
    EXPECT_EQ(check.GetCode(), DefinitionCodes::INTERNAL_CONTROL_WITHOUT_SPLIT_VOLUME);

    ASSERT_TRUE(manager->SelectAssayDefinition(QStringLiteral("Alpha")));
    ASSERT_NE(manager->GetAssayDefinition(), nullptr);
    EXPECT_EQ(manager->GetAssayDefinition()->GetHeader().GetScriptName(), QStringLiteral("Alpha"));
    EXPECT_FALSE(manager->SelectAssayDefinition(QStringLiteral("Broken")));

    AcsEditor::IAssayDefinitionManager* definitions = manager->GetAssayDefinitionManager();
    EXPECT_TRUE(definitions->AreAssayDefinitionsCompatible(QStringLiteral("Alpha"), QStringLiteral("Beta")));
    EXPECT_FALSE(definitions->AreAssayDefinitionsCompatible(QStringLiteral("Alpha"), QStringLiteral("Gamma")));
    EXPECT_FALSE(definitions->AreAssayDefinitionsCompatible(QStringLiteral("Alpha"), QStringLiteral("Broken")));

    // What the controller hands on: the categories of the loaded definitions, without the refused one.
    manager->SetAssayDefinitionCategories(model->GetAssayDefinitionCategoryList());
    const QList<CAssayDefinitionCategory> categories = manager->GetAssayDefinitionCategories().GetCategoryList();
    ASSERT_EQ(categories.size(), 2);
    EXPECT_EQ(categories.at(0).GetName(), QStringLiteral("P1"));
    EXPECT_EQ(categories.at(0).GetNames(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma")}));
    EXPECT_EQ(categories.at(1).GetName(), QStringLiteral("P2"));
    EXPECT_EQ(categories.at(1).GetNames(), QStringList{QStringLiteral("Beta")});
    // The refused file still has its record among the existing definitions.
    const QList<AcsEditor::CAssayDefinitionFileInfo> infos = model->GetDefinitionFileInfos();
    EXPECT_TRUE(std::any_of(infos.cbegin(), infos.cend(), [](const AcsEditor::CAssayDefinitionFileInfo& info) {
        return info.m_strName == QStringLiteral("Broken");
    }));
}
} // namespace
