/*
 * Checks assay definitions as files, as objects and in category lists. The file tests fill a
 * definition, write it through CDocumentFiles, look at the XML with the DefinitionXml helpers and
 * read it into a new object; others start from hand-written elements. Values that the file cannot
 * hold are refused, and the events are then taken from the objects' GetRefusals() or GetRefusal().
 * The Validate tests need no file: they change a new definition and compare the findings.
 */
#include "DefinitionXml.h"
#include "DocumentFiles.h"
#include "editor/model/acs/CAssayControlSet.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "editor/model/assaydefinition/CAssayDefinitionCategoryList.h"
#include "editor/model/common/DefinitionCodes.h"
#include "tests/support/TraceCapture.h"

#include "core/CoreCodes.h"
#include "core/procevent/ProcEventEnums.h"

#include "scriptmodel/commands/AssaySetupTransfers.h"
#include <functional>

#include <gtest/gtest.h>

namespace AssayDefinitionTests
{
using namespace DefinitionXml;
using namespace SCRIPTMODEL_NS;

// Hides the root name "AssayDefinition" from the tests, which pass only a file name and a
// definition or its children.
class AssayDefinitionFile : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running without its files.
    void SetUp() override { ASSERT_TRUE(m_files.IsReady()); }

    void WriteDocument(const QString& name, const QByteArray& children)
    {
        m_files.WriteDocument(name, "AssayDefinition", children);
    }
    // Takes the definition by a reference that is not const: a write can leave refusals in it,
    // which the tests read afterwards.
    bool Write(const QString& name, CAssayDefinition& definition)
    {
        return m_files.Write(name, "AssayDefinition", &definition);
    }
    // Gives only the result. A test that wants the reason for a failure asks the definition for
    // its refusals.
    bool Read(const QString& name, CAssayDefinition& definition)
    {
        return m_files.Read(name, "AssayDefinition", &definition);
    }
    QByteArray Content(const QString& name) const { return m_files.Content(name); }

    CDocumentFiles m_files;
};

// A definition with something in every part; the master mix follows the schema.
CAssayDefinition Filled(int schema)
{
    CAssayDefinition definition;
    definition.GetHeader().SetScriptName(QStringLiteral("HIV Quant"));
    definition.SetLabwareOutputPlate(QStringLiteral("PCR plate 96"));
    definition.SetLabwareCategoryOutput(QStringLiteral("Plates"));
    definition.SetCyclerGroup(QStringLiteral("Cycler A"));
    definition.GetAdapterList().Append(QStringLiteral("A1"));
    // Sets one cooling target, so the cooling list compared after the round trip is not just the
    // default one.
    definition.GetCoolingList().OutputCooling().SetTarget(8);
    definition.GetOptions().SetContinuousUnloadingWaitingTime(30);
    definition.GetOptions().SetConcentrationUnit(QStringLiteral("copies/ml"));
    // The "<" in the script has to be escaped in the XML and come back unchanged.
    definition.GetOptions().GetSchema3Options().SetLuaScript(QStringLiteral("return 1 < 2"));
    // Given in seconds: 7200 is 120 whole minutes. A value that is not a multiple of 60 would make
    // the write fail.
    definition.GetTimePeriodDefinitions().SetMaxDurationRun(7200);
    definition.GetSampleOptions().SetDefaultNumberOfReplicates(2);
    definition.GetSampleOptions().SetExtraVolume(5);
    CExternalControl control;
    control.m_strName = QStringLiteral("NTC");
    // A new control is positive by default, so the negative one shows that the flag is read from
    // the file.
    control.m_bIsPositive = false;
    definition.GetExternalControlList().m_controls.append(control);
    definition.GetExternalControlList().m_nDefaultNumberOfReplicatesNegativeWithoutIC = 1;
    CStandard standard;
    standard.m_strName = QStringLiteral("S1");
    standard.m_dConcentration = 1000.0;
    definition.GetStandardList().m_standards.append(standard);
    CReagent reagent;
    reagent.m_strName = QStringLiteral("Mix A");
    definition.GetMasterMix().m_reagentList.m_reagents.append(reagent);
    // The type takes the plain numbers 1 to 3 that the round trip test loops over. Each schema
    // then fills its own part: the labware list, the primary container or the commands.
    definition.GetMasterMix().m_destinationInfo.m_nType = schema;
    if (schema == CMasterMixDestinationInfo::Schema1)
        definition.GetMasterMix().m_destinationInfo.m_labwareList.Append(QStringLiteral("Tube 2ml"));
    // Names the reagent that was added to the reagent list above.
    if (schema == CMasterMixDestinationInfo::Schema2)
        definition.GetMasterMix().m_destinationInfo.m_primaryContainer.m_strReagentName = QStringLiteral("Mix A");
    if (schema == CMasterMixDestinationInfo::Schema3) {
        // Only schema 3 gets commands, and only for schema 3 is their list written.
        definition.GetScriptItemList().SetVersion(1);
        // The list takes over the ownership of each command. TransferMMX comes first and again
        // last, so that a change of order or a dropped repetition would show.
        definition.GetScriptItemList().Append(std::make_unique<CDataACTransferMMX>());
        definition.GetScriptItemList().Append(std::make_unique<CDataACTransferMMXReagent>());
        definition.GetScriptItemList().Append(std::make_unique<CDataACTransferDiluentToAssay>());
        definition.GetScriptItemList().Append(std::make_unique<CDataACTransferMMX>());
    }
    CHistoryItem entry;
    entry.SetAuthor(QStringLiteral("mk"));
    definition.AddHistoryItem(entry);
    // The entry is added a second time with version 2, so the order of the history can be checked
    // by the last version.
    entry.SetVersion(2);
    definition.AddHistoryItem(entry);
    return definition;
}

