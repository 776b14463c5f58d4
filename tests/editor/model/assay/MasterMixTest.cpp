// The master mix of an assay definition with its reagents, mixing, extra
// volumes, dyes and destination.

#include "tests/editor/model/assay/AssayRecordTesting.h"

#include "editor/model/assay/CMasterMix.h"

#include "scriptmodel/parameters/CommandContexts.h"

using namespace assayrecordtest;

namespace MasterMixTests
{
// Checks that a master mix and its nested parts keep their content and element order when written
// to XML and read again, and which input the loader rejects. Most tests build an object or a
// fragment of child elements, pass it through Write, Read or ReadRecord, and then inspect the
// resulting text or members. The free functions below supply reagents and dye elements and turn a
// dye list into names that can be compared. Several elements are conditional: the split volume,
// the extra volume list and the destination's containers appear in the text only when the state of
// the object calls for them. Tests of failing input also look at m_event or at captured traces,
// since a load can fail and still fill other members.
class MasterMix : public AssayRecordTest
{};

// Gives each reagent one labware entry, "Tube 2ml", and a volume of 3.0. The full round trip at
// the end expects exactly these two values, so a change here has to be made there too.
CReagent Reagent(const QString& name, bool internalControl)
{
    CReagent reagent;
    reagent.m_strName = name;
    reagent.m_bIsInternalControl = internalControl;
    reagent.m_labwareList.Append(QStringLiteral("Tube 2ml"));
    reagent.m_pipettingInfo.m_pipetParameters.m_volVolume = 3.0;
    return reagent;
}

// Keeps the order of the list, so comparisons with the result also check where merged dyes were
// placed.
QStringList DyeNames(const CDyeList& list)
{
    QStringList names;
    for (const CDye& dye : list.GetDyes())
        names << dye.GetName();
    return names;
}

// Builds the child element as a file would hold it: the version first, then one Dye element for
// each name, in the given order and without dropping duplicates.
QString DyeListElement(const QStringList& names)
{
    QString dyes = Int(QStringLiteral("DyeListVersion"), 0);
    for (const QString& name : names)
        dyes += Obj(QStringLiteral("Dye"), QStringLiteral("Dye"), Str(QStringLiteral("DyeName"), name));
    return Obj(QStringLiteral("DyeList"), QStringLiteral("DyeList"), dyes);
}

TEST_F(MasterMix, ADefaultMasterMixWritesItsElementsInOrder)
{
    CMasterMix mix;
    const QString text = Write(mix, "MasterMix");
    // Neither PipettingInfoSplitVolumeMMX nor ExtraVolumeList is among the names: a default mix
    // has no reason to write them. Both get tests of their own below.
    EXPECT_EQ(ChildNames(text),
              Names("MasterMixVersion DoCreate ReagentList MixOptions PipettingInfo ExtraVolume "
                    "ExtraVolumeForReagentsInMicroLitre MasterMixDestinationInfo DyeList CanOverrideDyes "
                    "MultiAssayRunMixMMxBeforeDistributionTwice SkipMiniInventoryScan"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("MasterMixVersion")}), QStringLiteral("2"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("MasterMixDestinationInfo"), QStringLiteral("Type")}),
              QStringLiteral("Unknown"));
    // Each nested part has its own context. The two pipetting members share a type, so the context
    // is what tells them apart here.
    EXPECT_STREQ(mix.m_pipettingInfo.GetContext(), contexts::kMasterMix);
    EXPECT_STREQ(mix.m_pipettingInfoSplitVolumeMMX.GetContext(), contexts::kSplitVolumeMMX);
    EXPECT_STREQ(mix.m_mixOptions.m_pipetParameters.GetContext(), contexts::kMixOptions);
    EXPECT_EQ(mix.m_destinationInfo.m_primaryContainer.m_formula.m_nNumberOfAssayPoints, 0);
    EXPECT_FALSE(mix.HasSplitVolumePipettingInfo());
}

