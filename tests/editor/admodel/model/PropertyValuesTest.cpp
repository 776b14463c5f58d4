// The values of the properties: each property that stands for a field of the working definition
// against that field, with the conversions of minutes, tenths of degrees, tip types and versions.
#include "PropertyValueCases.h"
#include "tests/editor/model/documents/DocumentFiles.h"

#include <gtest/gtest.h>

namespace
{
// GoogleTest builds a new fixture for each test, so files and model start afresh and no test
// depends on what another left in the definition.
class PropertyValues : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without a usable
    // place for its files.
    void SetUp() override { ASSERT_TRUE(m_files.IsReady()); }

    // Turns a definition into the bytes of its file, which lets one comparison cover everything
    // the file holds. The definition comes by value because Write takes a non-const pointer, so
    // the caller's object stays untouched.
    QByteArray Document(const QString& name, CAssayDefinition definition)
    {
        // EXPECT is used because ASSERT returns without a value, which does not compile in a
        // function that returns QByteArray. A failed write still marks the test as failed.
        EXPECT_TRUE(m_files.Write(name, "AssayDefinition", &definition));
        return m_files.Content(name);
    }
    // Refers to the model's own definition, so assigning to it changes what the properties read.
    CAssayDefinition& Definition() { return *m_model.GetAssayDefinition(); }

    CDocumentFiles m_files;
    CEditingModel m_model;
};

TEST_F(PropertyValues, EachPropertyChangesItsFieldAndNothingElse)
{
    const QByteArray original = Document(QStringLiteral("original.xml"), FilledDefinition());
    for (const SValueCase& valueCase : ValueCases()) {
        SCOPED_TRACE(valueCase.m_pKey);
        // Starts each row from the filled definition. Without the reset, changes from earlier rows
        // would pile up and no longer match an expected definition that carries a single change.
        Definition() = FilledDefinition();
        IAtomicDataProperty* property = ModelValue(m_model, QLatin1String(valueCase.m_pKey));
        // Ends the whole test, not just this row, since the next line dereferences the pointer.
        ASSERT_NE(property, nullptr);
        property->SetValueText(QLatin1String(valueCase.m_pText));
        EXPECT_EQ(property->GetValueText(), QLatin1String(valueCase.m_pText));

        CAssayDefinition expected = FilledDefinition();
        valueCase.m_change(expected);
        const QByteArray written = Document(QStringLiteral("changed.xml"), Definition());
        // Equal bytes show that the intended field changed and that no other field in the file
        // moved with it.
        EXPECT_EQ(written, Document(QStringLiteral("expected.xml"), expected));
        // Guards against an empty row: if the value equalled the filled one, the check above would
        // pass even though the property had written nothing.
        EXPECT_NE(written, original);
    }
}

// The text of the master mix's dyes is read from older files and never written.
TEST_F(PropertyValues, DyesTextIsTheMasterMixField)
{
    auto* dyes = m_model.GetProperty<QString>(QStringLiteral("Dyes"));
    ASSERT_NE(dyes, nullptr);
    Definition() = FilledDefinition();
    dyes->SetValue(QStringLiteral("FAM, HEX"));
    EXPECT_EQ(Definition().GetMasterMix().m_strDyes, QStringLiteral("FAM, HEX"));
    // Changing the field behind the property's back shows that the property reads the definition
    // each time and keeps no copy of its own.
    Definition().GetMasterMix().m_strDyes = QStringLiteral("ROX");
    EXPECT_EQ(dyes->GetValue(), QStringLiteral("ROX"));
}

// Stored tenths are divided by ten and the fraction is dropped toward zero, so 55 reads as 5, -35
// as -3 and not -4, and both 9 and -9 as 0.
TEST_F(PropertyValues, TemperaturesReadWholeDegreesTruncatedTowardZero)
{
    auto* target = m_model.GetProperty<int>(QStringLiteral("TargetTemperature"));
    auto* band = m_model.GetProperty<int>(QStringLiteral("ReagentTargetCoolingToleranceBand"));
    ASSERT_TRUE(target && band);
    const struct
    {
        int m_nStored;
        int m_nRead;
    } cases[] = {{55, 5}, {-35, -3}, {40, 4}, {9, 0}, {-9, 0}};
    for (const auto& c : cases) {
        Definition().GetCoolingList().OutputCooling().SetTarget(c.m_nStored);
        EXPECT_EQ(target->GetValue(), c.m_nRead) << c.m_nStored;
    }
    // Writing goes the other way, 4 degrees to 40 tenths, so a value set through the property
    // reads back without loss.
    target->SetValue(4);
    EXPECT_EQ(Definition().GetCoolingList().OutputCooling().GetTarget(), 40);

    // The band reads the reagent cooling's, whatever the other two hold.
    Definition().GetCoolingList().InputCooling().SetToleranceBand(90);
    // 25 tenths read as 2. Had the value come from the input cooling, its 90 would have read as 9.
    Definition().GetCoolingList().ReagentCooling().SetToleranceBand(25);
    EXPECT_EQ(band->GetValue(), 2);
}

