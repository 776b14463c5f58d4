#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The bounds of what an outside XML document may hold before a parser is given it. The parsers the
// suite reads with (libxml2, Qt's stream reader) spend time with the square of the attributes of
// one element and of the nesting depth, look every name up through the namespace declarations in
// scope (libxml2's tree also through the elements it is nested in), go through every attribute the
// document type declares for every element, keep every declaration of the document type (at a
// cost that grows faster than their number), and copy the text of an entity at every reference;
// they spend time in proportion to the elements and attributes of the document. Within these
// bounds every document is read in time linear in its size and quickly, and a document over them
// is refused after one cheap pass over its text.
struct SXmlBounds
{
    // The largest document taken, in bytes.
    std::size_t maxBytes = 64 * 1024 * 1024;
    // The deepest element nesting taken (the root is depth 1), as libxml2 allows by default.
    int maxDepth = 256;
    // The most attributes one element may carry (written ones and those its document type
    // defaults).
    int maxAttributesPerElement = 128;
    // The most attributes the document type may declare in all (with a default value or without):
    // a reader goes through every one of them at every element.
    int maxDeclaredAttributes = 128;
    // The most elements and attributes of the whole document, with those its entity references bring.
    std::size_t maxElements = 1000000;
    std::size_t maxAttributes = 1000000;
    // The most steps the look-ups of names through namespaces may take, per byte of the document.
    // A look-up of an element's name or of a prefixed attribute's name, while any namespace is
    // declared, takes a step per declaration in scope and a step per element it is nested in
    // (one only for an element whose parent has the same prefix).
    std::size_t maxNamespaceStepsPerByte = 4;
    // The most text (in characters) that references to entities may bring in all: in content, in
    // attribute values and in the document type, the text of every entity they refer to in turn
    // included.
    std::size_t maxEntityText = 1024 * 1024;
    // The most declarations the document type may hold (of entities, elements, attribute lists
    // and notations, those a reference to a parameter entity brings counted at every reference,
    // and the references themselves), and the most characters they may take together. A reader
    // keeps every declaration, used or not, and its cost grows faster than their number; documents
    // people write declare none or a few.
    std::size_t maxDeclarations = 10000;
    std::size_t maxDeclarationText = 1024 * 1024;
    // The work the document type may take a reader, counted in bytes of a comment (what a reader
    // spends on a byte of a comment is one byte of work): a document's reading may take at most
    // maxWorkPerByte times the work of a comment of the document's size, so that no document
    // costs a reader more than twice its twin with a comment in place of its document type
    // (xmlbounds_bench), and at least workFloor (what a reading may always take: a few milliseconds,
    // what a reader takes for a comment of 1 MB, which nobody waiting for a file notices; from 1 MB
    // on, twice a comment is more). Its bytes take a byte of work each. Every declaration,
    // reference to a parameter entity, comment and instruction among the declarations takes
    // workPerDeclaration more (a structure made, kept in a table and freed), every name a
    // declaration gives workPerName (the name it declares, every attribute of an attribute list,
    // every token of an enumeration or NOTATION type, every name and group of a content model:
    // looked up in the dictionary, a node made or a string copied), and every character of a
    // declaration workPerDeclarationCharacter (a parameter entity's text at every reference).
    // libxml2 compares every token of an enumeration or NOTATION type with each distinct token
    // before it, byte by byte up to the first byte that differs: every comparison takes
    // workPerComparison (the node of its list of tokens it goes through) and workPerComparedByte
    // for every byte it compares (a byte of each of the two tokens). Measured with libxml2 2.9.14 against comments of the same size;
    // documents people write (hundreds of declarations, enumerations of hundreds of tokens) are
    // within.
    std::size_t maxWorkPerByte = 2;
    std::size_t workFloor = 2 * 1024 * 1024;
    std::size_t workPerDeclaration = 600;
    std::size_t workPerName = 250;
    std::size_t workPerDeclarationCharacter = 4;
    std::size_t workPerComparison = 1;
    std::size_t workPerComparedByte = 2;
    // The most distinct names a document may hold: of elements and attributes (their prefixes and
    // local parts), of the namespaces it declares, of the targets of instructions, and those its
    // document type declares. libxml2 keeps every name in a dictionary of a few thousand lists,
    // whose look-ups go through longer lists the more names there are (a reading of as many names
    // takes about twice one of a few; of 65,536, five times).
    std::size_t maxNames = 8192;
};

