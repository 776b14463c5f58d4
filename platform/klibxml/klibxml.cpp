// klibxml over libxml2 and libxslt. libxslt is opened when the first style sheet is applied:
// most programs only read documents, and its loading would cost every one of them at start.

#include "klibxml.h"

#include "KXmlDocument.h"
#include "KXmlMessages.h"
#include "KXmlSaxReader.h"
#include "KXsltLibrary.h"

#include "platform/xmlbounds/XmlBounds.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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

// Counts the outside resources (files, entities) that a schema compile on
// this thread loads; -1 while no compile counts.
thread_local int t_schemaLoads = -1;

xmlParserInputPtr CountingLoader(const char* url, const char* id, xmlParserCtxtPtr ctxt)
{
    if (t_schemaLoads >= 0)
        ++t_schemaLoads;
    return xmlNoNetExternalEntityLoader(url, id, ctxt);
}

void InitializeOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        // Nothing the parser is asked to fetch (schema includes and imports,
        // DTDs, entities) may come over the network; what a schema compile
        // fetches is counted.
        xmlSetExternalEntityLoader(CountingLoader);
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

// The cause of a parse's failure: the first cause among what libxml2 said during it, else its
// last error.
std::string Cause(xmlParserCtxtPtr ctxt)
{
    const KXmlMessages* messages = KXmlMessages::Current();
    if (messages && !messages->FirstCause().empty())
        return messages->FirstCause();
    return FormatXmlError(xmlCtxtGetLastError(ctxt));
}

struct ErrorCollector
{
    std::string first;
};

void CollectError(void* userData, xmlErrorPtr error)
{
    auto* collector = static_cast<ErrorCollector*>(userData);
    if (collector->first.empty())
        collector->first = FormatXmlError(error);
}

// Counts the loads of one compile on this thread.
class LoadCount
{
public:
    LoadCount() { t_schemaLoads = 0; }
    ~LoadCount() { t_schemaLoads = -1; }
    LoadCount(const LoadCount&) = delete;
    LoadCount& operator=(const LoadCount&) = delete;
    int Loads() const { return t_schemaLoads; }
};

struct DocDeleter
{
    void operator()(xmlDocPtr doc) const { xmlFreeDoc(doc); }
};
using Doc = std::unique_ptr<xmlDoc, DocDeleter>;

struct SchemaDeleter
{
    void operator()(xmlSchemaPtr schema) const { xmlSchemaFree(schema); }
};
using Schema = std::unique_ptr<xmlSchema, SchemaDeleter>;

struct ParserDeleter
{
    void operator()(xmlParserCtxtPtr ctxt) const { xmlFreeParserCtxt(ctxt); }
};
using Parser = std::unique_ptr<xmlParserCtxt, ParserDeleter>;

// A compiled schema and the document it was compiled from, which the schema
// refers to for as long as it lives (freed after the schema).
struct CompiledSchema
{
    Doc document;
    Schema schema;
    // The main file was the only resource the compile loaded.
    bool selfContained = false;
    // Declares ID types: libxml2 finds duplicate IDs only on a tree.
    bool identities = false;

    // Whether a document may be checked while it is read: what the schema
    // says of it then is what its check of the tree says.
    bool Streamable() const { return selfContained && !identities; }
};

// Whether the schema document names one of the ID types anywhere a type is
// named (by its local name, whatever the prefix).
bool NamesIdentityTypes(xmlDocPtr document)
{
    static constexpr std::string_view kTypeAttributes[] = {"type", "base", "itemType", "memberTypes"};
    static constexpr std::string_view kIdentityTypes[] = {"ID", "IDREF", "IDREFS"};
    // Document order without recursion.
    for (xmlNodePtr node = xmlDocGetRootElement(document); node;) {
        if (node->type == XML_ELEMENT_NODE) {
            for (xmlAttrPtr attribute = node->properties; attribute; attribute = attribute->next) {
                const std::string_view name(reinterpret_cast<const char*>(attribute->name));
                if (attribute->ns
                    || std::find(std::begin(kTypeAttributes), std::end(kTypeAttributes), name)
                           == std::end(kTypeAttributes))
                    continue;
                xmlChar* value = xmlNodeListGetString(document, attribute->children, 1);
                const std::string names = value ? reinterpret_cast<const char*>(value) : "";
                xmlFree(value);
                std::size_t at = 0;
                while (at < names.size()) {
                    const std::size_t end = std::min(names.find_first_of(" \t\r\n", at), names.size());
                    std::string_view qname = std::string_view(names).substr(at, end - at);
                    qname.remove_prefix(qname.find(':') == std::string_view::npos ? 0 : qname.find(':') + 1);
                    if (std::find(std::begin(kIdentityTypes), std::end(kIdentityTypes), qname)
                        != std::end(kIdentityTypes))
                        return true;
                    at = end + 1;
                }
            }
            if (node->children) {
                node = node->children;
                continue;
            }
        }
        while (node && !node->next) {
            node = node->parent;
            if (node && node->type != XML_ELEMENT_NODE)
                node = nullptr;
        }
        node = node ? node->next : nullptr;
    }
    return false;
}

