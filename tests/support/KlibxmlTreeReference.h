#pragma once

// What klibxml's handles answered when they were libxml2's own tree: the tree
// is read here as klibxml read documents then (same options, the text handed
// over in pieces, a byte order mark dropped), and a walk over it is compared
// with a walk over klibxml's handles, node by node. Used by the tests and by
// the XML fuzz target. Needs LibXml2.

#include "platform/klibxml/klibxml.h"
#include "platform/xmlbounds/XmlBounds.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace KlibxmlTreeReference
{
// The bounds klibxml reads documents within, weighed by what libxml2 spends; the nesting is left
// to libxml2's own limit.
inline const SXmlBounds kKlibxmlBounds{.maxDepth = std::numeric_limits<int>::max(),
                                       .readBy = XmlReaderOnly(EXmlReader::Libxml2)};

// What klibxml's look at the text finds: the text is UTF-8 whatever it declares, in memory and in a
// file alike.
inline SXmlBoundsCheck CheckAsInMemory(const std::string& text)
{
    return CheckXmlBounds(text, EXmlEncoding::Utf8, kKlibxmlBounds);
}

// The text the reference reads for a document klibxml looked at: the whole text within the
// bounds; beyond them, what klibxml reads for the errors before the refusal (the whole text could
// cost libxml2 what the bounds keep from klibxml: exponential entities, quadratic look-ups).
inline std::string TextToRead(const std::string& text, const SXmlBoundsCheck& check)
{
    return check.within ? text : text.substr(0, std::min(check.bytesLooked, text.size()));
}

constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOCDATA | XML_PARSE_NOERROR
                         | XML_PARSE_NOWARNING | XML_PARSE_COMPACT;

// The handle functions compared.
struct Handles
{
    PFN_GetXMLNextNode GetXMLNextNode = nullptr;
    PFN_GetXMLChildNode GetXMLChildNode = nullptr;
    PFN_GetXMLNodeName GetXMLNodeName = nullptr;
    PFN_GetXMLNodeValue GetXMLNodeValue = nullptr;
    PFN_GetXMLNodeLine GetXMLNodeLine = nullptr;
    PFN_GetXMLActualDTDName GetXMLActualDTDName = nullptr;
    PFN_GetXMLAttribute GetXMLAttribute = nullptr;
    PFN_SelectXMLSection SelectXMLSection = nullptr;
};

// Looks the functions up by their names (lookup: const char* -> void*);
// false when one is missing.
template<typename Lookup>
bool BindHandles(Handles& handles, Lookup lookup)
{
    const auto bind = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(lookup(name));
        return function != nullptr;
    };
    return bind(handles.GetXMLNextNode, "GetXMLNextNode") && bind(handles.GetXMLChildNode, "GetXMLChildNode")
           && bind(handles.GetXMLNodeName, "GetXMLNodeName") && bind(handles.GetXMLNodeValue, "GetXMLNodeValue")
           && bind(handles.GetXMLNodeLine, "GetXMLNodeLine") && bind(handles.GetXMLActualDTDName, "GetXMLActualDTDName")
           && bind(handles.GetXMLAttribute, "GetXMLAttribute") && bind(handles.SelectXMLSection, "SelectXMLSection");
}

inline const char* Chars(const xmlChar* text)
{
    return reinterpret_cast<const char*>(text);
}

struct Pieces
{
    const char* at;
    const char* end;
};

inline int ReadPiece(void* context, char* buffer, int length)
{
    auto* pieces = static_cast<Pieces*>(context);
    const auto size = static_cast<int>(std::min<std::ptrdiff_t>(length, pieces->end - pieces->at));
    std::memcpy(buffer, pieces->at, static_cast<size_t>(size));
    pieces->at += size;
    return size;
}

inline std::string ErrorText(const xmlError* error)
{
    if (!error || !error->message)
        return "0: unknown error";
    std::string message = error->message;
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    return std::to_string(error->line) + ": " + message;
}

// The cause of a refusal among what libxml2 raised: its first error that stops it (fatal, or memory
// refused, as for a text over its limit); without one, its first error that is no finding of the
// checks of validity or namespaces.
struct SCause
{
    std::string stop;
    std::string first;
    const std::string& Text() const { return stop.empty() ? first : stop; }
};

inline void KeepFirstCause(void* cause, xmlErrorPtr error)
{
    auto* kept = static_cast<SCause*>(cause);
    if (!error || error->level < XML_ERR_ERROR || error->domain == XML_FROM_VALID
        || error->domain == XML_FROM_NAMESPACE)
        return;
    if (kept->first.empty())
        kept->first = ErrorText(error);
    if (kept->stop.empty() && (error->level == XML_ERR_FATAL || error->code == XML_ERR_NO_MEMORY))
        kept->stop = ErrorText(error);
}

