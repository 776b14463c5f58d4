// The checks that weigh a value against the rest of the model: package and panel names, the name
// against the definitions in use, the total reaction volume, and the lists of reagents, assay
// controls and extra volumes, each with its exact message.
#include "ModelFixtures.h"

#include "editor/model/assay/CExtraVolumeList.h"
#include "editor/model/common/ITextWidth.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using AcsEditor::CAssayDefinitionFileInfo;
using AcsEditor::CCustomizedPanel;
using AcsEditor::CExtraVolumeItemEdt;
using AcsEditor::CReagentForMM;
using AcsEditor::CValidationResult;
using ModelFixtures::CEditorModel;

// Six pixels a character: 21 characters fit one line of the display.
class CFixedWidth : public ITextWidth
{
public:
    // The width grows by the same step for each character, so the too-long cases depend on string
    // length alone and not on the fonts of the machine that runs them.
    int Width(const QString& text) const override { return int(text.size()) * 6; }
};

// Kept without the newline that precedes it in the reagent list message; the expectations that use
// it put the newline in front themselves.
const QString kNotAnInternalControl = QStringLiteral("Enter at least one reagent which is not an internal control");

// The defaults describe a reagent that passes, so a test row changes just the part it wants
// refused. A volume of 0.0 or labware set to false is enough to make the list check fail.
CReagentForMM Reagent(const QString& name, double volume, bool internalControl = false, bool labware = true)
{
    CReagentForMM reagent;
    reagent.m_strName = name;
    reagent.SetReagentVolume(volume);
    reagent.m_bIsInternalControl = internalControl;
    // When labware is false the list stays as the constructor left it, which is how the "no
    // labware" row reaches the empty-list message.
    if (labware)
        reagent.m_labwareList.SetStrings({QStringLiteral("Tube 2ml")});
    return reagent;
}

// Defaults give a positive control that passes. The labware name has to match the one SetUp offers
// to the model, or each control built here would fail on its labware instead of on the value under
// test.
CExternalControl Control(const QString& name, double volume, double concentration = 1.0, bool positive = true)
{
    CExternalControl control;
    control.m_strName = name;
    control.m_pipettingInfo.m_pipetParameters.m_volVolume.SetValue(volume);
    control.m_dConcentration = concentration;
    control.m_bIsPositive = positive;
    control.m_strLabware = QStringLiteral("Tube 1ml");
    return control;
}

// An item as any reader may leave it: the record's own setter refuses negative volumes.
CExtraVolumeItemEdt ExtraVolume(unsigned int reactions, double volume)
{
    // The fields are filled on the plain record and wrapped afterwards, so values such as -0.1
    // reach the validator unchanged.
    CExtraVolumeItem item;
    item.m_uMaxNumberReactions = reactions;
    item.m_dExtraVolumeForMastermixInMicroLitre = volume;
    return CExtraVolumeItemEdt(item);
}

// The message of a property's only result; empty when the value passes.
QString MessageOf(const QList<CValidationResult>& results)
{
    // Later results are dropped, and a result that carries no text reads the same as a pass. The
    // tables can therefore use an empty string as their mark for an accepted value.
    return results.isEmpty() ? QString() : results.first().GetMessage();
}

// GoogleTest builds a new fixture for each test, so lists and flags set on the model in one test
// do not reach the next.
class WholeValueChecks : public ::testing::Test
{
protected:
    // Both settings are preconditions of the checks: the width object decides when a text is too
    // long, and the labware list decides which labware an assay control may name.
    void SetUp() override
    {
        m_model.SetTextWidth(&m_width);
        m_model.SetLabwareForAdditionalControls({QStringLiteral("Tube 1ml")});
    }

