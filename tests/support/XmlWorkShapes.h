#pragma once

// The shapes of documents whose reading costs a reader more than their size suggests, each of a
// count of what makes it cost (tokens, declarations, characters, elements, references) in a
// document of a given size, and the twin of each document: the same document with its document
// type replaced by a comment of the same size (and every entity reference by text of its own
// length), which is what reading it costs without what the document type brings. The table of the
// readers' measured costs over these documents (bench/platform/xmlbounds/XmlWorkCosts.tsv, made by
// xmlbounds_weigh) and the tests of the bounds against that table make them the same way.

#include <QByteArray>
#include <QByteArrayList>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>

namespace XmlWorkShapes
{
// The name or token 'index': four letters or more ("aaaa", "baaa" ...).
inline QByteArray Token(int index)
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

// 'count' pieces made by the function of their index, joined by the separator.
template<typename Piece>
QByteArray Joined(int count, const char* separator, Piece piece)
{
    QByteArray joined;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            joined += separator;
        joined += piece(i);
    }
    return joined;
}

// The number with at least 'digits' digits.
inline QByteArray Padded(int number, int digits)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%0*d", digits, number);
    return text;
}

// The attributes "a0" ... written on an element, each with an empty value.
inline QByteArray WrittenAttributes(int count)
{
    return Joined(count, "", [](int i) { return " b" + QByteArray::number(i) + "=''"; });
}

// The attribute list of 'count' attributes of the element, each with a default value.
inline QByteArray DefaultedAttributes(const QByteArray& element, int count)
{
    return "<!ATTLIST " + element + Joined(count, "", [](int i) { return " a" + QByteArray::number(i) + " CDATA 'v'"; })
           + ">\n";
}

// 43 elements of 3 attributes each, two of them with a default value: 129 attributes declared.
inline QByteArray FortyThreeElementsOfThreeAttributes()
{
    return Joined(43, "\n",
                  [](int i) {
                      const QByteArray n = QByteArray::number(i);
                      return "<!ATTLIST e" + n + " a" + n + " CDATA 'v' b" + n + " CDATA 'w' c" + n
                             + " CDATA #IMPLIED>";
                  })
           + "\n";
}

// A shape: the internal subset of 'count' of its kind and the root element "r" with its content.
struct SShape
{
    const char* name;
    // What the count counts.
    const char* unit;
    QByteArray (*subset)(int count);
    QByteArray (*body)(int count);
};

inline QByteArray EmptyRoot(int)
{
    return "<r/>";
}

// Comments of 'bytes' bytes in all, each of at most 1 MB: libxml2 refuses a comment of more than
// 10 MB.
inline QByteArray Comments(qsizetype bytes)
{
    constexpr qsizetype kMost = 1024 * 1024;
    QByteArray comments;
    comments.reserve(bytes);
    while (bytes >= 7) {
        const qsizetype length = bytes - 7 < kMost + 7 ? bytes : std::min(kMost, bytes - 7);
        comments += "<!--" + QByteArray(length - 7, 'x') + "-->";
        bytes -= length;
    }
    return comments + QByteArray(bytes, '\n');
}

