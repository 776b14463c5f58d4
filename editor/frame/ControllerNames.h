#pragma once

#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"

#include <QString>

namespace AcsEditor
{
// The names and managers the controller's life shares between its files.
namespace ControllerNames
{
inline CAssayControlSetManager& AcsManager()
{
    return *CAssayControlSetManager::GetInstance();
}

inline CAssayParameterSetManagerEDT& ApsManager()
{
    return *CAssayParameterSetManagerEDT::Instance();
}

// The call methods and their file types.
inline const QString kOpen = QStringLiteral("Open");
inline const QString kOpenAPS = QStringLiteral("OpenAPS");
inline constexpr int kFileTypeAssayControlSet = 3;
inline constexpr int kFileTypeAssayParameterSet = 34;
} // namespace ControllerNames
} // namespace AcsEditor