// Reduces the commands to their class names, since the commands of two lists are different objects
// and their pointers cannot be compared.
QStringList CommandKinds(const CSchema3ScriptItemList& list)
{
    QStringList kinds;
    for (int i = 0; i < list.Count(); ++i)
        kinds << QLatin1String(list.At(i)->GetClassName());
    return kinds;
}

// Writes a filled definition for each schema, reads it and compares it part by part, then writes a
// copy of what was read and compares the bytes.
TEST_F(AssayDefinitionFile, EverySchemaRoundTripsSignedAndWellFormed)
{
    // Set before the first write, so the files carry a checksum and each read verifies it.
    m_files.UseSignatures(true);
    for (int schema : {1, 2, 3}) {
        const QString name = QStringLiteral("schema%1.xml").arg(schema);
        CAssayDefinition written = Filled(schema);
        ASSERT_TRUE(Write(name, written)) << schema;
        EXPECT_EQ(m_files.Lint(name), QString()) << schema;
        const QByteArray content = Content(name);
        // The children of the root in the order they are written, with one HistoryItem for each of
        // the two entries.
        QStringList expected = QString::fromLatin1("AssayDefinitionVersion ScriptItemList Header LabwareOutputPlate "
                                                   "LabwareCategoryOutput CyclerGroup AdapterList LiquidGroupList "
                                                   "CoolingList Options TimePeriodDefinitions SampleOptions "
                                                   "ExternalControlList StandardList MasterMix HistoryItem HistoryItem")
                                   .split(QLatin1Char(' '));
        // Schemas 1 and 2 have the same children except for the list of commands, which is taken
        // out of the expectation.
        if (schema != 3)
            expected.removeAll(QStringLiteral("ScriptItemList"));
        EXPECT_EQ(ChildNames(content), expected) << schema;
        // The version written is 2, while a definition that was never loaded reports 1 as its
        // loaded version.
        EXPECT_EQ(Text(content, {QStringLiteral("AssayDefinitionVersion")}), QStringLiteral("2"));

        CAssayDefinition read;
        ASSERT_TRUE(Read(name, read)) << schema;
        // Both questions are put for each schema, so for schema 1 both have to answer false.
        EXPECT_EQ(read.IsMasterMixSchema2(), schema == 2);
        EXPECT_EQ(read.IsMasterMixSchema3(), schema == 3);
        EXPECT_EQ(read.GetHeader().GetScriptName(), QStringLiteral("HIV Quant"));
        EXPECT_EQ(read.GetLabwareOutputPlate(), QStringLiteral("PCR plate 96"));
        EXPECT_EQ(read.GetLabwareCategoryOutput(), QStringLiteral("Plates"));
        EXPECT_EQ(read.GetCyclerGroup(), QStringLiteral("Cycler A"));
        EXPECT_EQ(read.GetAdapterList().GetStrings(), QStringList{QStringLiteral("A1")});
        EXPECT_EQ(read.GetCoolingList(), written.GetCoolingList());
        EXPECT_EQ(read.GetOptions().GetContinuousUnloadingWaitingTime(), 30);
        EXPECT_EQ(read.GetOptions().GetConcentrationUnit(), QStringLiteral("copies/ml"));
        EXPECT_EQ(read.GetOptions().GetSchema3Options(), written.GetOptions().GetSchema3Options());
        EXPECT_EQ(read.GetTimePeriodDefinitions().GetMaxDurationRun(), 7200);
        EXPECT_EQ(read.GetSampleOptions().GetDefaultNumberOfReplicates(), 2);
        EXPECT_EQ(read.GetSampleOptions().GetExtraVolume(), 5);
        EXPECT_EQ(read.GetSampleOptions().GetVersion(), 2);
        // An ASSERT, since first() on an empty list is not allowed; the same holds for the
        // standards below.
        ASSERT_EQ(read.GetExternalControlList().m_controls.size(), 1);
        EXPECT_FALSE(read.GetExternalControlList().m_controls.first().m_bIsPositive);
        ASSERT_EQ(read.GetStandardList().m_standards.size(), 1);
        EXPECT_EQ(read.GetStandardList().m_standards.first().m_dConcentration, 1000.0);
        ASSERT_EQ(read.GetMasterMix().m_reagentList.m_reagents.size(), 1);
        EXPECT_EQ(read.GetHistoryItems().size(), 2);
        EXPECT_EQ(read.GetHistoryItems().last().GetVersion(), 2);
        if (schema == 3) {
            EXPECT_EQ(read.GetScriptItemList().GetVersion(), 1);
            // Compares the kinds in order, so a lost, added or moved command fails.
            EXPECT_EQ(CommandKinds(read.GetScriptItemList()), CommandKinds(written.GetScriptItemList()));
        }

        // What was read, and a copy of it, writes the same document again.
        CAssayDefinition copy;
        // Assigned to an existing object to exercise the assignment operator; the next test uses
        // the copy constructor.
        copy = read;
        ASSERT_TRUE(Write(QStringLiteral("again.xml"), copy));
        // The bytes are equal, the checksum included, though the file has another name. A field
        // that is lost in reading or in copying would change them.
        EXPECT_EQ(Content(QStringLiteral("again.xml")), content) << schema;
    }
}

