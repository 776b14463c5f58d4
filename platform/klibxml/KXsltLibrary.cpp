#include "KXsltLibrary.h"

#include <dlfcn.h>

namespace
{
template<typename Function>
bool Bind(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}
}

bool OpenXslt(SXslt& xslt)
{
    void* library = dlopen(KLIBXML_XSLT_LIBRARY, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library)
        return false;
    return Bind(library, "xsltInit", xslt.init) && Bind(library, "xsltDocDefaultLoader", xslt.defaultLoader)
           && Bind(library, "xsltSetLoaderFunc", xslt.setLoaderFunc)
           && Bind(library, "xsltNewSecurityPrefs", xslt.newSecurityPrefs)
           && Bind(library, "xsltSetSecurityPrefs", xslt.setSecurityPrefs)
           && Bind(library, "xsltSecurityForbid", xslt.securityForbid)
           && Bind(library, "xsltSetDefaultSecurityPrefs", xslt.setDefaultSecurityPrefs)
           && Bind(library, "xsltParseStylesheetDoc", xslt.parseStylesheetDoc)
           && Bind(library, "xsltFreeStylesheet", xslt.freeStylesheet)
           && Bind(library, "xsltNewTransformContext", xslt.newTransformContext)
           && Bind(library, "xsltSetCtxtSecurityPrefs", xslt.setCtxtSecurityPrefs)
           && Bind(library, "xsltApplyStylesheetUser", xslt.applyStylesheetUser)
           && Bind(library, "xsltSaveResultToString", xslt.saveResultToString)
           && Bind(library, "xsltFreeTransformContext", xslt.freeTransformContext);
}
