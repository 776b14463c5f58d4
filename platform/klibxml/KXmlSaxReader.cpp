#include "KXmlSaxReader.h"

#include <libxml/SAX2.h>
#include <libxml/entities.h>
#include <libxml/valid.h>

#include <cctype>
#include <cstring>

// Every handler gets the parser as its context. The reader answers only for
// the parser it was made for; libxml2 parses the content of an entity on a
// parser of its own (sharing these handlers and the reader pointer), and that
// content goes to libxml2's own handlers, which keep it with the entity as
// they always do.

namespace
{
const char* SaxChars(const xmlChar* text)
{
    return reinterpret_cast<const char*>(text);
}

KXmlSaxReader* ReaderOf(void* ctx)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    auto* reader = ctxt ? static_cast<KXmlSaxReader*>(ctxt->_private) : nullptr;
    return reader && reader->Parser() == ctxt ? reader : nullptr;
}

bool IsBlank(xmlChar c)
{
    return c == 0x20 || c == 0x9 || c == 0xA || c == 0xD;
}

// The text of a predefined entity (&amp; and the like) as the parser hands
// it over: the entity's own content.
bool IsPredefinedEntityText(const xmlChar* text)
{
    static const xmlChar* const contents[] = {
        xmlGetPredefinedEntity(BAD_CAST "amp")->content, xmlGetPredefinedEntity(BAD_CAST "lt")->content,
        xmlGetPredefinedEntity(BAD_CAST "gt")->content, xmlGetPredefinedEntity(BAD_CAST "quot")->content,
        xmlGetPredefinedEntity(BAD_CAST "apos")->content};
    for (const xmlChar* content : contents) {
        if (text == content)
            return true;
    }
    return false;
}

// Whether the input just read ends with a character reference ("&#32;",
// "&#x20;"). Text the parser gathered never holds a '&' and never follows
// one directly, so text cannot end like this.
bool EndsWithCharacterReference(const xmlChar* base, const xmlChar* cur)
{
    if (cur - base < 4 || cur[-1] != ';')
        return false;
    const xmlChar* at = cur - 2;
    while (at > base && std::isxdigit(*at))
        --at;
    if (*at == 'x' && at > base)
        --at;
    return at > base && *at == '#' && at[-1] == '&';
}

void SaxStartDocument(void* ctx)
{
    xmlSAX2StartDocument(ctx);
    KXmlSaxReader* reader = ReaderOf(ctx);
    if (reader && reader->Handlers() == static_cast<xmlParserCtxtPtr>(ctx)->sax) {
        // CDATA sections come as text; set here, after the parser applied
        // its options (which drop this handler), so that they can be told
        // from the parser's own text chunks. (Not when a validator wraps the
        // handlers: its own handler passes the text on to the validator.)
        static_cast<xmlParserCtxtPtr>(ctx)->sax->cdataBlock = [](void* c, const xmlChar* text, int length) {
            if (KXmlSaxReader* reader = ReaderOf(c))
                reader->Guard([&] { reader->OnUnparsedText(text, length); });
            else
                xmlSAX2Characters(c, text, length);
        };
    }
}

void SaxStartElement(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri, int namespaceCount,
                     const xmlChar** namespaces, int attributeCount, int defaultedCount, const xmlChar** attributes)
{
    if (KXmlSaxReader* reader = ReaderOf(ctx))
        reader->Guard([&] {
            reader->OnStartElement(localname, prefix, uri, namespaceCount, namespaces, attributeCount, defaultedCount,
                                   attributes);
        });
    else
        xmlSAX2StartElementNs(ctx, localname, prefix, uri, namespaceCount, namespaces, attributeCount, defaultedCount,
                              attributes);
}

void SaxEndElement(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri)
{
    if (KXmlSaxReader* reader = ReaderOf(ctx))
        reader->OnEndElement(localname, prefix, uri);
    else
        xmlSAX2EndElementNs(ctx, localname, prefix, uri);
}

void SaxCharacters(void* ctx, const xmlChar* text, int length)
{
    if (KXmlSaxReader* reader = ReaderOf(ctx))
        reader->Guard([&] { reader->OnCharacters(text, length); });
    else
        xmlSAX2Characters(ctx, text, length);
}

