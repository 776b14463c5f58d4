// The sample-preparation commands of the calculator's build: their fixed
// values with the exact warnings, the repairs of older versions, the items
// that change kind, equality, and the meta commands.

#include "CommandTesting.h"

#if !SCRIPTMODEL_EDITOR_BUILD

#include "scriptmodel/commands/CDataACAddIC.h"
#include "scriptmodel/commands/CDataACAddLiquid.h"
#include "scriptmodel/commands/CDataACLiquidToWaste.h"
#include "scriptmodel/commands/CDataACPipetMix.h"
#include "scriptmodel/commands/CDataACTransferEluate.h"
#include "scriptmodel/commands/CDataACTransferSample.h"
#include "scriptmodel/commands/CScriptItem.h"
#include "scriptmodel/commands/DeviceCommands.h"
#include "scriptmodel/commands/MetaCommands.h"
#include "scriptmodel/parameters/CommandContexts.h"

#include <functional>
#include <map>
#include <memory>
#include <type_traits>

using namespace scriptmodeltest;
using namespace SCRIPTMODEL_NS::abstractcommands;

namespace SamplePreparationCommandsTests
{
// Feeds small hand-built element texts to the commands, then checks the values they end up with,
// the warnings or errors traced on the way, and the text they write back. The wrappers below nest
// elements into the parameter set they belong to, so that a table row states little more than the
// value under test. Traces are checked beside the fields because a silent correction and a warned
// one leave the same value. Comparisons mostly hand over the other command as an entry, and a
// pipetting command that was written needs its contexts reset before it can equal one that was
// read.
class SamplePreparationCommands : public CommandTest
{};

// The element name and the type name differ for a parameter set. Paths into written text use the
// element name, as the waste volume test does with PipetParamSet.
QString Pipet(const QString& children)
{
    return Obj(QStringLiteral("PipetParamSet"), QStringLiteral("PipetParameters"), children);
}
QString Tips(const QString& children)
{
    return Obj(QStringLiteral("TipUsageParamSet"), QStringLiteral("TipUsageParameters"), children);
}
QString Aspirate(const QString& children)
{
    return Obj(QStringLiteral("AspirateParamSet"), QStringLiteral("AspirateParameters"), children);
}
QString Dispense(const QString& children)
{
    return Obj(QStringLiteral("DispenseParamSet"), QStringLiteral("DispenseParameters"), children);
}
// Mix values lie one level deeper than the other dispense values: a MixVolume of 5 ends up in
// DispenseParamSet, then PostMixData, then MixVolume.
QString PostMix(const QString& children)
{
    return Dispense(Obj(QStringLiteral("PostMixData"), QStringLiteral("MixData"), children));
}

// A written command has handed its element name to its pipetting and tip-usage
// sets, whose equality compares contexts; a command read has the sets' own.
template<typename C>
C& WithReadContexts(C& command)
{
    // The argument itself is changed and returned by reference, so the call can stand inside a
    // comparison. The command keeps the undefined contexts afterwards.
    command.m_pipetParameters.SetContext(contexts::kUndefined);
    command.m_tipUsageParameters.SetContext(contexts::kUndefined);
    return command;
}

// One value a command fixes, held otherwise by a protocol, and the warning.
struct SFixedCase
{
    // Key into the reader map of the test that walks the table. A new name here needs a reader
    // there.
    const char* command;
    // Element text placed directly below the command, normally one parameter set with the
    // deviating value inside.
    QString children;
    // Held without the leading words "Script parameter ", which the test puts in front.
    const char* warning; // null: no warning
};

QString Text(const char* name, const char* value)
{
    return Str(QLatin1String(name), QLatin1String(value));
}

// A row names a command, gives it a value it does not accept or one it tolerates, and states the
// single warning expected. The text is compared as a whole, so wording, letter case and quotes
// count, and they are not uniform between commands.
std::vector<SFixedCase> FixedCases()
{
    // The rows without a warning mark the limits of the rules. An ExpectedVolume of 0.2 is
    // reported while 0.05 passes, so the comparison with 0 has a tolerance. AddLiquid rejects
    // BeforeEachTipChange together with AboveBottom but accepts it with pLLD, so that rule depends
    // on two values. A DispenseTrackEnd of 4 in LiquidToWaste is corrected without a word, which
    // only the field check in its reader can show.
    return {
        {"TransferSample", Pipet(Text("PipettingMode", "1:n")), "PipettingMode overwritten with default value '1:1'"},
        {"TransferSample", Pipet(Text("Source", "Lysis")), "Source overwritten with default value 'SampleDrawer'"},
        {"TransferSample", Pipet(Text("Reagent", "Buffer")), "Reagent overwritten with default value 'none'"},
        {"TransferSample", Pipet(Dbl(QStringLiteral("ExpectedVolume"), 0.2)),
         "ExpectedVolume overwritten with default value '0'"},
        {"TransferSample", Pipet(Dbl(QStringLiteral("ExpectedVolume"), 0.05)), nullptr},
        {"TransferSample", Pipet(Bool(QStringLiteral("SingleChannelUse"), true)),
         "SingleChannelUse overwritten with default value 'false'"},
        {"TransferSample", Pipet(Text("WasteDispenseMode", "WasteToSource")),
         "WasteDispenseMode overwritten with default value 'WasteToLiquidWaste'"},
        {"TransferSample", Tips(Text("PickTip", "UseParkedTips")),
         "PickTip overwritten with default value 'CleanTips'"},
        {"TransferSample", Tips(Text("DropTipLocation", "ParkingPosition")),
         "DropTipLocation overwritten with default value 'Waste'"},
        {"TransferSample", Tips(Text("TipUsageStrategy", "OneTipSet")),
         "TipUsageStrategy overwritten with default value 'AfterEachSourceWell'"},
        {"TransferSample", Tips(Text("KeepTips", "AboveSource")), "KeepTips overwritten with default value 'No'"},
        {"TransferSample", Aspirate(Dbl(QStringLiteral("SpitbackVolume"), 2)),
         "SpitbackVolume overwritten with default value '0'"},
        {"TransferSample", Aspirate(Dbl(QStringLiteral("WasteVolume"), 3)),
         "WasteVolume overwritten with default value '0'"},
        {"TransferSample", Pipet(Text("Destination", "Lysis") + Dbl(QStringLiteral("Volume"), 40)), nullptr},

        {"AddIC", Pipet(Text("PipettingMode", "1:1")), "PipettingMode overwritten with default value '1:n'"},
        {"AddIC", Pipet(Text("Source", "SampleDrawer")), "Source overwritten with default value 'InternalControl'"},
        {"AddIC", Pipet(Text("Reagent", "IC")), "Reagent overwritten with default value 'none'"},
        {"AddIC", Pipet(Dbl(QStringLiteral("ExpectedVolume"), 1)), "ExpectedVolume overwritten with default value '0'"},
        {"AddIC", Pipet(Bool(QStringLiteral("SingleChannelUse"), true)),
         "SingleChanneluse overwritten with default value 'false'"},
        {"AddIC", Tips(Text("PickTip", "UseKeptTips")), "PickTip overwritten with default value 'CleanTips'"},
        {"AddIC", Tips(Text("DropTipLocation", "ParkingPosition")),
         "DropTipLocation overwritten with default value 'Waste'"},
        {"AddIC", Aspirate(Text("LessSampleHandling", "Accept")),
         "LessSampleHandling overwritten with default value 'No'"},

        {"AddLiquid", Pipet(Dbl(QStringLiteral("ExpectedVolume"), 1)),
         "ExpectedVolume overwritten with default value '0'"},
        {"AddLiquid", Aspirate(Text("LessSampleHandling", "AcceptWithUnclear")),
         "LessSampleHandling overwritten with default value 'No'"},
        {"AddLiquid", Aspirate(Text("AspirationMode", "AboveBottom") + Text("NewLLD", "BeforeEachTipChange")),
         "NewLLDMode overwritten with default value 'BeforeEachAspiration' in conjunction with aspiration mode "
         "'AboveBottom'"},
        {"AddLiquid", Aspirate(Text("AspirationMode", "pLLD") + Text("NewLLD", "BeforeEachTipChange")), nullptr},

        {"LiquidToWaste", Pipet(Text("PipettingMode", "1:1")), "PipettingMode overwritten with default value 'N:1'"},
        {"LiquidToWaste", Pipet(Text("Destination", "Lysis")),
         "Destination overwritten with default value 'WasteDrawer'"},
        {"LiquidToWaste", Pipet(Bool(QStringLiteral("SingleChannelUse"), true)),
         "SingleChanneluse overwritten with default value 'false'"},
        {"LiquidToWaste", Tips(Text("TipType", "Tip200")), "TipType overwritten with default value '1500'"},
        {"LiquidToWaste", Tips(Bool(QStringLiteral("SplitEqualForTipSize"), true)),
         "SplitEqualForTipSize overwritten with default value 'false'"},
        {"LiquidToWaste", Aspirate(Text("AspirationMode", "cLLD")),
         "AspirationMode overwritten with default value 'AbsoluteLL'"},
        {"LiquidToWaste", Aspirate(Text("AspirationCLLDSensitivity", "Medium")),
         "CLLDSensitivity overwritten with default value 'Low'"},
        {"LiquidToWaste", Aspirate(Text("AspirationPLLDSensitivity", "High")),
         "PLLDSensitivity overwritten with default value 'Low'"},
        {"LiquidToWaste", Aspirate(Int(QStringLiteral("MaxDeltaLLD"), 5)),
         "MaxDelta overwritten with default value '0'"},
        {"LiquidToWaste", Aspirate(Bool(QStringLiteral("CLLDMonitoring"), true)),
         "CLLDMonitoring overwritten with default value 'false'"},
        {"LiquidToWaste", Aspirate(Int(QStringLiteral("NonCentricDy"), 2)),
         "NonCentricDy overwritten with default value '0'"},
        {"LiquidToWaste", Dispense(Text("DispenseMode", "SurfaceCLLD")),
         "DispenseMode overwritten with default value 'FreeJet'"},
        {"LiquidToWaste", Dispense(Text("DispenseCLLDSensitivity", "Low")),
         "CLLDSensitivity overwritten with default value 'Medium'"},
        {"LiquidToWaste", Dispense(Int(QStringLiteral("DispenseHeight"), 0)),
         "DispenseHeight overwritten with default value '-30'"},
        {"LiquidToWaste", Dispense(Bool(QStringLiteral("DispenseTracking"), true)),
         "UseTracking overwritten with default value 'false'"},
        {"LiquidToWaste", Dispense(Int(QStringLiteral("DispenseTrackEnd"), 4)), nullptr},
        {"LiquidToWaste", Dispense(Text("DVCMode", "DVC_cLLD")), "DVCMode overwritten with default value 'false'"},
        {"LiquidToWaste", Dispense(Dbl(QStringLiteral("LowerVolume"), 1)),
         "LowerVolume overwritten with default value '0'"},
        {"LiquidToWaste", Dispense(Bool(QStringLiteral("PostMix"), true)),
         "PostMix overwritten with default value 'false'"},
        {"LiquidToWaste", PostMix(Dbl(QStringLiteral("MixVolume"), 5)), "MixVolume overwritten with default value '0'"},
        {"LiquidToWaste", PostMix(Int(QStringLiteral("MixPosition"), 1)),
         "MixPosition overwritten with default value '0'"},
        {"LiquidToWaste", PostMix(Bool(QStringLiteral("MixTracking"), false)),
         "UseMixTracking overwritten with default value 'true'"},

        {"TransferEluate", Pipet(Dbl(QStringLiteral("ExpectedVolume"), 5)),
         "ExpectedVolume ignored; take value from eluate item list"},
        {"TransferEluate", Pipet(Text("Destination", "Lysis")),
         "Destination overwritten with default value 'EluateDrawer'"},
        {"TransferEluate", Tips(Text("KeepTips", "AboveLiquidWaste")), "KeepTips overwritten with default value 'No'"},
        {"TransferEluate", Aspirate(Bool(QStringLiteral("UpdateLL"), true)),
         "UpdateLL overwritten with default value '0'"},
        {"TransferEluate", Aspirate(Dbl(QStringLiteral("WasteVolume"), 1)),
         "WasteVolume overwritten with default value '0'"},
        {"TransferEluate", PostMix(Int(QStringLiteral("MixCycles"), 2)),
         "MixCycles overwritten with default value '0'"},

        {"PipetMix", Pipet(Text("Source", "Lysis") + Text("Destination", "EluateDrawer")),
         "Destination overwritten with value of Source"},
        {"PipetMix", Pipet(Dbl(QStringLiteral("Volume"), 20)), "Volume overwritten with default value '0'"},
        {"PipetMix", Pipet(Text("WasteDispenseMode", "WasteToSource")),
         "WasteDispenseMode overwritten with default value 'WasteDiscardWithTip'"},
        {"PipetMix", Tips(Text("TipUsageStrategy", "OneTipSet")),
         "TipUsageStrategy overwritten with default value 'AfterEachSourceWell'"},
        {"PipetMix", Tips(Bool(QStringLiteral("SplitEqualForTipSize"), true)),
         "SplitEqualForTipSize overwritten with default value false"},
    };
}

// Each row is read into a fresh command of the class it names, and the warnings of that read must
// match the row exactly. Some readers also check fields that have to hold whatever the row
// contained.
TEST_F(SamplePreparationCommands, FixedValuesAreImposedAfterReadingWithOneWarningEach)
{
    // The commands are different types, so each name is mapped to a function that creates its own
    // command and returns only the warnings. Field checks must sit inside these functions because
    // the command is gone when they return.
    const std::map<QString, std::function<QStringList(SamplePreparationCommands&, const QString&)>> readers = {
        {QStringLiteral("TransferSample"),
         [](SamplePreparationCommands& test, const QString& children) {
             CDataACTransferSample command;
             QStringList warnings = test.ReadTraces(children, command);
             // Holds for rows that never mention a source as well as for the one that reads Lysis.
             EXPECT_TRUE(command.m_pipetParameters.m_strSource == QLatin1String("SampleDrawer"));
             return warnings;
         }},
        {QStringLiteral("AddIC"),
         [](SamplePreparationCommands& test, const QString& children) {
             CDataACAddIC command;
             return test.ReadTraces(children, command);
         }},
        {QStringLiteral("AddLiquid"),
         [](SamplePreparationCommands& test, const QString& children) {
             CDataACAddLiquid command;
             return test.ReadTraces(children, command);
         }},
        {QStringLiteral("LiquidToWaste"),
         [](SamplePreparationCommands& test, const QString& children) {
             CDataACLiquidToWaste command;
             QStringList warnings = test.ReadTraces(children, command);
             // The row with a DispenseTrackEnd of 4 expects no warning, so this check alone proves
             // that the value was set back to 0.
             EXPECT_EQ(command.m_dispenseParameters.m_nDispenseTrackEnd, 0);
             // Mix tracking is fixed to true, unlike the other switches of this command in the
             // table, which are fixed to false. The row that reads false must end here as well.
             EXPECT_TRUE(command.m_dispenseParameters.m_postMixData.m_bMixTracking);
             return warnings;
         }},
        {QStringLiteral("TransferEluate"),
         [](SamplePreparationCommands& test, const QString& children) {
             CDataACTransferEluate command;
             return test.ReadTraces(children, command);
         }},
        {QStringLiteral("PipetMix"),
         [](SamplePreparationCommands& test, const QString& children) {
             CDataACPipetMix command;
             QStringList warnings = test.ReadTraces(children, command);
             // The destination has no constant of its own but follows the source: in the row with
             // source Lysis and destination EluateDrawer, EluateDrawer has to give way.
             EXPECT_EQ(command.m_pipetParameters.m_strDestination, command.m_pipetParameters.m_strSource);
             return warnings;
         }},
    };
    for (const SFixedCase& test : FixedCases()) {
        // The lookup with at() throws for a name without a reader, so a mistyped command cannot
        // pass as a row without warnings.
        const QStringList warnings = readers.at(QLatin1String(test.command))(*this, test.children);
        // A null warning stands for an empty list. Since whole lists are compared, an additional
        // warning fails a row just as a missing one does.
        const QStringList expected = test.warning
                                         ? Warnings({QStringLiteral("Script parameter ") + QLatin1String(test.warning)})
                                         : QStringList{};
        EXPECT_EQ(warnings, expected) << test.command << ": " << qPrintable(test.children);
    }
}

// What the model writes must already satisfy the fixed values, otherwise reading it back would
// warn. LiquidToWaste is not in this series; the next test writes and reads it.
TEST_F(SamplePreparationCommands, ACommandWrittenByTheModelReadsBackWithoutWarnings)
{
    // The command is taken by value because the steps below change it: values are set, writing
    // gives its sets a context, and the comparison resets that context.
    const auto roundTrip = [this](auto command) {
        using C = decltype(command);
        command.m_pipetParameters.m_strLiquidGroupName = QStringLiteral("Serum");
        // The branch is dropped at compile time for commands outside CDataACTransferBase, so those
        // types need not have the aspirate member it uses.
        if constexpr (std::is_base_of_v<CDataACTransferBase, C>)
            command.m_aspirateParameters.m_bCLLDRecording = true;
        // Has to come before WithReadContexts, because writing is what gives the parameter sets
        // the element name as their context.
        const QString text = WriteCommand(command);
        C read;
        // Created after the writing, so that only traces of the read are counted.
        CTraceCapture traces;
        // A failed assertion leaves only this lambda, so the remaining commands are still tried.
        ASSERT_TRUE(Read(text, C::kElementName, read));
        EXPECT_EQ(traces.Count(QStringLiteral("WARN"), QStringLiteral("|BioScriptItem|")), 0) << C::kElementName;
        EXPECT_FALSE(read.IsEqual(Entry(command).get())) << C::kElementName; // contexts differ
        // With both contexts undefined on either side nothing else may differ, which shows that
        // the group name and the recording flag survived the trip.
        EXPECT_TRUE(read.IsEqual(Entry(WithReadContexts(command)).get())) << C::kElementName;
        // Stands last on purpose: writing hands the element name to the sets of the read command
        // too, and the comparison above would then meet differing contexts again.
        EXPECT_EQ(WriteCommand(read), text) << C::kElementName;
    };
    roundTrip(CDataACTransferSample());
    roundTrip(CDataACAddIC());
    roundTrip(CDataACAddLiquid());
    roundTrip(CDataACTransferEluate());
    roundTrip(CDataACPipetMix());
}

// Most values of a waste transfer are imposed, but its volume is read and kept, in contrast to
// PipetMix, where a volume of 20 is replaced by 0.
TEST_F(SamplePreparationCommands, TheVolumeOfAWasteTransferIsItsOwn)
{
    CDataACLiquidToWaste command;
    // Differs from 0, so a volume lost in writing or reading would show.
    command.m_pipetParameters.m_volVolume = 40.0;
    const QString text = WriteCommand(command);
    CDataACLiquidToWaste read;
    ASSERT_TRUE(Read(text, "LiquidToWaste", read));
    EXPECT_TRUE(read.IsEqual(Entry(WithReadContexts(command)).get()));
    // The set is written in reduced form. PipettingMode, Destination and SingleChannelUse, which
    // reading fixes for this command, do not appear. The list comparison also pins the order of
    // the four elements.
    EXPECT_EQ(ChildNames(text, {QStringLiteral("PipetParamSet")}),
              (QStringList{QStringLiteral("Volume"), QStringLiteral("ExpectedVolume"), QStringLiteral("Source"),
                           QStringLiteral("LiquidGroupName")}));
}

// Files below version 4 have their LessSampleHandling replaced by No, with one warning. From
// version 4 on the value is taken as it stands.
TEST_F(SamplePreparationCommands, OlderTransferSamplesConvertTheirLessSampleHandlingOnce)
{
    // Chosen because it differs from No, so a conversion that did not happen is visible in the
    // field.
    const QString aspirate = Aspirate(Text("LessSampleHandling", "AcceptWithUnclear"));
    const QString dispense = Dispense(Int(QStringLiteral("DispenseHeight"), -30));
    const char* conversion =
        "Script aspirate parameter EnableLessSample=no transferred to value 'No' of parameter LessSampleHandling";
    // The versions on both sides of the limit: 3 is converted, 4 is not.
    for (const int version : {3, 4}) {
        // The version element stands once before and once after the parameter sets. Both orders
        // must give the same result, so the conversion may not rely on the version being known
        // when the aspirate set is read.
        for (const QString& children : {Int(QStringLiteral("ScriptItemVersion"), version) + aspirate + dispense,
                                        aspirate + dispense + Int(QStringLiteral("ScriptItemVersion"), version)}) {
            CDataACTransferSample command;
            const QStringList warnings = ReadTraces(children, command);
            // With version 3 AcceptWithUnclear becomes No; with version 4 it stays.
            EXPECT_EQ(command.m_aspirateParameters.m_eLessSampleHandling,
                      version < 4 ? ELessSampleHandling::No : ELessSampleHandling::AcceptWithUnclear);
            // Only this text is counted, so other warnings of the read do not matter here, while a
            // conversion done twice would give 2 and fail.
            EXPECT_EQ(warnings.count(QStringLiteral("WARN|") + QLatin1String(conversion)), version < 4 ? 1 : 0)
                << version;
        }
    }
}

// The flag for tube inserts and positions takes no part in equality although it is written. The
// test also shows that compatibility depends on which command is asked.
TEST_F(SamplePreparationCommands, TransferSamplesAreEqualWhateverTheirTubeFlags)
{
    CDataACTransferSample first;
    CDataACTransferSample second;
    second.m_bValidateTubeInsertsAndPositions = true;
    EXPECT_TRUE(first.IsEqual(Entry(second).get()));
    const QString text = WriteCommand(second);
    // Guards against taking the equality above as a sign that the flag is lost: it still reaches
    // the text, as 1.
    EXPECT_EQ(ElementText(text, {QStringLiteral("ValidateTubeInsertsAndPositions")}), QStringLiteral("1"));
    CDataACAddIC other;
    // Equality stops at the class, even between two commands that both transfer liquid.
    EXPECT_FALSE(first.IsEqual(Entry(other).get()));

    // LiquidToWaste is compatible only with its own kind.
    CDataACLiquidToWaste waste;
    EXPECT_FALSE(waste.IsCompatible(Entry(first).get()));
    EXPECT_TRUE(waste.IsCompatible(Entry(CDataACLiquidToWaste()).get()));
    // The same pair gave false when the waste command was asked. IsCompatible is not symmetric, so
    // exchanging the two sides in calling code can change the outcome.
    EXPECT_TRUE(first.IsCompatible(Entry(waste).get()));
}

// The parameters that belong to AddLiquid alone count for equality but not for compatibility.
TEST_F(SamplePreparationCommands, AddLiquidComparesItsRecord)
{
    CDataACAddLiquid first;
    CDataACAddLiquid second;
    // The one difference between the two commands, so the results below rest on this flag.
    second.m_addLiquidParameters.m_bEluateBufferTransferred = true;
    EXPECT_FALSE(first.IsEqual(Entry(second).get()));
    EXPECT_TRUE(first.IsCompatible(Entry(second).get()));
    CDataACAddLiquid read;
    ASSERT_TRUE(Read(WriteCommand(second), "AddLiquid", read));
    // This comparison takes the command itself and not an entry. The address is that of second,
    // since WithReadContexts returns its argument; the reset is needed because second has just
    // been written.
    EXPECT_TRUE(read.IsEqualAddLiquid(&WithReadContexts(second)));
}

// Covers two separate steps of reading: filling in elements that older versions lack, and clearing
// the wait settings when the temperature is negative.
TEST_F(SamplePreparationCommands, IncubateLysisRepairsAnOlderVersionAndChecksItsTemperature)
{
    // One element text with the four fields and the complete warning list it must lead to.
    struct SCase
    {
        QString children;
        unsigned int timeOut;
        bool downBefore;
        bool upAfter;
        bool waitForTemperature;
        QStringList warnings;
    };
    // These repair texts carry the level prefix themselves, in the form in which ReadTraces
    // returns them, so they go into the lists directly.
    const QString timeOutRepair = QStringLiteral("WARN|Setting missing parameter TimeOut to default value 0");
    const QString downRepair = QStringLiteral("WARN|Setting missing parameter DownBefore to default value true");
    const QString upRepair = QStringLiteral("WARN|Setting missing parameter UpAfter to default value false");
    // Version 2 with only a temperature gets three repairs, in the order TimeOut, DownBefore,
    // UpAfter. With TimeOut 30 and UpAfter true in the file, only DownBefore is left to repair.
    // From version 3 on a missing DownBefore still ends as true, but without a warning. A negative
    // temperature turns a wait of true and a TimeOut of 30 into false and 0, with one warning
    // each, while 56 leaves both alone. That last row has no version element and is not treated as
    // an old file.
    const std::vector<SCase> cases = {
        {Int(QStringLiteral("ScriptItemVersion"), 2) + Int(QStringLiteral("Temperature"), 50),
         0,
         true,
         false,
         false,
         {timeOutRepair, downRepair, upRepair}},
        // Elements the file holds are kept, wherever the version stands.
        {UInt(QStringLiteral("TimeOut"), 30) + Int(QStringLiteral("ScriptItemVersion"), 2)
             + Int(QStringLiteral("Temperature"), 50) + Bool(QStringLiteral("UpAfter"), true),
         30,
         true,
         true,
         false,
         {downRepair}},
        {Int(QStringLiteral("ScriptItemVersion"), 3) + Int(QStringLiteral("Temperature"), 50)
             + Bool(QStringLiteral("DownBefore"), false),
         0,
         false,
         false,
         false,
         {}},
        {Int(QStringLiteral("ScriptItemVersion"), 3) + Int(QStringLiteral("Temperature"), -1)
             + Bool(QStringLiteral("WaitForTemperature"), true) + UInt(QStringLiteral("TimeOut"), 30),
         0, true, false, false,
         Warnings({QStringLiteral("Script parameter WaitForTemperature overwritten with '0' due to Temperature '-1'"),
                   QStringLiteral("Script parameter TimeOut overwritten with '0' due to Temperature '-1'")})},
        // Any negative temperature switches the wait off; the warnings keep their text.
        {Int(QStringLiteral("ScriptItemVersion"), 3) + Int(QStringLiteral("Temperature"), -5)
             + Bool(QStringLiteral("WaitForTemperature"), true) + UInt(QStringLiteral("TimeOut"), 30),
         0, true, false, false,
         Warnings({QStringLiteral("Script parameter WaitForTemperature overwritten with '0' due to Temperature '-1'"),
                   QStringLiteral("Script parameter TimeOut overwritten with '0' due to Temperature '-1'")})},
        {Int(QStringLiteral("Temperature"), 56) + Bool(QStringLiteral("WaitForTemperature"), true)
             + UInt(QStringLiteral("TimeOut"), 30),
         30,
         true,
         false,
         true,
         {}},
    };
    for (const SCase& test : cases) {
        // A fresh command per case, so that no value of the previous read can pass for a default.
        CDataACIncubateLysis command;
        // The list is compared as a whole, including the order in which the repairs are reported.
        EXPECT_EQ(ReadTraces(test.children, command), test.warnings) << qPrintable(test.children);
        EXPECT_EQ(command.m_uTimeOut, test.timeOut);
        EXPECT_EQ(command.m_bDownBefore, test.downBefore);
        EXPECT_EQ(command.m_bUpAfter, test.upAfter);
        EXPECT_EQ(command.m_bWaitForTemperature, test.waitForTemperature);
    }
    // A refused IncubateLysis names itself.
    CTraceCapture traces;
    CDataACIncubateLysis refused;
    // Version 7 lies above the 6 this build knows, so the read fails. The error must name both
    // numbers and the command.
    EXPECT_FALSE(ReadCommand(Int(QStringLiteral("ScriptItemVersion"), 7), refused));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("Try to load IncubateLysis version 7, while sw has version 6")));
}

