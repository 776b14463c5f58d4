#pragma once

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
} // namespace ControllerNames
} // namespace AcsEditor