// Checks the order of the commands three times: in the XML, in the list read from it and in a copy
// of that list.
TEST_F(AssayDefinitionFile, SchemaThreeCommandsAreWrittenAndReadInListOrder)
{
    CAssayDefinition written = Filled(CMasterMixDestinationInfo::Schema3);
    ASSERT_TRUE(Write(QStringLiteral("s3.xml"), written));
    const QByteArray content = Content(QStringLiteral("s3.xml"));
    const QStringList order{QStringLiteral("TransferMMX"), QStringLiteral("TransferMMXReagent"),
                            QStringLiteral("TransferDiluentToAssay"), QStringLiteral("TransferMMX")};
    // Before the commands the list writes its version and a BioFBBegin element. Neither comes back
    // as a command: the kinds read below are the four of the order alone.
    EXPECT_EQ(ChildNames(content, {QStringLiteral("ScriptItemList")}),
              (QStringList{QStringLiteral("ScriptItemListVersion"), QStringLiteral("BioFBBegin")} + order));

    CAssayDefinition read;
    ASSERT_TRUE(Read(QStringLiteral("s3.xml"), read));
    EXPECT_EQ(CommandKinds(read.GetScriptItemList()), order);
    // The cast looks at the real type of the third command and not just at the name it gives.
    EXPECT_NE(dynamic_cast<const CDataACTransferDiluentToAssay*>(read.GetScriptItemList().At(2)), nullptr);
    // A copy clones the commands.
    const CAssayDefinition copy(read);
    EXPECT_EQ(CommandKinds(copy.GetScriptItemList()), order);
    // Equal kinds but different pointers: the copy has commands of its own, so changing or
    // destroying one definition leaves the other alone.
    EXPECT_NE(copy.GetScriptItemList().At(0), read.GetScriptItemList().At(0));
}

TEST_F(AssayDefinitionFile, ACommandThatCannotBeReadFailsTheLoad)
{
    // The two commands carry the versions 4 and 99. The load fails as a whole, so a definition
    // does not count as loaded with only some of its commands.
    WriteDocument(
        QStringLiteral("bad.xml"),
        Object("ScriptItemList", "Schema3ScriptItemList",
               Object("TransferMMX", "TransferMMX", Element("Int", "ScriptItemVersion", "4"))
                   + Object("TransferMMXReagent", "TransferMMXReagent", Element("Int", "ScriptItemVersion", "99"))));
    CAssayDefinition definition;
    EXPECT_FALSE(Read(QStringLiteral("bad.xml"), definition));
}

TEST_F(AssayDefinitionFile, VersionAdaptersAndAListOfSchemaOneAsTheFileHoldsThem)
{
    // The document names no version, and it holds a list of commands although its master mix is of
    // schema 1.
    WriteDocument(QStringLiteral("old.xml"),
                  Object("ScriptItemList", "Schema3ScriptItemList", Object("TransferMMX", "TransferMMX"))
                      + Object("MasterMix", "MasterMix",
                               Object("MasterMixDestinationInfo", "MasterMixDestinationInfo",
                                      Element("String", "Type", "Schema 1"))));
    CAssayDefinition definition;
    ASSERT_TRUE(Read(QStringLiteral("old.xml"), definition));
    // Without a version element the loaded version is 1.
    EXPECT_EQ(definition.GetLoadedVersion(), 1);
    EXPECT_EQ(definition.GetMasterMix().m_destinationInfo.m_nType, CMasterMixDestinationInfo::Schema1);
    // The command is read in spite of schema 1; it is left out only when the definition is
    // written.
    EXPECT_EQ(definition.GetScriptItemList().Count(), 1);
    ASSERT_TRUE(Write(QStringLiteral("new.xml"), definition));
    const QByteArray content = Content(QStringLiteral("new.xml"));
    EXPECT_EQ(Text(content, {QStringLiteral("AssayDefinitionVersion")}), QStringLiteral("2"));
    // The schema decides what is written, so the command that is still in memory does not reach
    // the file.
    EXPECT_FALSE(ChildNames(content).contains(QStringLiteral("ScriptItemList")));
    // An adapter list without entries leaves no element at all, not an empty one.
    EXPECT_FALSE(ChildNames(content).contains(QStringLiteral("AdapterList")));
    // One adapter writes one Adapter element.
    definition.GetAdapterList().Append(QStringLiteral("A1"));
    ASSERT_TRUE(Write(QStringLiteral("adapter.xml"), definition));
    EXPECT_EQ(ChildNames(Content(QStringLiteral("adapter.xml")), {QStringLiteral("AdapterList")}),
              QStringList{QStringLiteral("Adapter")});
    EXPECT_EQ(Text(Content(QStringLiteral("adapter.xml")), {QStringLiteral("AdapterList"), QStringLiteral("Adapter")}),
              QStringLiteral("A1"));
}

