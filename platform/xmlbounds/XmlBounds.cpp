/*
 * Measures XML text, held in memory or read from a file, against the caller's limits and reports
 * the result in an SXmlBoundsCheck. A check goes from cheap to costly: byte count first, then the
 * encoding, then a scan of the document in code units of that encoding's width, and the first
 * failure ends it. The file functions read at most one byte past the limit and hand the text to
 * the same path. A separate table turns kinds of work into words.
 */
#include "XmlBounds.h"

#include "CXmlBoundsScanner.h"
#include "XmlUnits.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace
{
using xmlbounds::CUnits;
using xmlbounds::CXmlBoundsScanner;
using xmlbounds::kSaturated;

// Takes check by value, already filled with the encoding, and returns that copy after the scan, so
// the caller's object stays unchanged.
SXmlBoundsCheck Scan(std::string_view text, const SXmlBounds& bounds, SXmlBoundsCheck check)
{
    // The unit type is a template argument of the scanner, so each width and byte order gets its
    // own instantiation and the scan needs no run-time switch per character.
    const auto scan = [&](auto units) {
        CXmlBoundsScanner<decltype(units)>(units, bounds, check).ScanDocument();
        return check;
    };
    // Plain char may be signed; read as unsigned, a byte such as 0xE9 widens to 233 and not to a
    // negative number.
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    // Without a default label, compilers can warn when a new enumerator has no case here. The
    // encodings that break out are all scanned byte by byte below, and only Utf8 sets the last
    // argument to true.
    switch (check.encoding) {
    case EXmlEncoding::Utf16LE: return scan(CUnits<2, false>(data, text.size()));
    case EXmlEncoding::Utf16BE: return scan(CUnits<2, true>(data, text.size()));
    case EXmlEncoding::Utf32LE: return scan(CUnits<4, false>(data, text.size()));
    case EXmlEncoding::Utf32BE: return scan(CUnits<4, true>(data, text.size()));
    case EXmlEncoding::Utf8:
    case EXmlEncoding::Latin1:
    case EXmlEncoding::SingleByte:
    case EXmlEncoding::Converted: break;
    }
    return scan(CUnits<1, false>(data, text.size(), check.encoding == EXmlEncoding::Utf8));
}
} // namespace

// The limit is inclusive: with maxBytes at 100, 100 bytes pass and 101 fail. On success the
// default-constructed check is returned as it is.
SXmlBoundsCheck CheckXmlSize(std::size_t bytes, const SXmlBounds& bounds)
{
    SXmlBoundsCheck check;
    if (bytes > bounds.maxBytes) {
        check.within = false;
        check.reason = "larger than " + std::to_string(bounds.maxBytes) + " bytes";
    }
    return check;
}

SXmlBoundsCheck CheckXmlBounds(std::string_view text, const SXmlBounds& bounds)
{
    if (SXmlBoundsCheck check = CheckXmlSize(text.size(), bounds); !check.within)
        return check;
    // Carries the encoding into the scan; if no acceptable encoding was decided, this result goes
    // back to the caller and nothing is scanned.
    const SXmlBoundsCheck decided = DecideXmlEncoding(text);
    return decided.within ? Scan(text, bounds, decided) : decided;
}

// Here the caller's encoding governs the scan, whatever the text itself indicates.
SXmlBoundsCheck CheckXmlBounds(std::string_view text, EXmlEncoding encoding, const SXmlBounds& bounds)
{
    if (SXmlBoundsCheck check = CheckXmlSize(text.size(), bounds); !check.within)
        return check;
    // Built afresh so that a mark of some other encoding leaves markBytes at its default. Taking
    // the first four bytes is fine for shorter or empty text, since substr shortens the count to
    // what is there.
    SXmlBoundsCheck check;
    check.encoding = encoding;
    check.encodingName = XmlEncodingName(encoding);
    // The mark the text starts with, when it is the encoding's (four bytes hold every mark and no
    // declaration).
    if (const SXmlBoundsCheck marked = DecideXmlEncoding(text.substr(0, 4)); marked.encoding == encoding)
        check.markBytes = marked.markBytes;
    return Scan(text, bounds, check);
}