class Reference
{
public:
    // The text in memory. A refusal's error is libxml2's first cause, else its last error.
    explicit Reference(const std::string& text)
    {
        xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
        if (!ctxt)
            return;
        const bool mark = text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0;
        Pieces pieces{text.data() + (mark ? 3 : 0), text.data() + text.size()};
        SCause cause;
        void* const previousContext = xmlStructuredErrorContext;
        const xmlStructuredErrorFunc previous = xmlStructuredError;
        xmlSetStructuredErrorFunc(&cause, KeepFirstCause);
        m_doc = xmlCtxtReadIO(ctxt, ReadPiece, nullptr, &pieces, nullptr, "UTF-8", kOptions | XML_PARSE_IGNORE_ENC);
        xmlSetStructuredErrorFunc(previousContext, previous);
        m_root = m_doc ? xmlDocGetRootElement(m_doc) : nullptr;
        if (!m_root)
            m_error = cause.Text().empty() ? ErrorText(xmlCtxtGetLastError(ctxt)) : cause.Text();
        xmlFreeParserCtxt(ctxt);
    }
    ~Reference()
    {
        if (m_doc)
            xmlFreeDoc(m_doc);
    }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    const xmlNode* Root() const { return m_root; }
    xmlDocPtr Document() const { return m_doc; }
    const std::string& Error() const { return m_error; }

    // The same for a text of any size (read as TextToRead gives it): beyond klibxml's bounds
    // (check, of the same text) the document is refused. When the tree's error lies on a line before the refusal, klibxml gives
    // that error, as it would within the bounds; else the bound, or an error of the parser on a
    // line before the refusal (the tree's last error may come after it, where klibxml never reads).
    std::string DifferenceOrRefusal(const Handles& api, HKXMLDOC doc, HKXMLNODE root, const std::string& error,
                                    const SXmlBoundsCheck& check) const
    {
        if (check.within)
            return FirstDifference(api, doc, root, error);
        if (root)
            return "parsed beyond the bounds: " + check.Message();
        if (!m_root && Line(m_error) < check.line)
            return error == m_error.substr(0, error.size()) && !error.empty() ? "" : error + " | " + m_error;
        const std::string bound = std::to_string(check.line) + ": " + check.Message();
        return (error == bound.substr(0, error.size()) && !error.empty()) || Line(error) < check.line
                   ? ""
                   : error + " | " + bound;
    }

    // The first answer of the handles that differs, or "".
    std::string FirstDifference(const Handles& api, HKXMLDOC doc, HKXMLNODE root, const std::string& error) const
    {
        if ((root != nullptr) != (m_root != nullptr))
            return root ? "parsed, the tree failed: " + m_error : "failed (" + error + "), the tree parsed";
        if (!root)
            return error == m_error.substr(0, error.size()) && !error.empty() ? "" : error + " | " + m_error;
        const char* dtd = api.GetXMLActualDTDName(doc);
        if (std::string(dtd ? dtd : "<none>") != DtdName())
            return "DOCTYPE name";
        std::map<const xmlNode*, HKXMLNODE> pairs;
        std::string difference = WalkDifference(api, root, pairs);
        return difference.empty() ? SectionDifference(api, doc, pairs) : difference;
    }

private:
    // The line an error text names first ("12: ..."); the largest number when it names none.
    static std::size_t Line(const std::string& error)
    {
        std::size_t line = 0;
        std::size_t at = 0;
        for (; at < error.size() && error[at] >= '0' && error[at] <= '9' && line < 1000000000; ++at)
            line = line * 10 + std::size_t(error[at] - '0');
        return at > 0 && error.compare(at, 2, ": ") == 0 ? line : std::numeric_limits<std::size_t>::max();
    }

    static bool IsText(const xmlNode* node)
    {
        return node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE;
    }

    static std::string Name(const xmlNode* node) { return IsText(node) ? "text" : node->name ? Chars(node->name) : ""; }

    static void AppendText(const xmlNode* node, std::string& out)
    {
        // Recursion bounded by the parser's nesting limit.
        for (const xmlNode* child = node->children; child; child = child->next) {
            if (IsText(child))
                out += child->content ? Chars(child->content) : "";
            else if (child->type == XML_ELEMENT_NODE)
                AppendText(child, out);
        }
    }

    static std::string Value(const xmlNode* node)
    {
        if (IsText(node) || node->type == XML_COMMENT_NODE || node->type == XML_PI_NODE)
            return node->content ? Chars(node->content) : "";
        if (node->type != XML_ELEMENT_NODE || !node->children)
            return "";
        if (!node->children->next && IsText(node->children))
            return node->children->content ? Chars(node->children->content) : "";
        std::string text;
        AppendText(node, text);
        return text;
    }

    // Found or not, and the value.
    std::pair<bool, std::string> Attribute(const xmlNode* node, const char* name) const
    {
        if (node->type != XML_ELEMENT_NODE)
            return {false, ""};
        xmlAttrPtr attribute = xmlHasProp(node, BAD_CAST name);
        if (!attribute || attribute->type != XML_ATTRIBUTE_NODE)
            return {false, ""};
        xmlChar* value = attribute->children ? xmlNodeListGetString(m_doc, attribute->children, 1) : nullptr;
        std::string text = value ? Chars(value) : "";
        xmlFree(value);
        return {true, text};
    }

