/*
 * Supplies in-memory objects with known values and libxml2 helpers that judge what a storage wrote
 * from them. A storage calls Serialize on a root object, which hands pointers to its fields back
 * to the serializer one by one, so call order becomes document order. CTree ignores the result of
 * each item call, so a failure deep in the tree reaches the caller only if the storage records it.
 * The Refuse flags provoke such failures, and the parse helpers check the output independently of
 * the writer.
 */
#pragma once

// Persisted objects for the writer tests: a tree with every item kind.

#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializedDecorator.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/ISerializerFactory.h"

#include <QDateTime>
#include <QStringList>
#include <QTextStream>

#include <libxml/parser.h>

#include <string>

class CLeaf : public ISerializedClass
{
public:
    int V = 7;
    QString Note = QStringLiteral("n");
    bool Refuse = false;

    const char* GetClassName() const override { return "LeafClass"; }
    bool Serialize(ISerializer* s) override
    {
        s->SerializeInt("V", &V);
        s->SerializeString("Note", &Note);
        return !Refuse;
    }
};

class CTextList : public ISerializerFactory
{
public:
    QStringList Entries;
    bool Refuse = false;

    bool LoadElement(ISerializer*, const char*) override { return false; }
    bool StoreElements(ISerializer* s, const char* name) override
    {
        bool all = true;
        // SerializeString takes a non-const pointer, so each entry is copied and Entries stays
        // unchanged. The call stands before "&& all" so that a failed entry does not stop the
        // later ones from being written.
        for (QString entry : Entries)
            all = s->SerializeString(name, &entry) && all;
        return all && !Refuse;
    }
};

class CTree : public ISerializedClass
{
public:
    double D = 0.1;
    double Big = 1e8;
    // 4000000000 lies above the largest 32-bit signed value, 2147483647, so it shows up any detour
    // through int.
    unsigned int U = 4000000000u;
    int I = -5;
    bool B = true;
    CVolume Undefined{-1.0};
    CVolume Small{-0.04};
    CVolume Whole{150.0};
    QDateTime When{QDate(2024, 2, 29), QTime(13, 5, 7, 89)};
    QString Escaped = QStringLiteral("a&b<c>d'e\"f &amp;");
    QString WithCData = QStringLiteral("x<y <![CDATA[<raw> & ]]> z>w");
    QString Empty;
    CLeaf Member;
    ISerializedClass* Extra = nullptr; // written after the list when set
    // This flag, not the pointer, decides whether Extra is written, so a test can pass a null
    // object to SerializeObject on purpose.
    bool WriteExtra = false;
    CTextList List;
    CTextList EmptyList;
    bool Signed = false;

    CTree() { List.Entries = QStringList{QStringLiteral("one"), QStringLiteral("two")}; }

    const char* GetClassName() const override { return "TreeClass"; }
    bool IsSigned() const override { return Signed; }
    bool Serialize(ISerializer* s) override
    {
        s->SerializeDouble("D", &D);
        s->SerializeDouble("Big", &Big);
        s->SerializeUInt("U", &U);
        s->SerializeInt("I", &I);
        s->SerializeBool("B", &B);
        s->SerializeVolume("Undefined", &Undefined);
        s->SerializeVolume("Small", &Small);
        s->SerializeVolume("Whole", &Whole);
        s->SerializeDateTime("When", &When);
        s->SerializeString("Escaped", &Escaped);
        s->SerializeString("WithCData", &WithCData);
        s->SerializeString("Empty", &Empty);
        s->SerializeObject("Member", &Member);
        s->SerializeList("Item", &List);
        s->SerializeList("None", &EmptyList);
        if (WriteExtra)
            s->SerializeObject("Extra", Extra);
        return true;
    }
};

class CEmptyObject : public ISerializedClass
{
public:
    const char* GetClassName() const override { return "EmptyClass"; }
    bool Serialize(ISerializer*) override { return true; }
};

// Wraps the written root in a String item.
class CTestDecorator : public ISerializedDecorator
{
public:
    // Filled by SetDecoratedText and written by Serialize, so the text has to be handed over
    // before the decorator itself is serialized.
    QString Wrapped;

    const char* GetClassName() const override { return "DecoratorClass"; }
    bool Serialize(ISerializer* s) override { return s->SerializeString("Wrapped", &Wrapped); }
    bool SetDecoratedText(QTextStream* text) override
    {
        Wrapped = text->readAll();
        return true;
    }
    bool GetDecoratedText(QTextStream*) override { return false; }
    const char* GetElementName() override { return "Decor"; }
};

// Well-formed XML with well-formed namespaces, as libxml2 reads it.
inline bool ParsesBack(const QByteArray& utf8)
{
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, utf8.constData(), static_cast<int>(utf8.size()), nullptr, "UTF-8",
                                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // The context is read only when a document came back. nsWellFormed is tested as well because
    // an undeclared prefix is a namespace error that can still yield a document.
    const bool ok = doc && ctxt->wellFormed && ctxt->nsWellFormed;
    xmlFreeDoc(doc);
    xmlFreeParserCtxt(ctxt);
    return ok;
}

inline bool FileParsesBack(const QString& path)
{
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    // No encoding is passed, so libxml2 works it out from the bytes on disk, including a byte
    // order mark or the XML declaration.
    xmlDocPtr doc = xmlCtxtReadFile(ctxt, path.toUtf8().constData(), nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    const bool ok = doc && ctxt->wellFormed && ctxt->nsWellFormed;
    xmlFreeDoc(doc);
    xmlFreeParserCtxt(ctxt);
    return ok;
}

// The text content of the first element of that name, as libxml2 reads it.
inline std::string ParsedValue(const QByteArray& utf8, const char* element)
{
    std::string value;
    xmlDocPtr doc = xmlReadMemory(utf8.constData(), static_cast<int>(utf8.size()), nullptr, "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        return "<unparsable>";
    // Looks at direct children of the root only; without a match the result is an empty string,
    // the same as for an empty element.
    for (xmlNodePtr node = xmlDocGetRootElement(doc)->children; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(element))) {
            // The content comes back as an allocated copy with entities resolved and CDATA merged
            // in, and has to be released with xmlFree.
            xmlChar* content = xmlNodeGetContent(node);
            value = reinterpret_cast<const char*>(content);
            xmlFree(content);
            break;
        }
    }
    xmlFreeDoc(doc);
    return value;
}
