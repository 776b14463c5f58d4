#pragma once

// The up-down control under the include name that forms made with Designer use.
#include "instrumentwidgets/tables/CJovUpDownControl.h"