    // A reference to an entity points at the entity's declaration in the
    // DTD; the walk does not go there (klibxml gives it no children).
    static const xmlNode* FirstChild(const xmlNode* node)
    {
        return node->type == XML_ENTITY_REF_NODE ? nullptr : node->children;
    }

    std::string DtdName() const
    {
        const xmlDtd* dtd = m_doc ? xmlGetIntSubset(m_doc) : nullptr;
        return dtd && dtd->name ? Chars(dtd->name) : "<none>";
    }

    static std::string HandleAttribute(const Handles& api, HKXMLNODE node, const char* name, int capacity)
    {
        std::vector<char> buffer(static_cast<size_t>(capacity) + 1, '\x7f');
        if (!api.GetXMLAttribute(name, buffer.data(), capacity, node))
            return "<missing>";
        return buffer[static_cast<size_t>(capacity)] == '\x7f' ? std::string(buffer.data()) : "<overrun>";
    }

    std::string AttributeDifference(const Handles& api, const xmlNode* expected, HKXMLNODE node) const
    {
        std::vector<std::string> names{"Type", "Class", "Missing"};
        if (expected->type == XML_ELEMENT_NODE) {
            for (const xmlAttr* attribute = expected->properties; attribute; attribute = attribute->next)
                names.emplace_back(Chars(attribute->name));
        }
        for (const std::string& name : names) {
            const auto [found, value] = Attribute(expected, name.c_str());
            const std::string whole = found ? value : "<missing>";
            // Whole (however long: entity references may make it long), and cut to a small buffer
            // (always terminated).
            const std::string cut = found ? value.substr(0, std::min<size_t>(2, value.size())) : "<missing>";
            if (HandleAttribute(api, node, name.c_str(), int(std::min<std::size_t>(whole.size() + 1, INT_MAX))) != whole
                || HandleAttribute(api, node, name.c_str(), 3) != cut)
                return "attribute " + name;
        }
        return {};
    }

    std::string WalkDifference(const Handles& api, HKXMLNODE root, std::map<const xmlNode*, HKXMLNODE>& pairs) const
    {
        std::vector<std::pair<const xmlNode*, HKXMLNODE>> pending{{m_root, root}};
        size_t visited = 0;
        while (!pending.empty()) {
            auto [expected, node] = pending.back();
            pending.pop_back();
            for (; expected || node; ++visited) {
                const std::string where = "node " + std::to_string(visited) + ": ";
                if (!expected || !node)
                    return where + (expected ? "missing " + Name(expected) : "extra");
                pairs[expected] = node;
                const char* name = api.GetXMLNodeName(node);
                if (!name || name != Name(expected))
                    return where + "name " + (name ? name : "<null>") + " for " + Name(expected);
                const char* value = api.GetXMLNodeValue(node);
                if (!value || value != Value(expected))
                    return where + Name(expected) + " value \"" + (value ? value : "<null>") + "\" for \""
                           + Value(expected) + "\"";
                // The tree keeps lines up to 65535; an element's is the line its start tag ends on.
                if (expected->type == XML_ELEMENT_NODE && expected->line < 65535
                    && api.GetXMLNodeLine(node) != xmlGetLineNo(expected))
                    return where + Name(expected) + " line " + std::to_string(api.GetXMLNodeLine(node)) + " for "
                           + std::to_string(xmlGetLineNo(expected));
                const std::string attributes = AttributeDifference(api, expected, node);
                if (!attributes.empty())
                    return where + Name(expected) + " " + attributes;
                pending.emplace_back(FirstChild(expected), api.GetXMLChildNode(node));
                expected = expected->next;
                node = api.GetXMLNextNode(node);
            }
        }
        return {};
    }

    // Sections by every path of element names down the first elements.
    std::string SectionDifference(const Handles& api, HKXMLDOC doc,
                                  const std::map<const xmlNode*, HKXMLNODE>& pairs) const
    {
        if (api.SelectXMLSection(doc, "", 0) != pairs.at(m_root))
            return "section \"\"";
        std::string path;
        for (const xmlNode* element = m_root; element;) {
            path += (path.empty() ? "" : "|") + std::string(Chars(element->name));
            const xmlNode* first = FirstChild(element);
            if (api.SelectXMLSection(doc, path.c_str(), 0) != (first ? pairs.at(first) : nullptr))
                return "section " + path;
            element = first;
            while (element && element->type != XML_ELEMENT_NODE)
                element = element->next;
        }
        return api.SelectXMLSection(doc, (path + "|Missing").c_str(), 0) ? "section " + path + "|Missing" : "";
    }

    xmlDocPtr m_doc = nullptr;
    xmlNodePtr m_root = nullptr;
    std::string m_error;
};
} // namespace KlibxmlTreeReference