TEST_F(MasterMix, TheSplitVolumeIsWrittenForAnInternalControlAndKeptWhenItWasRead)
{
    // Writes the mix and tells whether the split volume is in the text. The version is fetched
    // only when the caller passes a string for it.
    const auto writesSplitVolume = [this](CMasterMix& mix, QString* version = nullptr) {
        const QString text = Write(mix, "MasterMix");
        if (version)
            *version = ElementText(
                text, {QStringLiteral("PipettingInfoSplitVolumeMMX"), QStringLiteral("ScriptItemVersion")});
        return ChildNames(text).contains(QStringLiteral("PipettingInfoSplitVolumeMMX"));
    };
    CMasterMix plain;
    plain.m_reagentList.m_reagents = {Reagent(QStringLiteral("Buffer"), false)};
    EXPECT_FALSE(writesSplitVolume(plain));

    CMasterMix withIC;
    // One internal control among the reagents is enough; the ordinary reagent before it does not
    // prevent the split volume from being written.
    withIC.m_reagentList.m_reagents = {Reagent(QStringLiteral("Buffer"), false), Reagent(QStringLiteral("IC"), true)};
    EXPECT_TRUE(withIC.UsesInternalControl());
    QString version;
    EXPECT_TRUE(writesSplitVolume(withIC, &version));
    EXPECT_EQ(version, QStringLiteral("5"));
    EXPECT_TRUE(withIC.HasSplitVolumePipettingInfo());

    // A file's split volume stays, also without an internal-control reagent.
    CMasterMix read;
    // The input has no reagents, so the internal control cannot be the reason for writing the
    // split volume again. What keeps it is that it was present in the file; without that memory,
    // saving would drop the file's settings.
    ASSERT_TRUE(ReadRecord(Obj(QStringLiteral("PipettingInfoSplitVolumeMMX"), QStringLiteral("PipettingInfo"),
                               Int(QStringLiteral("ScriptItemVersion"), 5)
                                   + Obj(QStringLiteral("PipetParamSet"), QStringLiteral("PipetParameters"),
                                         Str(QStringLiteral("PipettingMode"), QStringLiteral("1:n")))),
                           "MasterMix", read));
    EXPECT_TRUE(read.HasSplitVolumePipettingInfo());
    EXPECT_FALSE(read.UsesInternalControl());
    EXPECT_TRUE(writesSplitVolume(read));
    CMasterMix again;
    const QString text = Write(read, "MasterMix");
    ASSERT_TRUE(Read(text, "MasterMix", again));
    EXPECT_TRUE(again.HasSplitVolumePipettingInfo());
    // A second pass through reading and writing has to give the same text, so the kept split
    // volume does not change from one save to the next.
    EXPECT_EQ(Write(again, "MasterMix"), text);
}

TEST_F(MasterMix, DyesOfTheOlderTextAreMergedIntoTheDyeList)
{
    CMasterMix textOnly;
    // The text is split at commas, blanks around names are removed, the empty third part is
    // skipped and the second FAM is ignored. Four parts therefore give two dyes.
    ASSERT_TRUE(ReadRecord(Str(QStringLiteral("Dyes"), QStringLiteral("FAM, VIC, , FAM")), "MasterMix", textOnly));
    EXPECT_EQ(DyeNames(textOnly.m_dyeList), Names("FAM VIC"));
    // The member keeps the text as it was read, with the empty part and the duplicate; only the
    // dye list holds the tidied names.
    EXPECT_EQ(textOnly.m_strDyes, QStringLiteral("FAM, VIC, , FAM"));
    const QString text = Write(textOnly, "MasterMix");
    // The older element is read but not written back. Its dyes move into DyeList, so a saved file
    // holds them in one place.
    EXPECT_FALSE(ChildNames(text).contains(QStringLiteral("Dyes")));
    EXPECT_EQ(ChildNames(text, {QStringLiteral("DyeList")}), Names("DyeListVersion Dye Dye"));

    // The text read after the list adds its new names; the list read after
    // the text adds its entries.
    CMasterMix listFirst;
    // The list gives ROX and FAM, then the text offers FAM and VIC. FAM is already there, so only
    // VIC is appended and the order of the list is kept.
    ASSERT_TRUE(ReadRecord(DyeListElement(Names("ROX FAM")) + Str(QStringLiteral("Dyes"), QStringLiteral("FAM,VIC")),
                           "MasterMix", listFirst));
    EXPECT_EQ(DyeNames(listFirst.m_dyeList), Names("ROX FAM VIC"));
    CMasterMix textFirst;
    // With the text first, FAM is in the dye list before the DyeList element is loaded. Loading
    // that element must therefore add to the list instead of clearing it, or FAM would be lost.
    ASSERT_TRUE(ReadRecord(Str(QStringLiteral("Dyes"), QStringLiteral("FAM")) + DyeListElement(Names("ROX")),
                           "MasterMix", textFirst));
    EXPECT_EQ(DyeNames(textFirst.m_dyeList), Names("FAM ROX"));
}