    // Looks the property up by its key and validates the value directly, without storing it first.
    // EXPECT is used because ASSERT cannot return from a function that yields a value; for an
    // unknown key the text "no property" then matches no expected message, so the comparison fails
    // too and the null pointer is not dereferenced.
    QString TextMessage(const char* key, const QString& value)
    {
        auto* property = m_model.GetProperty<QString>(QString::fromLatin1(key));
        EXPECT_NE(property, nullptr) << key;
        return property ? MessageOf(property->Validate(value)) : QStringLiteral("no property");
    }
    // Item is deduced from the list and also selects the typed property. A bare braced list gives
    // nothing to deduce from, so callers pass a QList with its type written out.
    template<typename Item>
    QString ListMessage(const char* key, const QList<Item>& list)
    {
        auto* property = m_model.GetListProperty<Item>(QString::fromLatin1(key));
        EXPECT_NE(property, nullptr) << key;
        return property ? MessageOf(property->Validate(list)) : QStringLiteral("no property");
    }

    // Declared before the model because the model is handed its address: members are destroyed in
    // reverse order, so the width object outlives the model.
    CFixedWidth m_width;
    CEditorModel m_model;
};

// One row of the text table. The label is printed on failure, since several rows share a property.
struct STextCase
{
    const char* label;
    const char* property;
    QString value;
    QString message; // empty: the value passes
};

TEST_F(WholeValueChecks, JudgeTextsByTheirProperties)
{
    // Each of the three lists holds a different panel, so the message shows which list caused the
    // refusal. Panel names match without regard to case or outer blanks: "  panel a " is found as
    // "Panel A".
    m_model.SetSelectedPanels({CCustomizedPanel(QStringLiteral("Panel A"))});
    m_model.SetAvailablePanels({CCustomizedPanel(QStringLiteral("Panel B"))});
    m_model.SetNonCompatiblePanels({QStringLiteral("Panel C")});
    CAssayDefinitionFileInfo existing;
    // Definition names are compared with case, unlike panels: with "Alpha" in use, "alpha" passes
    // and "Alpha" is refused.
    existing.m_strName = QStringLiteral("Alpha");
    m_model.m_existingInfos = {existing};

    // Built after the model is set up, because the too-long text is fetched from the model here.
    // Those rows check that the right message is chosen, not how it is worded.
    const STextCase cases[] = {
        {"package with an umlaut", "NewADPackage", QStringLiteral("Virologie \u00fc"),
         QStringLiteral("Name contains one of invalid characters \u00c4,\u00d6,\u00dc,\u00e4,\u00f6,\u00fc.")},
        {"package with u and e", "NewADPackage", QStringLiteral("Virologie ue"), QString()},
        {"package too wide", "NewADPackage", QStringLiteral("Virologyyyyyyyyyyyyyyyyy"), m_model.GetTextTooLong()},
        {"blank panel", "Panel", QStringLiteral("   "), QString()},
        {"selected panel in other blanks and case", "Panel", QStringLiteral("  panel a "),
         QStringLiteral("This panel is already selected.")},
        {"available panel", "Panel", QStringLiteral("PANEL B"), QStringLiteral("This panel is already available.")},
        {"incompatible panel", "Panel", QStringLiteral("panel c"), QStringLiteral("This panel is not compatible.")},
        {"new panel", "Panel", QStringLiteral("Panel D"), QString()},
        {"panel too wide", "Panel", QStringLiteral("Panelllllllllllllllllllll"), m_model.GetTextTooLong()},
        {"name in use but for case", "Name", QStringLiteral("alpha"), QString()},
        {"name in use", "Name", QStringLiteral("Alpha"), QStringLiteral("The given name is already in use.")},
    };
    for (const STextCase& item : cases)
        EXPECT_EQ(TextMessage(item.property, item.value), item.message) << item.label;
}

