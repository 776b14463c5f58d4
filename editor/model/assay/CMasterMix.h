#pragma once

#include "editor/model/assay/CAssayRecord.h"
#include "editor/model/assay/CExtraVolumeList.h"
#include "editor/model/assay/CMasterMixDestinationInfo.h"
#include "editor/model/assay/CMixOptions.h"
#include "editor/model/assay/CReagentList.h"
#include "editor/model/dyes/CDyeList.h"
#include "editor/model/pipetting/CPipettingInfo.h"

#include <QString>

// Whether and how the assay setup module prepares the reaction master mix of
// an assay definition: its reagents, mixing and pipetting, extra volumes, dyes
// and destination (element "MasterMix").
class CMasterMix : public CVersionedAssayRecord
{
public:
    CMasterMix();
    CMasterMix(const CMasterMix& other);
    CMasterMix& operator=(const CMasterMix& other);
    ~CMasterMix() override;

    const char* GetClassName() const override { return "MasterMix"; }
    bool Serialize(ISerializer* serializer) override;

    // Some reagent is the internal control.
    bool UsesInternalControl() const { return m_reagentList.HasInternalControl(); }
    // The split-volume pipetting information was read or written once: its
    // script item version is not 0.
    bool HasSplitVolumePipettingInfo() const { return m_pipettingInfoSplitVolumeMMX.GetScriptItemVersion() != 0; }

    bool m_bDoCreate = false;
    CReagentList m_reagentList;
    CMixOptions m_mixOptions;
    CPipettingInfo m_pipettingInfo;
    // Pipetting of the split volume when an internal control is a reagent.
    CPipettingInfo m_pipettingInfoSplitVolumeMMX;
    int m_nExtraVolume = 0;
    double m_dExtraVolumeForReagentsInMicroLitre = 0.0;
    CMasterMixDestinationInfo m_destinationInfo;
    // The dyes as one text, as older files hold them; read, never written.
    QString m_strDyes;
    bool m_bCanOverrideDyes = true;
    bool m_bMultiAssayRunMixMMxBeforeDistributionTwice = true;
    CExtraVolumeList m_extraVolumeList;
    bool m_bSkipMiniInventoryScan = false;
    CDyeList m_dyeList;

private:
    void RegisterItems();
    void SetContexts();
    // Adds the dyes named in the older text form to the dye list, each name
    // once.
    void MergeDyesText(const QString& text);
    // Written while a reagent is the internal control, or when it was read.
    bool ShouldWriteSplitVolume() const { return UsesInternalControl() || HasSplitVolumePipettingInfo(); }
};
