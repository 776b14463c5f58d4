#pragma once

class IFileTypeFilter;
class IProcEvent;
class QString;

// Computes, appends and verifies the checksum signature line of a text.
// fileType -1 stands for "any type"; for another type the operations answer
// true at once when a filter is set that does not check that type.
class ISignatureTool
{
public:
    virtual ~ISignatureTool() = default; // slot 0
    // true when the signature value is the AES form or the short AES form of
    // the body; otherwise false with code 250000 (no signature line), 250001
    // (wrong value) or 250002 (no usable cipher key; parameter 1 the key
    // file's path) on the event; 250003 (parameter 1 why) when the digest and
    // cipher module cannot be loaded. The text is not changed.
    virtual bool Verify(IProcEvent& event, const QString& text, int fileType = -1) = 0; // slot 1
    // The same, accepting only the MD5 form (result files of old instrument
    // software); it needs no key (but the digest module, 250003 without it).
    virtual bool VerifyMd5(IProcEvent& event, const QString& text, int fileType = -1) = 0; // slot 2
    // Replaces an existing signature line by a new one carrying the AES form;
    // false with code 250002 and the key file's path when the signature cannot
    // be computed for want of a usable key, 250003 for want of the digest and
    // cipher module (the text is then unchanged).
    virtual bool Sign(IProcEvent& event, QString& text, int fileType = -1) = 0; // slot 3
    // The filter's answer; true without a filter.
    virtual bool IsFileTypeChecked(int fileType) = 0; // slot 4
    // The filter (not owned) or null.
    virtual void SetFileTypeFilter(IFileTypeFilter* filter) = 0; // slot 5
};
