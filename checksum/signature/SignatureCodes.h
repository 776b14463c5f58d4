#pragma once

// Process-event codes of the signature tools. Every code has its text in the English catalogue
// (translations/en/JOV_en.ts, context "ErrorCodes").
namespace SignatureCodes
{
// The file carries no signature: no prefix, or no suffix after the last prefix.
inline constexpr int SIGNATURE_MISSING = 250000;
// The signature matches none of the accepted forms.
inline constexpr int SIGNATURE_MISMATCH = 250001;
// No usable cipher key; p1 the key file's path.
inline constexpr int SIGNATURE_NOT_COMPUTED = 250002;
// The digest and cipher module (libkChecksumCrypto) cannot be loaded; p1 why, naming its file.
inline constexpr int SIGNATURE_MODULE_MISSING = 250003;
// No key: the suite's settings file that names the key file is not read, as another account can
// change it or a step of its way; p1 the settings file, p2 the step, its owner and its mode.
inline constexpr int KEY_SETTINGS_REFUSED = 250004;
// No key: the key file is not read, as another account can change it or a step of its way; p1
// the key file, p2 the step, its owner and its mode.
inline constexpr int KEY_FILE_REFUSED = 250005;
} // namespace SignatureCodes