TEST_F(AssayDefinitionFile, OnlySampleOptionsVersionTwoOrNoneIsRead)
{
    struct Case
    {
        const char* version;
        bool loads;
    };
    // A null version means that the element is left out. That loads like version 2, while 1 and 3
    // are refused, as for the lists of standards and controls.
    const Case cases[] = {{"1", false}, {"3", false}, {"2", true}, {nullptr, true}};
    for (const Case& c : cases) {
        // 3 differs from the default of 1, so the check below shows that the value came from the
        // file.
        QByteArray children = Element("Int", "DefaultNumberOfReplicates", "3");
        // The version is put before the other child, so it is known before the rest is read.
        if (c.version)
            children.prepend(Element("Int", "SampleOptionsVersion", c.version));
        WriteDocument(QStringLiteral("samples.xml"), Object("SampleOptions", "SampleOptions", children));
        CAssayDefinition definition;
        EXPECT_EQ(Read(QStringLiteral("samples.xml"), definition), c.loads) << (c.version ? c.version : "none");
        if (c.loads) {
            EXPECT_EQ(definition.GetSampleOptions().GetDefaultNumberOfReplicates(), 3);
        }
    }
}

// The file holds minutes and the getters give seconds. The test makes sure that a value is
// converted once in each direction, so that loading and saving do not multiply it.
TEST_F(AssayDefinitionFile, DurationsAreGotInSixtiesAndWhatIsSetIsGotBack)
{
    WriteDocument(QStringLiteral("durations.xml"),
                  Object("TimePeriodDefinitions", "TimePeriodDefinitions", Element("Int", "MaxDurationRun", "10")));
    CAssayDefinition definition;
    ASSERT_TRUE(Read(QStringLiteral("durations.xml"), definition));
    // A reference into the definition: what the setters change below is what gets written.
    CTimePeriodDefinitions& durations = definition.GetTimePeriodDefinitions();
    // The 10 in the file comes back as 10 * 60 = 600.
    EXPECT_EQ(durations.GetMaxDurationRun(), 600);

    using Getter = int (CTimePeriodDefinitions::*)() const;
    using Setter = void (CTimePeriodDefinitions::*)(const int&);
    // Pairs the getter and setter of each of the seven durations as member pointers, so one loop
    // can check them all.
    const std::pair<Getter, Setter> accessors[] = {
        {&CTimePeriodDefinitions::GetMaxDurationRun, &CTimePeriodDefinitions::SetMaxDurationRun},
        {&CTimePeriodDefinitions::GetMaxDurationSamplesInUse, &CTimePeriodDefinitions::SetMaxDurationSamplesInUse},
        {&CTimePeriodDefinitions::GetMaxDurationWaitUntilUnloading,
         &CTimePeriodDefinitions::SetMaxDurationWaitUntilUnloading},
        {&CTimePeriodDefinitions::GetMaxDurationReagentsInUse, &CTimePeriodDefinitions::SetMaxDurationReagentsInUse},
        {&CTimePeriodDefinitions::GetMaxDurationCreationOfMMX, &CTimePeriodDefinitions::SetMaxDurationCreationOfMMX},
        {&CTimePeriodDefinitions::GetMaxDurationTransferOfMMX, &CTimePeriodDefinitions::SetMaxDurationTransferOfMMX},
        {&CTimePeriodDefinitions::GetMaxDurationTransferOfInput,
         &CTimePeriodDefinitions::SetMaxDurationTransferOfInput},
    };
    int value = 600;
    for (const auto& [get, set] : accessors) {
        (durations.*set)(value);
        EXPECT_EQ((durations.*get)(), value);
        // Going up by 60 gives the durations 600, 660 and so on to 960, each a whole number of
        // minutes that the file can hold.
        value += 60;
    }
    // Saved and read again, nothing grows.
    ASSERT_TRUE(Write(QStringLiteral("saved.xml"), definition));
    // 600 seconds are back at the 10 minutes that the first file held.
    EXPECT_EQ(Text(Content(QStringLiteral("saved.xml")),
                   {QStringLiteral("TimePeriodDefinitions"), QStringLiteral("MaxDurationRun")}),
              QStringLiteral("10"));
    CAssayDefinition again;
    ASSERT_TRUE(Read(QStringLiteral("saved.xml"), again));
    EXPECT_EQ(again.GetTimePeriodDefinitions().GetMaxDurationRun(), 600);
    // The last of the seven was set after six steps of 60, so 960 is expected.
    EXPECT_EQ(again.GetTimePeriodDefinitions().GetMaxDurationTransferOfInput(), 600 + 6 * 60);
}

