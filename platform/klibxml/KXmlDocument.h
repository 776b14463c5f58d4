#pragma once

// The document klibxml hands out: its nodes in one array in document order
// (an element is followed by its subtree, then by its next sibling), their
// texts in one buffer, all freed at once. libxml2 keeps only the DTD and the
// entities (or, for a validated document, its own tree as well).

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

enum class KXmlKind : std::uint8_t
{
    Header, // the first entry of the array: gives the way back to the document
    Element,
    Text,
    Comment,
    Instruction,
    Other // entity references and whatever else has a name only
};

struct KXmlNode
{
    const char* name = nullptr;
    // An offset into the document's texts while the document is built, then
    // the text itself (null for an element whose text is computed on demand).
    std::uintptr_t value = 0;
    std::uint32_t index = 0; // place in the array
    std::uint32_t end = 0;   // one past the last node of its subtree
    std::uint32_t firstAttribute = 0;
    std::uint32_t attributeCount = 0;
    std::uint32_t line = 0; // in the parsed text (see GetXMLNodeLine), at most INT_MAX; 0: not known
    KXmlKind kind = KXmlKind::Other;
    bool hasNext = false;
    bool computedValue = false; // an element whose text gathers its descendants' texts

    KXmlNode* Next() { return hasNext ? this + (end - index) : nullptr; }
    KXmlNode* FirstChild() { return kind == KXmlKind::Element && end > index + 1 ? this + 1 : nullptr; }
};

struct KXmlAttribute
{
    const char* name;
    std::uintptr_t value; // as KXmlNode::value
};

struct KXmlDocument
{
    KXmlDocument();
    ~KXmlDocument();
    KXmlDocument(const KXmlDocument&) = delete;
    KXmlDocument& operator=(const KXmlDocument&) = delete;

    static KXmlDocument* Of(const KXmlNode* node);
    KXmlNode* Root() { return root ? &nodes[root] : nullptr; }
    // The node's text (see GetXMLNodeValue).
    const char* ValueOf(KXmlNode* node);
    // Null when the element has no such attribute.
    const char* Attribute(const KXmlNode* node, const char* name) const;

    std::vector<KXmlNode> nodes; // nodes[0]: the header
    std::vector<KXmlAttribute> attributes;
    std::string texts; // every text zero-terminated
    std::uint32_t root = 0;

    // libxml2's document: the DTD and the entities, for the DOCTYPE name and
    // for style sheets; with 'tree' set it holds the whole document.
    xmlDocPtr xml = nullptr;
    bool tree = false;
    // The parsed text, re-read when a style sheet is applied (when not 'tree').
    std::string source;
    // Names of nodes and attributes live in this dictionary.
    xmlDictPtr dict = nullptr;

private:
    std::mutex m_computedMutex;
    std::deque<std::string> m_computed;
};

// Builds a document in document order; used by the SAX reader and by the
// conversion of a libxml2 tree. Nodes outside the root element are kept only
// after it (the walk starts at the root).
class KXmlBuilder
{
public:
    struct Open
    {
        std::uint32_t index;
        std::uint32_t lastChild; // 0: none yet
        bool firstChildText;
        bool lastChildText;
        signed char space; // the parser's xml:space state as a tree would leave it
    };

    explicit KXmlBuilder(KXmlDocument& document);

    // Makes room for the document of a text of this many bytes.
    void Expect(std::size_t textLength);
    // The line of the nodes appended from now on.
    void SetLine(long line) { m_line = line > 0 && line <= INT_MAX ? static_cast<std::uint32_t>(line) : 0; }

    // False when the document has more nodes than the array can address.
    bool OpenElement(const char* name);
    void AddAttribute(const char* name, std::string_view value);
    void CloseElement();
    // Text; with merge set it joins a text just before it in the same element.
    // False when the element has no place for it, or when the joined text
    // would be longer than libxml2's tree takes (see Huge()).
    bool AddText(std::string_view text, bool merge);
    bool AddLeaf(KXmlKind kind, const char* name, const char* value);
    // The innermost open element, or null.
    Open* Current() { return m_open.empty() ? nullptr : &m_open.back(); }
    // Set once the document outgrew the array.
    bool Full() const { return m_full; }
    // Set once a text grew longer than libxml2's parser lets a text node of
    // its tree grow (XML_MAX_TEXT_LENGTH); the document is then not built.
    bool Huge() const { return m_huge; }
    // Turns offsets into pointers and settles the elements' texts; false
    // when there is no root element.
    bool Finish();

private:
    // Appends a node as the next child of the open element (or after the
    // root); null when it has no place in the walk.
    KXmlNode* Append(KXmlKind kind, const char* name);
    std::uintptr_t StoreText(std::string_view text);

    KXmlDocument& m_document;
    std::vector<Open> m_open;
    std::uint32_t m_lastTop = 0;
    std::uint32_t m_line = 0;
    bool m_rootClosed = false;
    bool m_full = false;
    bool m_huge = false;
};

// The document of a libxml2 tree, walked from its root element. The result
// owns the tree; when the conversion fails (null), the tree is freed.
std::unique_ptr<KXmlDocument> ConvertTree(xmlDocPtr tree);

// The text of a list of text nodes and entity references (an attribute's
// value) with the references resolved, as libxml2's string of the list
// (in line) gives it, in time linear in the text: libxml2 joins every
// piece to the whole text so far, which costs the square of the pieces.
std::string ResolvedText(xmlDocPtr doc, const xmlNode* list);
