#pragma once

// The plug-in's options (stored in the settings group named by its identifier).
namespace ValidatorOptions
{
inline constexpr const char* ShowCreated = "ShowCreated";   // column "Created", default false
inline constexpr const char* ShowModified = "ShowModified"; // column "Modified", default true
inline constexpr const char* ShowRead = "ShowRead";         // column "Read", default false
inline constexpr const char* ShowStatus = "ShowStatus";     // column "Status" and the checks, default true
}
