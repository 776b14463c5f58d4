#pragma once

#include <QString>

// The signature status of one file of the validator's list.
enum class EChecksumStatus
{
    Unsigned,    // no signature, or one that does not match the text
    Signed,      // the signature matches the text
    LegacySigned // a result file of old instrument software that carries only the old MD5 form
};

// Reads the file (UTF-8, line ends unchanged) and verifies its signature with
// the tool of its suffix. A file that cannot be read is unsigned.
EChecksumStatus CheckSignature(const QString& path);

// The same for a text that was read already; fileName chooses the tool.
EChecksumStatus CheckSignatureOfText(const QString& text, const QString& fileName);

// Whether the text is a sample tracking result file of old instrument
// software (0.x, 1.0 to 1.4, or exactly 1.5.0), whose signature may carry the
// MD5 form.
bool IsOldSampleTrackingFile(const QString& text);
