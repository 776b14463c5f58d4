#pragma once

#include "tests/support/XmlWorkShapes.h"

#include "platform/xmlbounds/XmlBounds.h"

#include <QByteArray>
#include <QByteArrayList>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Documents whose reading costs more than their size suggests, made at run time: one element with
// very many attributes, very many sibling elements, namespaces declared over many levels, markup
// hidden in an encoding, a text entity referenced many times.
namespace HostileXml
{
// A document under the root element whose one element, at depth 3, carries the attributes
// (about ten bytes each).
inline QByteArray WideElement(const QByteArray& root, int attributes)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + " Type=\"Object\">\n <Header><Wide";
    xml.reserve(xml.size() + qsizetype(attributes) * 12 + 64);
    for (int i = 0; i < attributes; ++i)
        xml += " a" + QByteArray::number(i) + "=\"1\"";
    return xml + "/></Header>\n</" + root + ">\n";
}

// A document of the empty sibling elements under the root element (four bytes each).
inline QByteArray Siblings(const QByteArray& root, int count)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + " Type=\"Object\">";
    xml.reserve(xml.size() + qsizetype(count) * 4 + 64);
    for (int i = 0; i < count; ++i)
        xml += "<a/>";
    return xml + "</" + root + ">\n";
}

// A document under the root element whose elements nest 'levels' deep, each declaring 'perLevel'
// namespace prefixes, with 'siblings' empty elements innermost (four bytes each): a reader looks
// every name up through all the declarations in scope.
inline QByteArray NestedNamespaces(const QByteArray& root, int levels, int perLevel, int siblings)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + " Type=\"Object\">\n";
    for (int level = 0; level < levels; ++level) {
        xml += "<n";
        for (int i = 0; i < perLevel; ++i)
            xml += " xmlns:p" + QByteArray::number(level) + "_" + QByteArray::number(i) + "=\"u\"";
        xml += ">";
    }
    xml.reserve(xml.size() + qsizetype(siblings) * 4 + qsizetype(levels) * 4 + 64);
    for (int i = 0; i < siblings; ++i)
        xml += "<a/>";
    for (int level = 0; level < levels; ++level)
        xml += "</n>";
    return xml + "\n</" + root + ">\n";
}

// The document after its XML declaration.
inline QByteArray WithoutDeclaration(const QByteArray& xml)
{
    return xml.startsWith("<?xml") ? xml.mid(xml.indexOf("?>") + 2).trimmed() : xml;
}

// The document in ASCII declared to be in UTF-7, with every '<', '>', '"', '=' and '/' written as a
// UTF-7 run: read as UTF-7 it is the document, read as ASCII it holds no element.
inline QByteArray InUtf7(const QByteArray& ascii)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n";
    xml.reserve(xml.size() + ascii.size() * 3);
    for (const char c : ascii) {
        switch (c) {
        case '<': xml += "+ADw-"; break;
        case '>': xml += "+AD4-"; break;
        case '"': xml += "+ACI-"; break;
        case '=': xml += "+AD0-"; break;
        case '/': xml += "+AC8-"; break;
        case '+': xml += "+-"; break;
        default: xml += c; break;
        }
    }
    return xml;
}

// The markup characters and blanks in ASCII and in EBCDIC (code page 37).
inline const char* const kEbcdicMarkup[2] = {" \n<>/?=\".-", "\x40\x25\x4C\x6E\x61\x6F\x7E\x7F\x4B\x60"};

// The document in ASCII (letters, digits, blanks and the markup characters) in EBCDIC (code page
// 37), which libxml2 recognises by itself from its first characters "<?xm".
inline QByteArray InEbcdic(const QByteArray& ascii)
{
    QByteArray xml;
    xml.reserve(ascii.size());
    for (const char c : ascii) {
        char code = c;
        if (c >= 'a' && c <= 'i')
            code = char(0x81 + (c - 'a'));
        else if (c >= 'j' && c <= 'r')
            code = char(0x91 + (c - 'j'));
        else if (c >= 's' && c <= 'z')
            code = char(0xA2 + (c - 's'));
        else if (c >= 'A' && c <= 'I')
            code = char(0xC1 + (c - 'A'));
        else if (c >= 'J' && c <= 'R')
            code = char(0xD1 + (c - 'J'));
        else if (c >= 'S' && c <= 'Z')
            code = char(0xE2 + (c - 'S'));
        else if (c >= '0' && c <= '9')
            code = char(0xF0 + (c - '0'));
        else if (const char* at = std::strchr(kEbcdicMarkup[0], c); at && c)
            code = kEbcdicMarkup[1][at - kEbcdicMarkup[0]];
        xml += code;
    }
    return xml;
}

