#pragma once

// Process-event codes of the assay parameter set component: the lookups of its sets and the
// findings of its checks. The summary of a failed check (320019) and the dilution factor of a
// standards series (320060) are the definition documents' codes (DefinitionCodes).
namespace ApsManagerCodes
{
// Lookups
// ERROR: p1 the panel name no set lists
inline constexpr int PanelUnknown = 320003;
// WARNING: p1 the UID, which is the name of a set
inline constexpr int UidNamesASet = 320005;
// WARNING: p1 the UID, which is a panel of a set
inline constexpr int UidNamesAPanel = 320006;
// ERROR: p1 the UID that two sets carry
inline constexpr int UidNotUnique = 320007;
// ERROR: p1 the UID that no set carries
inline constexpr int UidUnknown = 320008;

// Replicate counts
// p1 the set, p2 the count's element: NTC count without an NTC
inline constexpr int NtcCountWithoutNtc = 320009;
// p1 the set: no NTC with IC replicates
inline constexpr int NtcWithIcCountZero = 320010;
// p1 the set: no NTC without IC replicates
inline constexpr int NtcWithoutIcCountZero = 320011;
// p1 the set, p2 the count's element: no internal control
inline constexpr int NtcWithIcCountWithoutIc = 320012;
// p1 the set, p2 the count's element: standard replicates without standards or dilution series
inline constexpr int StandardCountWithoutStandards = 320013;
// no assay control replicates
inline constexpr int AcCountZero = 320014;
// no negative external control replicates
inline constexpr int NegEcCountZero = 320015;
// no positive external control replicates
inline constexpr int PosEcCountZero = 320016;
// no sample replicates
inline constexpr int SampleCountZero = 320017;
// no standard replicates though the definition has standards
inline constexpr int StandardCountZero = 320018;

// Assay definition, output format, standards and controls
// neither the set nor its definition names an output format
inline constexpr int NoOutputFormat = 320020;
// p1 "format: 'category'", p2 the definition's category
inline constexpr int OutputFormatCategory = 320021;
// p1 the assay definition's name
inline constexpr int AssayDefinitionUnknown = 320022;
// p1 the definition, p2 the unknown standards
inline constexpr int StandardsUnknown = 320023;
// p1 the definition, p2 the unknown controls
inline constexpr int AssayControlsUnknown = 320024;
// p1 the no-template controls selected as assay controls
inline constexpr int NtcSelectedAsControl = 320025;
// p1 the additional controls the definition has
inline constexpr int AdditionalControlDefined = 320026;
// p1 the cycler file format
inline constexpr int CyclerFileFormatUnknown = 320027;
// p1 the output format (rack type)
inline constexpr int OutputFormatUnknown = 320028;

// UID and panels
// p1 the UID, p2 the set that carries it
inline constexpr int UidUsed = 320030;
// p1 the UID, the name of a loaded set
inline constexpr int UidIsSetName = 320031;
// p1 the UID, a panel name
inline constexpr int UidIsPanelName = 320032;
// p1 the set whose UID is this set's name
inline constexpr int NameIsAnotherUid = 320033;
// p1 the panel name (empty, a UID or a set's name)
inline constexpr int PanelNameInvalid = 320034;

// Replicate counts above the largest (p1 the set, p2 the count, p3 the largest)
// assay control replicates
inline constexpr int TooManyAc = 320035;
// negative external control replicates
inline constexpr int TooManyNegEc = 320036;
// sample replicates
inline constexpr int TooManySamples = 320037;
// standard replicates
inline constexpr int TooManyStandards = 320038;
// NTC with IC replicates
inline constexpr int TooManyNtcWithIc = 320039;
// NTC without IC replicates
inline constexpr int TooManyNtcWithoutIc = 320040;

// Normalization
// p1 the normalization definition's name
inline constexpr int NormalizationUnknown = 320050;
// the coolings of normalization and assay differ
inline constexpr int CoolingDiffers = 320051;
// p1 the rack type, p2 the set: no dilution labware
inline constexpr int NormalizationRackType = 320052;
// the dilution labware list is empty
inline constexpr int DilutionLabwareEmpty = 320053;

// Replicate counts that a custom pattern sets (they must be 0)
// assay control replicates
inline constexpr int AcCountInPattern = 320054;
// standard replicates
inline constexpr int StandardCountInPattern = 320055;
// p1 the set: NTC with IC replicates
inline constexpr int NtcWithIcCountInPattern = 320056;
// p1 the set: NTC without IC replicates
inline constexpr int NtcWithoutIcCountInPattern = 320057;

// Custom pattern
// p1 the set's version, p2 the liquid, p3 the position type
inline constexpr int PatternLiquidUnknown = 320058;
// p1 how many, p2 'name(type)' of each, joined by ", "
inline constexpr int PatternPositionsMissing = 320059;

// Standards series
// p1 the concentration, p2 the set
inline constexpr int InitialConcentrationNotPositive = 320061;
// p1 the number of standards, p2 the set
inline constexpr int TooFewSeriesStandards = 320062;

// Normalization concentrations
// p1 the target concentration
inline constexpr int TargetNotPositive = 320063;
// p1 the minimum concentration
inline constexpr int MinimumNegative = 320064;
// p1 the minimum, p2 the target
inline constexpr int TargetBelowMinimum = 320065;
// p1 the maximum concentration
inline constexpr int MaximumNotPositive = 320066;
// p1 the maximum, p2 the target
inline constexpr int TargetAboveMaximum = 320067;

// the definition's dilution series is not optional
inline constexpr int DilutionSeriesMissing = 320068;

// WARNING: p1 the count's element, p2 its value, p3 the value it was put right to, p4 the text of
// the refusal of the replicate count check
inline constexpr int CountPutRight = 320069;

// ERROR: p1 the normalization definition's name; no normalization definition manager
inline constexpr int NormalizationManagerMissing = 20001;
} // namespace ApsManagerCodes