// The encodings the bounds read a document in. A reader is handed the text in the one the look
// decided, never left to decide by itself (the look would not have counted what another
// decoding of the same bytes holds).
enum class EXmlEncoding
{
    Utf8,
    Latin1,
    Utf16LE,
    Utf16BE,
    Utf32LE,
    Utf32BE,
    // Another 8-bit encoding whose first 128 codes are ASCII (windows-1252, ISO-8859-15, KOI8-R
    // ...): its markup stands where the look sees it, and every other byte is one character or
    // none. It is decoded by the table of its name (SXmlBoundsCheck::encodingName).
    SingleByte,
    // Another encoding whose markup stands where the bytes put it whatever stands beside it, and
    // whose bytes its converter reads together: characters of several bytes none of which is below
    // 0x80 (EUC-JP, EUC-KR, EUC-CN, EUC-TW, CESU-8), a byte of several characters (TSCII), a letter
    // composed with the accent after it (CP1258, TCVN). Its markup stands where the look sees it;
    // it is decoded by the converter of its name as one text, as libxml2 decodes it.
    Converted
};

// The encoding's name as libxml2 and iconv know it ("UTF-8", "ISO-8859-1", "UTF-16LE" ...); an
// 8-bit encoding of another name is known by the name its declaration gives.
const char* XmlEncodingName(EXmlEncoding encoding);

// What the look at a document found: within the bounds, or the first bound it passes and where.
struct SXmlBoundsCheck
{
    bool within = true;
    // The bound passed, in words ("an element with more than 128 attributes"); empty when within.
    std::string reason;
    // The line (from 1) at which the look stopped; 0 when within.
    std::size_t line = 0;
    // The bytes looked at before the answer: the whole text when within, less when refused early.
    std::size_t bytesLooked = 0;
    // The elements and attributes counted until the answer.
    std::size_t elements = 0;
    std::size_t attributes = 0;
    // The steps of the namespace look-ups and the characters entity references bring, counted
    // until the answer.
    std::size_t namespaceSteps = 0;
    std::size_t entityText = 0;
    // The declarations of the document type and the characters they take, counted until the
    // answer.
    std::size_t declarations = 0;
    std::size_t declarationText = 0;
    // The work the declarations take a reader besides the reading of the document's bytes
    // (SXmlBounds::maxWorkPerByte), and of it the bytes libxml2 compares among the tokens of
    // enumerations and NOTATION types (each comparison's shared prefix and one byte more); and the
    // distinct names counted; until the answer.
    std::size_t declarationWork = 0;
    std::size_t comparedBytes = 0;
    std::size_t names = 0;
    // The encoding the text is read in, and the bytes of the byte order mark it starts with (a
    // reader starts after them).
    EXmlEncoding encoding = EXmlEncoding::Utf8;
    std::size_t markBytes = 0;
    // The encoding's name as libxml2 and iconv know it: the name the declaration gives for an
    // 8-bit encoding, otherwise XmlEncodingName(encoding).
    std::string encodingName = "UTF-8";
    // The 8-bit encoding the declaration names, as written, when the text is read as UTF-8
    // instead (a Western label or one of ASCII's letters alone, every byte of the text that is not
    // ASCII part of UTF-8, and UTF-8 the likelier reading: DecideXmlEncoding); empty otherwise.
    std::string overruled;

    // The refusal as an error text says it ("document out of bounds: " and the reason).
    std::string Message() const { return "document out of bounds: " + reason; }
};