// A document whose text entity of 'length' characters is referenced 'references' times in the text
// of the second "ScriptVersion" element under the root element (three bytes each).
inline QByteArray TextEntities(const QByteArray& root, int references, int length = 4096)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE " + root + " [<!ENTITY t \""
                     + QByteArray(length, 'x') + "\">]>\n<" + root + " Type=\"Object\">\n <Header><ScriptVersion>1"
                     + "</ScriptVersion></Header>\n <ScriptVersion>";
    xml.reserve(xml.size() + qsizetype(references) * 3 + 64);
    for (int i = 0; i < references; ++i)
        xml += "&t;";
    return xml + "</ScriptVersion>\n</" + root + ">\n";
}

// A document under the root element whose document type holds 'count' declarations that nothing
// uses, of one kind: "ENTITY", "ELEMENT", "ATTLIST" (one attribute each) or "NOTATION" (20 to 30
// bytes each).
inline QByteArray UnusedDeclarations(const QByteArray& root, const QByteArray& kind, int count)
{
    // Each declaration is its start, the number, its middle and, when there is an end, the
    // number again and the end.
    const char* start = "<!NOTATION n";
    const char* middle = " SYSTEM \"unused\">\n";
    const char* end = nullptr;
    if (kind == "ENTITY") {
        start = "<!ENTITY e";
        middle = " \"unused\">\n";
    } else if (kind == "ELEMENT") {
        start = "<!ELEMENT e";
        middle = " EMPTY>\n";
    } else if (kind == "ATTLIST") {
        start = "<!ATTLIST e";
        middle = " a";
        end = " CDATA #IMPLIED>\n";
    }
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE " + root.toStdString() + " [\n";
    xml.reserve(xml.size() + std::size_t(count) * 48 + 128);
    char number[16];
    for (int i = 0; i < count; ++i) {
        const std::string_view n(number, std::size_t(std::to_chars(number, number + sizeof(number), i).ptr - number));
        xml.append(start).append(n).append(middle);
        if (end)
            xml.append(n).append(end);
    }
    xml += "]>\n<" + root.toStdString() + " Type=\"Object\">\n <Header><ScriptVersion>1</ScriptVersion></Header>\n</"
           + root.toStdString() + ">\n";
    return QByteArray(xml.data(), qsizetype(xml.size()));
}

// The name or token 'index' of a declaration: four letters or more ("aaaa", "baaa" ...).
inline QByteArray NameToken(int index)
{
    QByteArray token;
    do {
        token += char('a' + index % 26);
        index /= 26;
    } while (index > 0);
    while (token.size() < 4)
        token += 'a';
    return token;
}

// The ways a declaration gives many names in one: the tokens of an enumeration or of a NOTATION
// type, the names of a content model.
enum class EDeclaredNames
{
    Enumeration,
    NotationType,
    ContentModel
};

// An internal subset of one declaration of the element giving 'names' names of the kind.
inline QByteArray DeclaredNames(const QByteArray& element, EDeclaredNames kind, int names)
{
    QByteArray subset = kind == EDeclaredNames::ContentModel   ? "<!ELEMENT " + element + " ("
                        : kind == EDeclaredNames::NotationType ? "<!ATTLIST " + element + " a NOTATION ("
                                                               : "<!ATTLIST " + element + " a (";
    subset.reserve(subset.size() + qsizetype(names) * 6 + 32);
    for (int i = 0; i < names; ++i)
        subset += (i ? "|" : "") + NameToken(i);
    return subset + (kind == EDeclaredNames::ContentModel ? ")*>\n" : ") #IMPLIED>\n");
}

// An internal subset of 'count' declarations of about 100 bytes each, of the kinds that declare
// no attribute in turn: an entity with its text, an element with a content model, a notation.
inline QByteArray HundredByteDeclarations(int count)
{
    QByteArray subset;
    subset.reserve(qsizetype(count) * 101);
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        QByteArray declaration = i % 3 == 0   ? "<!ENTITY e" + n + " \""
                                 : i % 3 == 1 ? "<!ELEMENT e" + n + " (a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w"
                                              : "<!NOTATION n" + n + " SYSTEM \"";
        const QByteArray end = i % 3 == 1 ? ")>\n" : "\">\n";
        declaration += QByteArray(std::max<qsizetype>(0, 100 - declaration.size() - end.size()),
                                  i % 3 == 1 ? ' ' : 'v');
        subset += declaration + end;
    }
    return subset;
}

