#pragma once

#include <QStringList>

// The 496 time zone names of the system configuration, in their fixed order.
const QStringList& TimeZoneNames();
