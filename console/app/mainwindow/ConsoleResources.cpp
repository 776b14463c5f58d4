#include "ConsoleResources.h"

#include <QtCore/qglobal.h>

void RegisterConsoleResources()
{
    Q_INIT_RESOURCE(kClient);
}