// The name of the document's root element, and where its start tag stands (after the XML
// declaration).
inline QByteArray RootName(const QByteArray& document, qsizetype* start = nullptr)
{
    qsizetype at = document.startsWith("<?xml") ? document.indexOf("?>") + 2 : 0;
    while (at < document.size() && (document[at] == '\n' || document[at] == ' '))
        ++at;
    qsizetype nameEnd = at + 1;
    while (nameEnd < document.size() && !std::strchr(" \t\r\n/>", document[nameEnd]))
        ++nameEnd;
    if (start)
        *start = at;
    return document.mid(at + 1, nameEnd - at - 1);
}

// The document with the internal subset as its document type (after its XML declaration, named by
// its root element).
inline QByteArray WithDocumentType(const QByteArray& document, const QByteArray& subset)
{
    qsizetype at = 0;
    const QByteArray root = RootName(document, &at);
    return document.left(at) + "<!DOCTYPE " + root + " [\n" + subset + "]>\n" + document.mid(at);
}

// The document with its document type replaced by comments of the same size (each of at most 1 MB:
// libxml2 refuses a comment of more than 10 MB): what reading the document would cost without the
// document type's declarations.
inline QByteArray CommentTwin(const QByteArray& document)
{
    const qsizetype start = document.indexOf("<!DOCTYPE");
    const qsizetype end = document.indexOf("]>", start);
    if (start < 0 || end < 0)
        return document;
    return document.left(start) + XmlWorkShapes::Comments(end + 2 - start) + document.mid(end + 2);
}

// The refusal of a document whose document type makes its reading cost more than twice its
// reading without it.
inline constexpr const char* kDeclarationWorkBound =
    "a document type that makes the document cost more than twice as much to read";

// The document with a comment after it that makes it up to 'bytes' bytes.
inline QByteArray MadeUpTo(const QByteArray& document, qsizetype bytes)
{
    return document.size() + 8 < bytes ? document + "<!--" + QByteArray(bytes - document.size() - 8, ' ') + "-->\n"
                                       : document;
}

// An attribute list of the element: an attribute of an enumeration of the tokens.
inline QByteArray EnumerationOf(const QByteArray& element, const QByteArray& attribute, const QByteArrayList& tokens)
{
    return "<!ATTLIST " + element + " " + attribute + " (" + tokens.join('|') + ") #IMPLIED>\n";
}