TEST_F(WholeValueChecks, AnEditedDefinitionKeepsItsName)
{
    CAssayDefinitionFileInfo existing;
    existing.m_strName = QStringLiteral("Alpha");
    existing.m_strFilePath = QStringLiteral("/defs/alpha.xml");
    m_model.m_existingInfos = {existing};
    // The definition being edited has the same name as the entry in use, so in edit mode the match
    // is with itself.
    m_model.GetAssayDefinition()->GetHeader().SetScriptName(QStringLiteral("Alpha"));

    // With the edit flag on, the definition may keep its own name, even with blanks around it, and
    // its own file name, which is the last part of the stored path.
    m_model.SetADEdit(true);
    EXPECT_EQ(TextMessage("Name", QStringLiteral(" Alpha ")), QString());
    EXPECT_EQ(TextMessage("ADFileName", QStringLiteral("alpha.xml")), QString());
    // Nothing but the flag changes, so the refusal that follows comes from treating the definition
    // as a new one.
    m_model.SetADEdit(false);
    EXPECT_EQ(TextMessage("Name", QStringLiteral("Alpha")), QStringLiteral("The given name is already in use."));
}

TEST_F(WholeValueChecks, WeighTheTotalReactionVolumeAgainstTheMix)
{
    // The internal control's 10.0 must stay out of the sum: 5.0 + 5.0 gives 10.0. If it were
    // counted, the total below would be 30 and the row "20" would fail.
    m_model.SetReagentForMMList({Reagent(QStringLiteral("IC"), 10.0, true), Reagent(QStringLiteral("Mix A"), 5.0),
                                 Reagent(QStringLiteral("Mix B"), 5.0)});
    // The template is added to the reagents: 10.0 + 10.0 = 20.0, the smallest total volume
    // accepted. Equality passes and 19.9 is too small.
    m_model.SetTemplateVolume(10.0);
    EXPECT_DOUBLE_EQ(m_model.GetReagentVolumeWithoutIC(), 10.0);

    struct SCase
    {
        QString text;
        bool valid;
        QString message;
    };
    // Blank text counts as valid. Text that is no number is refused without a message, so a caller
    // has to look at the returned flag and not at the message alone.
    const SCase cases[] = {
        {QStringLiteral("20"), true, QString()},
        {QStringLiteral("  "), true, QString()},
        {QStringLiteral("19.9"), false,
         QStringLiteral("The total volume of defined reagents is higher than the master mix volume/sample. Check the "
                        "entered volumes.")},
        {QStringLiteral("twenty"), false, QString()},
    };
    for (const SCase& item : cases) {
        // A new string per row keeps the message of a failed row from showing up in the next one.
        QString message;
        EXPECT_EQ(m_model.IsTotalReactionVolumeSampleValid(item.text, message), item.valid) << item.text.toStdString();
        EXPECT_EQ(message, item.message) << item.text.toStdString();
    }
}

