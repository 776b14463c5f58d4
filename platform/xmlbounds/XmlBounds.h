#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The kinds of work a reader of a document does beyond what reading a comment of the document's
// size asks of it: what the declarations of its document type, the defaults they give its
// elements and the references to its entities take. Each is weighed by what it costs a reader
// (SXmlWork).
enum class EXmlWork
{
    // A declaration of an element, an attribute list, an entity or a notation; an attribute an
    // attribute list defines, and its default value; an element or attribute, and a notation,
    // declared again (libxml2 formats a message for it); a reference to a parameter entity among
    // the declarations (whose declarations count again at every reference), and an element or
    // attribute it declares when its text holds several declarations (libxml2 spends more on each
    // of those than on one of its own); a comment or instruction among them.
    ElementDeclaration,
    AttributeList,
    AttributeDefinition,
    DefaultValue,
    EntityDeclaration,
    NotationDeclaration,
    Redeclaration,
    NotationRedeclaration,
    ParameterReference,
    ParameterDeclaration,
    DeclarationMarkup,
    // A character of a name a declaration gives, of an entity's value (a character reference
    // counts as one, and as a reference besides), of a default value.
    NameCharacter,
    EntityValueCharacter,
    CharacterReference,
    DefaultValueCharacter,
    // A name and a group of a content model.
    ContentModelName,
    ContentModelGroup,
    // A token of an enumeration or NOTATION type, a character of a token of an enumeration and of
    // a NOTATION type (a name libxml2 keeps); a comparison of two of them (libxml2 compares every
    // token with each distinct one before it) and a byte it compares (their shared prefix and the
    // byte that differs).
    Token,
    TokenCharacter,
    NotationTokenCharacter,
    TokenComparison,
    ComparedByte,
    // Two attributes the document type declares compared with each other (Qt's stream reader
    // compares every attribute declared with each one before it).
    AttributePair,
    // An element looked up among those the document type gives default values (while it gives
    // any); an attribute the document type declares passed at an element, and one of a default
    // value (Qt's stream reader goes through all of them at every element, and compares the
    // element's name with those of a default); a default applied at an element; a comparison of a
    // defaulted attribute with another defaulted one and with a written one of its element
    // (libxml2 compares each with every one before it, twice); a written attribute looked up among
    // those declared (libxml2's tree, while the document type declares any).
    DefaultsLookup,
    DeclaredAttributePassed,
    DeclaredDefaultPassed,
    DefaultApplied,
    DefaultComparison,
    WrittenComparison,
    AttributeLookup,
    // A reference to a general entity in content (and in an entity's text), and in an attribute
    // value or default value; a character of a general entity, an element and an attribute a
    // reference brings; a character of a parameter entity's text, read again at every reference.
    EntityReference,
    ValueEntityReference,
    EntityCharacter,
    BroughtElement,
    BroughtAttribute,
    ParameterCharacter,
    Count
};

inline constexpr std::size_t kXmlWorkKinds = std::size_t(EXmlWork::Count);

// The kind of work in words ("element declarations", "token comparisons" ...).
const char* XmlWorkName(EXmlWork kind);

// The readers whose work the bounds weigh: libxml2 (into its tree, and behind the reader library's
// klibxml) and Qt's stream reader (behind the protocol catalogue). Each spends on a document type
// what the other does not (libxml2 keeps every declaration and token, Qt's stream reader compares
// the attributes of an element with every default declared): a document is weighed by what the
// readers it is given to spend (SXmlBounds::readBy).
enum class EXmlReader
{
    Libxml2,
    StreamReader,
    Count
};

inline constexpr std::size_t kXmlReaders = std::size_t(EXmlReader::Count);

// What one reader spends on each kind of work, and on reading an element (its start and end) and
// an attribute besides their own bytes, in bytes of a comment (what it spends on a byte of a
// comment is one).
struct SXmlReaderWork
{
    std::array<double, kXmlWorkKinds> weights{};
    double element = 0;
    double attribute = 0;

    double operator[](EXmlWork kind) const { return weights[std::size_t(kind)]; }
};

// The readers of SXmlBounds::readBy of a caller that hands its documents to that reader alone.
constexpr std::array<bool, kXmlReaders> XmlReaderOnly(EXmlReader reader)
{
    std::array<bool, kXmlReaders> only{};
    only[std::size_t(reader)] = true;
    return only;
}

