/*
 * Loads libxslt at run time, binds its functions into one table and restricts what it may load
 * before handing the table out. Xslt does this once per process, so the first caller's forbidden
 * options hold for everyone, and a failed first attempt leaves null for all later calls. Once set
 * up, libxslt's document loads pass through RestrictedLoader, which changes the options and calls
 * the loader that was there before.
 */
#include "KXsltLibrary.h"

#include "KXmlMessages.h"

#include <dlfcn.h>

#include <mutex>

namespace
{
xsltDocLoaderFunc g_defaultLoader = nullptr;
int g_forbiddenParseOptions = 0;

xmlDocPtr RestrictedLoader(const xmlChar* uri, xmlDictPtr dict, int options, void* ctxt, xsltLoadType type)
{
    // Forbidden bits are cleared whatever libxslt asks for: NOENT with NOBLANKS becomes NOBLANKS
    // with NONET when NOENT is forbidden.
    options = (options & ~g_forbiddenParseOptions) | XML_PARSE_NONET;
    return g_defaultLoader(uri, dict, options, ctxt, type);
}

template<typename Function>
bool Bind(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

bool Open(SXslt& xslt)
{
    // RTLD_NOW makes unresolved functions fail here rather than during a transformation, and
    // RTLD_NODELETE keeps the bound pointers valid for the life of the process.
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
           && Bind(library, "xsltFreeTransformContext", xslt.freeTransformContext)
           && Bind(library, "xsltSetGenericErrorFunc", xslt.setGenericErrorFunc);
}
}

const SXslt* Xslt(int forbiddenParseOptions)
{
    static const SXslt* s_pXslt = nullptr;
    static std::once_flag once;
    std::call_once(once, [forbiddenParseOptions] {
        static SXslt xslt;
        if (!Open(xslt))
            return;
        xslt.init();
        // libxslt's messages (a style sheet's and a transformation's errors) go through one
        // handler of the process, which would print them.
        xslt.setGenericErrorFunc(nullptr, DropXmlMessage);
        g_forbiddenParseOptions = forbiddenParseOptions;
        // The symbol is a variable holding the loader, hence the dereference. It is read before
        // setLoaderFunc replaces it, or RestrictedLoader would end up calling itself.
        g_defaultLoader = *xslt.defaultLoader;
        xslt.setLoaderFunc(RestrictedLoader);
        xslt.securityPrefs = xslt.newSecurityPrefs();
        for (const xsltSecurityOption option : {XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
                                                XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
            xslt.setSecurityPrefs(xslt.securityPrefs, option, xslt.securityForbid);
        // Also used while style sheets are compiled (imports).
        xslt.setDefaultSecurityPrefs(xslt.securityPrefs);
        // Set last, so a non-null result means that every step above has run.
        s_pXslt = &xslt;
    });
    return s_pXslt;
}
