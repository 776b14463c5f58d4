#pragma once

#include "platform/klog/CKTracerSupport.h"
#include "services/dispatcher/CEventSubscriber.h"

class IProcEvent;
class IResourceTexts;

// One judgement of the disk: made for each check, it sizes the usable disk
// space when it is built and compares the checked volume's use with the
// disk warning levels of the system configuration. On the instrument's disk
// table the usable size is the sizing (backup) disk's total divided by
// UsableShareDivisor; with real figures it is the checked volume's own total,
// so that the quota is that volume's use.
class CDiskSpaceInfo : public CEventSubscriber, public CKTracerSupport
{
    Q_OBJECT

public:
    // Usable size until a sizing volume is measured.
    static constexpr double DefaultUsableDiskSize = 330000.0;
    // Share of the sizing volume that may be used: its size divided by this.
    static constexpr double UsableShareDivisor = 3.1;

    // Sizes the usable disk space from the sizing volume's line of the texts
    // (not owned; they must outlive the object).
    explicit CDiskSpaceInfo(IResourceTexts& texts);
    ~CDiskSpaceInfo() override;

    // Judges the checked volume: the state, with the check's process event
    // (170030 to 170033, or 170001 / 170003 when the check cannot be made;
    // the state then stays what it was).
    int CheckDiskSpace(IProcEvent& event);

    double GetUsableDiskSize() const { return m_dUsableDiskSize; }
    int GetLastState() const { return m_nLastState; }

    const char* GetTracerCategory() const override { return "DiskSpaceInfo"; }

private:
    void ComputeUsableDiskSize();

    IResourceTexts& m_texts;
    int m_nLastState = 0;
    double m_dUsableDiskSize = DefaultUsableDiskSize;
};
