#pragma once

#include "ScriptModelBuild.h"

#include "core/serialize/BlankText.h"

namespace SCRIPTMODEL_NS
{
using ::ClaimBlankText;
} // namespace SCRIPTMODEL_NS
