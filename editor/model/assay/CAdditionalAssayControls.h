#pragma once

#include "editor/model/assay/CAssayRecord.h"

#include <QString>

// Whether the user may add assay controls of their own, and their labware
// (element "AdditionalAssayControls"; no version element).
class CAdditionalAssayControls : public CAssayRecord
{
public:
    const char* GetClassName() const override { return "AdditionalAssayControls"; }
    bool Serialize(ISerializer* serializer) override;

    bool m_bAdditionalAssayControlsAllowed = false;
    QString m_strLabware;
    bool m_bSkipMiniInventoryScan = false;
};
