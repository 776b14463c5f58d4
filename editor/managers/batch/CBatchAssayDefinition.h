#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What batch planning reads of an assay definition: the output labware and
// cycler group, the output cooling, the controls and standards with their
// options, the master mix's internal control and dyes, and the reaction
// volumes (master mix volume plus the sample's, standard's or control's
// pipetting volume). The planner keeps a copy per assay.
struct CBatchAssayDefinition
{
    // The cooling of the output rack.
    struct SCooling
    {
        int Target = 0;
        int ToleranceBand = 0;
        bool UserAllowedToSwitchOffCooling = false;

        bool operator==(const SCooling& other) const = default;
    };

    struct SStandard
    {
        QString Name;
        double Concentration = 0.0;
        bool IsOptional = false;
        bool DistributeToAllOutputPlates = true;
    };

    struct SExternalControl
    {
        QString Name;
        bool IsPositive = true;
        bool IsOptional = false;
        double Concentration = 0.0;
        bool DistributeToAllOutputPlates = true;
        // Master mix volume plus the control's pipetting volume.
        double ReactionVolume = 0.0;
    };

    // The master mix destination type of schema 3.
    static constexpr int MASTER_MIX_SCHEMA_3 = 3;

    // The definition's name (its header's ScriptName) and the header's IvD flag.
    QString Name;
    bool IvD = false;
    QString LabwareOutputPlate;
    QString LabwareCategoryOutput;
    QString CyclerGroup;
    SCooling OutputCooling;
    QString ConcentrationUnit;
    int MasterMixDestinationType = 0;
    // A reagent of the master mix is an internal control.
    bool UsesInternalControl = false;
    // The master mix's Dyes text split at ", ".
    QStringList MasterMixDyes;
    double SampleReactionVolume = 0.0;
    double StandardReactionVolume = 0.0;

    // The standard list.
    bool StandardsConcentrationChangeable = false;
    bool StandardsDistributionSchemeChangeable = false;
    QList<SStandard> Standards;
    bool HasDilutionParameters = false;
    QString NameOfStandardSeries;

    // The external control list.
    bool ControlsConcentrationChangeable = false;
    bool ControlsDistributionSchemeChangeable = false;
    bool AdditionalAssayControlsAllowed = false;
    QList<SExternalControl> ExternalControls;

    bool IsMasterMixSchema3() const { return MasterMixDestinationType == MASTER_MIX_SCHEMA_3; }
    // The reaction volume of the external control of that name (exact text);
    // -1.0 when there is none.
    double GetControlReactionVolume(const QString& controlName) const
    {
        for (const SExternalControl& control : ExternalControls)
            if (control.Name == controlName)
                return control.ReactionVolume;
        return -1.0;
    }
    // The name of standard n of the dilution series ("Series-1" for n = 0).
    QString GetStandardSeriesName(unsigned int n) const
    {
        return NameOfStandardSeries + QLatin1Char('-') + QString::number(n + 1);
    }
};
