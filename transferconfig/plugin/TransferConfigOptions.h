#pragma once

// The names of the transfer configuration plug-in's options (IOption). The texts name the options
// in the plug-in's option map and its settings group: they never change.
namespace TransferConfigOptions
{
inline constexpr char kDir[] = "Dir";               // the configuration root
inline constexpr char kMaxMruDirs[] = "MaxMruDirs"; // length of the recent root list
} // namespace TransferConfigOptions
