#pragma once

#include <QDateTime>

// What the system configuration asks of the operating system: setting the
// clock and stopping the instrument's module programs before both modules
// restart. Nothing here looks programs up by name.
class ISystemControl
{
public:
    virtual ~ISystemControl() = default;
    // Sets the system clock to the date and time (UTC); false when refused.
    virtual bool SetSystemClock(const QDateTime& utc) = 0;
    // Stops the module programs; the exit status of the stop (0: stopped).
    virtual int StopModules() = 0;
};

// The operating system of a PC: the PC is no instrument, so its clock is
// never set and there are no module programs to stop. Both refuse.
class CPcSystemControl : public ISystemControl
{
public:
    // The status StopModules answers: the stop is not supported here.
    static constexpr int NotSupported = 1;

    bool SetSystemClock(const QDateTime& utc) override;
    int StopModules() override;
};
