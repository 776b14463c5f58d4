#pragma once

#include "CEnumTextTable.h"
#include "scriptmodel/ScriptModelBuild.h"

// The enumerated settings of the protocol parameter sets. Protocols hold them
// as texts ("cLLD", "AfterEachSourceWell"), never as numbers; the members of the
// sets hold the numbers. Any number may be held: one outside a table is written
// as the table's fall-back text.
namespace SCRIPTMODEL_NS::abstractcommands
{
enum class EAspirationMode : int
{
    AbsoluteLL = 1,
    CLLD = 2,
    PLLD = 3,
    CLLD_PLLD = 4,
    AboveBottom = 5,
    AutoCLLD = 6, // aspirate set of the calculator's build only
    AutoPLLD = 7  // aspirate set of the calculator's build only
};

enum class ELLDSensitivity : int
{
    Default = 0,
    VeryHigh = 1,
    High = 2,
    Medium = 3,
    Low = 4
};

enum class EPreMixMode : int
{
    BeforeFirstAspiration = 0,
    BeforeEachAspiration = 1,
    AfterEachTipChange = 2,
    BeforeFirstTransferOrAfterEachTipChange = 3
};

enum class ENewLLDMode : int
{
    BeforeEachAspiration = 0,
    BeforeEachTipChange = 1,
    BeforeEachSourceChange = 2
};

enum class ELessSampleHandling : int
{
    No = 0,
    AcceptWithUnclear = 1,
    Accept = 2
};

enum class EMinPresenceHandling : int
{
    No = 0,
    AcceptWithUnclear = 1
};

// The numbers do not follow the order of the texts.
enum class EDispenseMode : int
{
    SurfaceSearchBottom = 0,
    SurfaceAbsoluteLL = 1,
    SurfaceCLLD = 2,
    FreeJet = 3,
    AboveBottom = 4,
    AboveLabwareTop = 5,
    SideStep = 6 // editor's build only
};

enum class EDVCMode : int
{
    NoDVC = 0,
    DVC_CLLD = 1,
    DVC_PLLD = 2,
    DVC_CLLD_PLLD = 3,
    SetExpectedVolume = 4
};

enum class EPipettingMode : int
{
    OneToOne = 0, // "1:1"
    OneToN = 1,   // "1:n"
    NToOne = 2    // "n:1"
};

// The two builds number and name the waste dispense modes differently.
#if SCRIPTMODEL_EDITOR_BUILD
enum class EWasteDispenseMode : int
{
    WasteToSource = 0,
    WasteDiscardWithTip = 1,
    KeepWasteInTipUntilTipDiscard = 2
};
#else
enum class EWasteDispenseMode : int
{
    WasteToSource = 0,
    WasteToLiquidWaste = 2,
    WasteDiscardWithTip = 3
};
#endif

enum class ETipType : int
{
    AutoSelect = 0,
    Tip50 = 1,
    Tip200 = 2,
    Tip1500 = 3
};

enum class ETipUsageStrategy : int
{
    AfterEachDispense = 0,
    AfterTransferredVolume = 1,
    AfterEachSourceWell = 2,
    OneTipSet = 3
};

enum class EPickTipStrategy : int
{
    CleanTips = 0,
    UseParkedTips = 1,
    UseKeptTips = 2
};

enum class EDropTipLocation : int
{
    Waste = 0,
    ParkingPosition = 1
};

enum class EKeepTips : int
{
    No = 0,
    AboveSource = 1,
    AboveLiquidWaste = 2,
    AboveDefaultParkPosition = 3
};

// Text tables, one per use (Message() names the member in the trace).
const CEnumTextTable<EAspirationMode>& AspirationModeTexts(); // AspirationMode of the aspirate set
const CEnumTextTable<EAspirationMode>& MixModeTexts();        // MixMode of the mixing set: 1 to 5
const CEnumTextTable<ELLDSensitivity>& CLLDSensitivityTexts();
const CEnumTextTable<ELLDSensitivity>& PLLDSensitivityTexts();
const CEnumTextTable<ELLDSensitivity>& DispenseCLLDSensitivityTexts();
const CEnumTextTable<EPreMixMode>& PreMixModeTexts();
const CEnumTextTable<ENewLLDMode>& NewLLDModeTexts();
const CEnumTextTable<ELessSampleHandling>& LessSampleHandlingTexts();
const CEnumTextTable<EMinPresenceHandling>& MinPresenceHandlingTexts();
const CEnumTextTable<EDispenseMode>& DispenseModeTexts();
const CEnumTextTable<EDVCMode>& DVCModeTexts();
const CEnumTextTable<EPipettingMode>& PipettingModeTexts();
const CEnumTextTable<EWasteDispenseMode>& WasteDispenseModeTexts();
const CEnumTextTable<ETipType>& TipTypeTexts();
const CEnumTextTable<ETipUsageStrategy>& TipUsageStrategyTexts();
const CEnumTextTable<EPickTipStrategy>& PickTipStrategyTexts();
const CEnumTextTable<EDropTipLocation>& DropTipLocationTexts();
const CEnumTextTable<EKeepTips>& KeepTipsTexts();

#if !SCRIPTMODEL_EDITOR_BUILD
// Deck locations, in the order the instrument declares them; the sample-preparation
// commands name their default sources and destinations with some of them.
inline constexpr const char* kSampleDrawer = "SampleDrawer";
inline constexpr const char* kInternalControl = "InternalControl";
inline constexpr const char* kLysis = "Lysis";
inline constexpr const char* kConsumableDrawer = "ConsumableDrawer";
inline constexpr const char* kExtractorLeft = "ExtractorLeft";
inline constexpr const char* kExtractorMiddle = "ExtractorMiddle";
inline constexpr const char* kExtractorRight = "ExtractorRight";
inline constexpr const char* kEluateDrawer = "EluateDrawer";
inline constexpr const char* kWasteDrawer = "WasteDrawer";
inline constexpr const char* kReagentBox = "ReagentBox";
inline constexpr const char* kLiquidWaste = "LiquidWaste";
inline constexpr const char* kCartridge = "Cartridge";
inline constexpr const char* kLeft = "Left";
inline constexpr const char* kRight = "Right";
inline constexpr const char* kTipParking = "Tip Parking";
inline constexpr const char* kTubeCartridge = "TubeCartridge";
inline constexpr const char* kRodcoverCartridge = "RodcoverCartridge";
#endif
// Processing orders.
inline constexpr const char* kTimeOptimized = "TimeOptimized";
inline constexpr const char* kKeepSampleOrder = "KeepSampleOrder";
inline constexpr const char* kNone = "None";
} // namespace SCRIPTMODEL_NS::abstractcommands
