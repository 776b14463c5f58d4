#pragma once

#include <QString>

class IProcEvent;

// The signature status of one file of the validator's list.
enum class EChecksumStatus
{
    Unsigned,     // no signature, or one that does not match the text
    Signed,       // the signature matches the text
    LegacySigned, // a result file of old instrument software that carries only the old MD5 form
    NotChecked    // the file carries a signature that this installation cannot check (its
                  // digest and cipher module or its key is missing)
};

// Reads the file (UTF-8, line ends unchanged) and verifies its signature with
// the tool of its suffix. A file that cannot be read is unsigned. NotChecked tells the
// installation's fault on pWhyNotChecked (when given): code 250003 naming the module's file, or
// 250002 naming the key file.
EChecksumStatus CheckSignature(const QString& path, IProcEvent* pWhyNotChecked = nullptr);

// The same for a text that was read already; fileName chooses the tool.
EChecksumStatus CheckSignatureOfText(const QString& text, const QString& fileName,
                                     IProcEvent* pWhyNotChecked = nullptr);

// Whether the text is a sample tracking result file of old instrument
// software (0.x, 1.0 to 1.4, or exactly 1.5.0), whose signature may carry the
// MD5 form.
bool IsOldSampleTrackingFile(const QString& text);
