#pragma once

// libxslt for klibxml, opened by name when the first style sheet is applied: programs that only
// read documents never load it.

#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

// The libxslt functions that klibxml calls.
struct SXslt
{
    decltype(&xsltInit) init = nullptr;
    xsltDocLoaderFunc* defaultLoader = nullptr;
    decltype(&xsltSetLoaderFunc) setLoaderFunc = nullptr;
    decltype(&xsltNewSecurityPrefs) newSecurityPrefs = nullptr;
    decltype(&xsltSetSecurityPrefs) setSecurityPrefs = nullptr;
    decltype(&xsltSecurityForbid) securityForbid = nullptr;
    decltype(&xsltSetDefaultSecurityPrefs) setDefaultSecurityPrefs = nullptr;
    decltype(&xsltParseStylesheetDoc) parseStylesheetDoc = nullptr;
    decltype(&xsltFreeStylesheet) freeStylesheet = nullptr;
    decltype(&xsltNewTransformContext) newTransformContext = nullptr;
    decltype(&xsltSetCtxtSecurityPrefs) setCtxtSecurityPrefs = nullptr;
    decltype(&xsltApplyStylesheetUser) applyStylesheetUser = nullptr;
    decltype(&xsltSaveResultToString) saveResultToString = nullptr;
    decltype(&xsltFreeTransformContext) freeTransformContext = nullptr;
};

// Opens libxslt (for the rest of the process: its state is process-wide) and binds every
// function; false when it cannot be opened or lacks one. Not thread-safe: the caller opens once.
bool OpenXslt(SXslt& xslt);
