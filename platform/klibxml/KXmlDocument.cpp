/*
 * Stores an XML document as flat arrays and builds it in document order. The builder appends
 * nodes, attributes and texts, keeping texts as offsets while their buffer can still move; its
 * finishing step turns the offsets into pointers, after which nothing may be appended. A libxml2
 * tree is converted by walking it without recursion and feeding the same builder. Element texts
 * that span several nodes are gathered on first request under a lock. Freed documents leave their
 * arrays in a process-wide spare for the next one.
 */
#include "KXmlDocument.h"

#include <libxml/parserInternals.h>

#include <algorithm>
#include <limits>
#include <new>

namespace
{
const char* const kEmpty = "";

const char* Text(std::uintptr_t value)
{
    return reinterpret_cast<const char*>(value);
}

const char* AsChars(const xmlChar* text)
{
    return reinterpret_cast<const char*>(text);
}
// The arrays of the document freed last, kept for the next one: a large
// document then neither grows its arrays step by step nor has the system
// map fresh memory for them each time it is read. Arrays of more than the
// limit (documents of about 15 MB and more) are given back to the system.
constexpr std::size_t kSpareLimit = 64u << 20;

struct SpareArrays
{
    std::vector<KXmlNode> nodes;
    std::vector<KXmlAttribute> attributes;
    std::string texts;
    std::string source;

    // Counts capacity rather than size, since cleared arrays still hold their memory.
    std::size_t Bytes() const
    {
        return nodes.capacity() * sizeof(KXmlNode) + attributes.capacity() * sizeof(KXmlAttribute) + texts.capacity()
               + source.capacity();
    }
};

// Never destroyed: documents may still be freed while the process ends.
std::mutex& SpareMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

SpareArrays& Spare()
{
    static auto* spare = new SpareArrays;
    return *spare;
}
} // namespace

KXmlDocument::KXmlDocument()
{
    {
        // Swapping takes the spare arrays and leaves empty ones, so a second document created
        // meanwhile starts without reserved room. Clearing them afterwards keeps their capacity
        // and needs no lock.
        std::lock_guard<std::mutex> lock(SpareMutex());
        nodes.swap(Spare().nodes);
        attributes.swap(Spare().attributes);
        texts.swap(Spare().texts);
        source.swap(Spare().source);
    }
    nodes.clear();
    attributes.clear();
    texts.clear();
    source.clear();

    KXmlNode header;
    header.kind = KXmlKind::Header;
    // The header holds the document's own address, which stays valid because documents can be
    // neither copied nor moved.
    header.value = reinterpret_cast<std::uintptr_t>(this);
    header.end = 1;
    nodes.push_back(header);
}

KXmlDocument::~KXmlDocument()
{
    if (xml)
        xmlFreeDoc(xml);
    // Drops this document's reference; the dictionary itself lives on while others hold one.
    if (dict)
        xmlDictFree(dict);
    SpareArrays arrays{std::move(nodes), std::move(attributes), std::move(texts), std::move(source)};
    if (arrays.Bytes() > kSpareLimit)
        return;
    std::lock_guard<std::mutex> lock(SpareMutex());
    // The larger set stays as the spare. The smaller one is freed when the function ends, after
    // the lock is released, as the lock was declared later.
    if (arrays.Bytes() > Spare().Bytes())
        std::swap(arrays, Spare());
}

KXmlDocument* KXmlDocument::Of(const KXmlNode* node)
{
    // Stepping back by the node's index reaches the header: a node with index 7 lies seven entries
    // after it. This works only for nodes inside the array, not for copies.
    return reinterpret_cast<KXmlDocument*>((node - node->index)->value);
}

