/*
 * Answers for a PC by refusing both requests without touching the system.
 */
#include "ISystemControl.h"

bool CPcSystemControl::SetSystemClock(const QDateTime&)
{
    return false;
}

int CPcSystemControl::StopModules()
{
    return NotSupported;
}