// For callers that need only the verdict; the text read is dropped on return.
SXmlBoundsCheck CheckXmlFileBounds(const char* path, const SXmlBounds& bounds)
{
    std::string text;
    return ReadXmlFileWithinBounds(path, text, bounds);
}

// Returns whether the file could be read, not whether it fits: an oversized file yields true with
// more than maxBytes bytes in text, and the size check afterwards rejects it. An empty file also
// counts as read.
bool ReadXmlFileWithinSize(const char* path, std::string& text, const SXmlBounds& bounds)
{
    // A null path must not reach the stream constructor. Binary mode keeps line ends untranslated,
    // which would otherwise alter byte counts and break two- and four-byte units.
    std::ifstream file(path ? path : "", std::ios::binary);
    text.clear();
    if (file) {
        // One byte more than allowed tells a file that is too large without reading all of it.
        const std::size_t limit = bounds.maxBytes < kSaturated ? bounds.maxBytes + 1 : kSaturated;
        // The buffer starts at 64 KiB at most and doubles when full, capped at limit. With
        // maxBytes at 100000 it grows from 65536 to 100001, and the loop stops once that many
        // bytes are in.
        text.resize(std::min<std::size_t>(limit, 1 << 16));
        std::size_t read = 0;
        while (file && read < limit) {
            if (read == text.size())
                text.resize(std::min(limit, text.size() * 2));
            // A read that meets the end of the file sets the fail bit too, yet gcount still tells
            // how many bytes arrived, so the last partial block is counted.
            file.read(text.data() + read, static_cast<std::streamsize>(text.size() - read));
            read += static_cast<std::size_t>(file.gcount());
        }
        text.resize(read);
    }
    // A short file ends with both fail and eof set, hence the second test; a failed open sets fail
    // alone and gives false.
    return file || file.eof();
}

SXmlBoundsCheck ReadXmlFileWithinBounds(const char* path, std::string& text, const SXmlBounds& bounds)
{
    if (!ReadXmlFileWithinSize(path, text, bounds)) {
        SXmlBoundsCheck check;
        check.within = false;
        check.reason = "cannot be read";
        return check;
    }
    return CheckXmlBounds(text, bounds);
}

const char* XmlWorkName(EXmlWork kind)
{
    // Indexed by the enumerator's value, so the order must follow EXmlWork. A surplus name does
    // not compile, but a missing one would leave a null pointer at the end.
    static constexpr const char* kNames[kXmlWorkKinds] = {"element declarations",
                                                          "attribute lists",
                                                          "attribute definitions",
                                                          "default values",
                                                          "entity declarations",
                                                          "notation declarations",
                                                          "elements and attributes declared again",
                                                          "notations declared again",
                                                          "parameter entity references",
                                                          "elements and attributes of parameter entities of several",
                                                          "comments and instructions among declarations",
                                                          "characters of declared names",
                                                          "characters of entity values",
                                                          "character references in entity values",
                                                          "characters of default values",
                                                          "names of content models",
                                                          "groups of content models",
                                                          "tokens",
                                                          "characters of tokens",
                                                          "characters of NOTATION tokens",
                                                          "token comparisons",
                                                          "bytes compared",
                                                          "pairs of declared attributes",
                                                          "elements looked up for defaults",
                                                          "declared attributes passed at elements",
                                                          "declared defaults passed at elements",
                                                          "defaults applied",
                                                          "comparisons of defaults",
                                                          "comparisons of defaults with written attributes",
                                                          "written attributes looked up",
                                                          "entity references",
                                                          "entity references in values",
                                                          "characters entities bring",
                                                          "elements entities bring",
                                                          "attributes entities bring",
                                                          "characters of parameter entities read again"};
    // A value outside the table gives an empty string, so the result can be printed without a null
    // test as long as every entry is filled.
    const auto index = std::size_t(kind);
    return index < kXmlWorkKinds ? kNames[index] : "";
}
