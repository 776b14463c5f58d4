// A module that carries the calculation's objects the way the calculator
// plug-in does; the calculation classes it offers are what other modules see.
#include "iccalculator/calculation/CIcCalcData.h"
