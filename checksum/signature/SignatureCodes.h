#pragma once

// Process-event codes of the signature tools.
namespace SignatureCodes
{
inline constexpr int SIGNATURE_MISSING = 250000;      // no prefix, or no suffix after the last prefix
inline constexpr int SIGNATURE_MISMATCH = 250001;     // the value matches none of the accepted forms
inline constexpr int SIGNATURE_NOT_COMPUTED = 250002; // no usable cipher key; p1 the key file's path
}
