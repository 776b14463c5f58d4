#pragma once

// libxslt for klibxml, opened by name when the first style sheet is applied: programs that only
// read documents never load it.

#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

// The libxslt functions that klibxml calls, and the security settings of every transformation.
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
    decltype(&xsltSetGenericErrorFunc) setGenericErrorFunc = nullptr;
    // Style sheets may not write files, create directories or use the network.
    xsltSecurityPrefsPtr securityPrefs = nullptr;
};

// libxslt, opened (for the rest of the process: its state is process-wide), bound and set up on
// the first call, after libxml2's parser was initialised: documents that style sheets pull in
// (xsl:import, xsl:include, document()) are read without the forbidden parse options and never
// over the network, and its messages are dropped (never printed). Null when it cannot be opened
// or lacks a function.
const SXslt* Xslt(int forbiddenParseOptions);