// Durations are set and got in seconds without loss; the file holds whole
// minutes, so a duration of a part of a minute is refused when written.
TEST_F(AssayDefinitionFile, DurationsKeepTheirSecondsAndTheFileHoldsWholeMinutes)
{
    struct SCase
    {
        int seconds;
        bool written;
    };
    // 29 and 90 are not multiples of 60 and are refused. 3600 becomes 60 minutes, and -120 becomes
    // -2, as a negative duration of whole minutes is written too.
    const SCase cases[] = {{29, false}, {90, false}, {3600, true}, {-120, true}};
    for (const SCase& c : cases) {
        CAssayDefinition definition;
        CTimePeriodDefinitions& durations = definition.GetTimePeriodDefinitions();
        durations.SetMaxDurationRun(c.seconds);
        durations.SetMaxDurationTransferOfInput(c.seconds);
        // The setter takes each value, even one the file cannot hold; the refusal comes with the
        // write.
        EXPECT_EQ(durations.GetMaxDurationRun(), c.seconds);
        EXPECT_EQ(durations.GetMaxDurationTransferOfInput(), c.seconds);
        const QString name = QStringLiteral("durations%1.xml").arg(c.seconds);
        EXPECT_EQ(Write(name, definition), c.written) << c.seconds;
        if (c.written) {
            EXPECT_TRUE(durations.GetRefusals().isEmpty());
            // The division leaves no remainder here, since only multiples of 60 get this far.
            EXPECT_EQ(Text(Content(name), {QStringLiteral("TimePeriodDefinitions"), QStringLiteral("MaxDurationRun")}),
                      QString::number(c.seconds / 60));
            CAssayDefinition read;
            ASSERT_TRUE(Read(name, read));
            EXPECT_EQ(read.GetTimePeriodDefinitions().GetMaxDurationRun(), c.seconds);
            EXPECT_EQ(read.GetTimePeriodDefinitions().GetMaxDurationTransferOfInput(), c.seconds);
            continue;
        }
        // Each refused duration keeps its event; what was set stays.
        const QList<CProcEvent>& refusals = durations.GetRefusals();
        // Only the two durations set above are refused. The other five are 0, which is a whole
        // number of minutes.
        ASSERT_EQ(refusals.size(), 2) << c.seconds;
        const char* names[] = {"MaxDurationRun", "MaxDurationTransferOfInput"};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(refusals[i].GetCode(), DefinitionCodes::DURATION_OUT_OF_RANGE);
            EXPECT_EQ(refusals[i].GetType(), ERROR);
            // The first parameter names the element and the second gives the seconds as they were
            // set. The refusals stand in the order of the names in the table.
            EXPECT_EQ(refusals[i].GetParameter(0).toString(), QLatin1String(names[i]));
            EXPECT_EQ(refusals[i].GetParameter(1).toString(), QString::number(c.seconds));
        }
        // The failed write neither rounds nor resets the duration, so it can still be shown and
        // corrected.
        EXPECT_EQ(durations.GetMaxDurationRun(), c.seconds);
    }

    // Minutes whose seconds no int holds are refused when read.
    WriteDocument(QStringLiteral("long.xml"), Object("TimePeriodDefinitions", "TimePeriodDefinitions",
                                                     Element("Int", "MaxDurationRun", "35791395")));
    CAssayDefinition tooLong;
    EXPECT_FALSE(Read(QStringLiteral("long.xml"), tooLong));
    const QList<CProcEvent>& refusals = tooLong.GetTimePeriodDefinitions().GetRefusals();
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(refusals[0].GetCode(), DefinitionCodes::DURATION_OUT_OF_RANGE);
    // The event gives the full product, so it is worked out in a wider type than int.
    EXPECT_EQ(refusals[0].GetParameter(1).toString(), QStringLiteral("2147483700"));
    // The refused value is not stored; the duration keeps its default of 0.
    EXPECT_EQ(tooLong.GetTimePeriodDefinitions().GetMaxDurationRun(), 0);
}