// Looks once over the text of a document, in time linear in its size, and tells whether it stays
// within the bounds, in the encoding DecideXmlEncoding decides for it (a document in an encoding
// that is not read is refused). The look checks no well-formedness: for a well-formed document
// the counts are exact, and a document that is not well-formed is counted as far as a parser
// would read it before it stops.
SXmlBoundsCheck CheckXmlBounds(std::string_view text, const SXmlBounds& bounds = {});

// The same look at a text whose encoding the reader already knows (the declaration then names
// nothing the reader heeds).
SXmlBoundsCheck CheckXmlBounds(std::string_view text, EXmlEncoding encoding, const SXmlBounds& bounds = {});

// Whether a document of that many bytes stays within the size bound, before it is read.
SXmlBoundsCheck CheckXmlSize(std::size_t bytes, const SXmlBounds& bounds = {});

// The same look for a file, of which at most one byte more than the size bound is read. A file that
// cannot be read is refused with that reason.
SXmlBoundsCheck CheckXmlFileBounds(const char* path, const SXmlBounds& bounds = {});

// Reads the file into text, at most one byte more than the size bound (the look at the text then
// refuses a file that is too large without its end being read); false when it cannot be read.
bool ReadXmlFileWithinSize(const char* path, std::string& text, const SXmlBounds& bounds = {});

// The same look, keeping what was read in text, so that a caller parses the very bytes checked (a
// file replaced between a look and a second read would pass unchecked).
SXmlBoundsCheck ReadXmlFileWithinBounds(const char* path, std::string& text, const SXmlBounds& bounds = {});

// The encoding every reader reads a document in: the byte order mark (UTF-8, UTF-16 or UTF-32 of
// either byte order), else the form of the first character "<" in UTF-16 or UTF-32, else the
// encoding the XML declaration names, else UTF-8. A declared encoding is decided by what its
// converter (iconv's, else ICU's, the order libxml2 looks for one in) does with the bytes, whatever
// its name is spelt: UTF-8 under any of its names; an 8-bit encoding whose markup stands where a
// look at the bytes sees it (each byte one character or none whatever stands beside it, the
// blanks, letters, digits and markup characters of ASCII themselves, no other byte a markup
// character) as its converter's table reads it, ISO-8859-1, US-ASCII, IBM PC and national code
// pages alike; an encoding whose bytes below 0x80 its converter reads as themselves wherever they
// stand, no byte below 0x80 inside a character of several bytes and none beside markup changing
// it, as its converter reads the text (EXmlEncoding::Converted). A text in UTF-8 under a Western
// label (ISO-8859-1, windows-1252, ISO-8859-15 by any name) or one of ASCII's letters alone (at
// least one byte not ASCII, and every such byte part of UTF-8) is read as UTF-8 where that is the
// likelier reading (the text is no text in the label, or its UTF-8 holds a Western letter), and
// overruled names the encoding declared; under every other label it is read as declared (real
// Thai, Cyrillic or Greek words often form UTF-8). A document in another encoding, whose markup
// could stand elsewhere than a look at its bytes sees it (EBCDIC, UTF-7, UTF-16 or UTF-32 without
// their form, characters of several bytes that can hold an ASCII byte, stateful ones), or in one
// nothing knows, is refused by its name as written, with the cause in brackets; so is a name an XML
// declaration may not give. Only encoding, markBytes, encodingName, overruled and a refusal's
// reason and line are set.
SXmlBoundsCheck DecideXmlEncoding(std::string_view text);

// Decodes the text of a document (from after its byte order mark) in the encoding decided for it,
// into UTF-8 when utf8 is given (a text in UTF-8 is its bytes after the mark). Nothing is
// replaced: a byte that does not decode in it (a form UTF-8 does not allow, a byte an 8-bit
// encoding leaves undefined, a lone surrogate, a cut character) refuses the text with "bytes that
// are not " and the encoding's name, and the line it stands on. A refused decision is given back.
SXmlBoundsCheck DecodeXmlText(std::string_view text, const SXmlBoundsCheck& decided, std::string* utf8 = nullptr);