TEST_F(MasterMix, ExtraVolumesAreWrittenAsRoundedWholeNumbers)
{
    struct SCase
    {
        double volume;
        const char* written;
    };
    // Halves are rounded up: 2.5 gives 3 and 10.5 gives 11, where rounding halves to the even
    // number would give 2 and 10. The value 2.49 shows that smaller fractions are dropped.
    for (const SCase& c : {SCase{2.5, "3"}, SCase{2.49, "2"}, SCase{0.0, "0"}, SCase{10.5, "11"}}) {
        CExtraVolumeItem item;
        item.m_uMaxNumberReactions = 24;
        item.m_dExtraVolumeForMastermixInMicroLitre = c.volume;
        QString type;
        const QString text = Write(item, "ExtraVolumeItem");
        EXPECT_EQ(ElementText(text, {QStringLiteral("ExtraVolumeForMastermixInMicroLitre")}, &type),
                  QLatin1String(c.written))
            << c.volume;
        // The member is a double but its element is typed UInt, so a fraction does not survive a
        // save: 2.5 would be read back as 3.
        EXPECT_EQ(type, QStringLiteral("UInt"));
    }
    CExtraVolumeItem read;
    ASSERT_TRUE(ReadRecord(UInt(QStringLiteral("ExtraVolumeForMastermixInMicroLitre"), 7), "ExtraVolumeItem", read));
    EXPECT_DOUBLE_EQ(read.m_dExtraVolumeForMastermixInMicroLitre, 7.0);

    CMasterMix mix;
    // An empty list leaves no element at all. Once it has items, the list is written after all the
    // other elements, and two equal items both stay.
    EXPECT_FALSE(ChildNames(Write(mix, "MasterMix")).contains(QStringLiteral("ExtraVolumeList")));
    mix.m_extraVolumeList.m_items = {read, read};
    const QString text = Write(mix, "MasterMix");
    EXPECT_EQ(ChildNames(text).last(), QStringLiteral("ExtraVolumeList"));
    EXPECT_EQ(ChildNames(text, {QStringLiteral("ExtraVolumeList")}), Names("ExtraVolumeItem ExtraVolumeItem"));
}

TEST_F(MasterMix, TheDestinationWritesThePartsOfItsSchema)
{
    struct SCase
    {
        int type;
        const char* text;
        const char* parts;
    };
    // The type decides which parts are written: 1 has a labware list, 2 has both containers, and 3
    // has nothing besides its type. Type 7 lies outside the known values and is written like 0.
    const SCase cases[] = {
        {1, "Schema 1", "Type LabwareList"},
        {2, "Schema 2", "Type PrimaryMMXContainer SecondaryMMXContainer"},
        {3, "Schema 3", "Type"},
        {0, "Unknown", "Type"},
        {7, "Unknown", "Type"},
    };
    for (const SCase& c : cases) {
        CMasterMixDestinationInfo destination;
        destination.m_nType = c.type;
        const QString text = Write(destination, "MasterMixDestinationInfo");
        EXPECT_EQ(ChildNames(text), Names(c.parts)) << c.type;
        EXPECT_EQ(ElementText(text, {QStringLiteral("Type")}), QLatin1String(c.text)) << c.type;
        CMasterMixDestinationInfo read;
        ASSERT_TRUE(Read(text, "MasterMixDestinationInfo", read));
        // The number 7 itself is lost in the text "Unknown", so it comes back as 0. The other
        // types return unchanged.
        EXPECT_EQ(read.m_nType, c.type == 7 ? 0 : c.type);
    }

    // Only the exact texts name a schema.
    CMasterMixDestinationInfo lowerCase;
    CTraceCapture traces;
    // An unknown text does not fail the load. It leaves type 0 and an ERROR trace, so a caller
    // that looks only at the result does not notice it.
    ASSERT_TRUE(
        ReadRecord(Str(QStringLiteral("Type"), QStringLiteral("schema 2")), "MasterMixDestinationInfo", lowerCase));
    EXPECT_EQ(lowerCase.m_nType, 0);
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Unknown Schema MMXType schema 2")));
}