// The volumes written as unsigned whole numbers (the elution volume of an
// assay control set, the master mix's extra volumes of an assay definition)
// never wrap: -1 and 5e9 are refused with the document's event when set, read
// or written, and nothing wrapped reaches a file.
TEST_F(AssayDefinitionFile, UnsignedVolumesAreRefusedWithTheirEventAndNeverWrap)
{
    // One row for each volume, with a function for each way a value can arrive. All give the
    // result and the refusals in the same form, so one loop can check both documents.
    struct SField
    {
        const char* element;
        // Each answers whether the value was taken and the document's refusals.
        std::function<bool(double, QList<CProcEvent>&)> set;
        std::function<bool(const QByteArray&, QList<CProcEvent>&)> read;
        // Null when the document cannot hold such a value to write.
        std::function<bool(double, QList<CProcEvent>&)> write;
    };
    // Nests the volume as deep as a definition holds it: master mix, list, item and then the
    // value.
    const auto extraVolumeDocument = [](const QByteArray& value) {
        return Object("MasterMix", "MasterMix",
                      Object("ExtraVolumeList", "ExtraVolumeList",
                             Object("ExtraVolumeItem", "ExtraVolumeItem",
                                    Element("UInt", "ExtraVolumeForMastermixInMicroLitre", value))));
    };
    const std::vector<SField> fields = {
        {"EluateVolume",
         [](double value, QList<CProcEvent>& refusals) {
             CAssayControlSet set;
             const bool taken = set.SetEluateVolume(value);
             // The refused value is not stored, so the volume is still the default of 0.
             EXPECT_DOUBLE_EQ(set.GetEluateVolume(), 0.0);
             refusals = set.GetRefusals();
             return taken;
         },
         [this](const QByteArray& value, QList<CProcEvent>& refusals) {
             // The value goes into the XML as text, past the setter, so it is the reading that has
             // to refuse it.
             m_files.WriteDocument(QStringLiteral("acs.xml"), "AssayControlSet",
                                   Element("UInt", "EluateVolume", value));
             CAssayControlSet set;
             const bool read = m_files.Read(QStringLiteral("acs.xml"), "AssayControlSet", &set);
             refusals = set.GetRefusals();
             return read;
         },
         nullptr},
        {"ExtraVolumeForMastermixInMicroLitre",
         [](double value, QList<CProcEvent>& refusals) {
             CExtraVolumeItem item;
             const bool taken = item.SetExtraVolumeForMastermixInMicroLitre(value);
             EXPECT_DOUBLE_EQ(item.m_dExtraVolumeForMastermixInMicroLitre, 0.0);
             // The item keeps a single event; it is put in a list so that the common check can be
             // used.
             refusals = {item.GetRefusal()};
             return taken;
         },
         [this, extraVolumeDocument](const QByteArray& value, QList<CProcEvent>& refusals) {
             WriteDocument(QStringLiteral("extra.xml"), extraVolumeDocument(value));
             CAssayDefinition definition;
             const bool read = Read(QStringLiteral("extra.xml"), definition);
             // An item whose volume is refused is not added to the list.
             EXPECT_TRUE(definition.GetMasterMix().m_extraVolumeList.m_items.isEmpty());
             refusals = definition.GetRefusals();
             return read;
         },
         [this](double value, QList<CProcEvent>& refusals) {
             CAssayDefinition definition;
             CExtraVolumeItem item;
             // Sets the field directly, since the setter would refuse the value and there would be
             // nothing wrong to write.
             item.m_dExtraVolumeForMastermixInMicroLitre = value;
             definition.GetMasterMix().m_extraVolumeList.m_items = {item};
             // Puts a known content in place first. The refused write must leave it as it is and
             // not an empty or half-written file.
             m_files.SetContent(QStringLiteral("written.xml"), "kept");
             const bool written = Write(QStringLiteral("written.xml"), definition);
             EXPECT_EQ(Content(QStringLiteral("written.xml")), QByteArray("kept"));
             refusals = definition.GetRefusals();
             return written;
         }},
    };
    // Each number comes with the text expected in the event. 5e9 is above 4294967295, the largest
    // 32-bit unsigned number, and has to be shown in full, not with an exponent.
    const std::pair<double, QByteArray> values[] = {{-1.0, "-1"}, {5e9, "5000000000"}};
    for (const SField& field : fields) {
        for (const auto& [value, text] : values) {
            // The ASSERT inside leaves only this lambda, and it guards the access to the first
            // refusal. The word in "when" tells which of the three ways failed.
            const auto expectRefusal = [&](const QList<CProcEvent>& refusals, const char* when) {
                ASSERT_EQ(refusals.size(), 1) << field.element << " " << when << " " << value;
                EXPECT_EQ(refusals[0].GetCode(), XmlBindingCode::VolumeOutOfRange);
                EXPECT_EQ(refusals[0].GetType(), ERROR);
                EXPECT_EQ(refusals[0].GetParameter(0).toString(), QLatin1String(field.element));
                EXPECT_EQ(refusals[0].GetParameter(1).toString(), QString::fromLatin1(text));
            };
            // Each function replaces the content of the list, so one list serves for all three
            // steps and holds one event at a time.
            QList<CProcEvent> refusals;
            EXPECT_FALSE(field.set(value, refusals));
            expectRefusal(refusals, "set");
            EXPECT_FALSE(field.read(text, refusals));
            expectRefusal(refusals, "read");
            // A std::function made from nullptr tests as false, which skips the step for the
            // elution volume.
            if (field.write) {
                EXPECT_FALSE(field.write(value, refusals));
                expectRefusal(refusals, "written");
            }
        }
    }
}