void SaxComment(void* ctx, const xmlChar* value)
{
    KXmlSaxReader* reader = ReaderOf(ctx);
    if (reader && !static_cast<xmlParserCtxtPtr>(ctx)->inSubset)
        reader->Guard([&] { reader->OnLeaf(KXmlKind::Comment, BAD_CAST "comment", value); });
    else
        xmlSAX2Comment(ctx, value);
}

void SaxInstruction(void* ctx, const xmlChar* target, const xmlChar* data)
{
    KXmlSaxReader* reader = ReaderOf(ctx);
    if (reader && !static_cast<xmlParserCtxtPtr>(ctx)->inSubset)
        reader->Guard([&] { reader->OnLeaf(KXmlKind::Instruction, target, data); });
    else
        xmlSAX2ProcessingInstruction(ctx, target, data);
}

void SaxReference(void* ctx, const xmlChar* name)
{
    if (KXmlSaxReader* reader = ReaderOf(ctx))
        reader->Guard([&] { reader->OnReference(name); });
    else
        xmlSAX2Reference(ctx, name);
}
} // namespace

KXmlSaxReader::KXmlSaxReader(xmlParserCtxtPtr ctxt, std::size_t textLength)
    : m_ctxt(ctxt), m_handlers(ctxt->sax), m_document(std::make_unique<KXmlDocument>()), m_builder(*m_document)
{
    m_builder.Expect(textLength);
    ctxt->_private = this;
    xmlSAXHandlerPtr sax = ctxt->sax;
    sax->startDocument = SaxStartDocument;
    sax->startElementNs = SaxStartElement;
    sax->endElementNs = SaxEndElement;
    sax->characters = SaxCharacters;
    sax->comment = SaxComment;
    sax->processingInstruction = SaxInstruction;
    sax->reference = SaxReference;
}

std::unique_ptr<KXmlDocument> KXmlSaxReader::Take(xmlDocPtr parsed, bool& full)
{
    full = false;
    if (!parsed)
        return nullptr;
    m_document->xml = parsed;
    m_document->dict = m_ctxt->dict;
    xmlDictReference(m_document->dict);
    if (m_outOfMemory || m_builder.Full() || !m_builder.Finish()) {
        full = m_outOfMemory || m_builder.Full();
        return nullptr;
    }
    return std::move(m_document);
}

void KXmlSaxReader::OnStartElement(const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri,
                                   int namespaceCount, const xmlChar** namespaces, int attributeCount,
                                   int defaultedCount, const xmlChar** attributes)
{
    if (m_forward && m_forward->startElementNs)
        m_forward->startElementNs(m_forwardData, localname, prefix, uri, namespaceCount, namespaces, attributeCount,
                                  defaultedCount, attributes);
    // A prefix without a namespace stays part of the name, as in a tree.
    const xmlChar* name = localname;
    if (prefix && !uri) {
        if (const xmlChar* qualified = xmlDictQLookup(m_ctxt->dict, prefix, localname))
            name = qualified;
    }
    m_builder.SetLine(xmlSAX2GetLineNumber(m_ctxt));
    if (!m_builder.OpenElement(SaxChars(name))) {
        if (m_builder.Full())
            xmlStopParser(m_ctxt);
        return;
    }
    const int space = m_ctxt->space ? *m_ctxt->space : -1;
    m_builder.Current()->space = static_cast<signed char>(space == 0 || space == 1 ? space : -1);

    // Attributes the DTD adds by default are not part of a tree built
    // without complete attributes.
    if (defaultedCount > 0 && !(m_ctxt->loadsubset & XML_COMPLETE_ATTRS))
        attributeCount -= defaultedCount;
    for (int i = 0; i < attributeCount; ++i) {
        const xmlChar** attribute = attributes + 5 * i;
        const xmlChar* attributeName = attribute[0];
        if (attribute[1] && !attribute[2]) {
            if (const xmlChar* qualified = xmlDictQLookup(m_ctxt->dict, attribute[1], attribute[0]))
                attributeName = qualified;
        }
        const auto length = static_cast<std::size_t>(attribute[4] - attribute[3]);
        const char* value = SaxChars(attribute[3]);
        if (!std::memchr(value, '&', length)) {
            m_builder.AddAttribute(SaxChars(attributeName), std::string_view(value, length));
            continue;
        }
        // References are left in the value for the tree to resolve ('&' of
        // a character reference as "&#38;"): resolve them the same way.
        xmlNodePtr list = xmlStringLenGetNodeList(m_ctxt->myDoc, attribute[3], static_cast<int>(length));
        std::string resolved;
        if (list && !list->next && list->type == XML_TEXT_NODE)
            resolved = list->content ? SaxChars(list->content) : "";
        else if (list)
            resolved = ResolvedText(m_ctxt->myDoc, list);
        xmlFreeNodeList(list);
        m_builder.AddAttribute(SaxChars(attributeName), resolved);
    }
}