TEST_F(MasterMix, MixOptionsLoadEveryVersionTheCommandBaseAccepts)
{
    const QString mixSet = Obj(QStringLiteral("MixParameters"), QStringLiteral("MixParameters"),
                               Dbl(QStringLiteral("MaxContainerVolume"), 200.0));
    CMasterMix mix;
    // The command is given version 2 and one set of mixing parameters. The set must be loaded, and
    // it must receive the context of the mix options, which is not in the file.
    ASSERT_TRUE(ReadRecord(Obj(QStringLiteral("MixOptions"), QStringLiteral("MixOptions"),
                               Int(QStringLiteral("ScriptItemVersion"), 2) + mixSet),
                           "MasterMix", mix));
    ASSERT_EQ(mix.m_mixOptions.m_mixingParameters.size(), 1u);
    EXPECT_STREQ(mix.m_mixOptions.m_mixingParameters[0].GetContext(), contexts::kMixOptions);
    EXPECT_STREQ(mix.m_mixOptions.GetClassName(), "MixOptions");

    const QString text = Write(mix, "MasterMix");
    EXPECT_EQ(ChildNames(text, {QStringLiteral("MixOptions")}).last(), QStringLiteral("MixParameters"));
    CMasterMix copy(mix);
    CMasterMix assigned;
    assigned = mix;
    // Copying and assigning are checked by their written text, which covers the nested parts as
    // well. The cast is needed because Write does not take a const object; the text must still
    // equal that of the source.
    for (const CMasterMix* other : {&copy, &assigned}) {
        ASSERT_EQ(other->m_mixOptions.m_mixingParameters.size(), 1u);
        EXPECT_EQ(Write(const_cast<CMasterMix&>(*other), "MasterMix"), text);
    }
}

TEST_F(MasterMix, OnlyMasterMixVersionTwoIsLoaded)
{
    for (const int version : {1, 2, 3}) {
        CMasterMix mix;
        CTraceCapture traces;
        // The expected result is itself a comparison: loading succeeds for version 2 and fails for
        // 1 and 3. The trace below is expected in exactly the opposite cases.
        EXPECT_EQ(ReadRecord(Int(QStringLiteral("MasterMixVersion"), version), "MasterMix", mix), version == 2)
            << version;
        EXPECT_EQ(traces.Mentions(QStringLiteral("Try to load MasterMix version")), version != 2) << version;
    }
    // The version is checked only when its element is present. A record without one is accepted
    // and its other values are read.
    CMasterMix withoutVersion;
    EXPECT_TRUE(ReadRecord(Bool(QStringLiteral("DoCreate"), true), "MasterMix", withoutVersion));
    EXPECT_TRUE(withoutVersion.m_bDoCreate);
}

