// klibxml over libxml2 and libxslt.

#include "klibxml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace
{
// Documents are parsed without network access, without entity substitution
// and without loading external DTDs; blank text between elements is dropped
// and CDATA sections arrive as text nodes.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOCDATA | XML_PARSE_NOERROR
                              | XML_PARSE_NOWARNING;
// The documents handed out are only read, never changed, so short texts may
// live inside their nodes instead of in allocations of their own.
constexpr int kDocumentParseOptions = kParseOptions | XML_PARSE_COMPACT;
constexpr int kForbiddenOptions = XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_DTDVALID
                                  | XML_PARSE_XINCLUDE | XML_PARSE_HUGE;

// Texts computed for nodes whose value is not a single text node; they live
// as long as their document.
struct DocumentTexts
{
    std::unordered_map<const xmlNode*, std::string> values;
};

std::mutex g_textsMutex;
std::unordered_map<const xmlDoc*, std::unique_ptr<DocumentTexts>> g_texts;

xsltDocLoaderFunc g_libxsltLoader = nullptr;
xsltSecurityPrefsPtr g_securityPrefs = nullptr;

// Documents that style sheets pull in (xsl:import, xsl:include, document())
// are read with the same restrictions as every other document.
xmlDocPtr RestrictedLoader(const xmlChar* uri, xmlDictPtr dict, int options, void* ctxt, xsltLoadType type)
{
    options = (options & ~kForbiddenOptions) | XML_PARSE_NONET;
    return g_libxsltLoader(uri, dict, options, ctxt, type);
}

void InitializeOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        // Nothing the parser is asked to fetch (schema includes and imports,
        // DTDs, entities) may come over the network.
        xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
        xsltInit();
        g_libxsltLoader = xsltDocDefaultLoader;
        xsltSetLoaderFunc(RestrictedLoader);
        g_securityPrefs = xsltNewSecurityPrefs();
        xsltSetSecurityPrefs(g_securityPrefs, XSLT_SECPREF_WRITE_FILE, xsltSecurityForbid);
        xsltSetSecurityPrefs(g_securityPrefs, XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
        xsltSetSecurityPrefs(g_securityPrefs, XSLT_SECPREF_READ_NETWORK, xsltSecurityForbid);
        xsltSetSecurityPrefs(g_securityPrefs, XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
        // Also used while style sheets are compiled (imports).
        xsltSetDefaultSecurityPrefs(g_securityPrefs);
    });
}

// Copies the text into the buffer, cut to fit, always terminated.
void CopyText(char* buffer, int capacity, const char* text)
{
    if (!buffer || capacity <= 0)
        return;
    const size_t size = strnlen(text, static_cast<size_t>(capacity) - 1);
    std::memcpy(buffer, text, size);
    buffer[size] = 0;
}

void SetErrorText(char* buffer, int capacity, const std::string& text)
{
    CopyText(buffer, capacity, text.c_str());
}

std::string FormatError(const xmlError* error)
{
    if (!error || !error->message)
        return "0: unknown error";
    std::string message = error->message;
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    return std::to_string(error->line) + ": " + message;
}

struct ErrorCollector
{
    std::string first;
};

void CollectError(void* userData, xmlErrorPtr error)
{
    auto* collector = static_cast<ErrorCollector*>(userData);
    if (collector->first.empty())
        collector->first = FormatError(error);
}

// Validates against an XML Schema file; false with the first error in 'error'.
bool ValidateAgainstSchema(xmlDocPtr doc, const char* schemaPath, std::string& error)
{
    ErrorCollector collector;
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(schemaPath);
    if (!parser) {
        error = "0: cannot read schema";
        return false;
    }
    xmlSchemaSetParserStructuredErrors(parser, CollectError, &collector);
    xmlSchemaPtr schema = xmlSchemaParse(parser);
    xmlSchemaFreeParserCtxt(parser);
    if (!schema) {
        error = collector.first.empty() ? std::string("0: invalid schema") : collector.first;
        return false;
    }
    xmlSchemaValidCtxtPtr validator = xmlSchemaNewValidCtxt(schema);
    bool valid = false;
    if (validator) {
        xmlSchemaSetValidStructuredErrors(validator, CollectError, &collector);
        valid = xmlSchemaValidateDoc(validator, doc) == 0;
        xmlSchemaFreeValidCtxt(validator);
    }
    xmlSchemaFree(schema);
    if (!valid)
        error = collector.first.empty() ? std::string("0: document not valid") : collector.first;
    return valid;
}

HKXMLNODE FinishParse(xmlParserCtxtPtr ctxt, xmlDocPtr doc, HKXMLDOC* docOut, const char* schemaPath, int validate,
                      char* errorText, int errorCapacity)
{
    std::string error;
    if (!doc || !xmlDocGetRootElement(doc)) {
        error = FormatError(xmlCtxtGetLastError(ctxt));
    } else if (validate && schemaPath && *schemaPath && !ValidateAgainstSchema(doc, schemaPath, error)) {
        // error filled
    } else {
        *docOut = reinterpret_cast<HKXMLDOC>(doc);
        return reinterpret_cast<HKXMLNODE>(xmlDocGetRootElement(doc));
    }
    if (doc)
        xmlFreeDoc(doc);
    SetErrorText(errorText, errorCapacity, error);
    return nullptr;
}

