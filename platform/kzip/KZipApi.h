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

// How entries meet files that exist in the destination.
struct KZipOptions
{
    // 0: an entry replaces the file of its name. 1: nothing of the destination is replaced: an
    // entry whose name is taken is stored beside it under a time-stamped name, unless the file
    // there (or one of its time-stamped copies) holds the same octets.
    int keepExisting;
    // With keepExisting, called once the whole archive is in place for every entry stored
    // beside a file of its name (both paths in the local 8-bit encoding); may be null.
    void (*keptBeside)(void* context, const char* existing, const char* storedAs);
    void* context;
};

// Unpacks the archive open as archive into the destination folder open as destination (a
// descriptor of a folder, as platform::CFolder holds it) as CZip::extract describes: whatever
// happens to the folder's name meanwhile, the entries land in the folder opened. The shown texts
// name the two in messages and in the paths given to keptBeside (local 8-bit encoding). 1 on
// success, else the reason in UTF-8 in error (cut to errorSize, always terminated) and -1 when
// the archive is refused (for what it holds, or for what stands on an entry's way: unpacking it
// again meets the same refusal while both stay as they are), 0 for any other failure.
// reservedName (may be null): a name in the destination, '/' separated, that no entry may take,
// neither as a file nor as a folder on its way; an archive holding such an entry is refused as a
// whole. options may be null (entries replace files of their names).
typedef int (*KZipExtractFunction)(int archive, int destination, const char* shownArchive, const char* shownDestination,
                                   const KZipLimits* limits, const char* reservedName, const KZipOptions* options,
                                   char* error, size_t errorSize);
}

// The exported name of the KZipExtractFunction.
#define KZIP_EXTRACT_FUNCTION "kZipExtractAt"