// Several device commands hold a value in one kind and store it in another. The test fixes where
// rounding, clamping or refusal takes place, and that writing leaves the command itself unchanged
// where this is checked.
TEST_F(SamplePreparationCommands, LiquidVolumesChangeKindBetweenReadingAndWriting)
{
    struct SCase
    {
        double volume;
        const char* written;
    };
    // Halves are rounded away from zero: 12.5 gives 13 and -12.5 gives -13, where cutting off
    // would give 12 and -12. The third case shows that 12.4 is not simply rounded up.
    for (const SCase test : {SCase{12.5, "13"}, SCase{-12.5, "-13"}, SCase{12.4, "12"}}) {
        CDataACMixExtractor mix;
        mix.m_dLiquidVolume = test.volume;
        QString type;
        // The type is fetched along with the text because both matter: the field is a double, but
        // the element is marked as Int.
        EXPECT_EQ(ElementText(WriteCommand(mix), {QStringLiteral("LiquidVolume")}, &type), QLatin1String(test.written));
        EXPECT_EQ(type, QStringLiteral("Int"));
        CDataACSeparate separate;
        separate.m_dLiquidVolume = test.volume;
        EXPECT_EQ(ElementText(WriteCommand(separate), {QStringLiteral("LiquidVolume")}), QLatin1String(test.written));
    }
    CDataACMixExtractor mix;
    ASSERT_TRUE(ReadCommand(Dbl(QStringLiteral("LiquidVolume"), 12.5), mix));
    // Reading keeps the fraction that writing would drop, so a mix command is not bound to return
    // the volume it was given before it was saved.
    EXPECT_DOUBLE_EQ(mix.m_dLiquidVolume, 12.5);
    // Separate reads an integer: a decimal text fails the element.
    CDataACSeparate separate;
    EXPECT_FALSE(ReadCommand(Dbl(QStringLiteral("LiquidVolume"), 12.5), separate));
    // The failed element leaves the field at 0 and does not store a truncated 12.
    EXPECT_DOUBLE_EQ(separate.m_dLiquidVolume, 0.0);
    // The same command can be read again after the failure, now with an integer text.
    ASSERT_TRUE(ReadCommand(Int(QStringLiteral("LiquidVolume"), 12), separate));
    EXPECT_DOUBLE_EQ(separate.m_dLiquidVolume, 12.0);

    // A negative eluate temperature is written as 0 and kept.
    CDataACSetEluateTemperature temperature;
    temperature.m_nTemperature = -5;
    QString type;
    EXPECT_EQ(ElementText(WriteCommand(temperature), {QStringLiteral("Temperature")}, &type), QStringLiteral("0"));
    EXPECT_EQ(type, QStringLiteral("UInt"));
    // Only the written text is limited to 0, to suit its unsigned type. The command in memory
    // still holds -5.
    EXPECT_EQ(temperature.m_nTemperature, -5);

    // AirDry drops the movement height of older files.
    CDataACAirDry dry;
    // The old element must be accepted, not treated as unknown, or older files would fail to load.
    ASSERT_TRUE(ReadCommand(Int(QStringLiteral("Duration"), 60) + Int(QStringLiteral("MovementHeight"), 5), dry));
    EXPECT_EQ(dry.m_nDuration, 60);
    EXPECT_FALSE(ChildNames(WriteCommand(dry)).contains(QStringLiteral("MovementHeight")));
}

