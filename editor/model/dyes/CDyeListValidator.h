#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QList>

class CDyeList;
class CProcEvent;

// Checks a dye list: every dye has a name (120023) and no name is met twice
// (120024, the name as parameter 1; names compare case-sensitively).
class CDyeListValidator : public CKTracerSupport
{
public:
    const char* GetTracerCategory() const override { return "DyeListValidator"; }

    // Every finding, in list order; true when there is none.
    bool Validate(const CDyeList& list, QList<CProcEvent>& findings) const;
    // The same with one event, which holds the last finding.
    bool Validate(const CDyeList& list, CProcEvent& event) const;
    // Appends every finding to the list; true when there is none.
    bool ValidateDyeList(const CDyeList& list, QList<CProcEvent>& events) const;
};