TEST_F(MasterMix, AnEntryThatCannotBeReadFailsTheLoad)
{
    // Each of the four fragments hides one unreadable value at a different depth, from a reagent
    // directly in its list to a reagent inside a formula inside a container. The failure has to
    // travel up through all those levels to the result of the outer load.
    const QString badReagent = Obj(QStringLiteral("ReagentList"), QStringLiteral("ReagentList"),
                                   Obj(QStringLiteral("Reagent"), QStringLiteral("Reagent"),
                                       Element("Bool", QStringLiteral("IsInternalControl"), QStringLiteral("maybe"))));
    const QString badExtraVolume = Obj(QStringLiteral("ExtraVolumeList"), QStringLiteral("ExtraVolumeList"),
                                       Obj(QStringLiteral("ExtraVolumeItem"), QStringLiteral("ExtraVolumeItem"),
                                           Element("UInt", QStringLiteral("MaxNumberReactions"), QStringLiteral("x"))));
    const QString badFormula = Obj(
        QStringLiteral("MasterMixDestinationInfo"), QStringLiteral("MasterMixDestinationInfo"),
        Obj(QStringLiteral("SecondaryMMXContainer"), QStringLiteral("SecondaryMMXContainer"),
            Obj(QStringLiteral("MMXFormulaList"), QStringLiteral("MMXFormulaList"),
                Obj(QStringLiteral("MMXFormula"), QStringLiteral("MMXFormula"),
                    Element("Int", QStringLiteral("NumberOfAssayPoints"), QStringLiteral("x"))))));
    const QString badFormulaReagent = Obj(
        QStringLiteral("MasterMixDestinationInfo"), QStringLiteral("MasterMixDestinationInfo"),
        Obj(QStringLiteral("PrimaryMMXContainer"), QStringLiteral("PrimaryMMXContainer"),
            Obj(QStringLiteral("MMXFormula"), QStringLiteral("MMXFormula"),
                Obj(QStringLiteral("Reagent"), QStringLiteral("ReagentSchema2"),
                    Element("Double", QStringLiteral("Volume"), QStringLiteral("x"))))));
    for (const QString& children : {badReagent, badExtraVolume, badFormula, badFormulaReagent}) {
        CMasterMix mix;
        // ExtraVolume stands after the broken part, so its value of 9 shows that reading continued
        // with the next element.
        EXPECT_FALSE(ReadRecord(children + Int(QStringLiteral("ExtraVolume"), 9), "MasterMix", mix))
            << qPrintable(children);
        EXPECT_NE(m_event.GetCode(), 0);
        EXPECT_EQ(mix.m_nExtraVolume, 9); // the other elements are still read
        // An entry that failed is not added to its list, not even with the members that could be
        // read. All four lists are checked for each fragment, though only the one it fills could
        // hold an entry.
        EXPECT_TRUE(mix.m_reagentList.m_reagents.isEmpty());
        EXPECT_TRUE(mix.m_extraVolumeList.m_items.isEmpty());
        EXPECT_TRUE(mix.m_destinationInfo.m_secondaryContainer.m_formulaList.m_formulas.isEmpty());
        EXPECT_TRUE(mix.m_destinationInfo.m_primaryContainer.m_formula.m_reagents.isEmpty());
    }
}

// Empty labware lists are written with only a line break and indentation inside.
TEST_F(MasterMix, EmptyLabwareListsAreReadBackWithoutWarnings)
{
    CMasterMix mix;
    mix.m_reagentList.m_reagents = {Reagent(QStringLiteral("Enzyme"), false), Reagent(QStringLiteral("IC"), true)};
    // The reagents come with a tube, so their lists are replaced. The text given to the
    // constructor is not an entry: the list still counts as empty when it is read back below.
    for (CReagent& reagent : mix.m_reagentList.m_reagents)
        reagent.m_labwareList = CStringList(QStringLiteral("Labware"));
    const QString text = Write(mix, "MasterMix");
    // Makes sure the case really occurs: both lists must be written as an opening tag followed by
    // a line break. Otherwise the check for warnings below would pass without testing anything.
    ASSERT_EQ(text.count(QStringLiteral("Class =\"StringList\">\n")), 2) << qPrintable(text);

    CTraceCapture traces;
    CMasterMix read;
    ASSERT_TRUE(Read(text, "MasterMix", read));
    // The white space inside an empty list is a text node in XML. The loader has to pass over it
    // and not report it as an unknown child.
    EXPECT_FALSE(traces.Mentions(QStringLiteral("Unknown node")));
    ASSERT_EQ(read.m_reagentList.m_reagents.size(), 2);
    EXPECT_TRUE(read.m_reagentList.m_reagents[0].m_labwareList.IsEmpty());
    EXPECT_TRUE(read.m_reagentList.m_reagents[1].m_bIsInternalControl);
}

