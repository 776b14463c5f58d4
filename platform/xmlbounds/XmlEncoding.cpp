// The one decision of the encoding every reader reads an outside document in, and its decoding.

#include "XmlBounds.h"
#include "XmlConverter.h"
#include "XmlUnits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

namespace
{
using xmlbounds::ConverterOf;
using xmlbounds::CUnits;
using xmlbounds::DecodeStream;
using xmlbounds::IsSpace;
using xmlbounds::kDecoded;
using xmlbounds::kMarkupNotAscii;
using xmlbounds::kNone;
using xmlbounds::kStateful;
using xmlbounds::kUnknown;
using xmlbounds::SConverter;
using xmlbounds::SWestern;
using xmlbounds::Western;

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

// The byte order marks, longest first where one begins like another.
using namespace std::string_view_literals;
constexpr std::pair<std::string_view, EXmlEncoding> kMarks[] = {
    {"\xEF\xBB\xBF"sv, EXmlEncoding::Utf8},    {"\0\0\xFE\xFF"sv, EXmlEncoding::Utf32BE},
    {"\xFF\xFE\0\0"sv, EXmlEncoding::Utf32LE}, {"\xFE\xFF"sv, EXmlEncoding::Utf16BE},
    {"\xFF\xFE"sv, EXmlEncoding::Utf16LE},
};

// The first character "<" of a text without a mark, in the forms only UTF-16 and UTF-32 give it.
constexpr std::pair<std::string_view, EXmlEncoding> kFirstCharacters[] = {
    {"\0\0\0<"sv, EXmlEncoding::Utf32BE},
    {"<\0\0\0"sv, EXmlEncoding::Utf32LE},
    {"\0<"sv, EXmlEncoding::Utf16BE},
    {"<\0"sv, EXmlEncoding::Utf16LE},
};

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? char(x - 32) : x) == (y >= 'a' && y <= 'z' ? char(y - 32) : y);
           });
}

bool NamedAs(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::any_of(names.begin(), names.end(), [&](std::string_view known) { return SameName(name, known); });
}

// The encoding the XML declaration at the start of a text in bytes names; empty when it names none.
std::string_view DeclaredEncoding(std::string_view text)
{
    if (!StartsWith(text, "<?xml") || text.size() < 6 || !IsSpace(text[5]))
        return {};
    const std::string_view declaration = text.substr(0, text.find("?>"));
    for (std::size_t at = declaration.find("encoding"); at != std::string_view::npos;
         at = declaration.find("encoding", at + 1)) {
        std::size_t pos = at + 8;
        while (pos < declaration.size() && IsSpace(declaration[pos]))
            ++pos;
        if (!IsSpace(declaration[at - 1]) || pos >= declaration.size() || declaration[pos] != '=')
            continue;
        ++pos;
        while (pos < declaration.size() && IsSpace(declaration[pos]))
            ++pos;
        if (pos >= declaration.size() || (declaration[pos] != '"' && declaration[pos] != '\''))
            continue;
        const std::size_t close = declaration.find(declaration[pos], pos + 1);
        return declaration.substr(pos + 1, close == std::string_view::npos ? 0 : close - pos - 1);
    }
    return {};
}

// Whether the name is one an XML declaration may give: a letter, then letters, digits, ".", "_"
// and "-".
bool IsEncodingName(std::string_view name)
{
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return !name.empty() && letter(name.front()) && std::all_of(name.begin(), name.end(), [&](char c) {
        return letter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    });
}

// The name as a refusal says it: as written, at most 40 characters, each byte that is not a
// printable ASCII character as \xNN.
std::string PrintableName(std::string_view name)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string printable;
    for (const char c : name.substr(0, 40)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 0x20 && byte < 0x7F && c != '\\') {
            printable += c;
        } else {
            printable += "\\x";
            printable += kHex[byte >> 4];
            printable += kHex[byte & 0xF];
        }
    }
    return name.size() > 40 ? printable + "..." : printable;
}

// Why a document in an encoding is not read, as its refusal says: the causes of XmlConverter.h,
// and a name no XML declaration may give.
constexpr char kNotAName[] = "a name no XML declaration may give";

