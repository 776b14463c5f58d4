// What every command shares: the script item version and its check, the
// number, the repairs of older versions, the node handler, the parameter check
// after reading and the equality and compatibility rules of the bases.

#include "CommandTesting.h"

#include "scriptmodel/commands/CDataACPipetMix.h"
#include "scriptmodel/commands/CScriptItem.h"
#include "scriptmodel/commands/MetaCommands.h"
#include "scriptmodel/parameters/CommandContexts.h"

#include <cstring>
#include <memory>

#if SCRIPTMODEL_EDITOR_BUILD
#include "scriptmodel/commands/AssaySetupTransfers.h"
#else
#include "scriptmodel/commands/CAddLiquidParameters.h"
#include "scriptmodel/commands/CDataACTransferSample.h"
#include "scriptmodel/commands/DeviceCommands.h"
#endif

using namespace scriptmodeltest;
using namespace SCRIPTMODEL_NS::abstractcommands;

namespace CommandBasesTests
{
// A transfer of each build with no fixed values of its own to disturb the bases.
#if SCRIPTMODEL_EDITOR_BUILD
using CTransferCommand = CDataACTransferMMX;
#else
using CTransferCommand = CDataACTransferSample;
#endif

// Fixture for the rules that commands share through their base classes. A test feeds child
// elements to ReadCommand or sets fields directly, then checks the command, its traces and what it
// writes. CDataMCBioFBBegin stands in where the common items alone matter; CTransferCommand is
// used where pipetting settings are needed, and names a different class in each build.
class CommandBases : public CommandTest
{};

// The newest script item version a build accepts, which is also the one it writes and the one a
// command has when none was read. The oldest accepted one is 2 in both builds.
const int kCurrent = kEditorBuild ? 5 : 6;

TEST_F(CommandBases, AVersionOutsideTheRangeIsRefusedWhereverItStands)
{
    struct SCase
    {
        QString children;
        // "new" and "old" are tags that choose between the two messages below, not the message
        // texts themselves.
        const char* refusal; // null: the command loads
    };
    // In the calculator this asks for version 7 while 6 is current, in the editor for 6 while 5 is
    // current.
    const QString tooNew =
        QStringLiteral("Try to load ScriptItem version %1, while sw has version %2").arg(kCurrent + 1).arg(kCurrent);
    const QString tooOld = QStringLiteral("Try to load ScriptItem version 1, while lowest loadable version is: 2");
    const std::vector<SCase> cases = {
        {Int(QStringLiteral("ScriptItemVersion"), kCurrent + 1) + Int(QStringLiteral("Number"), 4), "new"},
        {Int(QStringLiteral("ScriptItemVersion"), 1) + Int(QStringLiteral("Number"), 4), "old"},
        // The check runs when the version element is read, not at the first child.
        {Int(QStringLiteral("Number"), 4) + Int(QStringLiteral("ScriptItemVersion"), 1), "old"},
        {Int(QStringLiteral("Number"), 4) + Int(QStringLiteral("ScriptItemVersion"), kCurrent + 1), "new"},
        {Int(QStringLiteral("ScriptItemVersion"), 2) + Int(QStringLiteral("Number"), 4), nullptr},
        {Int(QStringLiteral("Number"), 4), nullptr},
    };
    for (const SCase& test : cases) {
        CTraceCapture traces;
        CDataMCBioFBBegin command;
        EXPECT_EQ(ReadCommand(test.children, command), test.refusal == nullptr) << qPrintable(test.children);
        // Number is read in each row, before or after a refused version: the refusal makes the
        // result false but does not stop the reading of the remaining children.
        EXPECT_EQ(command.GetNumber(), 4);
        if (!test.refusal) {
            EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), QStringLiteral("Try to load")), 0);
            continue;
        }
        const bool newer = std::strcmp(test.refusal, "new") == 0;
        // Exactly one message is expected, so a version checked a second time, say at a later
        // child, would fail the test.
        EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), QStringLiteral("BioScriptItem|") + (newer ? tooNew : tooOld)),
                  1)
            << qPrintable(test.children);
        // The refusal leaves a second trace, from the node handler, which names the element and
        // its line.
        EXPECT_EQ(traces.Count(QStringLiteral("ERROR"),
                               QStringLiteral("Cannot load or handle node ScriptItemVersion at line ")),
                  1);
    }
    // Without a version element the command is of the current version.
    CDataMCBioFBBegin command;
    ASSERT_TRUE(ReadCommand(Str(QStringLiteral("Name"), QStringLiteral("block")), command));
    EXPECT_EQ(command.GetScriptItemVersion(), kCurrent);
}