// The document types people write, by file name: 22, 100 and 500 element declarations of a
// sequence of two names, enumerations of 100 and 1,000 tokens, 100 notations, a content model of a
// choice of 128 names (each document under 2 KB but the largest); a document of 20 KB under
// enumerations of 500 tokens "sample_0000" ... and 1,000 tokens "S0000" ...; 43 elements declared
// with 3 attributes each, two of them with a default value (the last); before them, the most
// comments among declarations, smallest declarations and declarations of about 100 bytes the bounds
// let through (documents of 60 to 200 KB that every reading may take), each with a comment of a
// signature's size after it. Every reader reads them.
inline std::vector<std::pair<QByteArray, QByteArray>> SmallDocumentTypes(const QByteArray& document)
{
    const QByteArray root = RootName(document);
    std::vector<std::pair<QByteArray, QByteArray>> types;
    for (const int count : {22, 100, 500}) {
        QByteArray subset;
        for (int i = 0; i < count; ++i)
            subset += "<!ELEMENT e" + QByteArray::number(i) + " (a,b)>\n";
        types.emplace_back("elements" + QByteArray::number(count) + ".xml", WithDocumentType(document, subset));
    }
    for (const int count : {100, 1000})
        types.emplace_back("enumeration" + QByteArray::number(count) + ".xml",
                           WithDocumentType(document, DeclaredNames(root, EDeclaredNames::Enumeration, count)));
    QByteArray notations;
    for (int i = 0; i < 100; ++i)
        notations += "<!NOTATION n" + QByteArray::number(i) + " SYSTEM \"n\">\n";
    types.emplace_back("notations100.xml", WithDocumentType(document, notations));
    types.emplace_back("choice128.xml",
                       WithDocumentType(document, DeclaredNames(root, EDeclaredNames::ContentModel, 128)));
    QByteArrayList samples;
    QByteArrayList states;
    char token[16];
    for (int i = 0; i < 1000; ++i) {
        std::snprintf(token, sizeof(token), "sample_%04d", i);
        if (i < 500)
            samples.append(token);
        std::snprintf(token, sizeof(token), "S%04d", i);
        states.append(token);
    }
    types.emplace_back("samples20k.xml",
                       MadeUpTo(WithDocumentType(document, EnumerationOf(root, "sample", samples)
                                                               + EnumerationOf(root, "state", states)),
                                20 * 1024));
    // The most comments, smallest declarations and declarations of about 100 bytes the bounds let
    // a document hold for the work every reading may take, with a comment of a signature's size
    // appended (the signature of an instrument's file is a comment at its end).
    const auto mostWithin = [&](const auto& subset) {
        const auto within = [&](int count) {
            const QByteArray text = WithDocumentType(document, subset(count));
            return CheckXmlBounds(std::string_view(text.constData(), std::size_t(text.size()))).within;
        };
        int low = 0;
        int high = 1;
        while (within(high))
            low = high, high *= 2;
        while (high - low > 1) {
            const int middle = low + (high - low) / 2;
            (within(middle) ? low : high) = middle;
        }
        return WithDocumentType(document, subset(low)) + "<!-- " + QByteArray(64, 's') + "-->\n";
    };
    types.emplace_back("floorcomments.xml",
                       mostWithin([](int count) { return QByteArray("<!---->").repeated(count); }));
    types.emplace_back("floorelements.xml",
                       mostWithin([](int count) { return QByteArray("<!ELEMENT q ANY>").repeated(count); }));
    types.emplace_back("floordeclarations.xml", mostWithin(HundredByteDeclarations));
    QByteArray attributes;
    for (int i = 0; i < 43; ++i) {
        const QByteArray n = QByteArray::number(i);
        attributes += "<!ATTLIST e" + n + " a CDATA 'v' b CDATA 'w' c CDATA #IMPLIED>\n";
    }
    types.emplace_back("attributes43x3.xml", WithDocumentType(document, attributes));
    return types;
}

// An internal subset of one enumeration (or NOTATION type) of the element of 'count' tokens of
// 'length' characters that share all but their last characters: a reader compares every token with
// each before it up to their end.
inline QByteArray LongPrefixTokens(const QByteArray& element, EDeclaredNames kind, int count, int length)
{
    QByteArray tokens;
    const QByteArray prefix(std::max(1, length - 4), 'p');
    tokens.reserve(qsizetype(count) * (prefix.size() + 8));
    for (int i = 0; i < count; ++i)
        tokens += (i ? "|" : "") + prefix + NameToken(i);
    return "<!ATTLIST " + element + " a " + (kind == EDeclaredNames::NotationType ? "NOTATION " : "") + "(" + tokens
           + ") #IMPLIED>\n";
}