xmlNodePtr AsNode(HKXMLNODE node)
{
    return reinterpret_cast<xmlNodePtr>(node);
}
xmlDocPtr AsDoc(HKXMLDOC doc)
{
    return reinterpret_cast<xmlDocPtr>(doc);
}

bool IsTextNode(const xmlNode* node)
{
    return node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE;
}

void AppendText(const xmlNode* node, std::string& out)
{
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (IsTextNode(child)) {
            if (child->content)
                out += reinterpret_cast<const char*>(child->content);
        } else if (child->type == XML_ELEMENT_NODE) {
            AppendText(child, out);
        }
    }
}

// Parses with a fresh parser context; read() makes the document.
template<typename Read>
HKXMLNODE Parse(HKXMLDOC* doc, bool hasInput, const char* schemaPath, int validate, char* errorText, int errorCapacity,
                Read read)
{
    if (!doc)
        return nullptr;
    *doc = nullptr;
    if (!hasInput) {
        SetErrorText(errorText, errorCapacity, "0: no input");
        return nullptr;
    }
    InitializeOnce();
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        SetErrorText(errorText, errorCapacity, "0: out of memory");
        return nullptr;
    }
    HKXMLNODE root = FinishParse(ctxt, read(ctxt), doc, schemaPath, validate, errorText, errorCapacity);
    xmlFreeParserCtxt(ctxt);
    return root;
}

// Hands the parser the text in memory a piece at a time, as a file would be,
// so that it neither copies the whole text nor keeps more than a window of it.
struct MemoryReader
{
    const char* at;
    const char* end;
};

int ReadMemoryPiece(void* context, char* buffer, int length)
{
    auto* reader = static_cast<MemoryReader*>(context);
    const auto size = static_cast<int>(std::min<std::ptrdiff_t>(length, reader->end - reader->at));
    std::memcpy(buffer, reader->at, static_cast<size_t>(size));
    reader->at += size;
    return size;
}

struct ResultBuffer
{
    xmlChar* text = nullptr;
    int size = 0;
};
} // namespace