// Every shape of the table, in its order.
inline const SShape kShapes[] = {
    {"enumeration of short tokens", "tokens",
     [](int count) { return "<!ATTLIST r a (" + Joined(count, "|", Token) + ") #IMPLIED>\n"; }, EmptyRoot},
    {"enumeration of sample_NNNN", "tokens",
     [](int count) {
         return "<!ATTLIST r a (" + Joined(count, "|", [](int i) { return "sample_" + Padded(i, 4); })
                + ") #IMPLIED>\n";
     },
     EmptyRoot},
    {"enumeration of long tokens", "tokens",
     [](int count) {
         const QByteArray prefix(1596, 'p');
         return "<!ATTLIST r a (" + Joined(count, "|", [&](int i) { return prefix + Token(i); }) + ") #IMPLIED>\n";
     },
     EmptyRoot},
    {"NOTATION type of short tokens", "tokens",
     [](int count) { return "<!ATTLIST r a NOTATION (" + Joined(count, "|", Token) + ") #IMPLIED>\n"; }, EmptyRoot},
    {"NOTATION type of long tokens", "tokens",
     [](int count) {
         const QByteArray prefix(1596, 'p');
         return "<!ATTLIST r a NOTATION (" + Joined(count, "|", [&](int i) { return prefix + Token(i); })
                + ") #IMPLIED>\n";
     },
     EmptyRoot},
    {"element declarations", "declarations",
     [](int count) {
         return Joined(count, "", [](int i) { return "<!ELEMENT e" + QByteArray::number(i) + " EMPTY>\n"; });
     },
     EmptyRoot},
    {"element declarations of long names", "declarations",
     [](int count) {
         const QByteArray prefix(200, 'e');
         return Joined(count, "", [&](int i) { return "<!ELEMENT " + prefix + QByteArray::number(i) + " EMPTY>\n"; });
     },
     EmptyRoot},
    {"one element declared again", "declarations",
     [](int count) { return QByteArray("<!ELEMENT q ANY>\n").repeated(count); }, EmptyRoot},
    {"content models", "names",
     [](int count) {
         QByteArray subset;
         for (int declared = 0; declared < count; declared += 100) {
             subset += "<!ELEMENT e" + QByteArray::number(declared) + " ("
                       + Joined(std::min(100, count - declared), "|", [](int i) { return "n" + QByteArray::number(i); })
                       + ")*>\n";
         }
         return subset;
     },
     EmptyRoot},
    {"nested groups of content models", "groups",
     [](int count) {
         QByteArray subset;
         for (int declared = 0; declared < count; declared += 50) {
             const int groups = std::min(50, count - declared);
             subset += "<!ELEMENT e" + QByteArray::number(declared) + " " + QByteArray(groups, '(') + "a"
                       + QByteArray(groups, ')') + ">\n";
         }
         return subset;
     },
     EmptyRoot},
    {"attribute declarations", "attributes",
     [](int count) {
         return Joined(count, "", [](int i) {
             return "<!ATTLIST e" + QByteArray::number(i / 3) + " a" + QByteArray::number(i % 3) + " CDATA #IMPLIED>\n";
         });
     },
     EmptyRoot},
    {"attribute declarations with defaults", "attributes",
     [](int count) {
         return Joined(count, "", [](int i) {
             return "<!ATTLIST e" + QByteArray::number(i / 3) + " a" + QByteArray::number(i % 3) + " CDATA 'v'>\n";
         });
     },
     EmptyRoot},
    {"attributes of one element", "attributes",
     [](int count) {
         return "<!ATTLIST q"
                + Joined(count, "", [](int i) { return " a" + QByteArray::number(i) + " CDATA #IMPLIED"; }) + ">\n";
     },
     EmptyRoot},
    {"one attribute declared again", "declarations",
     [](int count) { return QByteArray("<!ATTLIST r a CDATA #IMPLIED>\n").repeated(count); }, EmptyRoot},
    {"entity declarations", "declarations",
     [](int count) {
         return Joined(count, "", [](int i) { return "<!ENTITY e" + QByteArray::number(i) + " 'value'>\n"; });
     },
     EmptyRoot},
    {"entity value", "characters", [](int count) { return "<!ENTITY t '" + QByteArray(count, 'v') + "'>\n"; },
     EmptyRoot},
    {"entity value of character references", "characters",
     [](int count) { return "<!ENTITY t '" + QByteArray("&#65;").repeated(count / 5) + "'>\n"; }, EmptyRoot},
    {"notation declarations", "declarations",
     [](int count) {
         return Joined(count, "", [](int i) { return "<!NOTATION n" + QByteArray::number(i) + " SYSTEM 'n'>\n"; });
     },
     EmptyRoot},
    // (libxml2 2.9.14 refuses a document that refers twice to a parameter entity of one declaration
    // alone: the shapes of parameter entities give them two at least.)
    {"parameter entity references", "references",
     [](int count) {
         return "<!ENTITY % d '<!ELEMENT q ANY><!ELEMENT s ANY>'>" + QByteArray("%d;").repeated(count) + "\n";
     },
     EmptyRoot},
    {"parameter entity references bringing a long comment", "references",
     [](int count) {
         return "<!ENTITY % c '<!--" + QByteArray(1000, 'c') + "--><!ELEMENT q ANY>'>"
                + QByteArray("%c;").repeated(count) + "\n";
     },
     EmptyRoot},
    {"parameter entity of 100 element declarations", "references",
     [](int count) {
         return "<!ENTITY % d '"
                + Joined(100, "", [](int i) { return "<!ELEMENT e" + QByteArray::number(i) + " ANY>"; }) + "'>"
                + QByteArray("%d;").repeated(count) + "\n";
     },
     EmptyRoot},
    {"parameter entity of 100 attribute lists", "references",
     [](int count) {
         return "<!ENTITY % d '"
                + Joined(100, "", [](int i) { return "<!ATTLIST e" + QByteArray::number(i) + " a CDATA #IMPLIED>"; })
                + "'>" + QByteArray("%d;").repeated(count) + "\n";
     },
     EmptyRoot},
    {"parameter entity of 100 notations", "references",
     [](int count) {
         return "<!ENTITY % d '"
                + Joined(100, "", [](int i) { return "<!NOTATION n" + QByteArray::number(i) + " SYSTEM \"n\">"; })
                + "'>" + QByteArray("%d;").repeated(count) + "\n";
     },
     EmptyRoot},
    {"comments among declarations", "comments", [](int count) { return QByteArray("<!---->").repeated(count); },
     EmptyRoot},
    {"long default value", "characters",
     [](int count) { return "<!ATTLIST r a CDATA '" + QByteArray("v\n").repeated(count / 2) + "'>\n"; }, EmptyRoot},
    {"long default value of tokens", "characters",
     [](int count) { return "<!ATTLIST r a NMTOKENS '" + QByteArray("v ").repeated(count / 2) + "v'>\n"; }, EmptyRoot},
    {"128 defaults at many elements", "elements", [](int) { return DefaultedAttributes("x", 128); },
     [](int count) { return "<r>" + QByteArray("<x/>").repeated(count) + "</r>"; }},
    {"8 defaults at many elements of 8 attributes", "elements", [](int) { return DefaultedAttributes("x", 8); },
     [](int count) { return "<r>" + ("<x" + WrittenAttributes(8) + "/>").repeated(count) + "</r>"; }},
    {"written attributes under declared attributes", "attributes",
     [](int) { return QByteArray("<!ATTLIST y a CDATA #IMPLIED>\n"); },
     [](int count) {
         return "<r>" + ("<x" + WrittenAttributes(8) + "/>").repeated(count / 8) + "<x" + WrittenAttributes(count % 8)
                + "/></r>";
     }},
    {"elements under 129 attributes declared without defaults", "elements",
     [](int) {
         return Joined(43, "", [](int i) {
             const QByteArray n = QByteArray::number(i);
             return "<!ATTLIST e" + n + " a CDATA #IMPLIED b CDATA #IMPLIED c CDATA #IMPLIED>\n";
         });
     },
     [](int count) { return "<r>" + QByteArray("<x/>").repeated(count) + "</r>"; }},
    {"elements under 43 elements of 3 attributes", "elements",
     [](int) { return FortyThreeElementsOfThreeAttributes(); },
     [](int count) { return "<r>" + QByteArray("<x/>").repeated(count) + "</r>"; }},
    {"entity references in content", "references", [](int) { return QByteArray("<!ENTITY t 'abcdefghij'>\n"); },
     [](int count) { return "<r>" + QByteArray("&t;").repeated(count) + "</r>"; }},
    {"entity references in a value", "references", [](int) { return QByteArray("<!ENTITY t 'abcdefghij'>\n"); },
     [](int count) { return "<r a='" + QByteArray("&t;").repeated(count) + "'/>"; }},
    {"entity references bringing elements", "references", [](int) { return QByteArray("<!ENTITY t '<a/>'>\n"); },
     [](int count) { return "<r>" + QByteArray("&t;").repeated(count) + "</r>"; }},
    {"entity references bringing attributes", "references",
     [](int) { return QByteArray("<!ENTITY t '<a b=\"1\" c=\"2\" d=\"3\"/>'>\n"); },
     [](int count) { return "<r>" + QByteArray("&t;").repeated(count) + "</r>"; }},
    {"entity references bringing long text", "references",
     [](int) { return "<!ENTITY t '" + QByteArray(1000, 't') + "'>\n"; },
     [](int count) { return "<r>" + QByteArray("&t;").repeated(count) + "</r>"; }},
};