// The document with 'defaults' attributes of default values declared for an element that occurs
// 'elements' times before the end of its root element.
inline QByteArray DefaultsAtManyElements(const QByteArray& document, int defaults, int elements)
{
    QByteArray subset = "<!ATTLIST x";
    for (int i = 0; i < defaults; ++i)
        subset += " a" + QByteArray::number(i) + " CDATA 'v'";
    const QByteArray text = WithDocumentType(document, subset + ">\n");
    const QByteArray many = QByteArray("<x/>").repeated(elements);
    const qsizetype end = text.lastIndexOf("</");
    if (end >= 0)
        return text.left(end) + many + text.mid(end);
    // A root element without content.
    const qsizetype empty = text.lastIndexOf("/>");
    return empty < 0 ? text : text.left(empty) + ">" + many + "</" + RootName(document) + ">" + text.mid(empty + 2);
}

// The document with a document type that gives very many names in one declaration (one
// enumeration, one NOTATION type, one content model of 20,000, 40,000 and 209,000 names, the
// largest about 1 MB) or holds 10,000 declarations of about 100 bytes (about 1 MB), or that gives
// 128 defaults to an element that occurs 7,800 times (about 33 KB), by file name.
inline std::vector<std::pair<QByteArray, QByteArray>> DeclaredNameShapes(const QByteArray& document)
{
    const QByteArray root = RootName(document);
    std::vector<std::pair<QByteArray, QByteArray>> shapes;
    const std::pair<const char*, EDeclaredNames> kinds[] = {{"enumeration", EDeclaredNames::Enumeration},
                                                            {"notation", EDeclaredNames::NotationType},
                                                            {"content", EDeclaredNames::ContentModel}};
    for (const auto& [name, kind] : kinds) {
        for (const int names : {20000, 40000, 209000})
            shapes.emplace_back(name + QByteArray::number(names) + ".xml",
                                WithDocumentType(document, DeclaredNames(root, kind, names)));
    }
    shapes.emplace_back("declarations10000.xml", WithDocumentType(document, HundredByteDeclarations(10000)));
    shapes.emplace_back("defaults128x7800.xml", DefaultsAtManyElements(document, 128, 7800));
    return shapes;
}

// The bound the look refuses a document of DeclaredNameShapes by, given its file name: the names
// a NOTATION type or a content model gives are names a reader keeps, the tokens of an enumeration
// and many declarations take a reader too many steps.
inline const char* DeclaredNamesBound(const QByteArray& fileName)
{
    return fileName.startsWith("notation") || fileName.startsWith("content") ? "more than 16384 distinct names"
                                                                             : kDeclarationWorkBound;
}

// The documents of unused declarations of every kind, 100,000 and 1,000,000 of them (about 2.5
// and 25 MB each), by file name.
inline std::vector<std::pair<QByteArray, QByteArray>> DeclarationShapes(const QByteArray& root)
{
    std::vector<std::pair<QByteArray, QByteArray>> shapes;
    for (const QByteArray kind : {"ATTLIST", "ELEMENT", "ENTITY", "NOTATION"}) {
        for (const int count : {100000, 1000000})
            shapes.emplace_back(kind.toLower() + QByteArray::number(count) + ".xml",
                                UnusedDeclarations(root, kind, count));
    }
    return shapes;
}

// The bound the look refuses a document of DeclarationShapes by, given its file name: the first
// 16,384 names are as many as a reader may keep.
inline const char* UnusedDeclarationsBound(const QByteArray& /*fileName*/)
{
    return "more than 16384 distinct names";
}

// The documents whose reading grew faster than their size while the bounds did not count a
// reader's work, each shape at two sizes, under the root element, by file name: namespaces declared
// over many levels (about 1 and 4.6 MB), markup hidden in UTF-7 (one element of 20,000 and
// 100,000 attributes), a text entity referenced 50,000 and 250,000 times.
inline std::vector<std::pair<QByteArray, QByteArray>> ReaderWorkShapes(const QByteArray& root)
{
    return {
        {"entities1.xml", TextEntities(root, 50000)},
        {"entities2.xml", TextEntities(root, 250000)},
        {"namespaces1.xml", NestedNamespaces(root, 254, 127, 100000)},
        {"namespaces2.xml", NestedNamespaces(root, 254, 127, 1000000)},
        {"utf7wide1.xml", InUtf7(WithoutDeclaration(WideElement(root, 20000)))},
        {"utf7wide2.xml", InUtf7(WithoutDeclaration(WideElement(root, 100000)))},
    };
}
} // namespace HostileXml
