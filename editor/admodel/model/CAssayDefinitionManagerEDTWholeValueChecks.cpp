// The checks that weigh a value against the rest of the model: the package and panel names, the
// name against the names in use, the total reaction volume against the volumes of the mix, and
// the lists of reagents, assay controls and extra volumes. They accept every value for now; the
// checks themselves come with the definition folder's reading.
#include "CAssayDefinitionManagerEDT.h"

namespace AcsEditor
{
bool CAssayDefinitionManagerEDT::ValidateNewADPackageName(const QString&, QString&)
{
    return true;
}

bool CAssayDefinitionManagerEDT::ValidatePanel(const QString&, QString&)
{
    return true;
}

bool CAssayDefinitionManagerEDT::ValidateAssayDefinitionNameConflict(const QString&, QString&)
{
    return true;
}

bool CAssayDefinitionManagerEDT::IsTotalReactionVolumeSampleValid(const QString&, QString&)
{
    return true;
}

bool CAssayDefinitionManagerEDT::ValidateReagentForMMList(const QList<CReagentForMM>&, QString&)
{
    return true;
}

bool CAssayDefinitionManagerEDT::ValidateAssayControlList(const QList<CExternalControl>&, QString&)
{
    return true;
}

bool CAssayDefinitionManagerEDT::IsExtraVolumeListNonUnique(const QList<CExtraVolumeItemEdt>&, QString&)
{
    return true;
}

bool CAssayDefinitionManagerEDT::IsExtraVolumeListRangeValid(const QList<CExtraVolumeItemEdt>&, QString&)
{
    return true;
}
} // namespace AcsEditor