extern "C" {

int GetDLLVersion(void)
{
    return KLIBXML_INTERFACE_VERSION;
}

HKXMLNODE ReadXMLMemory(const char* text, int length, HKXMLDOC* doc, const char* schemaPath, int validate,
                        char* errorText, int errorCapacity)
{
    const bool hasText = text && length >= 0;
    return Parse(doc, hasText, schemaPath, validate, errorText, errorCapacity, [&](xmlParserCtxtPtr ctxt) {
        // A UTF-8 byte order mark is dropped, as for a text handed over whole.
        const bool mark = length >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0;
        MemoryReader reader{mark ? text + 3 : text, text + length};
        return xmlCtxtReadIO(ctxt, ReadMemoryPiece, nullptr, &reader, nullptr, "UTF-8", kDocumentParseOptions);
    });
}

HKXMLNODE ParseXMLFile(const char* path, HKXMLDOC* doc, const char* schemaPath, int validate, char* errorText,
                       int errorCapacity)
{
    return Parse(doc, path != nullptr, schemaPath, validate, errorText, errorCapacity,
                 [&](xmlParserCtxtPtr ctxt) { return xmlCtxtReadFile(ctxt, path, nullptr, kDocumentParseOptions); });
}

void FreeXMLDocument(HKXMLDOC doc)
{
    if (!doc)
        return;
    {
        std::lock_guard<std::mutex> lock(g_textsMutex);
        g_texts.erase(AsDoc(doc));
    }
    xmlFreeDoc(AsDoc(doc));
}

HKXMLNODE GetXMLNextNode(HKXMLNODE node)
{
    return node ? reinterpret_cast<HKXMLNODE>(AsNode(node)->next) : nullptr;
}

HKXMLNODE GetXMLChildNode(HKXMLNODE node)
{
    return node ? reinterpret_cast<HKXMLNODE>(AsNode(node)->children) : nullptr;
}

const char* GetXMLNodeName(HKXMLNODE node)
{
    if (!node)
        return nullptr;
    const xmlNode* n = AsNode(node);
    if (IsTextNode(n))
        return "text";
    return n->name ? reinterpret_cast<const char*>(n->name) : "";
}

const char* GetXMLNodeValue(HKXMLNODE node)
{
    if (!node)
        return nullptr;
    const xmlNode* n = AsNode(node);
    if (IsTextNode(n) || n->type == XML_COMMENT_NODE || n->type == XML_PI_NODE)
        return n->content ? reinterpret_cast<const char*>(n->content) : "";
    if (n->type != XML_ELEMENT_NODE && n->type != XML_ATTRIBUTE_NODE)
        return "";
    if (!n->children)
        return "";
    // The common case: one text child, handed out as it is.
    if (!n->children->next && IsTextNode(n->children))
        return n->children->content ? reinterpret_cast<const char*>(n->children->content) : "";

    std::string text;
    AppendText(n, text);
    std::lock_guard<std::mutex> lock(g_textsMutex);
    std::unique_ptr<DocumentTexts>& texts = g_texts[n->doc];
    if (!texts)
        texts = std::make_unique<DocumentTexts>();
    std::string& stored = texts->values[n];
    stored = std::move(text);
    return stored.c_str();
}

const char* GetXMLActualDTDName(HKXMLDOC doc)
{
    if (!doc)
        return nullptr;
    const xmlDtd* dtd = xmlGetIntSubset(AsDoc(doc));
    return dtd && dtd->name ? reinterpret_cast<const char*>(dtd->name) : nullptr;
}

int GetXMLAttribute(const char* name, char* buffer, int capacity, HKXMLNODE node)
{
    if (!name || !node || AsNode(node)->type != XML_ELEMENT_NODE)
        return 0;
    xmlAttrPtr attribute = xmlHasProp(AsNode(node), reinterpret_cast<const xmlChar*>(name));
    if (!attribute || attribute->type != XML_ATTRIBUTE_NODE)
        return 0;
    const xmlNode* only = attribute->children;
    if (!only) {
        CopyText(buffer, capacity, "");
        return 1;
    }
    // The common case: the value is one text, handed over as it is.
    if (!only->next && only->type == XML_TEXT_NODE) {
        CopyText(buffer, capacity, only->content ? reinterpret_cast<const char*>(only->content) : "");
        return 1;
    }
    xmlChar* value = xmlNodeListGetString(AsNode(node)->doc, attribute->children, 1);
    CopyText(buffer, capacity, value ? reinterpret_cast<const char*>(value) : "");
    xmlFree(value);
    return 1;
}

HKXMLNODE SelectXMLSection(HKXMLDOC doc, const char* path, int /*flags*/)
{
    if (!doc)
        return nullptr;
    xmlNodePtr root = xmlDocGetRootElement(AsDoc(doc));
    if (!path || !*path)
        return reinterpret_cast<HKXMLNODE>(root);
    xmlNodePtr level = root;
    xmlNodePtr found = nullptr;
    std::string rest(path);
    while (true) {
        const size_t bar = rest.find('|');
        const std::string name = rest.substr(0, bar);
        found = nullptr;
        for (xmlNodePtr candidate = level; candidate; candidate = candidate->next) {
            if (candidate->type == XML_ELEMENT_NODE && name == reinterpret_cast<const char*>(candidate->name)) {
                found = candidate;
                break;
            }
        }
        if (!found)
            return nullptr;
        if (bar == std::string::npos)
            break;
        rest.erase(0, bar + 1);
        level = found->children;
    }
    return reinterpret_cast<HKXMLNODE>(found->children);
}

HKXMLBUFFER ApplyXSLTStylesheet(const char* stylesheetPath, HKXMLDOC doc, int /*flags*/)
{
    if (!stylesheetPath || !doc)
        return nullptr;
    InitializeOnce();
    xmlDocPtr styleDoc = xmlReadFile(stylesheetPath, nullptr, kParseOptions);
    if (!styleDoc)
        return nullptr;
    xsltStylesheetPtr style = xsltParseStylesheetDoc(styleDoc);
    if (!style) {
        xmlFreeDoc(styleDoc);
        return nullptr;
    }
    ResultBuffer* buffer = nullptr;
    xsltTransformContextPtr ctxt = xsltNewTransformContext(style, AsDoc(doc));
    if (ctxt && xsltSetCtxtSecurityPrefs(g_securityPrefs, ctxt) == 0) {
        xmlDocPtr result = xsltApplyStylesheetUser(style, AsDoc(doc), nullptr, nullptr, nullptr, ctxt);
        if (result && ctxt->state == XSLT_STATE_OK) {
            auto output = std::make_unique<ResultBuffer>();
            if (xsltSaveResultToString(&output->text, &output->size, result, style) == 0) {
                if (!output->text) {
                    output->text = static_cast<xmlChar*>(xmlMalloc(1));
                    if (output->text)
                        output->text[0] = 0;
                    output->size = 0;
                }
                if (output->text)
                    buffer = output.release();
            }
        }
        if (result)
            xmlFreeDoc(result);
    }
    if (ctxt)
        xsltFreeTransformContext(ctxt);
    xsltFreeStylesheet(style);
    return reinterpret_cast<HKXMLBUFFER>(buffer);
}

void FreeXMLBuffer(HKXMLBUFFER buffer)
{
    auto* result = reinterpret_cast<ResultBuffer*>(buffer);
    if (!result)
        return;
    xmlFree(result->text);
    delete result;
}

const char* GetXMLBufferContent(HKXMLBUFFER buffer)
{
    auto* result = reinterpret_cast<ResultBuffer*>(buffer);
    return result && result->text ? reinterpret_cast<const char*>(result->text) : nullptr;
}

int GetXMLBufferUse(HKXMLBUFFER buffer)
{
    auto* result = reinterpret_cast<ResultBuffer*>(buffer);
    return result ? result->size : 0;
}

} // extern "C"
