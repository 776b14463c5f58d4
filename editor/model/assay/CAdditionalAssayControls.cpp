/*
 * Binds three plain fields to their elements and answers true whatever the single calls return;
 * unreadable nodes go to the inherited handler.
 */
#include "editor/model/assay/CAdditionalAssayControls.h"

#include "core/xmlbinding/ISerializer.h"

bool CAdditionalAssayControls::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeBool("AdditionalAssayControlsAllowed", &m_bAdditionalAssayControlsAllowed);
    serializer->SerializeString("Labware", &m_strLabware);
    serializer->SerializeBool("SkipMiniInventoryScan", &m_bSkipMiniInventoryScan);
    return true;
}
