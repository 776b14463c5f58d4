#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The bounds of what an outside XML document may hold before a parser is given it. The parsers the
// suite reads with (libxml2, Qt's stream and DOM readers) spend time with the square of the
// attributes of one element and of the nesting depth, and in proportion to the elements and
// attributes of the document: within these bounds every document is read in time linear in its
// size and quickly, and a document over them is refused after one cheap pass over its text.
struct SXmlBounds
{
    // The largest document taken, in bytes.
    std::size_t maxBytes = 64 * 1024 * 1024;
    // The deepest element nesting taken (the root is depth 1), as libxml2 allows by default.
    int maxDepth = 256;
    // The most attributes one element may carry (written ones and those its document type defaults).
    int maxAttributesPerElement = 128;
    // The most elements and attributes of the whole document, with those its entity references bring.
    std::size_t maxElements = 1000000;
    std::size_t maxAttributes = 1000000;
};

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

    // The refusal as an error text says it ("document out of bounds: " and the reason).
    std::string Message() const { return "document out of bounds: " + reason; }
};

// Looks once over the text of a document, in time linear in its size, and tells whether it stays
// within the bounds. The text may be in UTF-8 (or another encoding that keeps ASCII as it is), or in
// UTF-16 or UTF-32 of either byte order (told by a byte order mark or by its first character "<").
// The look checks no well-formedness: for a well-formed document the counts are exact, and a
// document that is not well-formed is counted as far as a parser would read it before it stops.
SXmlBoundsCheck CheckXmlBounds(std::string_view text, const SXmlBounds& bounds = {});

// Whether a document of that many bytes stays within the size bound, before it is read.
SXmlBoundsCheck CheckXmlSize(std::size_t bytes, const SXmlBounds& bounds = {});

// The same look for a file, of which at most one byte more than the size bound is read. A file that
// cannot be read is refused with that reason.
SXmlBoundsCheck CheckXmlFileBounds(const char* path, const SXmlBounds& bounds = {});

// The same look, keeping what was read in text, so that a caller parses the very bytes checked (a
// file replaced between a look and a second read would pass unchecked).
SXmlBoundsCheck ReadXmlFileWithinBounds(const char* path, std::string& text, const SXmlBounds& bounds = {});
