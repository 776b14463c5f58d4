#pragma once

// The periodic work of a service: one cycle, and the time to wait before the next one.
class IServiceTask
{
public:
    // One cycle; false when it could not run (the configuration is not usable).
    virtual bool Execute() = 0;
    // Milliseconds until the next cycle.
    virtual int GetSleepTimeMs() = 0;
    virtual ~IServiceTask() = default;
};
