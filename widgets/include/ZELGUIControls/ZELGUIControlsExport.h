/*
 * Exports the marked classes when ZELGUICONTROLS_LIBRARY is defined, otherwise imports them.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(ZELGUICONTROLS_LIBRARY)
#define ZELGUICONTROLS_EXPORT Q_DECL_EXPORT
#else
#define ZELGUICONTROLS_EXPORT Q_DECL_IMPORT
#endif
