// The one decision of the encoding every reader reads an outside document in, and its decoding.

#include "XmlBounds.h"
#include "XmlUnits.h"

#include <iconv.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace
{
using xmlbounds::CUnits;
using xmlbounds::IsSpace;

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

// Why a document in an encoding is not read, as its refusal says.
constexpr char kUnknown[] = "no converter knows the name";
constexpr char kNotAName[] = "a name no XML declaration may give";
constexpr char kMarkupNotAscii[] = "its markup characters are other bytes than in ASCII";
constexpr char kReadsAsMarkup[] = "a byte of it reads as a markup character it is not";
constexpr char kSeveralBytes[] = "characters of more than one byte";
constexpr char kSeveralCharacters[] = "a byte of it reads as more than one character";
constexpr char kStateful[] = "what a byte reads as depends on the bytes before it";

SXmlBoundsCheck RefuseEncoding(std::string_view name, const char* cause)
{
    SXmlBoundsCheck check;
    check.within = false;
    check.reason = "a document in encoding " + PrintableName(name) + " that is not read (" + cause + ")";
    check.line = 1;
    return check;
}

// No character: the byte does not decode.
constexpr char32_t kNone = 0xFFFFFFFF;

// What the converter of a name does with the bytes of a document.
struct SEightBit
{
    enum EKind
    {
        Unknown,     // no converter knows the name
        MovesMarkup, // the markup the parser sees could stand elsewhere than in the bytes (cause)
        Utf8,        // UTF-8 under another name
        Latin1,      // every byte the character of its code
        Table        // every byte one character or none, decoded by the table
    };
    EKind kind = Unknown;
    const char* cause = kUnknown;
    std::array<char32_t, 256> characters{};
};

// A decoder of the bytes of an 8-bit encoding: from the first state, the state's end included,
// into characters; false when a byte does not decode (Undecodable()) or the bytes end within a
// character.
class ICodec
{
public:
    virtual ~ICodec() = default;
    virtual bool Open() const = 0;
    virtual bool Decode(const std::string& bytes, std::vector<char32_t>& characters) = 0;
    virtual bool Undecodable() const = 0;
};

// glibc's iconv, which libxml2 decodes with.
class CIconv final : public ICodec
{
public:
    explicit CIconv(const std::string& from) : m_cd(iconv_open("UTF-32LE", from.c_str())) {}
    ~CIconv() override
    {
        if (Open())
            iconv_close(m_cd);
    }
    CIconv(const CIconv&) = delete;
    CIconv& operator=(const CIconv&) = delete;

    bool Open() const override { return m_cd != reinterpret_cast<iconv_t>(-1); }

    bool Decode(const std::string& bytes, std::vector<char32_t>& characters) override
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        std::vector<char> output(bytes.size() * 16 + 16);
        std::string input = bytes;
        char* in = input.data();
        std::size_t inLeft = input.size();
        char* out = output.data();
        std::size_t outLeft = output.size();
        m_bUndecodable = false;
        if (iconv(m_cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)
            || iconv(m_cd, nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            m_bUndecodable = errno == EILSEQ;
            return false;
        }
        characters.clear();
        const auto* units = reinterpret_cast<const unsigned char*>(output.data());
        for (std::size_t at = 0; at + 4 <= output.size() - outLeft; at += 4)
            characters.push_back(char32_t(units[at]) | char32_t(units[at + 1]) << 8 | char32_t(units[at + 2]) << 16
                                 | char32_t(units[at + 3]) << 24);
        return true;
    }

    bool Undecodable() const override { return m_bUndecodable; }

private:
    iconv_t m_cd;
    bool m_bUndecodable = false;
};

// ICU's converters, which Qt's decoders (and libxml2 for a name iconv does not know) decode with.
class CIcu final : public ICodec
{
public:
    explicit CIcu(const std::string& from)
    {
        UErrorCode error = U_ZERO_ERROR;
        m_converter = ucnv_open(from.c_str(), &error);
        if (U_FAILURE(error) && m_converter) {
            ucnv_close(m_converter);
            m_converter = nullptr;
        }
        if (m_converter) {
            error = U_ZERO_ERROR;
            ucnv_setToUCallBack(m_converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
        }
    }
    ~CIcu() override
    {
        if (m_converter)
            ucnv_close(m_converter);
    }
    CIcu(const CIcu&) = delete;
    CIcu& operator=(const CIcu&) = delete;

    bool Open() const override { return m_converter != nullptr; }

    bool Decode(const std::string& bytes, std::vector<char32_t>& characters) override
    {
        std::vector<UChar> output(bytes.size() * 4 + 4);
        UErrorCode error = U_ZERO_ERROR;
        const int32_t length = ucnv_toUChars(m_converter, output.data(), int32_t(output.size()), bytes.data(),
                                             int32_t(bytes.size()), &error);
        m_bUndecodable = error == U_ILLEGAL_CHAR_FOUND || error == U_INVALID_CHAR_FOUND;
        if (U_FAILURE(error))
            return false;
        characters.clear();
        for (int32_t at = 0; at < length; ++at) {
            char32_t c = output[std::size_t(at)];
            if (c >= 0xD800 && c <= 0xDBFF && at + 1 < length) {
                c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(output[std::size_t(at + 1)]) - 0xDC00);
                ++at;
            }
            characters.push_back(c);
        }
        return true;
    }

    bool Undecodable() const override { return m_bUndecodable; }

private:
    UConverter* m_converter = nullptr;
    bool m_bUndecodable = false;
};

// The bytes that stand for the same characters in every encoding a document can be read in
// without knowing it (ASCII's and those of every national variant of it): blanks, digits, the
// letters and the markup characters other than "#", "[", "]" and "|".
constexpr std::string_view kInvariantBytes = "\t\n\r !\"%&'()*+,-./0123456789:;<=>?"
                                             "ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

// A character with a part in markup: the blanks and the punctuation of XML's syntax (letters,
// digits, "." and "_" only make names, and "$", "@", "\\", "^", "`", "{", "}" and "~" have no part).
bool IsMarkupCharacter(char32_t c)
{
    return c > 0 && c < 0x80
           && std::string_view("\t\n\r !\"#%&'()*+,-/:;<=>?[]|").find(char(c)) != std::string_view::npos;
}

// Whether the codec decodes as UTF-8 does: its forms of every length, and nothing it does not allow.
bool DecodesAsUtf8(ICodec& codec)
{
    std::vector<char32_t> decoded;
    return codec.Decode("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80<", decoded)
           && decoded == std::vector<char32_t>{U'a', 0xE9, 0x20AC, 0x1F600, U'<'} && !codec.Decode("\xC0\xAF", decoded)
           && codec.Undecodable();
}

SEightBit MovesMarkup(const char* cause)
{
    SEightBit eightBit;
    eightBit.kind = SEightBit::MovesMarkup;
    eightBit.cause = cause;
    return eightBit;
}

// Decides, by what the codec does with the bytes, whether a document in its encoding keeps its
// markup where a look at the bytes sees it. It is UTF-8, or each byte alone decodes to one
// character or none (a byte that ends no character would be the start of one of several bytes, or
// a shift); the invariant bytes decode to themselves, no other byte decodes to a markup character
// (a control of ASCII may stand for a letter, as in Vietnamese code pages, or for another control,
// as in ICU's IBM PC code pages; a national variant's "[" may stand for a letter: its markup is
// gone, not moved); and the decodable bytes together, each followed by a "<", decode to the same
// characters (no byte changes how the next decodes).
SEightBit EightBitOf(ICodec& codec)
{
    if (DecodesAsUtf8(codec)) {
        SEightBit utf8;
        utf8.kind = SEightBit::Utf8;
        return utf8;
    }
    std::vector<char32_t> decoded;
    // The invariant bytes first: an encoding that writes them otherwise is not of ASCII's kind (one
    // in which not even "<" is a character of its own is one of units of several bytes).
    if (!codec.Decode("<", decoded) && !codec.Undecodable())
        return MovesMarkup(kSeveralBytes);
    for (const char invariant : kInvariantBytes) {
        if (!codec.Decode(std::string(1, invariant), decoded))
            return MovesMarkup(codec.Undecodable() ? kMarkupNotAscii : kStateful);
        if (decoded.size() != 1 || decoded[0] != static_cast<unsigned char>(invariant))
            return MovesMarkup(decoded.empty() ? kStateful : kMarkupNotAscii);
    }
    SEightBit eightBit;
    std::string together;
    std::vector<char32_t> expected;
    bool latin1 = true;
    for (int code = 0; code < 256; ++code) {
        const std::string byte(1, static_cast<char>(code));
        if (!codec.Decode(byte, decoded)) {
            if (!codec.Undecodable())
                return MovesMarkup(code < 0x80 ? kStateful : kSeveralBytes);
            eightBit.characters[std::size_t(code)] = kNone;
            latin1 = false;
            continue;
        }
        if (decoded.empty())
            return MovesMarkup(kStateful);
        if (decoded.size() > 1)
            return MovesMarkup(kSeveralCharacters);
        const char32_t c = decoded[0];
        if (c != char32_t(code) && IsMarkupCharacter(c))
            return MovesMarkup(kReadsAsMarkup);
        eightBit.characters[std::size_t(code)] = c;
        latin1 = latin1 && c == char32_t(code);
        together += byte + "<";
        expected.insert(expected.end(), {c, U'<'});
    }
    if (!codec.Decode(together, decoded) || decoded != expected)
        return MovesMarkup(kStateful);
    eightBit.kind = latin1 ? SEightBit::Latin1 : SEightBit::Table;
    eightBit.cause = nullptr;
    return eightBit;
}

// The 8-bit encoding of the name as iconv knows it, else as ICU does; Unknown when neither does.
SEightBit EightBit(std::string_view name)
{
    CIconv iconvCodec{std::string(name)};
    if (iconvCodec.Open())
        return EightBitOf(iconvCodec);
    CIcu icuCodec{std::string(name)};
    if (icuCodec.Open())
        return EightBitOf(icuCodec);
    return {};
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

constexpr std::size_t kDecoded = static_cast<std::size_t>(-1);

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
    case EXmlEncoding::SingleByte: line = CUnits<1, false>(data, text.size()).Line(offset); break;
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
    case EXmlEncoding::SingleByte: break;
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
    SEightBit eightBit;
    eightBit.kind = SEightBit::Latin1;
    if (!NamedAs(declared, {"ISO-8859-1", "ISO_8859-1", "LATIN1"}))
        eightBit = EightBit(declared);
    switch (eightBit.kind) {
    case SEightBit::Unknown:
    case SEightBit::MovesMarkup: return RefuseEncoding(declared, eightBit.cause);
    case SEightBit::Utf8: return decide(EXmlEncoding::Utf8, 0);
    case SEightBit::Latin1:
    case SEightBit::Table: break;
    }
    // A text in UTF-8 under the name of an 8-bit encoding (a declaration copied from a template into
    // a file saved in UTF-8) is read as UTF-8 when every byte that is not ASCII is part of UTF-8: a
    // text in an 8-bit encoding hardly ever is (its letters would have to come in the pairs and
    // triples UTF-8 writes).
    if (IsUtf8BeyondAscii(text)) {
        decide(EXmlEncoding::Utf8, 0);
        check.overruled = std::string(declared);
        return check;
    }
    if (eightBit.kind == SEightBit::Latin1)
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
        const SEightBit eightBit = EightBit(decided.encodingName);
        if (eightBit.kind != SEightBit::Table && eightBit.kind != SEightBit::Latin1)
            return RefuseEncoding(decided.encodingName, eightBit.cause ? eightBit.cause : kUnknown);
        for (std::size_t at = 0; at < size && failed == kDecoded; ++at) {
            const char32_t c = eightBit.characters[data[at]];
            if (c == kNone)
                failed = at;
            else if (utf8)
                AppendUtf8(*utf8, c);
        }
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
