#pragma once

// What libkZip offers to the programs that load it by name (CZip does so on
// its first unpacking): one C function, so that nothing but libzip's own
// library needs libzip, and only once an archive is opened.

#include <stddef.h>

extern "C" {
// The bounds of one unpacking (see CZip::Limits).
struct KZipLimits
{
    long long maxEntries;
    long long maxTotalSize;
    long long maxRatio;
    long long ratioFreeSize;
};

// Unpacks the archive into the destination folder (both in the local 8-bit
// encoding of file names) as CZip::extract describes; 1 on success, else 0
// with the reason in UTF-8 in error (cut to errorSize, always terminated).
// reservedName (may be null): a name in the destination, '/' separated, that
// no entry may take, neither as a file nor as a folder on its way; an archive
// holding such an entry is refused as a whole.
typedef int (*KZipExtractFunction)(const char* archive, const char* destination, const KZipLimits* limits,
                                   const char* reservedName, char* error, size_t errorSize);
}

// The exported name of the KZipExtractFunction.
#define KZIP_EXTRACT_FUNCTION "kZipExtract"
