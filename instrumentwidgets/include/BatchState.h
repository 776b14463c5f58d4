#pragma once

// The batch state panel under the include name that forms made with Designer use.
#include "instrumentwidgets/status/CBatchState.h"
