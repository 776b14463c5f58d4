/*
 * Copies mix options through AssignPipetting plus the mixing parameters, and serializes them
 * through SerializeMixing under the mix-options context.
 */
#include "editor/model/assay/CMixOptions.h"

#include "scriptmodel/parameters/CommandContexts.h"

CMixOptions& CMixOptions::operator=(const CMixOptions& other)
{
    if (this == &other)
        return *this;
    AssignPipetting(other);
    m_mixingParameters = other.m_mixingParameters;
    return *this;
}

bool CMixOptions::Serialize(ISerializer* serializer)
{
    return SerializeMixing(serializer, SCRIPTMODEL_NS::contexts::kMixOptions);
}