TEST_F(CommandBases, TheBaseItemsAreWrittenAsEachBuildWritesThem)
{
    for (const int number : {0, 7}) {
        CDataMCBioFBBegin command;
        // Set to an older version on purpose: the writer puts out the current one regardless of
        // this field.
        command.m_nScriptItemVersion = 3;
        command.SetNumber(number);
        command.m_strName = QStringLiteral("block");
        const QString text = WriteCommand(command);
        QStringList expected = {QStringLiteral("ScriptItemVersion"), QStringLiteral("Number"), QStringLiteral("Name")};
        if (kEditorBuild) {
            // The editor writes Number, AssayInfoId and ScriptName when the number is above 0 and
            // leaves out all three at 0. The calculator writes Number in both cases, and neither
            // of the other two.
            expected = number > 0 ? QStringList{QStringLiteral("ScriptItemVersion"), QStringLiteral("Number"),
                                                QStringLiteral("AssayInfoId"), QStringLiteral("ScriptName"),
                                                QStringLiteral("Name")}
                                  : QStringList{QStringLiteral("ScriptItemVersion"), QStringLiteral("Name")};
        }
        EXPECT_EQ(ChildNames(text), expected) << number;
        EXPECT_EQ(ElementText(text, {QStringLiteral("ScriptItemVersion")}), QString::number(kCurrent));

        CDataMCBioFBBegin read;
        ASSERT_TRUE(Read(text, CDataMCBioFBBegin::kElementName, read));
        // For 0 the editor's text has no Number element, so the value read back is the default;
        // for 7 it comes from the text.
        EXPECT_EQ(read.GetNumber(), number);
        EXPECT_EQ(read.m_strName, QStringLiteral("block"));
    }
}

TEST_F(CommandBases, LegacyElementsAreReadByTheCalculatorOnly)
{
    CTraceCapture traces;
    CDataMCBioFBBegin command;
    // Both builds load the command. The editor warns about each of the two elements as unknown,
    // while the calculator takes them without a warning.
    ASSERT_TRUE(ReadCommand(Int(QStringLiteral("CommandBaseVersion"), 3) + Int(QStringLiteral("CommandVersion"), 2)
                                + Str(QStringLiteral("Name"), QStringLiteral("x")),
                            command));
    EXPECT_EQ(traces.Count(QStringLiteral("WARN"), QStringLiteral("Unknown node 'CommandBaseVersion'")),
              kEditorBuild ? 1 : 0);
    EXPECT_EQ(traces.Count(QStringLiteral("WARN"), QStringLiteral("Unknown node 'CommandVersion'")),
              kEditorBuild ? 1 : 0);
    EXPECT_FALSE(WriteCommand(command).contains(QStringLiteral("CommandBaseVersion")));
}

TEST_F(CommandBases, AnUnreadableValueIsRefusedByTheCommandsHandler)
{
    CTraceCapture traces;
    CDataMCBioFBBegin command;
    // One unreadable number makes the whole command fail, even though the name after it is still
    // taken.
    EXPECT_FALSE(ReadCommand(Element("Int", QStringLiteral("Number"), QStringLiteral("x1"))
                                 + Str(QStringLiteral("Name"), QStringLiteral("after")),
                             command));
    EXPECT_EQ(command.m_strName, QStringLiteral("after")); // the other children are still read
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("BioScriptItem|Cannot load or handle node Number at line ")));
    // The trace names the node and its line but must not repeat the text that could not be read.
    EXPECT_FALSE(traces.Mentions(QStringLiteral("x1")));
}

