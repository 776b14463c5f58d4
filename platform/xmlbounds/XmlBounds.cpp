#include "XmlBounds.h"

#include "CXmlBoundsScanner.h"
#include "XmlUnits.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

namespace
{
using xmlbounds::CUnits;
using xmlbounds::CXmlBoundsScanner;
using xmlbounds::IsSpace;
using xmlbounds::kSaturated;

SXmlBoundsCheck Scan(std::string_view text, const SXmlBounds& bounds, SXmlBoundsCheck check)
{
    const auto scan = [&](auto units) {
        CXmlBoundsScanner<decltype(units)>(units, bounds, check).ScanDocument();
        return check;
    };
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    switch (check.encoding) {
    case EXmlEncoding::Utf16LE: return scan(CUnits<2, false>(data, text.size()));
    case EXmlEncoding::Utf16BE: return scan(CUnits<2, true>(data, text.size()));
    case EXmlEncoding::Utf32LE: return scan(CUnits<4, false>(data, text.size()));
    case EXmlEncoding::Utf32BE: return scan(CUnits<4, true>(data, text.size()));
    case EXmlEncoding::Utf8:
    case EXmlEncoding::Latin1: break;
    }
    return scan(CUnits<1, false>(data, text.size()));
}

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

// The name as a refusal says it: the characters an encoding's name is made of, at most 40.
std::string PrintableName(std::string_view name)
{
    std::string printable;
    for (const char c : name.substr(0, 40)) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
            || c == '-')
            printable += c;
    }
    return printable;
}

SXmlBoundsCheck RefuseEncoding(std::string_view name)
{
    SXmlBoundsCheck check;
    check.within = false;
    check.reason = "a document in encoding " + PrintableName(name) + " that is not read";
    check.line = 1;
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
    case EXmlEncoding::Utf8: break;
    }
    return "UTF-8";
}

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
    SXmlBoundsCheck check;
    for (const auto& [mark, encoding] : kMarks) {
        if (StartsWith(text, mark)) {
            check.encoding = encoding;
            check.markBytes = mark.size();
            return Scan(text, bounds, check);
        }
    }
    for (const auto& [first, encoding] : kFirstCharacters) {
        if (StartsWith(text, first)) {
            check.encoding = encoding;
            return Scan(text, bounds, check);
        }
    }
    // "<?xm" in EBCDIC, which libxml2 would take for a document in it.
    if (StartsWith(text, "\x4C\x6F\xA7\x94"))
        return RefuseEncoding("EBCDIC");
    const std::string_view declared = DeclaredEncoding(text);
    if (!declared.empty() && !NamedAs(declared, {"UTF-8", "UTF8", "US-ASCII", "ASCII"})) {
        if (!NamedAs(declared, {"ISO-8859-1", "ISO_8859-1", "LATIN1"}))
            return RefuseEncoding(declared);
        check.encoding = EXmlEncoding::Latin1;
    }
    return Scan(text, bounds, check);
}

SXmlBoundsCheck CheckXmlBounds(std::string_view text, EXmlEncoding encoding, const SXmlBounds& bounds)
{
    if (SXmlBoundsCheck check = CheckXmlSize(text.size(), bounds); !check.within)
        return check;
    SXmlBoundsCheck check;
    check.encoding = encoding;
    for (const auto& [mark, markEncoding] : kMarks) {
        if (markEncoding == encoding && StartsWith(text, mark))
            check.markBytes = mark.size();
    }
    return Scan(text, bounds, check);
}

SXmlBoundsCheck CheckXmlFileBounds(const char* path, const SXmlBounds& bounds)
{
    std::string text;
    return ReadXmlFileWithinBounds(path, text, bounds);
}

bool ReadXmlFileWithinSize(const char* path, std::string& text, const SXmlBounds& bounds)
{
    std::ifstream file(path ? path : "", std::ios::binary);
    text.clear();
    if (file) {
        // One byte more than allowed tells a file that is too large without reading all of it.
        const std::size_t limit = bounds.maxBytes < kSaturated ? bounds.maxBytes + 1 : kSaturated;
        text.resize(std::min<std::size_t>(limit, 1 << 16));
        std::size_t read = 0;
        while (file && read < limit) {
            if (read == text.size())
                text.resize(std::min(limit, text.size() * 2));
            file.read(text.data() + read, static_cast<std::streamsize>(text.size() - read));
            read += static_cast<std::size_t>(file.gcount());
        }
        text.resize(read);
    }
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
