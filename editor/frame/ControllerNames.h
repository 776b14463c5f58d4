#pragma once

#include <QString>

namespace AcsEditor
{
class CAssayControlSetManager;
class CAssayParameterSetManagerEDT;

// The names and managers the controller's life shares between its files.
namespace ControllerNames
{
// The process's managers (a caller that uses them includes their headers).
CAssayControlSetManager& AcsManager();
CAssayParameterSetManagerEDT& ApsManager();

// The call methods and their file types.
inline const QString kOpen = QStringLiteral("Open");
inline const QString kOpenAPS = QStringLiteral("OpenAPS");
inline constexpr int kFileTypeAssayControlSet = 3;
inline constexpr int kFileTypeAssayParameterSet = 34;
} // namespace ControllerNames
} // namespace AcsEditor