const char* KXmlDocument::ValueOf(KXmlNode* node)
{
    // Values that are not computed no longer change once building has finished, so they are read
    // without the lock.
    if (node->kind != KXmlKind::Element || !node->computedValue)
        return Text(node->value);
    // Every text of the subtree in document order; references to entities
    // have no nodes below them, so their text stays out.
    std::lock_guard<std::mutex> lock(m_computedMutex);
    if (!node->value) {
        std::string text;
        const KXmlNode* const end = node + (node->end - node->index);
        for (const KXmlNode* inner = node + 1; inner != end; ++inner) {
            if (inner->kind == KXmlKind::Text)
                text += Text(inner->value);
        }
        m_computed.push_back(std::move(text));
        // The pointer is taken after the move, since a short string may hold its characters inside
        // itself. A deque does not relocate its elements when one is added at the end, so texts
        // handed out earlier stay valid.
        node->value = reinterpret_cast<std::uintptr_t>(m_computed.back().c_str());
    }
    return Text(node->value);
}

const char* KXmlDocument::Attribute(const KXmlNode* node, const char* name) const
{
    if (node->kind != KXmlKind::Element)
        return nullptr;
    // An element's attributes lie side by side from its first index, and the first match wins.
    const KXmlAttribute* attribute = attributes.data() + node->firstAttribute;
    for (std::uint32_t i = 0; i < node->attributeCount; ++i, ++attribute) {
        if (std::string_view(attribute->name) == name)
            return Text(attribute->value);
    }
    return nullptr;
}

KXmlBuilder::KXmlBuilder(KXmlDocument& document) : m_document(document) {}

void KXmlBuilder::Expect(std::size_t textLength)
{
    // Room for what a text of this length usually holds, so that the arrays
    // are not copied as they grow (room never used costs no memory). Only a
    // help: without the room the arrays grow as they need.
    try {
        // A text of 1200 bytes reserves 102 nodes, 50 attributes and 1200 bytes of text.
        m_document.nodes.reserve(std::max(m_document.nodes.capacity(), textLength / 12 + 2));
        m_document.attributes.reserve(std::max(m_document.attributes.capacity(), textLength / 24));
        m_document.texts.reserve(std::max(m_document.texts.capacity(), textLength));
    } catch (const std::bad_alloc&) {}
}

KXmlNode* KXmlBuilder::Append(KXmlKind kind, const char* name)
{
    std::vector<KXmlNode>& nodes = m_document.nodes;
    // The margin keeps both a node's index and its end, one higher, within 32 bits. Once set, the
    // full flag makes every later append fail.
    if (m_full || nodes.size() >= std::numeric_limits<std::uint32_t>::max() - 1) {
        m_full = true;
        return nullptr;
    }
    const auto index = static_cast<std::uint32_t>(nodes.size());
    if (!m_open.empty()) {
        Open& parent = m_open.back();
        // Zero can mean "no child yet" because entry 0 is the header.
        if (parent.lastChild)
            nodes[parent.lastChild].hasNext = true;
        else
            parent.firstChildText = kind == KXmlKind::Text;
        parent.lastChild = index;
        parent.lastChildText = kind == KXmlKind::Text;
    } else if (m_rootClosed) {
        // Once the root is closed, later nodes are chained as its following siblings.
        nodes[m_lastTop].hasNext = true;
        m_lastTop = index;
    } else if (kind == KXmlKind::Element && !m_document.root) {
        m_document.root = index;
        m_lastTop = index;
    } else {
        return nullptr; // before the root element: never walked
    }
    KXmlNode& node = nodes.emplace_back();
    node.name = name;
    node.index = index;
    node.end = index + 1;
    node.line = m_line;
    node.kind = kind;
    // Valid only until the next append, which may move the array.
    return &node;
}

std::uintptr_t KXmlBuilder::StoreText(std::string_view text)
{
    // Returns an offset, because a growing buffer may move and leave pointers dangling.
    const std::uintptr_t offset = m_document.texts.size();
    m_document.texts.append(text);
    m_document.texts.push_back('\0');
    return offset;
}

bool KXmlBuilder::OpenElement(const char* name)
{
    KXmlNode* node = Append(KXmlKind::Element, name);
    if (!node)
        return false;
    // Attributes must be added before any child element is opened, or they would go to the child
    // and the element's run would be broken.
    node->firstAttribute = static_cast<std::uint32_t>(m_document.attributes.size());
    m_open.push_back(Open{node->index, 0, false, false, -1});
    return true;
}

