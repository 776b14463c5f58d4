#pragma once

// The calculation record and the calculator are the classes the calculator
// plug-in offers to other modules. Everything else of the plug-in keeps the
// hidden visibility every module of the suite is compiled with; a member of an
// exported class that is not offered is marked hidden.
#define IC_CALCULATION_EXPORT __attribute__((visibility("default")))
#define IC_CALCULATION_HIDDEN __attribute__((visibility("hidden")))
