#pragma once

// The calculation record and the calculator are the classes the calculator
// plug-in offers to other modules. Everything else of the plug-in keeps the
// hidden visibility every module of the suite is compiled with; a member of an
// exported class that is not offered is marked hidden.
//
// The plug-in's page and plug-in classes live in namespace IcCalculator; these stay in the global
// namespace:
// - the classes of this folder: CIcCalcData and CIcCalculator are exported, and other modules
//   link them by their names (a namespace would rename every exported symbol); the types their
//   members name (SIcCalcValues, CIcCalcInfoData, SIcTube, SIcEluateVolume) and the data model
//   over the record (CIcCalcDataModel) stay with them;
// - the page's form (Ui::DlgICCalculator), named as forms are.
#define IC_CALCULATION_EXPORT __attribute__((visibility("default")))
#define IC_CALCULATION_HIDDEN __attribute__((visibility("hidden")))
