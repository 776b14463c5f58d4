#pragma once

// Builds a KXmlDocument from libxml2's SAX2 events, with the nodes, texts and
// attributes libxml2's own tree would have for the same text and options.
// libxml2 keeps building its document node, the DTD and the entities (and
// the content of entities, which it parses on a parser of its own).

#include "KXmlDocument.h"

#include <libxml/parser.h>

#include <memory>
#include <new>

class KXmlSaxReader
{
public:
    // Installs the handlers on the parser, which is then used for one parse
    // of a text of about 'textLength' bytes.
    KXmlSaxReader(xmlParserCtxtPtr ctxt, std::size_t textLength);
    KXmlSaxReader(const KXmlSaxReader&) = delete;
    KXmlSaxReader& operator=(const KXmlSaxReader&) = delete;

    // After the parse: the document, given libxml2's answer (its document
    // node when the text was well-formed, which the result then owns). Null
    // when there is none; 'full' is then set when the document did not fit in
    // memory.
    std::unique_ptr<KXmlDocument> Take(xmlDocPtr parsed, bool& full);

    // Hands the events of exactly the nodes the document gets, as the tree
    // holds them, to these handlers as well (libxml2's schema check, plugged
    // in without handlers of its own); null: to none.
    void ForwardTo(xmlSAXHandlerPtr handlers, void* data)
    {
        m_forward = handlers;
        m_forwardData = data;
    }
    // Set when the text is to be read with libxml2's tree, which answers
    // for it (a text over the parser's limit); Take then gives null.
    bool TreeNeeded() const { return m_builder.Huge(); }

    // Event handlers (see KXmlSaxReader.cpp).
    void OnStartElement(const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri, int namespaceCount,
                        const xmlChar** namespaces, int attributeCount, int defaultedCount, const xmlChar** attributes);
    void OnEndElement(const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri);
    void OnCharacters(const xmlChar* text, int length);
    void OnUnparsedText(const xmlChar* text, int length);
    void OnReference(const xmlChar* name);
    void OnLeaf(KXmlKind kind, const xmlChar* name, const xmlChar* value);
    xmlParserCtxtPtr Parser() const { return m_ctxt; }
    // The handlers installed on the parser (a validator may wrap them).
    xmlSAXHandlerPtr Handlers() const { return m_handlers; }

    // Runs a handler; running out of memory stops the parse (nothing may be
    // thrown through libxml2).
    template<typename Handler>
    void Guard(Handler handler)
    {
        try {
            handler();
        } catch (const std::bad_alloc&) {
            m_outOfMemory = true;
            xmlStopParser(m_ctxt);
        }
    }

private:
    bool DroppedAsBlank(const KXmlBuilder::Open& open, const xmlChar* text, int length) const;
    void AddText(const xmlChar* text, int length);

    xmlParserCtxtPtr m_ctxt;
    xmlSAXHandlerPtr m_handlers;
    std::unique_ptr<KXmlDocument> m_document;
    KXmlBuilder m_builder;
    xmlSAXHandlerPtr m_forward = nullptr;
    void* m_forwardData = nullptr;
    bool m_outOfMemory = false;
};