// What the readers spend: measured with libxml2 2.9.14 and Qt 6.4 in time (the median of readings
// of each document and of its twin in turn, on one core) on documents of every shape at sizes from
// 20 KB to 16 MB against their twins (the same documents with their document type replaced by a
// comment), by xmlbounds_weigh; its table bench/platform/xmlbounds/XmlWorkCosts.tsv is what they
// were derived from ("xmlbounds_weigh fit --rounds 1 --min-size 1M --margin 1.05": the least
// squares of the documents of 1 MB and more, whose answers the weights decide, and 5 % more). They
// are in bytes of a comment, read at about a nanosecond a byte. Declarations cost far more in time
// than their instructions say (a comment is read at about six instructions a cycle, a
// declaration's hash tables and nodes at one or two): counted in instructions, a document at the
// bound took libxml2 up to five times its twin's time. An element, attribute or notation declared
// again costs it no more than its declaration, which is counted.
struct SXmlWork
{
    std::array<SXmlReaderWork, kXmlReaders> readers = {
        // libxml2.
        SXmlReaderWork{{// Declarations of elements, attribute lists, attributes and default values, entities and
                        // notations; elements and attributes, and notations, declared again; parameter references
                        // and the elements and attributes of those of several declarations; comments and
                        // instructions among declarations.
                        290, 250, 187, 560, 569, 323, 0, 0, 51.7, 0, 92,
                        // Characters of names, of entity values and their character references, of default values.
                        8.25, 5.79, 15, 3.35,
                        // Names and groups of content models.
                        111, 25.2,
                        // Tokens, their characters (of enumerations, of NOTATION types), their comparisons and the
                        // bytes compared.
                        434, 11.6, 7.26, 2.39, 0.269,
                        // Pairs of attributes declared.
                        0.0802,
                        // At every element: the look-up of its defaults, the attributes and defaults declared
                        // passed, a default applied, its comparisons with defaults and with written attributes, a
                        // written attribute looked up.
                        0.0933, 0.0462, 0.148, 9.66, 0.516, 0, 17.5,
                        // References, and the characters, elements and attributes they bring; a character of a
                        // parameter entity read again.
                        121, 156, 0.0276, 0, 1.62, 1.15},
                       73.6,
                       121},
        // Qt's stream reader, in the same order.
        SXmlReaderWork{{26.7, 0,      44,    466,  147,  36.8,  0,      0,      18.2, 0,    32.7, 0,
                        5.66, 20.2,   0.272, 17.1, 16.8, 23.6,  0.0764, 0.0589, 0,    0,    0.87, 15,
                        0.24, 0.0543, 22.9,  0,    0.11, 0.126, 30.2,   44.2,   1.29, 71.3, 62.7, 1.22},
                       62.4,
                       44.4}};

    const SXmlReaderWork& operator[](EXmlReader reader) const { return readers[std::size_t(reader)]; }
};

// The bounds of what an outside XML document may hold before a parser is given it. The parsers the
// suite reads with (libxml2, Qt's stream reader) spend time with the square of the attributes of
// one element and of the nesting depth, look every name up through the namespace declarations in
// scope (libxml2's tree also through the elements it is nested in), keep every declaration of the
// document type, apply the defaults it gives at every element, and copy the text of an entity at
// every reference; they spend time in proportion to the elements and attributes of the document.
// Within these bounds every document is read in time linear in its size and quickly, and a
// document over them is refused after one cheap pass over its text.
struct SXmlBounds
{
    // The largest document taken, in bytes.
    std::size_t maxBytes = 64 * 1024 * 1024;
    // The deepest element nesting taken (the root is depth 1), as libxml2 allows by default.
    int maxDepth = 256;
    // The most attributes one element may carry (written ones and those its document type
    // defaults for it).
    int maxAttributesPerElement = 128;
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
    // included; and the most declarations the document type may hold (of entities, elements,
    // attribute lists and notations, those a reference to a parameter entity brings counted at
    // every reference, and the references themselves), and the most characters they may take
    // together. What they cost a reader is weighed as work (below), which refuses them long before
    // these bounds in a document of less than 16 MB; these keep what a reader holds of them
    // within a few times the size of the largest document.
    std::size_t maxEntityText = 16 * 1024 * 1024;
    std::size_t maxDeclarations = 1000000;
    std::size_t maxDeclarationText = 16 * 1024 * 1024;
    // The work of reading the document, counted for each reader in bytes of a comment (what the
    // reader spends on a byte of a comment is one byte of work): its reading (its bytes, and its
    // elements and attributes: what reading it without its document type costs) and the work
    // beyond it its document type makes (SXmlWork), which may take the reading to at most
    // maxWorkPerByte times itself, so that no document costs a reader more than twice its twin
    // with a comment in place of its document type; and the work beyond the reading may take
    // workFloor at least (what a document type may always cost: a few milliseconds, what a reader
    // takes for a comment of 4 MB, which nobody waiting for a file notices; text that asks no such
    // work, a signature's comment appended to the document, never takes from it). Documents
    // people write (hundreds of declarations, enumerations of a thousand tokens, a 20 KB protocol
    // of one of 500 tokens and one of 1,000, which libxml2 reads in about 3 ms, a few defaults on
    // elements that occur hundreds of times) are within.
    std::size_t maxWorkPerByte = 2;
    std::size_t workFloor = 4 * 1024 * 1024;
    SXmlWork work{};
    // The readers the document is given to: only what they spend refuses it (a document is never
    // refused to a reader for what another reader would spend on it). Both, unless the caller
    // names its own with XmlReaderOnly.
    std::array<bool, kXmlReaders> readBy{true, true};
    // The most distinct names a document may hold: of elements and attributes (their prefixes and
    // local parts), of the namespaces it declares, of the targets of instructions, and those its
    // document type declares. libxml2 keeps every name in a dictionary of a few thousand lists,
    // whose look-ups go through longer lists the more names there are: a reading of 16,384
    // distinct names retires 1.06 times the instructions of one of a single name, and takes about
    // 1.3 times its time (elements of 1 and 4 MB, medians on one core; of 32,768 names 1.6 to 1.7
    // times), well within the reading the bounds count for its elements; one of 65,536 took five
    // times as long.
    std::size_t maxNames = 16384;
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
    // For each reader (EXmlReader), the reading of the document (its bytes, its own elements and
    // attributes: SXmlWork) and the work beyond it, in bytes of a comment; the work of each kind
    // counted; and the distinct names counted; until the answer.
    std::array<double, kXmlReaders> reading{};
    std::array<double, kXmlReaders> work{};
    std::array<std::size_t, kXmlWorkKinds> workCounts{};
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
    // The work of the kind counted.
    std::size_t Work(EXmlWork kind) const { return workCounts[std::size_t(kind)]; }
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
