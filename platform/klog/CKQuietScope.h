#pragma once

#include "KLogExport.h"

// While an object lives, every entry its thread writes (traces and named logs alike) is
// dropped, and asking whether a level is enabled answers no. A reader that traced the failure
// of a file once reads the unchanged file again without writing the same lines once more.
// Scopes nest; other threads trace as before.
class KLOG_EXPORT CKQuietScope
{
public:
    // quiet false: a scope that changes nothing (so that a caller can decide at run time).
    explicit CKQuietScope(bool quiet = true);
    ~CKQuietScope();

    CKQuietScope(const CKQuietScope&) = delete;
    CKQuietScope& operator=(const CKQuietScope&) = delete;

    // Whether the calling thread is inside a quiet scope.
    static bool IsQuiet();

private:
    bool m_bQuiet;
};
