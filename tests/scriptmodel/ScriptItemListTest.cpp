// The script item list and its factory.

#include "BioScriptFixture.h"
#include "ScriptModelTesting.h"

using namespace scriptmodeltest;

namespace ScriptItemListTests
{
// Reads small documents whose script item list holds chosen commands and checks what the list
// makes of them: order, concrete classes, failures, copies, equality and counts. The element name
// of a child decides which class is created, and a child that cannot be created or read fails the
// document without stopping the rest of the list. List equality is coarser than command equality,
// because it counts commands by class, and the change tracking of the document follows that same
// rule.
class ScriptItemList : public ScriptModelTest
{
public:
    // A document whose script item list holds the children.
    static QString ScriptWithCommands(const QString& commands)
    {
        // Built as a whole document, so the list is reached through the script and its factory and
        // not called on its own.
        return Document(QStringLiteral("BioScript"), QStringLiteral("BioScript"),
                        Obj(QStringLiteral("ScriptItemList"), QStringLiteral("ScriptItemList"), commands));
    }
};

QString Command(const char* name, const QString& children = QString())
{
    // The version follows the build, since the editor build uses 5 and the other one 6. The
    // children come after it.
    return Obj(QLatin1String(name), QLatin1String(name),
               Int(QStringLiteral("ScriptItemVersion"), kEditorBuild ? 5 : 6) + children);
}

// Reduces a list to its type names in order, so that two lists can be compared without looking at
// values.
QStringList TypeNames(const CScriptItemList& list)
{
    QStringList names;
    for (int position = 0; position < list.GetCount(); ++position)
        names << QLatin1String(list.GetEntry(position)->GetCommand()->GetTypeName());
    return names;
}

#if SCRIPTMODEL_EDITOR_BUILD
// The tests use these names by index, and the casts in the first test expect exactly this order.
const char* const kKinds[] = {"TransferMMX", "BioFBBegin", "PipetMix"};
#else
// Same number of entries as for the editor build, since the shared tests use the indexes 0 to 2.
const char* const kKinds[] = {"AirDry", "WaitBegin", "TransferSample"};
#endif

TEST_F(ScriptItemList, CommandsAreCreatedByTheirElementNamesInFileOrder)
{
    CBioScript script;
    ASSERT_TRUE(
        Read(ScriptWithCommands(Command(kKinds[0]) + Command(kKinds[1]) + Command(kKinds[2])), "BioScript", script));
    const CScriptItemList& list = script.GetScriptItemList();
    EXPECT_EQ(TypeNames(list),
              (QStringList{QLatin1String(kKinds[0]), QLatin1String(kKinds[1]), QLatin1String(kKinds[2])}));
#if SCRIPTMODEL_EDITOR_BUILD
    // The type name is only a text a command reports, so the casts check that the object really
    // has the matching class.
    EXPECT_NE(dynamic_cast<CDataACTransferMMX*>(list.GetEntry(0)->GetCommand()), nullptr);
    EXPECT_NE(dynamic_cast<CDataMCBioFBBegin*>(list.GetEntry(1)->GetCommand()), nullptr);
    EXPECT_NE(dynamic_cast<CDataACPipetMix*>(list.GetEntry(2)->GetCommand()), nullptr);
#else
    EXPECT_NE(dynamic_cast<CDataACAirDry*>(list.GetEntry(0)->GetCommand()), nullptr);
    EXPECT_NE(dynamic_cast<CDataMCWaitBegin*>(list.GetEntry(1)->GetCommand()), nullptr);
    EXPECT_NE(dynamic_cast<CDataACTransferSample*>(list.GetEntry(2)->GetCommand()), nullptr);
#endif
    const QString text = Write(script, "BioScript");
    // The names written must be those that were read, in the same order, so a script can be saved
    // without rearranging its steps.
    EXPECT_EQ(ChildNames(text, {QStringLiteral("ScriptItemList")}),
              (QStringList{QLatin1String(kKinds[0]), QLatin1String(kKinds[1]), QLatin1String(kKinds[2])}));
}

TEST_F(ScriptItemList, AnUnknownCommandFailsTheDocumentWithItsEvent)
{
    CTraceCapture traces;
    CBioScript script;
    CProcEvent event;
    // Calls the reader directly because the event it fills in is needed afterwards. The unknown
    // command stands between two known ones, to show that reading goes on behind it.
    EXPECT_FALSE(m_io.Read(ScriptWithCommands(Command(kKinds[0]) + Command("Foo") + Command(kKinds[1])), "BioScript",
                           &script, event));
    EXPECT_EQ(event.GetCode(), 20304u);
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("BioScript|Unable to add a script item to the script item list")));
    EXPECT_EQ(script.GetScriptItemList().GetCount(), 2); // the rest is still read

    // A command whose version is refused is no entry either.
    CBioScript refused;
    // Version 9 is above what either build writes here, so the command is known by name but still
    // refused.
    EXPECT_FALSE(Read(ScriptWithCommands(Obj(QLatin1String(kKinds[1]), QLatin1String(kKinds[1]),
                                             Int(QStringLiteral("ScriptItemVersion"), 9))),
                      "BioScript", refused));
    EXPECT_EQ(refused.GetScriptItemList().GetCount(), 0);
}

TEST_F(ScriptItemList, AnEmptyListReadsAndWritesEmpty)
{
    CBioScript script;
    ASSERT_TRUE(Read(ScriptWithCommands(QString()), "BioScript", script));
    EXPECT_EQ(script.GetScriptItemList().GetCount(), 0);
    const QString text = Write(script, "BioScript");
    // The list element itself is written even without commands.
    EXPECT_TRUE(ChildNames(text).contains(QStringLiteral("ScriptItemList")));
    EXPECT_TRUE(ChildNames(text, {QStringLiteral("ScriptItemList")}).isEmpty());
}