// The codes Validate gives for replicate counts, each from a small fixture.
TEST(AssayDefinitionValidate, EachFindingHasItsCodeAndParameters)
{
    // The codes are listed in the order in which Validate gives them. p2 and p3 are the second and
    // third parameter of the first finding; left empty, they expect an invalid QVariant.
    struct Case
    {
        const char* what;
        std::function<void(CAssayDefinition&)> change;
        std::vector<int> codes;
        QVariant p2;
        QVariant p3;
    };
    const auto negative = [](CAssayDefinition& d) {
        CExternalControl control;
        // Needed because a new control is positive.
        control.m_bIsPositive = false;
        d.GetExternalControlList().m_controls.append(control);
    };
    // An internal control is a reagent of the master mix with this flag, not an entry in the list
    // of external controls.
    const auto internalControl = [](CAssayDefinition& d) {
        CReagent reagent;
        reagent.m_bIsInternalControl = true;
        d.GetMasterMix().m_reagentList.m_reagents.append(reagent);
    };
    // The first row changes nothing and has no findings, so a code in the other rows comes from
    // the change made there. At the limit, 50 replicates pass and 51 are reported together with
    // the value and the limit 50.
    const std::vector<Case> cases{
        {"valid", [](CAssayDefinition&) {}, {}, {}, {}},
        {"no sample replicates",
         [](CAssayDefinition& d) { d.GetSampleOptions().SetDefaultNumberOfReplicates(0); },
         {120017},
         {},
         {}},
        {"negative with IC but no negative control",
         [](CAssayDefinition& d) { d.GetExternalControlList().m_nDefaultNumberOfReplicatesNegativeWithIC = 1; },
         {120009},
         QStringLiteral("DefaultNumberOfReplicatesNegativeWithIC"),
         {}},
        {"negative without IC but no negative control",
         [](CAssayDefinition& d) { d.GetExternalControlList().m_nDefaultNumberOfReplicatesNegativeWithoutIC = 2; },
         {120009},
         QStringLiteral("DefaultNumberOfReplicatesNegativeWithoutIC"),
         {}},
        {"negative control and IC, none with IC",
         [&](CAssayDefinition& d) {
             // Both are needed: with a negative control and an internal control, the default of 0
             // replicates with the internal control is the only finding.
             negative(d);
             internalControl(d);
         },
         {120010},
         {},
         {}},
        {"negative control without IC, one with IC and none without",
         [&](CAssayDefinition& d) {
             // There is no internal control here, so the one replicate with it is a finding, and
             // so is the lack of replicates without it. That makes two codes for one definition.
             negative(d);
             d.GetExternalControlList().m_nDefaultNumberOfReplicatesNegativeWithIC = 1;
         },
         {120012, 120011},
         QStringLiteral("DefaultNumberOfReplicatesNegativeWithIC"),
         {}},
        {"51 samples",
         [](CAssayDefinition& d) { d.GetSampleOptions().SetDefaultNumberOfReplicates(51); },
         {120018},
         51,
         50},
        {"50 samples", [](CAssayDefinition& d) { d.GetSampleOptions().SetDefaultNumberOfReplicates(50); }, {}, {}, {}},
        {"51 positives",
         [](CAssayDefinition& d) { d.GetExternalControlList().m_nDefaultNumberOfReplicatesPositive = 51; },
         {120019},
         51,
         50},
        {"60 negatives with IC",
         [&](CAssayDefinition& d) {
             // The control and the internal control are added so that only the number 60 is left
             // to report.
             negative(d);
             internalControl(d);
             d.GetExternalControlList().m_nDefaultNumberOfReplicatesNegativeWithIC = 60;
         },
         {120020},
         60,
         50},
        {"52 negatives without IC",
         [&](CAssayDefinition& d) {
             // Without the negative control the count itself would be reported with code 120009.
             negative(d);
             d.GetExternalControlList().m_nDefaultNumberOfReplicatesNegativeWithoutIC = 52;
         },
         {120021},
         52,
         50},
        {"51 standards",
         [](CAssayDefinition& d) { d.GetStandardList().m_nDefaultNumberOfReplicates = 51; },
         {120022},
         51,
         50},
    };
    for (const Case& c : cases) {
        CAssayDefinition definition;
        definition.GetHeader().SetScriptName(QStringLiteral("Assay 7"));
        c.change(definition);
        QList<CProcEvent> events;
        // Validate returns true exactly when the row expects no finding.
        EXPECT_EQ(definition.Validate(events), c.codes.empty()) << c.what;
        // The sizes have different signedness, hence the cast. The ASSERT keeps the loop from
        // reaching past the end of the expected codes.
        ASSERT_EQ(events.size(), static_cast<qsizetype>(c.codes.size())) << c.what;
        for (qsizetype i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].GetCode(), c.codes[i]) << c.what;
            EXPECT_EQ(events[i].GetType(), 0) << c.what;
            // The first parameter of each finding is the script name from the header, by which a
            // reader can tell the definitions apart.
            EXPECT_EQ(events[i].GetParameter(0).toString(), QStringLiteral("Assay 7")) << c.what;
        }
        if (!events.isEmpty()) {
            EXPECT_EQ(events.first().GetParameter(1), c.p2) << c.what;
            EXPECT_EQ(events.first().GetParameter(2), c.p3) << c.what;
        }
    }
}

TEST(AssayDefinitionValidate, ReactionVolumesAndDyes)
{
    CAssayDefinition definition;
    // The volume of the master mix is the common part of each reaction volume: 20 + 10 = 30 for a
    // sample, 20 + 7.5 = 27.5 for a standard and 20 + 5 = 25 for the control.
    definition.GetMasterMix().m_pipettingInfo.m_pipetParameters.m_volVolume = CVolume(20.0);
    definition.GetSampleOptions().GetPipettingInfo().m_pipetParameters.m_volVolume = CVolume(10.0);
    definition.GetStandardList().m_pipettingInfo.m_pipetParameters.m_volVolume = CVolume(7.5);
    CExternalControl control;
    control.m_strName = QStringLiteral("PC");
    control.m_pipettingInfo.m_pipetParameters.m_volVolume = CVolume(5.0);
    definition.GetExternalControlList().m_controls.append(control);
    EXPECT_EQ(definition.GetSampleReactionVolume(), 30.0);
    EXPECT_EQ(definition.GetStandardReactionVolume(), 27.5);
    EXPECT_EQ(definition.GetControlReactionVolume(QStringLiteral("PC")), 25.0);
    // A control that is not found gives -1.0, not the volume of the master mix alone. Names are
    // compared with case, so "pc" is not "PC".
    EXPECT_EQ(definition.GetControlReactionVolume(QStringLiteral("pc")), -1.0);
    definition.GetMasterMix().m_strDyes = QStringLiteral("FAM, , VIC");
    // The text is split at the commas and trimmed, but an empty part is kept, so the dyes after it
    // keep their positions.
    EXPECT_EQ(definition.GetMasterMixDyes(), (QStringList{QStringLiteral("FAM"), QString(), QStringLiteral("VIC")}));
}