TEST_F(WholeValueChecks, JudgeReagentListsReagentByReagent)
{
    m_model.SetUsesInternalControl(true);
    // Marks the internal control as completed, which keeps its own error out of the messages in
    // the table.
    m_model.SetHasDefaultValueOfInternalControlModified(true);
    struct SCase
    {
        const char* label;
        QList<CReagentForMM> reagents;
        QString message;
    };
    // A single failing reagent yields its specific message, while a longer list yields one line
    // per failing reagent, as for 'A' with volume 0.0 and 'B' without labware. The lone internal
    // control's message starts with a newline because the part before it, the internal control
    // error, is empty here. The name IC is reserved in any case, whereas the ready-to-use name
    // passes in its exact spelling and fails in capitals.
    const SCase cases[] = {
        {"no reagent", {}, QStringLiteral("Enter the master mix reagents.")},
        {"only the internal control",
         {Reagent(QStringLiteral("IC"), 2.0, true)},
         QLatin1Char('\n') + kNotAnInternalControl},
        {"ic that is no internal control",
         {Reagent(QStringLiteral("ic"), 2.0)},
         QStringLiteral("Reagent name 'IC' is reserved for internal control")},
        {"the ready-to-use master mix", {Reagent(QStringLiteral("Ready-to-use master mix"), 2.0)}, QString()},
        {"the ready-to-use master mix in capitals",
         {Reagent(QStringLiteral("READY-TO-USE MASTER MIX"), 2.0)},
         QStringLiteral("Reagent name 'Ready-to-use master mix' is reserved for (Ready-to-use master mix) reagent.")},
        {"a blank name",
         {Reagent(QStringLiteral("  "), 2.0)},
         QStringLiteral("Enter the name of the reagent to be added to the list of defined reagents.")},
        {"no labware",
         {Reagent(QStringLiteral("Mix"), 2.0, false, false)},
         QStringLiteral("Labware list should not be empty.")},
        {"duplicate names", {Reagent(QStringLiteral("Mix"), 2.0), Reagent(QStringLiteral("Mix"), 3.0)}, QString()},
        {"two failing reagents in list order",
         {Reagent(QStringLiteral("A"), 0.0), Reagent(QStringLiteral("Good"), 2.0),
          Reagent(QStringLiteral("B"), 2.0, false, false)},
         QStringLiteral("Reagent 'A' is invalid.\nReagent 'B' is invalid.\n")},
    };
    for (const SCase& item : cases)
        EXPECT_EQ(ListMessage("ReagentForMMList", item.reagents), item.message) << item.label;

    // An internal control that was not completed yet says so first.
    m_model.SetHasDefaultValueOfInternalControlModified(false);
    // Same list as the "only the internal control" row, but now the part before the newline is
    // filled.
    EXPECT_EQ(ListMessage("ReagentForMMList", QList<CReagentForMM>{Reagent(QStringLiteral("IC"), 2.0, true)}),
              m_model.GetInternalControlReagentError() + QLatin1Char('\n') + kNotAnInternalControl);
}

TEST_F(WholeValueChecks, JudgeAssayControlsControlByControl)
{
    // One negative control in the definition.
    m_model.SetDefinedAssayControlsList({Control(QStringLiteral("NTC"), 10.0, 0.0, false)});
    // Both kinds of control are switched on, so a list with just the NTC lacks a positive one and
    // is refused.
    m_model.SetNoTemplateControl(true);
    m_model.SetPositiveAssayControls(true);
    // An ASSERT, because the expectations below rest on this premise and would mislead if it did
    // not hold.
    ASSERT_TRUE(CEditorModel::HasNonPositiveAssayControl(*m_model.GetAssayDefinition()));

    QString message;
    EXPECT_FALSE(m_model.ValidateAssayControlList({Control(QStringLiteral("NTC"), 10.0, 0.0, false)}, message));
    EXPECT_EQ(message, QStringLiteral("Define an assay control which is not an NTC."));
    // Cleared so that the next check can show that an accepted list leaves the message empty.
    message.clear();
    EXPECT_TRUE(m_model.ValidateAssayControlList(
        {Control(QStringLiteral("NTC"), 10.0, 0.0, false), Control(QStringLiteral("PC"), 10.0)}, message));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_FALSE(m_model.ValidateAssayControlList({}, message));
    EXPECT_EQ(message, QStringLiteral("Please add atleast one Assay Control."));

    struct SCase
    {
        const char* label;
        CExternalControl control;
        QString message;
    };
    const QString volumeError = QStringLiteral("Enter an assay control volume within the displayed limits..");
    const QString negative = QStringLiteral("Negative value for concentration of Assay control not permitted.");
    // The helper takes no labware, so it is replaced afterwards with a name that SetUp did not
    // offer.
    CExternalControl otherLabware = Control(QStringLiteral("PC"), 10.0);
    otherLabware.m_strLabware = QStringLiteral("Plate");
    // Both volume limits are inclusive: 1.0 and 50.0 pass, 0.99 and 50.01 do not. A concentration
    // of 0.0 is accepted even for a positive control; only values below zero are refused.
    const SCase cases[] = {
        {"smallest volume", Control(QStringLiteral("PC"), 1.0), QString()},
        {"below the smallest volume", Control(QStringLiteral("PC"), 0.99), volumeError},
        {"largest volume of an unknown group", Control(QStringLiteral("PC"), 50.0), QString()},
        {"above it", Control(QStringLiteral("PC"), 50.01), volumeError},
        {"negative concentration", Control(QStringLiteral("PC"), 10.0, -0.1), negative},
        {"no concentration", Control(QStringLiteral("PC"), 10.0, 0.0), QString()},
        {"blank name", Control(QStringLiteral(" "), 10.0), QStringLiteral("Enter assay standard name.")},
        {"labware not offered", otherLabware, QStringLiteral("Select a labware from the list.")},
    };
    for (const SCase& item : cases) {
        QString itemMessage;
        // The expected flag is derived from the row: an empty message means valid, so flag and
        // text have to agree.
        EXPECT_EQ(m_model.IsAssayControlValid(item.control, itemMessage), item.message.isEmpty()) << item.label;
        EXPECT_EQ(itemMessage, item.message) << item.label;
    }
    // Through the property, the list names every failing control in list order.
    EXPECT_EQ(
        ListMessage("DefinedAssayControlsList",
                    QList<CExternalControl>{Control(QStringLiteral("Low"), 0.99), Control(QStringLiteral("PC"), 10.0),
                                            Control(QStringLiteral("Negative"), 10.0, -0.1)}),
        QStringLiteral("Control 'Low' is invalid.\nControl 'Negative' is invalid.\n"));
}

