/*
 * Defines which texts the settings of the abstract commands have and offers them as one lookup
 * table per setting. The arrays pair each enum value with its text; the functions below wrap them
 * in a CEnumTextTable together with a fallback text and a message for an undefined value. Some
 * arrays depend on the build, so the editor and the other build do not know the same set of modes.
 * The tables are constant and shared, and callers get references to them.
 */
#include "AbstractCommandEnums.h"

namespace SCRIPTMODEL_NS::abstractcommands
{
namespace
{
using AM = EAspirationMode;
// The order matters because kMixModes takes the first five entries. A mode inserted ahead of
// AboveBottom would push AboveBottom out of the mixing set, so modes meant only for aspiration
// belong behind it. The texts also differ from the enumerators in case, as in "cLLD" for CLLD.
constexpr SEnumText<AM> kAspirationModes[] = {
    {AM::AbsoluteLL, "AbsoluteLL"},   {AM::CLLD, "cLLD"},         {AM::PLLD, "pLLD"}, {AM::CLLD_PLLD, "cLLD_pLLD"},
    {AM::AboveBottom, "AboveBottom"},
#if !SCRIPTMODEL_EDITOR_BUILD
    {AM::AutoCLLD, "AutoCLLD"},       {AM::AutoPLLD, "AutoPLLD"},
#endif
};
// The mixing set knows the first five modes in both builds.
constexpr std::span<const SEnumText<AM>> kMixModes(kAspirationModes, 5);

using LS = ELLDSensitivity;
// Shared by three tables that differ only in their message, so a change here reaches aspiration
// and dispensing alike.
constexpr SEnumText<LS> kSensitivities[] = {{LS::Default, "Default"},
                                            {LS::VeryHigh, "VeryHigh"},
                                            {LS::High, "High"},
                                            {LS::Medium, "Medium"},
                                            {LS::Low, "Low"}};

using PM = EPreMixMode;
// Each value is paired with its text explicitly, so the order of the entries need not follow the
// numbers of the enum.
constexpr SEnumText<PM> kPreMixModes[] = {
    {PM::BeforeFirstAspiration, "BeforeFirstAspiration"},
    {PM::BeforeEachAspiration, "BeforeEachAspiration"},
    {PM::AfterEachTipChange, "AfterEachTipChange"},
    {PM::BeforeFirstTransferOrAfterEachTipChange, "BeforeFirstTransferOrAfterEachTipChange"}};

using NL = ENewLLDMode;
constexpr SEnumText<NL> kNewLLDModes[] = {{NL::BeforeEachAspiration, "BeforeEachAspiration"},
                                          {NL::BeforeEachTipChange, "BeforeEachTipChange"},
                                          {NL::BeforeEachSourceChange, "BeforeEachSourceChange"}};

using LH = ELessSampleHandling;
constexpr SEnumText<LH> kLessSampleHandlings[] = {{LH::No, "No"},
                                                  {LH::AcceptWithUnclear, "AcceptWithUnclear"},
                                                  {LH::Accept, "Accept"}};

using MP = EMinPresenceHandling;
// Narrower than the handling of too little sample above: there is no plain "Accept" here.
constexpr SEnumText<MP> kMinPresenceHandlings[] = {{MP::No, "No"}, {MP::AcceptWithUnclear, "AcceptWithUnclear"}};

using DM = EDispenseMode;
// The text "SurfaceCLLD" has capitals throughout, unlike the "cLLD" of the aspiration and DVC
// modes; the spellings cannot be exchanged. SideStep has a text in the editor's build only.
constexpr SEnumText<DM> kDispenseModes[] = {
    {DM::FreeJet, "FreeJet"},
    {DM::SurfaceSearchBottom, "SurfaceSearchBottom"},
    {DM::SurfaceAbsoluteLL, "SurfaceAbsoluteLL"},
    {DM::SurfaceCLLD, "SurfaceCLLD"},
    {DM::AboveLabwareTop, "AboveLabwareTop"},
    {DM::AboveBottom, "AboveBottom"},
#if SCRIPTMODEL_EDITOR_BUILD
    {DM::SideStep, "SideStep"},
#endif
};

using DV = EDVCMode;
// The enumerators are in capitals but the texts carry a small c or p, so a text cannot be derived
// from its enumerator's name.
constexpr SEnumText<DV> kDVCModes[] = {{DV::NoDVC, "NoDVC"},
                                       {DV::DVC_CLLD, "DVC_cLLD"},
                                       {DV::DVC_PLLD, "DVC_pLLD"},
                                       {DV::DVC_CLLD_PLLD, "DVC_cLLD_pLLD"},
                                       {DV::SetExpectedVolume, "SetExpectedVolume"}};

using PI = EPipettingMode;
// These are the same three ratio texts that the liquid classes use, but "mix" is not among them.
constexpr SEnumText<PI> kPipettingModes[] = {{PI::OneToOne, "1:1"}, {PI::OneToN, "1:n"}, {PI::NToOne, "n:1"}};

using WD = EWasteDispenseMode;
#if SCRIPTMODEL_EDITOR_BUILD
// The editor's set has KeepWasteInTipUntilTipDiscard and lacks WasteToLiquidWaste; the other build
// has it the other way round. Code that carries a waste mode across the builds must allow for a
// value without a text.
constexpr SEnumText<WD> kWasteDispenseModes[] = {{WD::WasteToSource, "WasteToSource"},
                                                 {WD::WasteDiscardWithTip, "WasteDiscardWithTip"},
                                                 {WD::KeepWasteInTipUntilTipDiscard, "KeepWasteInTipUntilTipDiscard"}};
// Each build names a fallback that its own array contains, so the two definitions have to change
// together with the arrays.
constexpr const char* kWasteDispenseFallBack = "WasteToSource";
#else
constexpr SEnumText<WD> kWasteDispenseModes[] = {{WD::WasteToSource, "WasteToSource"},
                                                 {WD::WasteToLiquidWaste, "WasteToLiquidWaste"},
                                                 {WD::WasteDiscardWithTip, "WasteDiscardWithTip"}};
// Not the text of 0: a mode without a text goes to the liquid waste.
constexpr const char* kWasteDispenseFallBack = "WasteToLiquidWaste";
#endif

using TT = ETipType;
// AutoSelect comes first, but TipTypeTexts falls back to the last entry.
constexpr SEnumText<TT> kTipTypes[] = {{TT::AutoSelect, "AutoSelect"},
                                       {TT::Tip50, "Tip50"},
                                       {TT::Tip200, "Tip200"},
                                       {TT::Tip1500, "Tip1500"}};

using TU = ETipUsageStrategy;
constexpr SEnumText<TU> kTipUsageStrategies[] = {{TU::AfterEachDispense, "AfterEachDispense"},
                                                 {TU::AfterTransferredVolume, "AfterTransferredVolume"},
                                                 {TU::AfterEachSourceWell, "AfterEachSourceWell"},
                                                 {TU::OneTipSet, "OneTipSet"}};

using PT = EPickTipStrategy;
constexpr SEnumText<PT> kPickTipStrategies[] = {{PT::CleanTips, "CleanTips"},
                                                {PT::UseParkedTips, "UseParkedTips"},
                                                {PT::UseKeptTips, "UseKeptTips"}};

using DL = EDropTipLocation;
constexpr SEnumText<DL> kDropTipLocations[] = {{DL::Waste, "Waste"}, {DL::ParkingPosition, "ParkingPosition"}};

using KT = EKeepTips;
constexpr SEnumText<KT> kKeepTips[] = {{KT::No, "No"},
                                       {KT::AboveSource, "AboveSource"},
                                       {KT::AboveLiquidWaste, "AboveLiquidWaste"},
                                       {KT::AboveDefaultParkPosition, "AboveDefaultParkPosition"}};
} // namespace

const CEnumTextTable<EAspirationMode>& AspirationModeTexts()
{
    // The table is a compile-time constant, so it needs no construction at run time and can be
    // used while other statics are still being initialised. The same holds for the tables below.
    static constexpr CEnumTextTable<EAspirationMode> table(kAspirationModes, "AbsoluteLL",
                                                           "Aspiration mode not defined");
    return table;
}

const CEnumTextTable<EAspirationMode>& MixModeTexts()
{
    // Uses the five-entry view, so AutoCLLD and AutoPLLD have no text for mixing even in the build
    // where aspiration knows them. Fallback and message are those of aspiration.
    static constexpr CEnumTextTable<EAspirationMode> table(kMixModes, "AbsoluteLL", "Aspiration mode not defined");
    return table;
}

const CEnumTextTable<ELLDSensitivity>& CLLDSensitivityTexts()
{
    static constexpr CEnumTextTable<ELLDSensitivity> table(kSensitivities, "Default", "CLLD Sensitivity not defined");
    return table;
}

const CEnumTextTable<ELLDSensitivity>& PLLDSensitivityTexts()
{
    // Only the message tells this table from the CLLD one; it lets a reader see which of the two
    // settings was undefined.
    static constexpr CEnumTextTable<ELLDSensitivity> table(kSensitivities, "Default", "PLLD Sensitivity not defined");
    return table;
}

const CEnumTextTable<ELLDSensitivity>& DispenseCLLDSensitivityTexts()
{
    static constexpr CEnumTextTable<ELLDSensitivity> table(kSensitivities, "Default",
                                                           "Dispense CLLD Sensitivity not defined");
    return table;
}

const CEnumTextTable<EPreMixMode>& PreMixModeTexts()
{
    static constexpr CEnumTextTable<EPreMixMode> table(kPreMixModes, "BeforeFirstAspiration",
                                                       "Premix Mode not defined");
    return table;
}

const CEnumTextTable<ENewLLDMode>& NewLLDModeTexts()
{
    static constexpr CEnumTextTable<ENewLLDMode> table(kNewLLDModes, "BeforeEachAspiration", "NewLLD Mode not defined");
    return table;
}

const CEnumTextTable<ELessSampleHandling>& LessSampleHandlingTexts()
{
    // The fallback is the entry that accepts nothing, and the table for minimum presence below has
    // the same one.
    static constexpr CEnumTextTable<ELessSampleHandling> table(kLessSampleHandlings, "No",
                                                               "LessSampleHandling Mode not defined");
    return table;
}

const CEnumTextTable<EMinPresenceHandling>& MinPresenceHandlingTexts()
{
    static constexpr CEnumTextTable<EMinPresenceHandling> table(kMinPresenceHandlings, "No",
                                                                "MinPresenceHandling Mode not defined");
    return table;
}

const CEnumTextTable<EDispenseMode>& DispenseModeTexts()
{
    static constexpr CEnumTextTable<EDispenseMode> table(kDispenseModes, "FreeJet", "Dispense mode not defined");
    return table;
}

const CEnumTextTable<EDVCMode>& DVCModeTexts()
{
    static constexpr CEnumTextTable<EDVCMode> table(kDVCModes, "NoDVC", "DVC mode not defined");
    return table;
}

const CEnumTextTable<EPipettingMode>& PipettingModeTexts()
{
    static constexpr CEnumTextTable<EPipettingMode> table(kPipettingModes, "1:1", "Pipetting mode not defined");
    return table;
}

const CEnumTextTable<EWasteDispenseMode>& WasteDispenseModeTexts()
{
    // The fallback comes from the build's constant: an unknown mode becomes WasteToSource in the
    // editor and WasteToLiquidWaste otherwise.
    static constexpr CEnumTextTable<EWasteDispenseMode> table(kWasteDispenseModes, kWasteDispenseFallBack,
                                                              "Waste dispense mode not defined");
    return table;
}

const CEnumTextTable<ETipType>& TipTypeTexts()
{
    // A tip type without a text is given as "Tip1500", not as "AutoSelect", so an undefined value
    // turns into a definite tip size.
    static constexpr CEnumTextTable<ETipType> table(kTipTypes, "Tip1500", "Tip type not defined");
    return table;
}

const CEnumTextTable<ETipUsageStrategy>& TipUsageStrategyTexts()
{
    static constexpr CEnumTextTable<ETipUsageStrategy> table(kTipUsageStrategies, "AfterEachDispense",
                                                             "Tip usage strategy not defined");
    return table;
}

const CEnumTextTable<EPickTipStrategy>& PickTipStrategyTexts()
{
    static constexpr CEnumTextTable<EPickTipStrategy> table(kPickTipStrategies, "CleanTips",
                                                            "Pick tip strategy not defined");
    return table;
}

const CEnumTextTable<EDropTipLocation>& DropTipLocationTexts()
{
    static constexpr CEnumTextTable<EDropTipLocation> table(kDropTipLocations, "Waste",
                                                            "Drop tip location not defined");
    return table;
}

const CEnumTextTable<EKeepTips>& KeepTipsTexts()
{
    // With "No" as the fallback, an undefined value does not ask for tips to be kept.
    static constexpr CEnumTextTable<EKeepTips> table(kKeepTips, "No", "Keep Tips not defined");
    return table;
}
} // namespace SCRIPTMODEL_NS::abstractcommands
