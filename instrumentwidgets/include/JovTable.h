#pragma once

// The Jov table under the include name that forms made with Designer use.
#include "instrumentwidgets/tables/CJovTable.h"