// Shows for the device commands which differences break equality, and that commands of different
// classes do not equal each other even when they carry little data.
TEST_F(SamplePreparationCommands, DeviceCommandsCompareTheirOwnItems)
{
    // The entry is a temporary that lives until the end of the full expression, so its pointer
    // must be used within the same call.
    const auto same = [](const auto& first, const auto& second) { return first.IsEqual(Entry(second).get()); };
    CDataACMixExtractor mix;
    CDataACMixExtractor mixClose = mix;
    // Small enough to fall within the tolerance of the volume comparison.
    mixClose.m_dLiquidVolume = 0.1;
    EXPECT_TRUE(same(mix, mixClose));
    // The volume of 0.1 is still set, but it was just shown to be harmless, so the mixing factor
    // alone causes the inequality.
    mixClose.m_nMixingFactor2 = 3;
    EXPECT_FALSE(same(mix, mixClose));
    CDataACMoveConveyor conveyor;
    CDataACMoveConveyor left = conveyor;
    left.m_strDirection = QStringLiteral("Left");
    EXPECT_FALSE(same(conveyor, left));
    CDataACIncubateExtractor incubate;
    CDataACIncubateExtractor numbered = incubate;
    // The number of the item counts for this command's equality, not only its device settings.
    numbered.SetNumber(2);
    EXPECT_FALSE(same(incubate, numbered));
    EXPECT_TRUE(same(CDataACLoadRodcover(), CDataACLoadRodcover()));
    EXPECT_FALSE(CDataACLoadRodcover().IsEqual(Entry(CDataACUnloadRodcover()).get()));
    // Both set a temperature, yet neither the similar purpose nor the similar data makes them
    // compatible.
    EXPECT_FALSE(CDataACSetLysisTemperature().IsCompatible(Entry(CDataACSetEluateTemperature()).get()));
}