inline const SShape* FindShape(std::string_view name)
{
    const auto found = std::find_if(std::begin(kShapes), std::end(kShapes),
                                    [&](const SShape& shape) { return name == shape.name; });
    return found == std::end(kShapes) ? nullptr : found;
}

// The document of the shape of 'count' of its kind, made up with comments after the root element
// to 'bytes' bytes when it is shorter.
inline QByteArray Document(const SShape& shape, int count, qsizetype bytes)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE r [\n" + shape.subset(count) + "]>\n"
                      + shape.body(count) + "\n";
    if (text.size() + 8 <= bytes)
        text += Comments(bytes - text.size() - 1) + "\n";
    return text;
}

// The length of the document without its padding comment: whether it fits in 'bytes'.
inline bool Fits(const SShape& shape, int count, qsizetype bytes)
{
    return 60 + shape.subset(count).size() + shape.body(count).size() + 8 <= bytes;
}

// The twin of a document: its document type replaced by comments of the same size, and every
// reference to a general entity by text of the reference's length.
inline QByteArray Twin(const QByteArray& document)
{
    const qsizetype start = document.indexOf("<!DOCTYPE");
    const qsizetype end = start < 0 ? -1 : document.indexOf("]>", start);
    if (end < 0)
        return document;
    QByteArray twin = document.left(start) + Comments(end + 2 - start);
    const QByteArray rest = document.mid(end + 2);
    twin.reserve(document.size());
    for (qsizetype at = 0; at < rest.size();) {
        const qsizetype reference = rest.indexOf('&', at);
        const qsizetype semicolon = reference < 0 ? -1 : rest.indexOf(';', reference);
        if (semicolon < 0) {
            twin += rest.mid(at);
            break;
        }
        twin += rest.mid(at, reference - at);
        const bool character = rest.at(reference + 1) == '#';
        twin += character ? rest.mid(reference, semicolon + 1 - reference) : QByteArray(semicolon + 1 - reference, 'x');
        at = semicolon + 1;
    }
    return twin;
}
} // namespace XmlWorkShapes
