#pragma once

#include <QtCore/qglobal.h>

// Marks what the instrument widget library exports; everything else stays hidden.
#if defined(KGUICONTROLS_LIBRARY)
#define KGUICONTROLS_EXPORT Q_DECL_EXPORT
#else
#define KGUICONTROLS_EXPORT Q_DECL_IMPORT
#endif
