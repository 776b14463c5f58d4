/*
 * Initialises three Qt resource sets explicitly, since a linker may drop them from a static
 * library.
 */
#include "ConsoleResources.h"

#include <QtCore/qglobal.h>

void RegisterConsoleResources()
{
    Q_INIT_RESOURCE(kClient);
    Q_INIT_RESOURCE(ZELStyle);
    Q_INIT_RESOURCE(About);
}