TEST_F(MasterMix, AFullMasterMixRoundTripsAsWellFormedXml)
{
    CMasterMix mix;
    mix.m_bDoCreate = true;
    // The name contains characters that have a meaning in XML. They must be escaped when written
    // and restored when read, or the text would be malformed or the name changed.
    mix.m_reagentList.m_reagents = {Reagent(QStringLiteral("Enzyme <A&B>"), false),
                                    Reagent(QStringLiteral("IC"), true)};
    mix.m_reagentList.m_reagents[0].m_uClldZShift = 4;
    mix.m_pipettingInfo.m_pipetParameters.m_volVolume = 20.0;
    mix.m_nExtraVolume = 15;
    // This volume keeps its fraction through the file, unlike the one in an extra volume item,
    // which is rounded. The item below therefore uses the whole number 30.
    mix.m_dExtraVolumeForReagentsInMicroLitre = 2.5;
    CMasterMixDestinationInfo& destination = mix.m_destinationInfo;
    // Schema 2 is needed for this test: with another type neither container would be written and
    // the formulas set below would be lost.
    destination.m_nType = CMasterMixDestinationInfo::Schema2;
    destination.m_primaryContainer.m_strReagentName = QStringLiteral("Enzyme <A&B>");
    destination.m_primaryContainer.m_formula.m_nNumberOfAssayPoints = 96;
    CReagentSchema2 formulaReagent;
    formulaReagent.m_strName = QStringLiteral("Buffer");
    formulaReagent.m_dVolume = 12.25;
    // The same reagent is added twice on purpose; a formula keeps both entries, unlike the dye
    // list, which drops repeated names.
    destination.m_primaryContainer.m_formula.m_reagents = {formulaReagent, formulaReagent};
    destination.m_secondaryContainer.m_strContainerName = QStringLiteral("MMX2");
    // The formula is copied by value here, so the assay points and reagents have to be set before
    // this line to reach the secondary container.
    destination.m_secondaryContainer.m_formulaList.m_formulas = {destination.m_primaryContainer.m_formula};
    mix.m_dyeList.AddDye(CDye(QStringLiteral("FAM")));
    mix.m_bCanOverrideDyes = false;
    mix.m_bMultiAssayRunMixMMxBeforeDistributionTwice = false;
    mix.m_bSkipMiniInventoryScan = true;
    CExtraVolumeItem extra;
    extra.m_uMaxNumberReactions = 48;
    extra.m_dExtraVolumeForMastermixInMicroLitre = 30.0;
    mix.m_extraVolumeList.m_items = {extra};

    const QString text = Write(mix, "MasterMix");
    // An empty result means that xmllint had no complaints, so the text is also judged by a parser
    // other than the project's own loader.
    EXPECT_EQ(Lint(text), QString());
    CMasterMix read;
    ASSERT_TRUE(Read(text, "MasterMix", read));
    EXPECT_TRUE(read.m_bDoCreate);
    ASSERT_EQ(read.m_reagentList.m_reagents.size(), 2);
    const CReagent& reagent = read.m_reagentList.m_reagents[0];
    EXPECT_EQ(reagent.m_strName, QStringLiteral("Enzyme <A&B>"));
    EXPECT_EQ(reagent.m_labwareList.GetStrings(), QStringList{QStringLiteral("Tube 2ml")});
    EXPECT_EQ(reagent.m_uClldZShift, 4u);
    EXPECT_DOUBLE_EQ(reagent.m_pipettingInfo.GetVolume(), 3.0);
    EXPECT_TRUE(read.m_reagentList.m_reagents[1].m_bIsInternalControl);
    EXPECT_DOUBLE_EQ(read.m_pipettingInfo.GetVolume(), 20.0);
    EXPECT_DOUBLE_EQ(read.m_dExtraVolumeForReagentsInMicroLitre, 2.5);
    EXPECT_EQ(read.m_destinationInfo.m_nType, 2);
    EXPECT_EQ(read.m_destinationInfo.m_primaryContainer.m_formula.m_nNumberOfAssayPoints, 96);
    ASSERT_EQ(read.m_destinationInfo.m_secondaryContainer.m_formulaList.m_formulas.size(), 1);
    ASSERT_EQ(read.m_destinationInfo.m_secondaryContainer.m_formulaList.m_formulas[0].m_reagents.size(), 2);
    // Looks at the last reagent of the deepest list, reached through container, formula list and
    // formula, so a loss at any of these levels shows here.
    EXPECT_DOUBLE_EQ(read.m_destinationInfo.m_secondaryContainer.m_formulaList.m_formulas[0].m_reagents[1].m_dVolume,
                     12.25);
    EXPECT_EQ(DyeNames(read.m_dyeList), Names("FAM"));
    EXPECT_FALSE(read.m_bCanOverrideDyes);
    EXPECT_FALSE(read.m_bMultiAssayRunMixMMxBeforeDistributionTwice);
    EXPECT_TRUE(read.m_bSkipMiniInventoryScan);
    ASSERT_EQ(read.m_extraVolumeList.m_items.size(), 1);
    EXPECT_EQ(read.m_extraVolumeList.m_items[0].m_uMaxNumberReactions, 48u);
    // Comparing the whole text also covers members that no line above checks, such as the extra
    // volume of 15 and the container name "MMX2".
    EXPECT_EQ(Write(read, "MasterMix"), text); // written back unchanged
}
} // namespace MasterMixTests
