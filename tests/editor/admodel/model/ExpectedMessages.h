#pragma once

// Messages of the editor model's checks that several tests expect, as the user reads them.
namespace ExpectedMessages
{
inline constexpr char16_t kExtraVolumeLimit[] = u"Enter an extra volume within the displayed limits.";
inline constexpr char16_t kStandardVolume[] = u"Enter an assay standard volume within the displayed limits.";
inline constexpr char16_t kFileName[] =
    u"The file name is invalid.\nValid file names must not contain blank or one of the following characters: "
    u"äöüÄÖÜ?:,;/\\ and must end with .xml.";
} // namespace ExpectedMessages