SXmlBoundsCheck RefuseEncoding(std::string_view name, const char* cause)
{
    SXmlBoundsCheck check;
    check.within = false;
    check.reason = "a document in encoding " + PrintableName(name) + " that is not read (" + cause + ")";
    check.line = 1;
    return check;
}

void AppendUtf8(std::string& utf8, char32_t c)
{
    if (c < 0x80) {
        utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
        utf8 += static_cast<char>(0xC0 | (c >> 6));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (c >> 12));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (c >> 18));
        utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The offset of the first form UTF-8 does not allow (overlong, a surrogate, beyond U+10FFFF, cut
// short), or kDecoded when there is none.
std::size_t FirstNotUtf8(const unsigned char* data, std::size_t size)
{
    std::size_t at = 0;
    while (at < size) {
        // Runs of ASCII a word at a time.
        constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
        std::uint64_t word = 0;
        while (size - at >= sizeof(word)) {
            std::memcpy(&word, data + at, sizeof(word));
            if (word & kHighBits)
                break;
            at += sizeof(word);
        }
        if (at == size)
            break;
        const unsigned char lead = data[at];
        if (lead < 0x80) {
            ++at;
            continue;
        }
        std::size_t length = 0;
        char32_t code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return at;
        }
        if (size - at < length)
            return at;
        for (std::size_t i = 1; i < length; ++i) {
            if ((data[at + i] & 0xC0) != 0x80)
                return at;
            code = (code << 6) | (data[at + i] & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return at;
        at += length;
    }
    return kDecoded;
}

// Decodes UTF-16 or UTF-32 units; the offset in bytes of the first unit that is no character (a
// lone surrogate, beyond U+10FFFF, a unit cut short), or kDecoded.
template<int Width, bool BigEndian>
std::size_t DecodeUnits(const unsigned char* data, std::size_t size, std::string* utf8)
{
    const CUnits<Width, BigEndian> units(data, size);
    const std::size_t count = units.Size();
    for (std::size_t at = 0; at < count; ++at) {
        char32_t c = units[at];
        if constexpr (Width == 2) {
            if (c >= 0xD800 && c <= 0xDBFF && at + 1 < count && units[at + 1] >= 0xDC00 && units[at + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (units[at + 1] - 0xDC00);
                if (utf8)
                    AppendUtf8(*utf8, c);
                ++at;
                continue;
            }
        }
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            return at * Width;
        if (utf8)
            AppendUtf8(*utf8, c);
    }
    return count * Width == size ? kDecoded : count * Width;
}

// Whether the text holds bytes that are not ASCII, and all of them form UTF-8.
bool IsUtf8BeyondAscii(std::string_view text)
{
    const bool beyondAscii = std::any_of(text.begin(), text.end(),
                                         [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return beyondAscii && FirstNotUtf8(reinterpret_cast<const unsigned char*>(text.data()), text.size()) == kDecoded;
}

// Whether a text under the name of an 8-bit encoding read by its table, whose bytes beyond ASCII
// all form UTF-8 (IsUtf8BeyondAscii), is likelier a text saved in UTF-8 under a declaration copied
// from elsewhere than a text in the encoding declared. Real words of many 8-bit encodings form
// UTF-8: the letters of Thai, Cyrillic, Greek, Arabic, Hebrew and the KOI8 code pages stand on the
// bytes that lead a form of UTF-8, and the letters after them on the bytes that continue one
// ("\xE1\xA2\xB9", Thai in windows-874, is one letter of UTF-8); such a text is read as declared.
// UTF-8 is the likelier reading only
// - in an encoding of ASCII's letters alone (US-ASCII, the national variants of ASCII), where no
//   byte from 0x80 up reads as a letter and the text could not be read as declared at all;
// - under a Western label (ISO-8859-1, windows-1252, ISO-8859-15 by whatever name: a table that is
//   one of theirs), whose text forms UTF-8 only where an accented capital or "\xDF" stands before a
//   sign ("CAF\xC9\x99" in windows-1252), when the declared reading is no text (a byte the
//   encoding leaves undefined, a control of 0x80 to 0x9F) or the UTF-8 reading holds a letter or
//   sign of the Western labels (what reads as "\xC3\xA4" in the label is one in UTF-8): who
//   declares a Western label writes Western letters.
bool Utf8IsTheLikelierReading(std::string_view text, const SConverter& declared)
{
    const std::array<char32_t, 256>& table = declared.characters;
    if (declared.kind == SConverter::Table
        && std::all_of(table.begin() + 0x80, table.end(), [](char32_t c) { return c == kNone; }))
        return true;
    const SWestern& western = Western();
    if (declared.kind != SConverter::Latin1 && !western.IsLabel(table))
        return false;
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t c = declared.kind == SConverter::Latin1 ? char32_t(data[at]) : table[data[at]];
        if (c == kNone || (c >= 0x80 && c <= 0x9F))
            return true;
    }
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = data[at];
        if (lead < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        char32_t c = lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i)
            c = (c << 6) | (data[at + i] & 0x3F);
        if (western.Writes(c))
            return true;
        at += length;
    }
    return false;
}

// Whether the text starts (after blanks) with the form UTF-7 gives "<" or a byte order mark, which
// writes markup in runs of base64 that a look at the bytes does not see.
bool StartsInUtf7(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    const std::string_view start = first == std::string_view::npos ? std::string_view() : text.substr(first);
    return StartsWith(start, "+ADw") || StartsWith(start, "+/v");
}

SXmlBoundsCheck RefuseBytes(std::string_view text, const SXmlBoundsCheck& decided, std::size_t offset)
{
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t line = 1;
    switch (decided.encoding) {
    case EXmlEncoding::Utf16LE: line = CUnits<2, false>(data, text.size()).Line(offset / 2); break;
    case EXmlEncoding::Utf16BE: line = CUnits<2, true>(data, text.size()).Line(offset / 2); break;
    case EXmlEncoding::Utf32LE: line = CUnits<4, false>(data, text.size()).Line(offset / 4); break;
    case EXmlEncoding::Utf32BE: line = CUnits<4, true>(data, text.size()).Line(offset / 4); break;
    case EXmlEncoding::Utf8:
    case EXmlEncoding::Latin1:
    case EXmlEncoding::SingleByte:
    case EXmlEncoding::Converted: line = CUnits<1, false>(data, text.size()).Line(offset); break;
    }
    SXmlBoundsCheck check = decided;
    check.within = false;
    check.reason = "bytes that are not " + PrintableName(decided.encodingName);
    check.line = line;
    check.bytesLooked = offset;
    return check;
}
} // namespace

const char* XmlEncodingName(EXmlEncoding encoding)
{
    switch (encoding) {
    case EXmlEncoding::Latin1: return "ISO-8859-1";
    case EXmlEncoding::Utf16LE: return "UTF-16LE";
    case EXmlEncoding::Utf16BE: return "UTF-16BE";
    case EXmlEncoding::Utf32LE: return "UTF-32LE";
    case EXmlEncoding::Utf32BE: return "UTF-32BE";
    case EXmlEncoding::Utf8:
    case EXmlEncoding::SingleByte:
    case EXmlEncoding::Converted: break;
    }
    return "UTF-8";
}

SXmlBoundsCheck DecideXmlEncoding(std::string_view text)
{
    SXmlBoundsCheck check;
    const auto decide = [&check](EXmlEncoding encoding, std::size_t markBytes) {
        check.encoding = encoding;
        check.markBytes = markBytes;
        check.encodingName = XmlEncodingName(encoding);
        return check;
    };
    for (const auto& [mark, encoding] : kMarks) {
        if (StartsWith(text, mark))
            return decide(encoding, mark.size());
    }
    for (const auto& [first, encoding] : kFirstCharacters) {
        if (StartsWith(text, first))
            return decide(encoding, 0);
    }
    // "<?xm" in EBCDIC, which libxml2 would take for a document in it.
    if (StartsWith(text, "\x4C\x6F\xA7\x94"))
        return RefuseEncoding("EBCDIC", kMarkupNotAscii);
    if (StartsInUtf7(text))
        return RefuseEncoding("UTF-7", kStateful);
    const std::string_view declared = DeclaredEncoding(text);
    if (declared.empty() || NamedAs(declared, {"UTF-8", "UTF8"}))
        return decide(EXmlEncoding::Utf8, 0);
    if (!IsEncodingName(declared))
        return RefuseEncoding(declared, kNotAName);
    SConverter converter;
    converter.kind = SConverter::Latin1;
    if (!NamedAs(declared, {"ISO-8859-1", "ISO_8859-1", "LATIN1"}))
        converter = ConverterOf(declared);
    switch (converter.kind) {
    case SConverter::Unknown:
    case SConverter::MovesMarkup: return RefuseEncoding(declared, converter.cause);
    case SConverter::Utf8: return decide(EXmlEncoding::Utf8, 0);
    case SConverter::Stream:
        decide(EXmlEncoding::Converted, 0);
        check.encodingName = std::string(declared);
        return check;
    case SConverter::Latin1:
    case SConverter::Table: break;
    }
    // A text in UTF-8 under the name of an 8-bit encoding (a declaration copied from a template into
    // a file saved in UTF-8) is read as UTF-8 where that is the likelier reading.
    if (IsUtf8BeyondAscii(text) && Utf8IsTheLikelierReading(text, converter)) {
        decide(EXmlEncoding::Utf8, 0);
        check.overruled = std::string(declared);
        return check;
    }
    if (converter.kind == SConverter::Latin1)
        return decide(EXmlEncoding::Latin1, 0);
    decide(EXmlEncoding::SingleByte, 0);
    check.encodingName = std::string(declared);
    return check;
}

SXmlBoundsCheck DecodeXmlText(std::string_view text, const SXmlBoundsCheck& decided, std::string* utf8)
{
    if (utf8)
        utf8->clear();
    if (!decided.within)
        return decided;
    const std::size_t mark = std::min(decided.markBytes, text.size());
    const auto* data = reinterpret_cast<const unsigned char*>(text.data()) + mark;
    const std::size_t size = text.size() - mark;
    if (utf8 && decided.encoding != EXmlEncoding::Utf8)
        utf8->reserve(size + size / 8);
    std::size_t failed = kDecoded;
    switch (decided.encoding) {
    case EXmlEncoding::Utf8:
        failed = FirstNotUtf8(data, size);
        if (utf8 && failed == kDecoded)
            utf8->assign(reinterpret_cast<const char*>(data), size);
        break;
    case EXmlEncoding::Latin1:
        if (utf8) {
            for (std::size_t at = 0; at < size; ++at)
                AppendUtf8(*utf8, data[at]);
        }
        break;
    case EXmlEncoding::SingleByte: {
        const SConverter converter = ConverterOf(decided.encodingName);
        if (converter.kind != SConverter::Table && converter.kind != SConverter::Latin1)
            return RefuseEncoding(decided.encodingName, converter.cause ? converter.cause : kUnknown);
        for (std::size_t at = 0; at < size && failed == kDecoded; ++at) {
            const char32_t c = converter.characters[data[at]];
            if (c == kNone)
                failed = at;
            else if (utf8)
                AppendUtf8(*utf8, c);
        }
        break;
    }
    case EXmlEncoding::Converted: {
        const SConverter converter = ConverterOf(decided.encodingName);
        if (converter.kind != SConverter::Stream)
            return RefuseEncoding(decided.encodingName, converter.cause ? converter.cause : kUnknown);
        failed = DecodeStream(decided.encodingName, data, size, utf8);
        break;
    }
    case EXmlEncoding::Utf16LE: failed = DecodeUnits<2, false>(data, size, utf8); break;
    case EXmlEncoding::Utf16BE: failed = DecodeUnits<2, true>(data, size, utf8); break;
    case EXmlEncoding::Utf32LE: failed = DecodeUnits<4, false>(data, size, utf8); break;
    case EXmlEncoding::Utf32BE: failed = DecodeUnits<4, true>(data, size, utf8); break;
    }
    if (failed == kDecoded) {
        SXmlBoundsCheck check = decided;
        check.bytesLooked = text.size();
        return check;
    }
    if (utf8)
        utf8->clear();
    return RefuseBytes(text, decided, mark + failed);
}