void KXmlSaxReader::OnEndElement(const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri)
{
    m_builder.CloseElement();
    if (m_forward && m_forward->endElementNs)
        m_forward->endElementNs(m_forwardData, localname, prefix, uri);
}

void KXmlSaxReader::AddText(const xmlChar* text, int length)
{
    m_builder.SetLine(xmlSAX2GetLineNumber(m_ctxt));
    if (!m_builder.AddText(std::string_view(SaxChars(text), static_cast<std::size_t>(length)), true)) {
        if (m_builder.Huge() || m_builder.Full())
            xmlStopParser(m_ctxt);
        return;
    }
    // The texts of the tree are its nodes' texts, CDATA sections included.
    if (m_forward && m_forward->characters)
        m_forward->characters(m_forwardData, text, length);
}

// libxml2 decides for every chunk of the parser's own text (not for
// references and CDATA) whether it is blank text to drop; its decision looks
// at the tree built so far, which is not there: it is made here the same way,
// on this document's nodes, at the same moment and on the same parser state.
void KXmlSaxReader::OnCharacters(const xmlChar* text, int length)
{
    KXmlBuilder::Open* open = m_builder.Current();
    if (!open || length < 0)
        return;
    const xmlChar* cur = m_ctxt->input->cur;
    bool decided = true;
    if (text == cur)
        decided = false; // text that does not start with a blank
    else if (text + length != cur
             && (IsPredefinedEntityText(text) || EndsWithCharacterReference(m_ctxt->input->base, cur)))
        decided = false;
    if (decided) {
        if (DroppedAsBlank(*open, text, length))
            return;
        if (open->space == -1)
            open->space = -2; // text kept: later blanks of the element are kept too
    }
    AddText(text, length);
}

void KXmlSaxReader::OnUnparsedText(const xmlChar* text, int length)
{
    if (length >= 0)
        AddText(text, length);
}

bool KXmlSaxReader::DroppedAsBlank(const KXmlBuilder::Open& open, const xmlChar* text, int length) const
{
    if (open.space == 1 || open.space == -2)
        return false;
    for (int i = 0; i < length; ++i) {
        if (!IsBlank(text[i]))
            return false;
    }
    const char* name = m_document->nodes[open.index].name;
    if (m_ctxt->myDoc) {
        const int mixed = xmlIsMixedElement(m_ctxt->myDoc, BAD_CAST name);
        if (mixed == 0)
            return true;
        if (mixed == 1)
            return false;
    }
    const xmlChar* cur = m_ctxt->input->cur;
    if (cur[0] != '<' && cur[0] != 0xD)
        return false;
    if (!open.lastChild)
        return !(cur[0] == '<' && cur[1] == '/');
    return !open.lastChildText && !open.firstChildText;
}

void KXmlSaxReader::OnReference(const xmlChar* name)
{
    OnLeaf(KXmlKind::Other, name, nullptr);
    if (m_forward && m_forward->reference)
        m_forward->reference(m_forwardData, name);
}

void KXmlSaxReader::OnLeaf(KXmlKind kind, const xmlChar* name, const xmlChar* value)
{
    const xmlChar* interned = name ? xmlDictLookup(m_ctxt->dict, name, -1) : nullptr;
    m_builder.SetLine(xmlSAX2GetLineNumber(m_ctxt));
    if (!m_builder.AddLeaf(kind, interned ? SaxChars(interned) : "", SaxChars(value)) && m_builder.Full())
        xmlStopParser(m_ctxt);
}