// Covers names of strategies, an element that older batch links lack, and the lower limit of
// loadable versions.
TEST_F(SamplePreparationCommands, MetaCommandsReadTheirOwnItems)
{
    CDataMCParallelExecutionBegin begin;
    // Surrounding blanks and letter case are ignored on reading. Writing then uses the one fixed
    // spelling, so the text is not kept as it was read.
    ASSERT_TRUE(ReadCommand(Text("SyncStrategy", "  moveCONVEYOR "), begin));
    EXPECT_EQ(begin.m_eSyncStrategy, ESyncStrategy::MoveConveyor);
    EXPECT_EQ(ElementText(WriteCommand(begin), {QStringLiteral("SyncStrategy")}), QStringLiteral("MoveConveyor"));
    CDataMCParallelExecutionBegin unknown;
    // A name outside the known strategies fails the command and is not replaced by a default.
    EXPECT_FALSE(ReadCommand(Text("SyncStrategy", "Parallel"), unknown));
    {
        CTraceCapture traces;
        CDataMCParallelExecutionBegin invalid;
        // A value no enumerator is expected to have. Writing still goes through with NoStrategy in
        // its place, and the trace reports the number 5.
        invalid.m_eSyncStrategy = static_cast<ESyncStrategy>(5);
        EXPECT_EQ(ElementText(WriteCommand(invalid), {QStringLiteral("SyncStrategy")}), QStringLiteral("NoStrategy"));
        EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("invalid synch-strategy: 5")));
    }

    // The item's own element text, the flag it must end with, and how often the repair warning
    // must appear.
    struct SBatchLinkCase
    {
        int version;
        QString own;
        bool asynchronous;
        int warnings;
    };
    // Only the first case lacks the element, so only it is repaired. In the second the version is
    // just as old, but the value present in the file wins.
    for (const SBatchLinkCase& test :
         {SBatchLinkCase{2, QString(), false, 1},
          SBatchLinkCase{2, Bool(QStringLiteral("AsynchronousExecution"), true), true, 0},
          SBatchLinkCase{3, Bool(QStringLiteral("AsynchronousExecution"), true), true, 0}}) {
        CDataMCBatchLink link;
        // Set to true beforehand so that the false of the first case can only come from the repair
        // and not from an untouched default.
        link.m_bAsynchronousExecution = true;
        const QStringList warnings = ReadTraces(Int(QStringLiteral("ScriptItemVersion"), test.version)
                                                    + Int(QStringLiteral("LinkedScriptItemNumber"), 4) + test.own,
                                                link);
        EXPECT_EQ(link.m_bAsynchronousExecution, test.asynchronous);
        EXPECT_EQ(warnings.count(
                      QStringLiteral("WARN|Setting missing parameter AsynchronousExecution to default value false")),
                  test.warnings);
        // The repair must leave the other item of the link alone.
        EXPECT_EQ(link.m_nLinkedScriptItemNumber, 4);
    }
    CTraceCapture traces;
    CDataMCBatchLink refused;
    // Version 2 is repaired but version 1 is refused outright, with a message that names the
    // lowest version accepted.
    EXPECT_FALSE(ReadCommand(Int(QStringLiteral("ScriptItemVersion"), 1), refused));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"),
                        QStringLiteral("Try to load BatchLink version 1, while lowest loadable version is: 2")));
}

