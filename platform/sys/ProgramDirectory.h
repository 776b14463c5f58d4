#pragma once

#include <QString>

namespace platform
{
// Absolute directory of the running executable, without a trailing slash.
// It does not depend on a QCoreApplication and is computed once.
QString ProgramDirectory();
}
