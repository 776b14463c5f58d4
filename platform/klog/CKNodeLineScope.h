#pragma once

#include "KLogExport.h"

// While an object lives, the node of a read document that its thread hands to a handler stands
// on this line of the document. The handler names the node by its name and this line in what it
// traces, never by its value. A reader and the handlers it calls live in modules of their own;
// this library is the one they share, so the line is seen on both sides. Scopes nest; other
// threads are not affected.
class KLOG_EXPORT CKNodeLineScope
{
public:
    // line: the first line is 1; 0 when not known.
    explicit CKNodeLineScope(int line);
    ~CKNodeLineScope();

    CKNodeLineScope(const CKNodeLineScope&) = delete;
    CKNodeLineScope& operator=(const CKNodeLineScope&) = delete;

    // The line of the innermost scope of the calling thread; 0 outside any.
    static int Current();

private:
    int m_nOuter;
};