TEST_F(CommandBases, TheParameterCheckIsTracedForNumberedCommands)
{
    for (const int number : {0, 3}) {
        CTraceCapture traces;
        CDataMCBioFBBegin command;
        ASSERT_TRUE(ReadCommand(Int(QStringLiteral("Number"), number), command));
        // The calculator traces the check for number 0 as well; the editor does so for numbers
        // above 0.
        const bool traced = !kEditorBuild || number > 0;
        EXPECT_EQ(traces.Count(
                      QStringLiteral("INFO"),
                      QStringLiteral("Checking script parameters of abstract command BioFBBegin [%1]...").arg(number)),
                  traced ? 1 : 0);
    }
}

TEST_F(CommandBases, AVersionTwoTransferGetsItsNewLLDRepairedOnce)
{
    // The value is valid and present, so a change to it after reading can come from the repair
    // alone.
    const QString aspirate = Obj(QStringLiteral("AspirateParamSet"), QStringLiteral("AspirateParameters"),
                                 Str(QStringLiteral("NewLLD"), QStringLiteral("BeforeEachSourceChange")));
    // A second parameter set, so that the aspirate set can stand after or before other content.
    const QString later = Obj(QStringLiteral("DispenseParamSet"), QStringLiteral("DispenseParameters"),
                              Int(QStringLiteral("DispenseHeight"), -20));
    for (const int version : {2, 3}) {
        // The aspirate set last or first: the repair does not depend on the order.
        for (const QString& children : {Int(QStringLiteral("ScriptItemVersion"), version) + later + aspirate,
                                        aspirate + Int(QStringLiteral("ScriptItemVersion"), version) + later}) {
            CTraceCapture traces;
            CTransferCommand command;
            ASSERT_TRUE(ReadCommand(children, command));
            // Version 2 ends up with BeforeEachAspiration although the text says
            // BeforeEachSourceChange; version 3 keeps what the text says. In the second order the
            // version is read after the aspirate set, so a repair made while reading that set
            // would miss it.
            EXPECT_EQ(command.m_aspirateParameters.m_eNewLLD,
                      version == 2 ? ENewLLDMode::BeforeEachAspiration : ENewLLDMode::BeforeEachSourceChange);
            // One warning for version 2 in either order, and none for version 3, where nothing is
            // repaired.
            EXPECT_EQ(
                traces.Count(QStringLiteral("WARN"),
                             QStringLiteral("(Missing) aspirate parameter NewLLD in ScriptItem %1 is set to default "
                                            "value 'BeforeEachAspiration'")
                                 .arg(QLatin1String(CTransferCommand::kElementName))),
                version == 2 ? 1 : 0);
        }
    }
}

TEST_F(CommandBases, ACloneIsADeepCopyOfTheSameClass)
{
    CTransferCommand command;
    command.SetNumber(9);
    command.m_pipetParameters.m_strLiquidGroupName = QStringLiteral("Serum");
    command.m_aspirateParameters.m_bCRecording = true;
    // Clone returns a raw pointer that the caller has to delete; the smart pointer does so even
    // when an assertion leaves the test early.
    std::unique_ptr<IScriptItem> clone(command.Clone());
    // The clone comes back as the general interface, and the cast succeeds only if it really is of
    // the transfer's class.
    auto* copy = dynamic_cast<CTransferCommand*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetNumber(), 9);
    EXPECT_EQ(copy->m_pipetParameters.m_strLiquidGroupName, QStringLiteral("Serum"));
    EXPECT_TRUE(copy->m_aspirateParameters.m_bCRecording);
    EXPECT_STREQ(copy->GetTypeName(), CTransferCommand::kElementName);
    // Changing the copy must leave the original at "Serum"; a shared parameter set would change
    // both.
    copy->m_pipetParameters.m_strLiquidGroupName = QStringLiteral("Blood");
    EXPECT_EQ(command.m_pipetParameters.m_strLiquidGroupName, QStringLiteral("Serum"));
#if SCRIPTMODEL_EDITOR_BUILD
    // The liquid groups now differ, "Serum" and "Blood". The group is not among the tracked
    // settings, so the tracked comparison still holds while the full one fails.
    EXPECT_TRUE(command.IsTrackedEqualTransfer(copy));
    EXPECT_FALSE(command.IsEqualTransfer(copy));