// Compiles the schema from its text as read from the file at the path (the
// path is its base for relative references); null with the first error in
// 'error', with the line where libxml2 names one.
std::shared_ptr<const CompiledSchema> CompileSchema(const char* schemaPath, const std::string& text, std::string& error)
{
    auto compiled = std::make_shared<CompiledSchema>();
    const LoadCount loads;
    Parser parser(xmlNewParserCtxt());
    if (!parser || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = parser ? "0: schema too large" : "0: out of memory";
        return nullptr;
    }
    // Read as libxml2's schema parser reads a schema file.
    compiled->document.reset(xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), schemaPath,
                                               nullptr, XML_PARSE_NOENT | XML_PARSE_NONET));
    if (!compiled->document || !xmlDocGetRootElement(compiled->document.get())) {
        error = Cause(parser.get());
        return nullptr;
    }
    ErrorCollector collector;
    xmlSchemaParserCtxtPtr schemaParser = xmlSchemaNewDocParserCtxt(compiled->document.get());
    if (!schemaParser) {
        error = "0: out of memory";
        return nullptr;
    }
    xmlSchemaSetParserStructuredErrors(schemaParser, CollectError, &collector);
    compiled->schema.reset(xmlSchemaParse(schemaParser));
    xmlSchemaFreeParserCtxt(schemaParser);
    if (!compiled->schema) {
        error = collector.first.empty() ? std::string("0: invalid schema") : collector.first;
        return nullptr;
    }
    compiled->selfContained = loads.Loads() == 0;
    compiled->identities = NamesIdentityTypes(compiled->document.get());
    return compiled;
}

// Compiled schemas kept for the next document: a definition folder checks
// every file against the same schema, and compiling it costs more than
// checking a file. A schema is compiled from the very text it is kept with,
// under its path, and taken again only when the file still holds that text.
// A schema whose compile loaded anything besides its own file (includes,
// imports, redefinitions, entities) is compiled afresh every time, since
// those can change while its own text stays the same.
class SchemaCache
{
public:
    // The schema compiled from the file at the path as it is now, kept or
    // compiled now; null with the first error in 'error'. The caller holds
    // Mutex().
    std::shared_ptr<const CompiledSchema> Get(const char* schemaPath, std::string& error)
    {
        std::string text;
        if (!ReadFile(schemaPath, text)) {
            error = std::string("0: failed to load external entity \"") + schemaPath + "\"";
            return nullptr;
        }
        const auto kept = std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept& entry) {
            return entry.path == schemaPath && entry.text == text;
        });
        if (kept != m_kept.end()) {
            std::rotate(m_kept.begin(), kept, kept + 1); // most recent first
            return m_kept.front().compiled;
        }
        std::shared_ptr<const CompiledSchema> compiled = CompileSchema(schemaPath, text, error);
        if (!compiled || !compiled->selfContained || text.size() > kMaxKeptBytes)
            return compiled;
        std::erase_if(m_kept, [&](const Kept& entry) { return entry.path == schemaPath; });
        if (m_kept.size() >= kKeptSchemas)
            m_kept.pop_back();
        m_kept.insert(m_kept.begin(), Kept{schemaPath, std::move(text), compiled});
        return compiled;
    }

    std::mutex& Mutex() { return m_mutex; }

private:
    static constexpr std::size_t kKeptSchemas = 16;
    static constexpr std::size_t kMaxKeptBytes = 4 * 1024 * 1024;

    struct Kept
    {
        std::string path;
        std::string text;
        std::shared_ptr<const CompiledSchema> compiled;
    };

    // The whole file as it is now.
    static bool ReadFile(const char* path, std::string& text)
    {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            return false;
        std::ostringstream content;
        content << file.rdbuf();
        if (file.bad())
            return false;
        text = std::move(content).str();
        return true;
    }

    std::mutex m_mutex;
    std::vector<Kept> m_kept;
};

