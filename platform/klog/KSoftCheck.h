#pragma once

#include "KLogExport.h"

// A soft check: a condition that only a programming error can make false (a null pointer that was
// set before, a key or index of our own making, an owner that must be this one), where the caller
// can still go on safely and no process event is defined for the case. The macro answers the
// condition's truth; when it is false it writes "<file>:<line>: check failed: <condition>" at Error
// to the category "SoftCheck" (so the registered error category gets a copy), and the caller
// recovers:
//
//     if (!KSOFT_CHECK(m_pRecord))
//         return;
//
// The condition is evaluated once. Never use it where the false case is a normal state (an optional
// collaborator, nobody logged in, outside data) or where a process event is due: those keep their
// plain test or raise their event.
#define KSOFT_CHECK(condition) (static_cast<bool>(condition) ? true : KSoftCheckFailed(__FILE__, __LINE__, #condition))

// The failing half of KSOFT_CHECK: writes the entry and answers false.
KLOG_EXPORT bool KSoftCheckFailed(const char* file, int line, const char* condition);
