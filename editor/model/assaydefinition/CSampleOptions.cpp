/*
 * Serializes the replicate count, extra volume and pipetting information of the samples, with the
 * pipetting information tied to the sample options context.
 */
#include "editor/model/assaydefinition/CSampleOptions.h"

#include "scriptmodel/parameters/CommandContexts.h"

#include "core/xmlbinding/ISerializer.h"

CSampleOptions::CSampleOptions()
{
    m_pipettingInfo.SetContext(SCRIPTMODEL_NS::contexts::kSampleOptions);
}

bool CSampleOptions::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    // Only the version decides the result; the fields below are handled even when it is false.
    const bool result = SerializeVersion(serializer, "SampleOptionsVersion", "SampleOptions");
    // Set again before writing, since callers can change the pipetting information through its
    // non-const getter.
    if (!serializer->IsLoading())
        m_pipettingInfo.SetContext(SCRIPTMODEL_NS::contexts::kSampleOptions);
    serializer->SerializeInt("DefaultNumberOfReplicates", &m_nDefaultNumberOfReplicates);
    serializer->SerializeInt("ExtraVolume", &m_nExtraVolume);
    serializer->SerializeObject("PipettingInfo", &m_pipettingInfo);
    return result;
}
