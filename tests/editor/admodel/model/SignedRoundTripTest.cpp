// End to end: a signed definition file read into the working definition, changed through the
// properties, written signed and read again.
#include "PropertyValueCases.h"
#include "tests/editor/model/documents/DocumentFiles.h"

#include <gtest/gtest.h>

namespace
{
using AcsEditor::CExtraVolumeItemEdt;
using AcsEditor::CLabwareForMM;
using AcsEditor::CReagentForMM;

// A signed file of the filled definition, "in.xml".
class SignedDefinitionRoundTrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_files.IsReady());
        m_files.UseSignatures(true);
        ASSERT_TRUE(m_files.Write(QStringLiteral("in.xml"), "AssayDefinition", &m_original));
    }

    CDocumentFiles m_files;
    CAssayDefinition m_original = FilledDefinition();
    CProcEvent m_event;
};

TEST_F(SignedDefinitionRoundTrip, EveryChangeArrivesAndNothingElseMoves)
{
    CAssayDefinition read;
    ASSERT_TRUE(m_files.Read(QStringLiteral("in.xml"), "AssayDefinition", &read, m_event));

    CEditingModel model;
    *model.GetAssayDefinition() = read;
    CAssayDefinition expected = FilledDefinition();

    // Every single value, in the order of the table, and the same change by hand.
    for (const SValueCase& valueCase : ValueCases()) {
        IAtomicDataProperty* property = ModelValue(model, QLatin1String(valueCase.m_pKey));
        ASSERT_NE(property, nullptr) << valueCase.m_pKey;
        property->SetValueText(QLatin1String(valueCase.m_pText));
        valueCase.m_change(expected);
    }
    // The lists kept in the definition.
    model.GetListProperty<CLabwareForMM>(QStringLiteral("SelectedLabwareForMMList"))
        ->SetList({CLabwareForMM(QStringLiteral("B")), CLabwareForMM(QStringLiteral("A"))});
    expected.GetMasterMix().m_destinationInfo.m_labwareList.SetStrings({QStringLiteral("B"), QStringLiteral("A")});

    auto* reagents = model.GetListProperty<CReagentForMM>(QStringLiteral("ReagentForMMList"));
    QList<CReagentForMM> reagentList = reagents->GetList();
    reagentList.first().SetReagentVolume(7.5);
    reagents->SetList(reagentList);
    SetVolume(expected.GetMasterMix().m_reagentList.m_reagents.first().m_pipettingInfo, 7.5);

    auto* extraVolumes = model.GetListProperty<CExtraVolumeItemEdt>(QStringLiteral("ExtraVolumeItemEdtList"));
    QList<CExtraVolumeItemEdt> extraVolumeList = extraVolumes->GetList();
    extraVolumeList.first().SetMaxReactions(48);
    extraVolumes->SetList(extraVolumeList);
    expected.GetMasterMix().m_extraVolumeList.m_items.first().m_uMaxNumberReactions = 48;

    CStandard standard;
    standard.SetName(QStringLiteral("S2"));
    standard.SetConcentration(100.0);
    model.GetListProperty<CStandard>(QStringLiteral("DefinedAssayStandardsList"))->SetList({standard});
    expected.GetStandardList().m_standards = {standard};

    CExternalControl control;
    control.SetName(QStringLiteral("PC"));
    model.GetListProperty<CExternalControl>(QStringLiteral("DefinedAssayControlsList"))->SetList({control});
    expected.GetExternalControlList().m_controls.append(control);
    expected.GetExternalControlList().m_controls.removeFirst();

    ASSERT_TRUE(m_files.Write(QStringLiteral("out.xml"), "AssayDefinition", model.GetAssayDefinition()));
    EXPECT_EQ(m_files.Lint(QStringLiteral("out.xml")), QString());
    CAssayDefinition again;
    ASSERT_TRUE(m_files.Read(QStringLiteral("out.xml"), "AssayDefinition", &again, m_event));

    // What came back writes the same document as the original with the changes made by hand.
    m_files.UseSignatures(false);
    ASSERT_TRUE(m_files.Write(QStringLiteral("again.xml"), "AssayDefinition", &again));
    ASSERT_TRUE(m_files.Write(QStringLiteral("expected.xml"), "AssayDefinition", &expected));
    ASSERT_TRUE(m_files.Write(QStringLiteral("original.xml"), "AssayDefinition", &m_original));
    EXPECT_EQ(m_files.Content(QStringLiteral("again.xml")), m_files.Content(QStringLiteral("expected.xml")));
    EXPECT_NE(m_files.Content(QStringLiteral("again.xml")), m_files.Content(QStringLiteral("original.xml")));
}

// A signed file whose text was changed after signing is not read into the model.
TEST_F(SignedDefinitionRoundTrip, AChangedFileIsRefused)
{
    QByteArray content = m_files.Content(QStringLiteral("in.xml"));
    ASSERT_TRUE(content.contains("HIV Quant"));
    m_files.SetContent(QStringLiteral("in.xml"), content.replace("HIV Quant", "HIV Qualt"));
    CAssayDefinition read;
    EXPECT_FALSE(m_files.Read(QStringLiteral("in.xml"), "AssayDefinition", &read, m_event));
}
} // namespace