SchemaCache& Schemas()
{
    static SchemaCache cache;
    return cache;
}

// The schema a document is checked against: compiled once per document,
// for the check while reading and the check of the tree alike.
struct DocumentSchema
{
    std::shared_ptr<const CompiledSchema> compiled;
    std::string error; // why there is none
};

// Validates the tree against the schema; false with the first error in 'error'.
bool ValidateTree(xmlDocPtr doc, const DocumentSchema& schema, std::string& error)
{
    if (!schema.compiled) {
        error = schema.error;
        return false;
    }
    ErrorCollector collector;
    const std::unique_ptr<xmlSchemaValidCtxt, void (*)(xmlSchemaValidCtxtPtr)> validator(
        xmlSchemaNewValidCtxt(schema.compiled->schema.get()), xmlSchemaFreeValidCtxt);
    bool valid = false;
    if (validator) {
        xmlSchemaSetValidStructuredErrors(validator.get(), CollectError, &collector);
        valid = xmlSchemaValidateDoc(validator.get(), doc) == 0;
    }
    if (!valid)
        error = collector.first.empty() ? std::string("0: document not valid") : collector.first;
    return valid;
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

// Reads text in memory into libxml2's own tree, as a style sheet needs it: as UTF-8, whatever its
// declaration names (a reader decoded it so; libxml2 told the encoding but not to ignore the
// declaration would switch to the declared one for what follows its first piece). The URL, when
// given, is the base of relative references.
xmlDocPtr ReadTree(xmlParserCtxtPtr ctxt, const char* text, int length, const char* url = nullptr,
                   int options = kDocumentParseOptions)
{
    // What libxml2 says from here on is about this parse.
    if (KXmlMessages* messages = KXmlMessages::Current())
        messages->Clear();
    // A UTF-8 byte order mark is dropped, as for a text handed over whole.
    const bool mark = length >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0;
    MemoryReader reader{mark ? text + 3 : text, text + length};
    return xmlCtxtReadIO(ctxt, ReadMemoryPiece, nullptr, &reader, url, "UTF-8", options | XML_PARSE_IGNORE_ENC);
}

// The document of libxml2's tree: checked against the schema first when one
// is given (files, and documents the check while reading refused or left out).
HKXMLNODE FinishTree(xmlParserCtxtPtr ctxt, xmlDocPtr tree, HKXMLDOC* doc, const DocumentSchema* schema,
                     char* errorText, int errorCapacity)
{
    if (!tree || !xmlDocGetRootElement(tree)) {
        SetErrorText(errorText, errorCapacity, Cause(ctxt));
        if (tree)
            xmlFreeDoc(tree);
        return nullptr;
    }
    std::string error;
    if (schema && !ValidateTree(tree, *schema, error)) {
        xmlFreeDoc(tree);
        SetErrorText(errorText, errorCapacity, error);
        return nullptr;
    }
    std::unique_ptr<KXmlDocument> document = ConvertTree(tree); // owns the tree from here
    if (!document) {
        SetErrorText(errorText, errorCapacity, "0: out of memory");
        return nullptr;
    }
    KXmlNode* root = document->Root();
    *doc = document.release();
    return root;
}

// Reads the text into libxml2's tree on a fresh parser and hands out its
// document, checked against the schema when one is given.
HKXMLNODE ReadWithTree(const char* text, int length, HKXMLDOC* doc, const DocumentSchema* schema, char* errorText,
                       int errorCapacity)
{
    Parser ctxt(xmlNewParserCtxt());
    if (!ctxt) {
        SetErrorText(errorText, errorCapacity, "0: out of memory");
        return nullptr;
    }
    return FinishTree(ctxt.get(), ReadTree(ctxt.get(), text, length), doc, schema, errorText, errorCapacity);
}

// Hands a document read from text to the caller.
HKXMLNODE Hand(std::unique_ptr<KXmlDocument> document, const char* text, int length, HKXMLDOC* doc)
{
    // Kept for style sheets, which work on libxml2's tree.
    document->source.assign(text, static_cast<std::size_t>(length));
    KXmlNode* root = document->Root();
    *doc = document.release();
    return root;
}

// Whether the text holds the markup anywhere (also inside a comment or a value).
bool Holds(const char* text, int length, std::string_view markup)
{
    return std::string_view(text, static_cast<std::size_t>(length)).find(markup) != std::string_view::npos;
}

// Reads the text without a tree while the schema checks it on the way: the
// document when it is well-formed and valid, otherwise null. The schema is
// handed the texts the tree holds (never a blank the tree drops). Whatever this
// cannot answer exactly as the tree's check would is left to the tree: a
// document type (its entities are not expanded, which the tree's check
// refuses), CDATA sections, a namespace error (the tree keeps the prefix of
// an unbound name in the name the schema sees), a text over the parser's
// limit, and every refusal, whose message names the line of the element the
// tree's check names.
std::unique_ptr<KXmlDocument> ReadValidStream(xmlParserCtxtPtr ctxt, const char* text, int length,
                                              const CompiledSchema& schema)
{
    if (!schema.Streamable() || Holds(text, length, "<!DOCTYPE") || Holds(text, length, "<![CDATA["))
        return nullptr;
    const std::unique_ptr<xmlSchemaValidCtxt, void (*)(xmlSchemaValidCtxtPtr)> validator(
        xmlSchemaNewValidCtxt(schema.schema.get()), xmlSchemaFreeValidCtxt);
    if (!validator)
        return nullptr;
    ErrorCollector collector;
    xmlSchemaSetValidStructuredErrors(validator.get(), CollectError, &collector);
    KXmlSaxReader reader(ctxt, static_cast<std::size_t>(length));
    // The validator's own handlers, which the reader calls for what it keeps.
    xmlSAXHandlerPtr checks = nullptr;
    void* checksData = nullptr;
    xmlSchemaSAXPlugPtr plug = xmlSchemaSAXPlug(validator.get(), &checks, &checksData);
    if (!plug)
        return nullptr;
    reader.ForwardTo(checks, checksData);
    // Nothing throws until the plug is out: the handlers catch what they run into.
    xmlDocPtr parsed = ReadTree(ctxt, text, length);
    reader.ForwardTo(nullptr, nullptr);
    xmlSchemaSAXUnplug(plug);
    const bool namespacesSound = ctxt->nsWellFormed != 0;
    bool full = false;
    std::unique_ptr<KXmlDocument> document = reader.Take(parsed, full);
    if (document && (!namespacesSound || xmlSchemaIsValid(validator.get()) != 1 || !collector.first.empty()))
        document.reset();
    return document;
}

// A fresh parser after the common checks; null with the error given.
Parser NewParser(HKXMLDOC* doc, bool hasInput, char* errorText, int errorCapacity)
{
    if (!doc)
        return nullptr;
    *doc = nullptr;
    if (!hasInput) {
        SetErrorText(errorText, errorCapacity, "0: no input");
        return nullptr;
    }
    InitializeOnce();
    Parser ctxt(xmlNewParserCtxt());
    if (!ctxt)
        SetErrorText(errorText, errorCapacity, "0: out of memory");
    return ctxt;
}

// Runs a parse; running out of memory makes it fail with that error.
template<typename Parse>
HKXMLNODE OutOfMemoryAsError(HKXMLDOC* doc, char* errorText, int errorCapacity, Parse parse)
{
    try {
        return parse();
    } catch (const std::bad_alloc&) {
        if (doc)
            *doc = nullptr;
        SetErrorText(errorText, errorCapacity, "0: out of memory");
        return nullptr;
    }
}

// The bounds of the documents read, which libxml2 alone reads: what it spends refuses one. libxml2
// refuses a document nested deeper than it allows (as deep as the bounds do) itself, where it meets
// the element too deep and with its own message.
const SXmlBounds kBounds{.maxDepth = std::numeric_limits<int>::max(), .readBy = XmlReaderOnly(EXmlReader::Libxml2)};
// A text in memory: UTF-8 its reader decoded from a document of kBounds' size (3 bytes a character).
const SXmlBounds kTextBounds{.maxBytes = 3 * kBounds.maxBytes, .maxDepth = kBounds.maxDepth, .readBy = kBounds.readBy};

// The first error that stops libxml2 on a line before the one where the bounds refused a
// document, reading only the text up to that place (which the bounds keep linear) the way the
// document itself is read; "" when there is none. A parser reads the same up to there whatever
// follows, so this is the cause the whole document gets before that line; the text's cut end only
// adds errors at the line of the cut.
std::string ErrorBeforeRefusal(const SXmlBoundsCheck& check, std::string_view text)
{
    const std::size_t end = std::min(check.bytesLooked, text.size());
    const KXmlMessages* messages = KXmlMessages::Current();
    if (end == 0 || check.line <= 1 || !messages)
        return {};
    Parser ctxt(xmlNewParserCtxt());
    if (!ctxt)
        return {};
    xmlDocPtr tree = ReadTree(ctxt.get(), text.data(), static_cast<int>(end));
    if (tree)
        xmlFreeDoc(tree);
    // An error libxml2 goes on after refuses nothing: the bound refuses the document.
    return messages->StopLine() < check.line ? messages->StopCause() : std::string();
}

// False when the document is not within the bounds that keep its reading linear in its size.
// Its error is then the parser's own where the text is not well-formed on a line before the
// one the bounds refused it at, as it would be for a document within them, else the bound.
bool WithinBounds(const SXmlBoundsCheck& check, std::string_view text, char* errorText, int errorCapacity)
{
    if (check.within)
        return true;
    std::string error = ErrorBeforeRefusal(check, text);
    if (error.empty())
        error = std::to_string(check.line) + ": " + check.Message();
    SetErrorText(errorText, errorCapacity, error);
    return false;
}

// Reads UTF-8 text, whatever its declaration names, after the bounds looked at it as UTF-8: the
// parser is given the very text they checked, in the encoding they read it in.
HKXMLNODE ReadText(xmlParserCtxtPtr ctxt, std::string_view whole, HKXMLDOC* doc, const char* schemaPath, int validate,
                   char* errorText, int errorCapacity, const SXmlBounds& bounds = kTextBounds)
{
    if (!WithinBounds(CheckXmlBounds(whole, EXmlEncoding::Utf8, bounds), whole, errorText, errorCapacity))
        return nullptr;
    // Within the size bound, which is far below the largest int.
    const char* const text = whole.data();
    const int length = static_cast<int>(whole.size());
    if (validate && schemaPath && *schemaPath) {
        SchemaCache& schemas = Schemas();
        const std::lock_guard lock(schemas.Mutex());
        DocumentSchema schema;
        schema.compiled = schemas.Get(schemaPath, schema.error);
        if (schema.compiled) {
            if (std::unique_ptr<KXmlDocument> document = ReadValidStream(ctxt, text, length, *schema.compiled))
                return Hand(std::move(document), text, length, doc);
        }
        // Refused, or not for the stream: the tree and its check say why.
        return ReadWithTree(text, length, doc, &schema, errorText, errorCapacity);
    }
    KXmlSaxReader reader(ctxt, static_cast<std::size_t>(length));
    bool full = false;
    std::unique_ptr<KXmlDocument> document = reader.Take(ReadTree(ctxt, text, length), full);
    if (reader.TreeNeeded())
        return ReadWithTree(text, length, doc, nullptr, errorText, errorCapacity);
    if (!document) {
        SetErrorText(errorText, errorCapacity, full ? std::string("0: out of memory") : Cause(ctxt));
        return nullptr;
    }
    return Hand(std::move(document), text, length, doc);
}

// The error of a file that cannot be read, in the words libxml2 has for it.
std::string Unreadable(const char* path)
{
    return std::string("0: failed to load external entity \"") + path + "\"";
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
    const KXmlMessages messages;
    return OutOfMemoryAsError(doc, errorText, errorCapacity, [&]() -> HKXMLNODE {
        Parser ctxt = NewParser(doc, text && length >= 0, errorText, errorCapacity);
        if (!ctxt)
            return nullptr;
        return ReadText(ctxt.get(), std::string_view(text, std::size_t(length)), doc, schemaPath, validate, errorText,
                        errorCapacity);
    });
}

HKXMLNODE ParseXMLFile(const char* path, HKXMLDOC* doc, const char* schemaPath, int validate, char* errorText,
                       int errorCapacity)
{
    const KXmlMessages messages;
    return OutOfMemoryAsError(doc, errorText, errorCapacity, [&]() -> HKXMLNODE {
        Parser ctxt = NewParser(doc, path != nullptr, errorText, errorCapacity);
        if (!ctxt)
            return nullptr;
        // The text read once is the text the bounds look at and the parser reads.
        std::string text;
        if (!ReadXmlFileWithinSize(path, text, kBounds)) {
            SetErrorText(errorText, errorCapacity, Unreadable(path));
            return nullptr;
        }
        return ReadText(ctxt.get(), text, doc, schemaPath, validate, errorText, errorCapacity, kBounds);
    });
}

void FreeXMLDocument(HKXMLDOC doc)
{
    delete doc;
}

HKXMLNODE GetXMLNextNode(HKXMLNODE node)
{
    return node ? node->Next() : nullptr;
}

HKXMLNODE GetXMLChildNode(HKXMLNODE node)
{
    return node ? node->FirstChild() : nullptr;
}

const char* GetXMLNodeName(HKXMLNODE node)
{
    return node ? node->name : nullptr;
}

const char* GetXMLNodeValue(HKXMLNODE node)
{
    if (!node)
        return nullptr;
    try {
        return KXmlDocument::Of(node)->ValueOf(node);
    } catch (const std::bad_alloc&) {
        return "";
    }
}

int GetXMLNodeLine(HKXMLNODE node)
{
    return node ? static_cast<int>(node->line) : 0;
}

const char* GetXMLActualDTDName(HKXMLDOC doc)
{
    if (!doc || !doc->xml)
        return nullptr;
    const xmlDtd* dtd = xmlGetIntSubset(doc->xml);
    return dtd && dtd->name ? reinterpret_cast<const char*>(dtd->name) : nullptr;
}

int GetXMLAttribute(const char* name, char* buffer, int capacity, HKXMLNODE node)
{
    if (!name || !node)
        return 0;
    const char* value = KXmlDocument::Of(node)->Attribute(node, name);
    if (!value)
        return 0;
    CopyText(buffer, capacity, value);
    return 1;
}

HKXMLNODE SelectXMLSection(HKXMLDOC doc, const char* path, int /*flags*/)
{
    if (!doc)
        return nullptr;
    KXmlNode* root = doc->Root();
    if (!path || !*path)
        return root;
    KXmlNode* level = root;
    KXmlNode* found = nullptr;
    std::string_view rest(path);
    while (true) {
        const size_t bar = rest.find('|');
        const std::string_view name = rest.substr(0, bar);
        found = nullptr;
        for (KXmlNode* candidate = level; candidate; candidate = candidate->Next()) {
            if (candidate->kind == KXmlKind::Element && name == candidate->name) {
                found = candidate;
                break;
            }
        }
        if (!found)
            return nullptr;
        if (bar == std::string_view::npos)
            break;
        rest.remove_prefix(bar + 1);
        level = found->FirstChild();
    }
    return found->FirstChild();
}

HKXMLBUFFER ApplyXSLTStylesheet(const char* stylesheetPath, HKXMLDOC doc, int /*flags*/)
{
    if (!stylesheetPath || !doc)
        return nullptr;
    const KXmlMessages messages;
    // The style sheet is read as a file to parse is: the text read once, checked by the bounds as
    // UTF-8 and parsed as UTF-8, its path the base of its relative references.
    std::string sheet;
    if (!ReadXmlFileWithinSize(stylesheetPath, sheet, kBounds)
        || !CheckXmlBounds(sheet, EXmlEncoding::Utf8, kBounds).within)
        return nullptr;
    InitializeOnce();
    const SXslt* xslt = Xslt(kForbiddenOptions);
    Parser sheetParser(xmlNewParserCtxt());
    if (!xslt || !sheetParser)
        return nullptr;
    xmlDocPtr styleDoc = ReadTree(sheetParser.get(), sheet.data(), static_cast<int>(sheet.size()), stylesheetPath,
                                  kParseOptions);
    if (!styleDoc)
        return nullptr;
    xsltStylesheetPtr style = xslt->parseStylesheetDoc(styleDoc);
    if (!style) {
        xmlFreeDoc(styleDoc);
        return nullptr;
    }
    // A document read without libxml2's tree is read again into one.
    xmlDocPtr source = doc->tree ? doc->xml : nullptr;
    if (!source) {
        Parser parser(xmlNewParserCtxt());
        source = parser ? ReadTree(parser.get(), doc->source.data(), static_cast<int>(doc->source.size())) : nullptr;
    }
    if (!source) {
        xslt->freeStylesheet(style);
        return nullptr;
    }
    ResultBuffer* buffer = nullptr;
    xsltTransformContextPtr ctxt = xslt->newTransformContext(style, source);
    if (ctxt && xslt->setCtxtSecurityPrefs(xslt->securityPrefs, ctxt) == 0) {
        xmlDocPtr result = xslt->applyStylesheetUser(style, source, nullptr, nullptr, nullptr, ctxt);
        if (result && ctxt->state == XSLT_STATE_OK) {
            auto output = std::make_unique<ResultBuffer>();
            if (xslt->saveResultToString(&output->text, &output->size, result, style) == 0) {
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
        xslt->freeTransformContext(ctxt);
    xslt->freeStylesheet(style);
    if (source != doc->xml)
        xmlFreeDoc(source);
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
