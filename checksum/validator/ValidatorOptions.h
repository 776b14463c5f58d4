#pragma once

// The plug-in's options (stored in the settings group named by its identifier).
namespace ValidatorOptions
{
inline constexpr char kShowCreated[] = "ShowCreated";   // column "Created", default false
inline constexpr char kShowModified[] = "ShowModified"; // column "Modified", default true
inline constexpr char kShowRead[] = "ShowRead";         // column "Read", default false
inline constexpr char kShowStatus[] = "ShowStatus";     // column "Status" and the checks, default true
} // namespace ValidatorOptions