// Matching respects case and spaces. A text that is no exact name, such as "tip50" or "Tip 200",
// is stored as AutoSelect and does not leave the earlier type in place.
TEST_F(PropertyValues, TipTypesByTheirExactNames)
{
    auto* tipType = m_model.GetProperty<QString>(QStringLiteral("TipTypeForMixingOptions"));
    ASSERT_NE(tipType, nullptr);
    const struct
    {
        const char* m_pWritten;
        ETipType m_eStored;
        const char* m_pRead;
    } cases[] = {
        {"Tip50", ETipType::Tip50, "Tip50"},
        {"Tip200", ETipType::Tip200, "Tip200"},
        {"Tip1500", ETipType::Tip1500, "Tip1500"},
        {"tip50", ETipType::AutoSelect, "AutoSelect"},
        {"AutoSelect", ETipType::AutoSelect, "AutoSelect"},
        {"Tip 200", ETipType::AutoSelect, "AutoSelect"},
    };
    for (const auto& c : cases) {
        Definition().GetMasterMix().m_mixOptions.m_tipUsageParameters.m_eTipType = ETipType::Tip200;
        // The field must hold something other than the expected type before the write, or a write
        // that did nothing would pass. Tip200 serves for the other rows, and the Tip200 row itself
        // starts from Tip50.
        if (QLatin1String(c.m_pWritten) == QLatin1String("Tip200"))
            Definition().GetMasterMix().m_mixOptions.m_tipUsageParameters.m_eTipType = ETipType::Tip50;
        tipType->SetValue(QLatin1String(c.m_pWritten));
        EXPECT_EQ(Definition().GetMasterMix().m_mixOptions.m_tipUsageParameters.m_eTipType, c.m_eStored)
            << c.m_pWritten;
        // The text comes from the stored type and not from what was written, so "tip50" reads back
        // as "AutoSelect".
        EXPECT_EQ(tipType->GetValue(), QLatin1String(c.m_pRead)) << c.m_pWritten;
    }
}

TEST_F(PropertyValues, VersionNamesTheLastHistoryItem)
{
    auto* version = m_model.GetProperty<QString>(QStringLiteral("Version"));
    ASSERT_NE(version, nullptr);
    // With no history item to ask, the text falls back to version 1.
    Definition().ClearHistory();
    EXPECT_EQ(version->GetValue(), QStringLiteral("Version_1"));
    CHistoryItem item;
    item.SetVersion(3);
    Definition().AddHistoryItem(item);
    item.SetVersion(12);
    Definition().AddHistoryItem(item);
    EXPECT_EQ(version->GetValue(), QStringLiteral("Version_12"));
    // The model's own version text has to agree with the property.
    EXPECT_EQ(m_model.GetVersionText(), QStringLiteral("Version_12"));
}

// Durations: the file holds the minutes the property was given.
TEST_F(PropertyValues, DurationsAreMinutesInTheFile)
{
    auto* run = m_model.GetProperty<int>(QStringLiteral("MaxDurationRun"));
    ASSERT_NE(run, nullptr);
    Definition() = FilledDefinition();
    run->SetValue(5);
    // 5 minutes times 60 gives the 300 seconds kept in the record.
    EXPECT_EQ(Definition().GetTimePeriodDefinitions().GetMaxDurationRun(), 300);
    const QByteArray written = Document(QStringLiteral("minutes.xml"), Definition());
    // The leading bracket makes 5 the whole end of the element's text after a tag, so a value such
    // as 300 or 15 would not match.
    EXPECT_TRUE(written.contains(">5</MaxDurationRun>")) << written.constData();
    CAssayDefinition read;
    ASSERT_TRUE(m_files.Read(QStringLiteral("minutes.xml"), "AssayDefinition", &read));
    *m_model.GetAssayDefinition() = read;
    // The way back through the file ends at 5 again, so reading turns minutes into seconds just
    // once.
    EXPECT_EQ(run->GetValue(), 5);
}

// The editing values the definition does not hold start false, zero or empty and keep what they
// are given.
TEST_F(PropertyValues, EditingValuesKeepWhatTheyAreGiven)
{
    const QStringList keys =
        QString::fromLatin1("NTCWithIC NTCWithoutIC UsedLabwareNTC LiquidGroupForAddAssayStandard TotalReactionVolume "
                            "UsesInternalControl TotalReactionVolumeInStringFormat NewADPackage Name ADFileName "
                            "CreateAPSWithDefaultSettings ADEdit HasDefaultValueOfInternalControlModified "
                            "LoadLabwareWithMeniscus AssayStandards PositiveAssayControls NoTemplateControl "
                            "LoadLabwareWithMeniscusForAddMMReagent MixDefinitionsSteps Panel "
                            "DoesContainInternalControl")
            .split(QLatin1Char(' '));
    // Taken before any key is written, as the reference for the comparison after the loop.
    const QByteArray before = Document(QStringLiteral("before.xml"), Definition());
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        IAtomicDataProperty* property = ModelValue(m_model, key);
        ASSERT_NE(property, nullptr);
        const QString initial = property->GetValueText();
        EXPECT_TRUE(initial.isEmpty() || initial == QLatin1String("FALSE") || initial == QLatin1String("0"));
        // Picks a text that suits the value type and differs from the starting value: TRUE for
        // bool, x1 for QString and 7 for the remaining types.
        const QString text = property->GetValueTypeName() == QLatin1String("bool")            ? QStringLiteral("TRUE")
                             : property->GetValueTypeName() == QLatin1String("class QString") ? QStringLiteral("x1")
                                                                                              : QStringLiteral("7");
        property->SetValueText(text);
        EXPECT_EQ(property->GetValueText(), text);
    }
    // Compared once after all keys, so a difference shows that some editing value leaked into the
    // definition but not which one.
    EXPECT_EQ(Document(QStringLiteral("after.xml"), Definition()), before);
}
} // namespace