TEST_F(WholeValueChecks, JudgeExtraVolumeItemsByUniquenessThenRange)
{
    const QString reactions = QStringLiteral("Enter max reaction within the displayed limits.");
    const QString volume = QStringLiteral("Enter extra volume within the displayed limits.");
    struct SCase
    {
        const char* label;
        QList<CExtraVolumeItemEdt> items;
        QString message;
    };
    // Limits are inclusive: 1 to 1200 reactions and 0.0 to 1500.0 of volume. The last row breaks
    // both rules, with 0 reactions twice and a volume of -2.0, and gets the uniqueness message,
    // which proves that this check comes before the range.
    const SCase cases[] = {
        {"no reactions", {ExtraVolume(0, 1.0)}, reactions},
        {"one reaction", {ExtraVolume(1, 1.0)}, QString()},
        {"most reactions", {ExtraVolume(1200, 1.0)}, QString()},
        {"too many reactions", {ExtraVolume(1201, 1.0)}, reactions},
        {"negative volume", {ExtraVolume(24, -0.1)}, volume},
        {"no volume", {ExtraVolume(24, 0.0)}, QString()},
        {"largest volume", {ExtraVolume(24, 1500.0)}, QString()},
        {"too much volume", {ExtraVolume(24, 1500.1)}, volume},
        {"reactions twice", {ExtraVolume(24, 1.0), ExtraVolume(24, 2.0)}, QStringLiteral("Max reaction non unique.")},
        {"reactions twice and out of range",
         {ExtraVolume(0, 1.0), ExtraVolume(0, -2.0)},
         QStringLiteral("Max reaction non unique.")},
    };
    for (const SCase& item : cases)
        EXPECT_EQ(ListMessage("ExtraVolumeItemEdtList", item.items), item.message) << item.label;

    QString message;
    // Returns true when the uniqueness check is passed, as for this single item. The same item
    // then fails the range check, so the two calls judge independently of each other.
    EXPECT_TRUE(m_model.IsExtraVolumeListNonUnique({ExtraVolume(0, 1.0)}, message));
    EXPECT_FALSE(m_model.IsExtraVolumeListRangeValid({ExtraVolume(0, 1.0)}, message));
    EXPECT_EQ(message, reactions);
}
} // namespace