TEST_F(ScriptItemList, CopiesCloneTheCommandsAndSelfAssignmentKeepsThem)
{
    CBioScript script;
    AppendEveryCommandKind(script);
    CScriptItemList& list = script.GetScriptItemList();
    const int count = list.GetCount();
    // The checks below use the first entry, and a list with a few commands makes a lost or
    // shortened copy visible.
    ASSERT_GT(count, 3);

    CScriptItemList& self = list;
    // An assignment that cleared its target before copying would empty the list here.
    list = self;
    EXPECT_EQ(list.GetCount(), count);
    EXPECT_NE(list.GetEntry(0)->GetCommand(), nullptr);

    CScriptItemList copy(list);
    EXPECT_EQ(TypeNames(copy), TypeNames(list));
    // Different addresses show that the copy has its own commands, so clearing or changing one
    // list does not reach the other.
    EXPECT_NE(copy.GetEntry(0)->GetCommand(), list.GetEntry(0)->GetCommand());
    EXPECT_TRUE(copy == list);

    CScriptItemList assigned;
    assigned = list;
    EXPECT_EQ(TypeNames(assigned), TypeNames(list));
    assigned.Clear();
    EXPECT_EQ(assigned.GetCount(), 0);
    EXPECT_FALSE(assigned == list);
    // A null entry is refused by the return value.
    EXPECT_FALSE(list.Add(nullptr));
}

TEST_F(ScriptItemList, ListsAreEqualWhenTheyHoldAsManyCommandsOfEachClass)
{
    CBioScript first;
    CBioScript second;
    AppendCommand(first, new CDataMCBioFBBegin);
    // AppendCommand returns the added command, which allows its values to be set after it has
    // joined the list.
    AppendCommand(first, new CDataACPipetMix).m_pipetParameters.m_strLiquidGroupName = QStringLiteral("A");
    AppendCommand(second, new CDataACPipetMix).m_pipetParameters.m_strLiquidGroupName = QStringLiteral("B");
    AppendCommand(second, new CDataMCBioFBBegin);
    EXPECT_TRUE(first.GetScriptItemList() == second.GetScriptItemList()); // order and values take no part
    AppendCommand(second, new CDataMCBioFBBegin);
    EXPECT_FALSE(first.GetScriptItemList() == second.GetScriptItemList());
    // Both lists now hold three commands, but first has one BioFBBegin and two PipetMix, and
    // second the reverse. Equal totals are not enough.
    AppendCommand(first, new CDataACPipetMix);
    EXPECT_FALSE(first.GetScriptItemList() == second.GetScriptItemList());

    // The document tracks its list by the same rule.
    CBioScript read;
    ASSERT_TRUE(Read(Write(first, "BioScript"), "BioScript", read));
    ISerializeItemMetaData* item = read.FindItem(QStringLiteral("ScriptItemList"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->IsChanged());
    // Changing a number leaves the class counts alone, so the list is not reported as changed.
    // Adding a command does change them.
    read.GetScriptItemList().GetEntry(0)->GetCommand()->SetNumber(40);
    EXPECT_FALSE(item->IsChanged());
    AppendCommand(read, new CDataMCBioFBBegin);
    EXPECT_TRUE(item->IsChanged());
}

#if !SCRIPTMODEL_EDITOR_BUILD
// Four commands have monitoring switched on, yet each count is 1: one transfer counts for the
// capacitive kind, one for the pressure kind, and the other two fail a condition.
TEST_F(ScriptItemList, SampleTransfersWithMonitoringAreCounted)
{
    CBioScript script;
    auto* capacitive = new CDataACTransferSample;
    capacitive->m_aspirateParameters.m_bCLLDMonitoring = true;
    AppendCommand(script, capacitive);
    auto* pressure = new CDataACTransferSample;
    pressure->m_aspirateParameters.m_bPMonitoring = true;
    CLiquidClass clot;
    // The pressure flag is not enough by itself. The transfer also needs a liquid class that fits
    // its modes, which this one supplies together with a clot detection value.
    clot.m_eDispenseMode = ELiquidDispenseMode::Surface;
    clot.m_pMonitoringParameters.m_nClotDetectionP = 5;
    pressure->m_liquidGroup.m_liquidClasses = {clot};
    AppendCommand(script, pressure);
    auto* noClass = new CDataACTransferSample; // its liquid group has no class of the modes
    noClass->m_aspirateParameters.m_bPMonitoring = true;
    AppendCommand(script, noClass);
    auto* addIC = new CDataACAddIC;
    // Has the same flag as the first transfer but is no sample transfer, so it must not raise the
    // capacitive count to 2.
    addIC->m_aspirateParameters.m_bCLLDMonitoring = true;
    AppendCommand(script, addIC);
    const CScriptItemList& list = script.GetScriptItemList();
    EXPECT_EQ(list.GetCLLDMonitoredTransferCount(), 1);
    EXPECT_EQ(list.GetPMonitoredTransferCount(), 1);
    CScriptItemList copy(list);
    // The count needs the liquid classes, so the copy must have taken them over along with the
    // commands.
    EXPECT_EQ(copy.GetPMonitoredTransferCount(), 1);
    copy.Clear();
    EXPECT_EQ(copy.GetCLLDMonitoredTransferCount(), 0);
}
#endif
} // namespace ScriptItemListTests
