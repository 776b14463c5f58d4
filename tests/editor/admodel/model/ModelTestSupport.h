#pragma once

#include "editor/admodel/model/CAssayDefinitionManagerEDT.h"

namespace
{
// A model of its own for a test, with the model's list of master mix reagents at hand.
class CEditingModel : public AcsEditor::CAssayDefinitionManagerEDT
{
public:
    using CAssayDefinitionManagerEDT::m_reagentsForMM;
};
} // namespace