void KXmlBuilder::AddAttribute(const char* name, std::string_view value)
{
    if (m_open.empty() || m_document.attributes.size() >= std::numeric_limits<std::uint32_t>::max() - 1) {
        m_full = m_full || !m_open.empty();
        return;
    }
    m_document.attributes.push_back(KXmlAttribute{name, StoreText(value)});
    ++m_document.nodes[m_open.back().index].attributeCount;
}

void KXmlBuilder::CloseElement()
{
    if (m_open.empty())
        return;
    // Everything appended since the element was opened belongs to its subtree, so the current size
    // is its end.
    m_document.nodes[m_open.back().index].end = static_cast<std::uint32_t>(m_document.nodes.size());
    m_open.pop_back();
    if (m_open.empty())
        m_rootClosed = true;
}

bool KXmlBuilder::AddText(std::string_view text, bool merge)
{
    if (m_open.empty() || m_huge)
        return false;
    const bool joined = merge && m_open.back().lastChildText;
    // The last child's text must be the last one in the buffer. With offset 10 and the text "abc"
    // the buffer holds 14 bytes, and 14 - 1 - 10 gives the length 3.
    const std::size_t before = joined ? m_document.texts.size() - 1 - m_document.nodes[m_open.back().lastChild].value
                                      : 0;
    if (before + text.size() > XML_MAX_TEXT_LENGTH) {
        m_huge = true;
        return false;
    }
    if (joined) {
        std::string& texts = m_document.texts;
        // The old terminating zero goes before the text is extended in place; the node and its
        // offset stay as they are.
        texts.pop_back();
        texts.append(text);
        texts.push_back('\0');
        return true;
    }
    KXmlNode* node = Append(KXmlKind::Text, "text");
    if (!node)
        return false;
    node->value = StoreText(text);
    return true;
}

bool KXmlBuilder::AddLeaf(KXmlKind kind, const char* name, const char* value)
{
    KXmlNode* node = Append(kind, name);
    if (!node)
        return false;
    if (kind != KXmlKind::Other)
        node->value = StoreText(value ? value : "");
    return true;
}

bool KXmlBuilder::Finish()
{
    if (m_full || m_huge || !m_document.root)
        return false;
    while (!m_open.empty())
        CloseElement();
    // The address is taken only now, when no more text is stored. The loop below skips entry 0,
    // whose value is the document's address and not an offset.
    const auto base = reinterpret_cast<std::uintptr_t>(m_document.texts.data());
    std::vector<KXmlNode>& nodes = m_document.nodes;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        KXmlNode& node = nodes[i];
        switch (node.kind) {
        case KXmlKind::Text:
        case KXmlKind::Comment:
        case KXmlKind::Instruction: node.value += base; break;
        case KXmlKind::Element:
            // An end right after the index means no children, so beyond this test the next entry
            // is surely the first child.
            if (node.end == node.index + 1) {
                node.value = reinterpret_cast<std::uintptr_t>(kEmpty);
            } else if (nodes[i + 1].kind == KXmlKind::Text && !nodes[i + 1].hasNext) {
                // The common case: one text, handed out as it is.
                node.value = base + nodes[i + 1].value;
            } else {
                // Mixed content is gathered on demand: the text "x" followed by a child element
                // holding "y" gives "xy".
                node.computedValue = true;
                node.value = 0;
            }
            break;
        default: node.value = reinterpret_cast<std::uintptr_t>(kEmpty); break;
        }
    }
    for (KXmlAttribute& attribute : m_document.attributes)
        attribute.value += base;
    return true;
}