// Reads the values of an untouched definition, each of which has to be set by its constructors.
TEST(AssayDefinitionValidate, ANewDefinitionStartsWithDefinedValues)
{
    const CAssayDefinition definition;
    // The version before a load is 1, the same as for a file that names none.
    EXPECT_EQ(definition.GetLoadedVersion(), 1);
    EXPECT_EQ(definition.GetOptions().GetContinuousUnloadingWaitingTime(), 0);
    EXPECT_EQ(definition.GetTimePeriodDefinitions().GetMaxDurationTransferOfInput(), 0);
    EXPECT_EQ(definition.GetSampleOptions().GetDefaultNumberOfReplicates(), 1);
    EXPECT_EQ(definition.GetCoolingList().GetVersion(), 2);
    EXPECT_EQ(definition.GetCoolingList().InputCooling().GetTarget(), 0);
    // A new definition is of neither schema 2 nor schema 3, so a caller that needs one of them has
    // to set the type.
    EXPECT_FALSE(definition.IsMasterMixSchema2() || definition.IsMasterMixSchema3());
    QList<CProcEvent> events;
    EXPECT_TRUE(definition.Validate(events));
}

// Add() creates a category when it is first named and refuses a name that the category already
// holds. The same name may stand in two categories.
TEST(AssayDefinitionCategories, ADefinitionNameIsFiledOncePerCategory)
{
    CAssayDefinition definition;
    definition.SetCyclerGroup(QStringLiteral("Cycler A"));
    CAssayDefinitionCategoryList list;
    EXPECT_TRUE(list.Add(QStringLiteral("Virology"), QStringLiteral("HIV"), definition));
    EXPECT_TRUE(list.Add(QStringLiteral("Virology"), QStringLiteral("HCV"), definition));
    EXPECT_FALSE(list.Add(QStringLiteral("Virology"), QStringLiteral("HIV"), definition));
    // Categories are compared with case, so "virology" is a second category and takes the name
    // that "Virology" already has.
    EXPECT_TRUE(list.Add(QStringLiteral("virology"), QStringLiteral("HIV"), definition));
    ASSERT_EQ(list.GetCategoryList().size(), 2);
    const CAssayDefinitionCategory* virology = list.FindCategory(QStringLiteral("Virology"));
    // Guards the uses of the pointer below; FindCategory gives null for an unknown category.
    ASSERT_NE(virology, nullptr);
    // The names stay in the order in which they were added and are not sorted.
    EXPECT_EQ(virology->GetNames(), (QStringList{QStringLiteral("HIV"), QStringLiteral("HCV")}));
    ASSERT_EQ(virology->GetEntries().size(), 2);
    EXPECT_EQ(virology->GetEntries().first().definition.GetCyclerGroup(), QStringLiteral("Cycler A"));
    EXPECT_EQ(list.FindCategory(QStringLiteral("Bacteriology")), nullptr);

    CAssayDefinitionCategory category(QStringLiteral("Single"));
    // An entry needs its name first: AddEntry is refused until AddName has filed "X", and succeeds
    // after it.
    EXPECT_FALSE(category.AddEntry(QStringLiteral("X"), definition));
    EXPECT_TRUE(category.AddName(QStringLiteral("X")));
    EXPECT_TRUE(category.AddEntry(QStringLiteral("X"), definition));
    list.Clear();
    EXPECT_TRUE(list.GetCategoryList().isEmpty());
}

// "*" stands for any run of characters and "?" for one. The pattern has to cover the whole name,
// so "HIV Quant.xml.bak" does not match "*.xml" although it contains ".xml".
TEST(AssayDefinitionCategories, WildcardPatternsMatchWholeNamesCaseSensitively)
{
    const QRegularExpression pattern = MakeWildcardRegExp(QStringLiteral("*.xml"));
    EXPECT_TRUE(pattern.match(QStringLiteral("HIV Quant.xml")).hasMatch());
    EXPECT_FALSE(pattern.match(QStringLiteral("HIV Quant.XML")).hasMatch());
    EXPECT_FALSE(pattern.match(QStringLiteral("HIV Quant.xml.bak")).hasMatch());
    EXPECT_TRUE(MakeWildcardRegExp(QStringLiteral("AD_?.xml")).match(QStringLiteral("AD_1.xml")).hasMatch());
}
} // namespace AssayDefinitionTests
