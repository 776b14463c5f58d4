#pragma once

#include <QString>

// Where the resources monitor reads its figures: a memory text in the format
// of the Linux meminfo file ("MemTotal:  126420 kB" ...) and a disk text in
// the output format of "df -m" (a header line, then one line per volume:
// device, 1M-blocks, used, available, use%, mount point). The monitor checks
// the line of the checked device and sizes the usable disk space from the
// line of the sizing device.
class IResourceTexts
{
public:
    virtual ~IResourceTexts() = default;
    // Empty when no figures can be read.
    virtual QString MemoryText() = 0;
    virtual QString DiskFreeText() = 0;
    virtual QString CheckedDevice() = 0;
    virtual QString SizingDevice() = 0;
};
