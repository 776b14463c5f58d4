#pragma once

#include "editor/labware/address/CContainerAddr.h"
#include "editor/sampleinfo/SampleInformation.h"

#include <QString>

namespace AcsEditor
{
// One planned assay point: what goes from which source position (none for
// standards, controls and reserved positions) to which output position, and
// the volume to be set up there.
class CAssayPointDescriptor
{
public:
    using ESampleType = SampleInformation::ESampleType;

    CAssayPointDescriptor() = default;
    CAssayPointDescriptor(const QString& reagentName, bool needsIC, const CContainerAddr& sourceAddr,
                          const CContainerAddr& destAddr, ESampleType sourceType, ESampleType originalSourceType,
                          double outputVolume);
    CAssayPointDescriptor(const CAssayPointDescriptor&) = default;
    CAssayPointDescriptor& operator=(const CAssayPointDescriptor&) = default;
    virtual ~CAssayPointDescriptor() = default;

    // "SourceType='S', OriginalSourceType='S', ReagentName='x', NeedsIC=true,
    // SourceAddr='...', DestAddr='...', OutputVolume='20.0'".
    QString ToString() const;

    const QString& GetReagentName() const { return m_strReagentName; }
    const CContainerAddr& GetSourceAddr() const { return m_sourceAddr; }
    ESampleType GetSourceType() const { return m_eSourceType; }
    ESampleType GetOriginalSourceType() const { return m_eOriginalSourceType; }
    const CContainerAddr& GetDestAddr() const { return m_destAddr; }
    bool GetNeedsIC() const { return m_bNeedsIC; }
    double GetOutputVolume() const { return m_dOutputVolume; }

private:
    QString m_strReagentName;
    CContainerAddr m_sourceAddr;
    ESampleType m_eSourceType = SampleInformation::SampleTypeNone;
    ESampleType m_eOriginalSourceType = SampleInformation::SampleTypeNone;
    CContainerAddr m_destAddr;
    bool m_bNeedsIC = false;
    double m_dOutputVolume = 0.0;
};
}
