#pragma once

namespace AcsEditor
{
// The folder beside the set folder into which the summary reports of saved sets are written.
inline constexpr char kApsReportFolderName[] = "AssayParameterSetReports";
} // namespace AcsEditor