namespace
{
const char* Intern(xmlDictPtr dict, const xmlChar* name)
{
    // The dictionary's copy lives as long as the document's reference to it; a missing name or a
    // failed lookup gives the empty string.
    const xmlChar* interned = name ? xmlDictLookup(dict, name, -1) : nullptr;
    return interned ? AsChars(interned) : kEmpty;
}

// An attribute's value as libxml2 gives it with its references resolved.
std::string AttributeValue(xmlDocPtr tree, const xmlAttr* attribute)
{
    const xmlNode* only = attribute->children;
    if (!only)
        return {};
    // A value that is one plain text needs no resolving.
    if (!only->next && only->type == XML_TEXT_NODE)
        return only->content ? AsChars(only->content) : "";
    return ResolvedText(tree, attribute->children);
}

void AddTreeLeaf(KXmlBuilder& builder, xmlDictPtr dict, const xmlNode* node)
{
    switch (node->type) {
    case XML_TEXT_NODE:
    // Without merging, neighbouring text and CDATA nodes of the tree stay separate nodes.
    case XML_CDATA_SECTION_NODE: builder.AddText(node->content ? AsChars(node->content) : "", false); break;
    case XML_COMMENT_NODE: builder.AddLeaf(KXmlKind::Comment, "comment", AsChars(node->content)); break;
    case XML_PI_NODE: builder.AddLeaf(KXmlKind::Instruction, Intern(dict, node->name), AsChars(node->content)); break;
    default: builder.AddLeaf(KXmlKind::Other, Intern(dict, node->name), nullptr); break;
    }
}
} // namespace

std::unique_ptr<KXmlDocument> ConvertTree(xmlDocPtr tree)
{
    auto document = std::make_unique<KXmlDocument>();
    // From here the document owns the tree, so each early return frees it too.
    document->xml = tree;
    document->tree = true;
    document->dict = tree->dict ? tree->dict : xmlDictCreate();
    if (tree->dict)
        xmlDictReference(tree->dict);
    if (!document->dict)
        return nullptr;
    KXmlBuilder builder(*document);
    // Document order without recursion, from the root element on.
    xmlNodePtr node = xmlDocGetRootElement(tree);
    while (node) {
        builder.SetLine(xmlGetLineNo(node));
        if (node->type == XML_ELEMENT_NODE) {
            if (!builder.OpenElement(Intern(document->dict, node->name)))
                return nullptr;
            for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
                if (attribute->type == XML_ATTRIBUTE_NODE)
                    builder.AddAttribute(Intern(document->dict, attribute->name), AttributeValue(tree, attribute));
            }
            if (node->children) {
                // Children come first; the element stays open until the climb below leaves it.
                node = node->children;
                continue;
            }
            builder.CloseElement();
        } else {
            AddTreeLeaf(builder, document->dict, node);
        }
        xmlNodePtr next = node->next;
        // Climbs until an ancestor has a next sibling, closing each finished element. Reaching the
        // document node leaves no next node and ends the walk.
        while (!next) {
            node = node->parent;
            if (!node || node->type != XML_ELEMENT_NODE)
                break;
            builder.CloseElement();
            next = node->next;
        }
        node = next;
    }
    // Also catches attributes and leaves that found no room, whose results the walk ignores.
    if (!builder.Finish())
        return nullptr;
    return document;
}

std::string ResolvedText(xmlDocPtr doc, const xmlNode* list)
{
    std::string text;
    // The lists still to finish, innermost last: an entity's list is finished
    // before the list that refers to it goes on. The parser refuses a loop of
    // references; the lists it leaves in place stay as deep as it let them nest.
    std::vector<const xmlNode*> pending{list};
    while (!pending.empty()) {
        const xmlNode* node = pending.back();
        pending.pop_back();
        for (; node; node = node->next) {
            if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
                if (node->content)
                    text += AsChars(node->content);
            } else if (node->type == XML_ENTITY_REF_NODE) {
                const xmlEntity* entity = xmlGetDocEntity(doc, node->name);
                if (entity) {
                    // The rest of this list is pushed first, so the entity's list is popped before
                    // it: "a", a reference to an entity holding "x", then "b" gives "axb". A null
                    // list is simply skipped.
                    pending.push_back(node->next);
                    pending.push_back(entity->children);
                    break;
                }
                if (node->content)
                    text += AsChars(node->content);
            }
        }
    }
    return text;
}
