#pragma once

namespace AcsEditor
{
// The steps of both work flows; the values are fixed (the step markers, the page registration and
// the Next and Back tables use them). Each step has one page.
enum EDialogId : int
{
    DialogApplicationPackage = 0,   // both work flows
    DialogACSProtocolSelection = 1, // assay control set guided tour
    DialogACSElutionVolume = 2,
    DialogACSInternalControl = 3,
    DialogACSOverview = 4,
    DialogACSBasicInfo = 5,
    DialogACSQuick = 6,           // assay control set quick mode
    DialogAPSAssayDefinition = 7, // assay parameter set guided tour
    DialogAPSSampleInput = 8,
    DialogAPSQuantificationStd = 9,
    DialogAPSAssayControls = 10,
    DialogAPSAssayOutput = 11,
    DialogAPSAdditionalInfo = 12,
    DialogAPSIntegratedRun = 13,
    DialogAPSEditProcessAssaySetup1 = 14, // assay parameter set quick mode
    DialogAPSEditProcessAssaySetup2 = 15,
    DialogAPSEditProcessAssaySetup3 = 16,
    DialogProcessSelection = 17,
    DialogAPSNormalization = 18,
};

// The page sets: the keys under which pages are registered and the status pass runs.
enum EPageSet : int
{
    PageSetACSGuidedTour = 0,
    PageSetACSQuickMode = 1,
    PageSetAPSGuidedTour = 2,
    PageSetAPSQuickMode = 3,
};
} // namespace AcsEditor