// Equality of meta commands looks at the class first. Which items count beyond that differs from
// command to command.
TEST_F(SamplePreparationCommands, MetaCommandsCompareTheirOwnItemsAndClass)
{
    CDataMCWaitForTimer timer;
    timer.m_strName = QStringLiteral("T1");
    timer.m_uWaitTime = 30;
    CDataMCWaitForTimer read;
    ASSERT_TRUE(Read(WriteCommand(timer), "WaitForTimer", read));
    EXPECT_EQ(read.m_strName, QStringLiteral("T1"));
    EXPECT_EQ(read.m_uWaitTime, 30u);
    // No contexts need resetting here, unlike with the pipetting commands.
    EXPECT_TRUE(read.IsEqual(Entry(timer).get()));
    CDataMCWaitBegin wait;
    wait.m_strTimerName = QStringLiteral("T1");
    wait.m_uWaitTime = 30;
    // Name and wait time agree in both commands, so the differing class must decide.
    EXPECT_FALSE(wait.IsEqual(Entry(timer).get()));

    CDataMCBatchLink link;
    CDataMCBatchLink asynchronous = link;
    asynchronous.m_bAsynchronousExecution = true;
    // The asynchronous flag is stored with the link but does not take part in its equality.
    EXPECT_TRUE(link.IsEqual(Entry(asynchronous).get()));

    CDataMCParallelExecutionEnd end;
    // The command has no items of its own, so only the two common elements are written.
    EXPECT_EQ(ChildNames(WriteCommand(end)),
              (QStringList{QStringLiteral("ScriptItemVersion"), QStringLiteral("Number")}));
    CDataMCParallelExecutionSeparator separator;
    EXPECT_EQ(ChildNames(WriteCommand(separator)),
              (QStringList{QStringLiteral("ScriptItemVersion"), QStringLiteral("Number")}));
    // Both write the same two child elements; the class is what keeps them apart.
    EXPECT_FALSE(end.IsEqual(Entry(separator).get()));
    EXPECT_TRUE(end.IsEqual(Entry(CDataMCParallelExecutionEnd()).get()));
}

} // namespace SamplePreparationCommandsTests

#endif
