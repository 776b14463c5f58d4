#pragma once

#include <QString>

// Where the resources monitor reads its figures: a memory text in the format
// of the Linux meminfo file ("MemTotal:  126420 kB" ...) and a disk text in
// the output format of "df -m" (a header line, then one line per volume:
// device, 1M-blocks, used, available, use%, mount point). The monitor checks
// the line of the checked device.
//
// The instrument's own disk table sizes the usable disk space from the line
// of the sizing device (its backup disk, of which a share may be used); real
// figures of a watched volume are judged by that volume's own size.
class IResourceTexts
{
public:
    virtual ~IResourceTexts() = default;
    // Empty when no figures can be read.
    virtual QString MemoryText() = 0;
    virtual QString DiskFreeText() = 0;
    virtual QString CheckedDevice() = 0;
    virtual QString SizingDevice() = 0;
    // True for the instrument's disk table, whose usable size is a share of
    // the sizing device; false for real figures of a watched volume.
    virtual bool IsInstrumentDiskTable() const = 0;
};