#else
    // The same two outcomes as in the editor, reached through IsCompatible and IsEqual, which take
    // a list entry; hence the copy is wrapped by Entry.
    EXPECT_TRUE(command.IsCompatible(Entry(*copy).get()));
    EXPECT_FALSE(command.IsEqual(Entry(*copy).get()));
#endif
}

#if !SCRIPTMODEL_EDITOR_BUILD

TEST_F(CommandBases, CompatibilityFollowsTheTrackedSettings)
{
    CDataACTransferSample first;
    CDataACTransferSample volumes;
    // Volumes are not tracked: 55.0 and a spitback of 5.0 make the commands unequal but leave them
    // compatible.
    volumes.m_pipetParameters.m_volVolume = 55.0;
    volumes.m_aspirateParameters.m_volSpitbackVolume = 5.0;
    EXPECT_TRUE(first.IsCompatible(Entry(volumes).get()));
    EXPECT_FALSE(first.IsEqual(Entry(volumes).get()));
    CDataACTransferSample newLLD;
    // NewLLD is tracked, so this single change is enough to end compatibility; the same goes for
    // the recording flag below.
    newLLD.m_aspirateParameters.m_eNewLLD = ENewLLDMode::BeforeEachTipChange;
    EXPECT_FALSE(first.IsCompatible(Entry(newLLD).get()));
    CDataACTransferSample recording;
    recording.m_dispenseParameters.m_bCLLDRecording = true;
    EXPECT_FALSE(first.IsCompatible(Entry(recording).get()));

    // A pipet-mix is compatible with every pipetting command; a device command
    // only with its own class; a meta command with any meta command.
    CDataACPipetMix mix;
    EXPECT_TRUE(mix.IsCompatible(Entry(first).get()));
    // Compatibility is not symmetric: the mix accepts the transfer, the transfer does not accept
    // the mix. The order of the two commands in a call therefore matters.
    EXPECT_FALSE(first.IsCompatible(Entry(mix).get()));
    CDataACAirDry dry;
    EXPECT_FALSE(dry.IsCompatible(Entry(mix).get()));
    EXPECT_TRUE(dry.IsCompatible(Entry(CDataACAirDry()).get()));
    CDataMCWaitBegin wait;
    // The qualified name bypasses virtual dispatch and runs the rule of the base class, which
    // accepts any meta command. The plain call below runs the rule of the command's own class,
    // which refuses the wait's end.
    EXPECT_TRUE(static_cast<CDataMetaCommand&>(wait).CDataMetaCommand::IsCompatible(Entry(CDataMCWaitEnd()).get()));
    EXPECT_FALSE(wait.IsCompatible(Entry(CDataMCWaitEnd()).get()));
    // Not a list entry: never equal, never compatible.
    EXPECT_FALSE(first.IsEqual(&volumes));
    // Null is an allowed argument and gives false.
    EXPECT_FALSE(first.IsCompatible(nullptr));
}

TEST_F(CommandBases, TheAddLiquidRecordReadsItsVersionAndNeverWritesIt)
{
    CAddLiquidParameters record;
    // Version is read into the record but is missing from the names expected after writing, so a
    // record that is written and read again does not carry the 4 along.
    ASSERT_TRUE(ReadChildren(Int(QStringLiteral("Version"), 4) + Bool(QStringLiteral("EluateBufferTransferred"), true)
                                 + Bool(QStringLiteral("UseImmersionDepthVolume"), false),
                             "AddLiquidParameters", record));
    EXPECT_EQ(record.m_nVersion, 4);
    EXPECT_TRUE(record.m_bEluateBufferTransferred);
    EXPECT_FALSE(record.m_bUseImmersionDepthVolume);
    EXPECT_EQ(ChildNames(Write(record, "AddLiquidParameters")),
              (QStringList{QStringLiteral("EluateBufferTransferred"), QStringLiteral("UseImmersionDepthVolume")}));
    CAddLiquidParameters other(record);
    EXPECT_TRUE(other == record);
    // The flag counts for full equality but not for the tracked comparison, so the two answers
    // differ for the same pair.
    other.m_bEluateBufferTransferred = false;
    EXPECT_TRUE(other.IsTrackedEqual(record));
    EXPECT_FALSE(other == record);
}

#endif
} // namespace CommandBasesTests
