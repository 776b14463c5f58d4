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
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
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
constexpr char kAsciiInCharacter[] = "an ASCII byte can stand inside a character of several bytes";
constexpr char kLongCharacters[] = "characters of more than four bytes";
constexpr char kMarkupJoins[] = "a markup character reads as one with a byte beside it";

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
struct SConverter
{
    enum EKind
    {
        Unknown,     // no converter knows the name
        MovesMarkup, // the markup the parser sees could stand elsewhere than in the bytes (cause)
        Utf8,        // UTF-8 under another name
        Latin1,      // every byte the character of its code
        Table,       // every byte one character or none, whatever stands beside it: decoded by the table
        Stream       // the bytes below 0x80 stand for themselves wherever they stand, the others are
                     // read by the converter together (characters of several bytes, letters composed
                     // with the accent after them): decoded by the converter itself, as libxml2 does
    };
    EKind kind = Unknown;
    const char* cause = kUnknown;
    // Latin1 and Table: what each byte reads as (kNone: nothing).
    std::array<char32_t, 256> characters{};
};

// A decoder of the bytes of an encoding: from the first state, the state's end included, into
// characters; false when a byte does not decode (Undecodable()) or the bytes end within a
// character (a lead, a shift).
class ICodec
{
public:
    virtual ~ICodec() = default;
    virtual bool Open() const = 0;
    virtual bool Decode(std::string_view bytes, std::vector<char32_t>& characters) = 0;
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

    bool Decode(std::string_view bytes, std::vector<char32_t>& characters) override
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        m_output.resize(bytes.size() * 16 + 16);
        m_input.assign(bytes.begin(), bytes.end());
        char* in = m_input.data();
        std::size_t inLeft = m_input.size();
        char* out = m_output.data();
        std::size_t outLeft = m_output.size();
        m_bUndecodable = false;
        if (iconv(m_cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)
            || iconv(m_cd, nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            m_bUndecodable = errno == EILSEQ;
            return false;
        }
        characters.clear();
        const auto* units = reinterpret_cast<const unsigned char*>(m_output.data());
        for (std::size_t at = 0; at + 4 <= m_output.size() - outLeft; at += 4)
            characters.push_back(char32_t(units[at]) | char32_t(units[at + 1]) << 8 | char32_t(units[at + 2]) << 16
                                 | char32_t(units[at + 3]) << 24);
        return true;
    }

    bool Undecodable() const override { return m_bUndecodable; }

private:
    iconv_t m_cd;
    std::vector<char> m_input;
    std::vector<char> m_output;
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

    bool Decode(std::string_view bytes, std::vector<char32_t>& characters) override
    {
        m_output.resize(bytes.size() * 4 + 4);
        UErrorCode error = U_ZERO_ERROR;
        const int32_t length = ucnv_toUChars(m_converter, m_output.data(), int32_t(m_output.size()), bytes.data(),
                                             int32_t(bytes.size()), &error);
        m_bUndecodable = error == U_ILLEGAL_CHAR_FOUND || error == U_INVALID_CHAR_FOUND;
        if (U_FAILURE(error))
            return false;
        characters.clear();
        for (int32_t at = 0; at < length; ++at) {
            char32_t c = m_output[std::size_t(at)];
            const char32_t next = at + 1 < length ? m_output[std::size_t(at + 1)] : 0;
            if (c >= 0xD800 && c <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
                ++at;
            } else if (c >= 0xD800 && c <= 0xDFFF) {
                // A lone surrogate (CESU-8's half of a pair) is no character: UTF-8 cannot write it.
                m_bUndecodable = true;
                return false;
            }
            characters.push_back(c);
        }
        return true;
    }

    bool Undecodable() const override { return m_bUndecodable; }

private:
    UConverter* m_converter = nullptr;
    std::vector<UChar> m_output;
    bool m_bUndecodable = false;
};

// The bytes that stand for the same characters in every encoding a document can be read in
// without knowing it (ASCII's and those of every national variant of it): blanks, digits, the
// letters and the markup characters other than "#", "[", "]" and "|".
constexpr std::string_view kInvariantBytes = "\t\n\r !\"%&'()*+,-./0123456789:;<=>?"
                                             "ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

// The characters with a part in markup: the blanks and the punctuation of XML's syntax (letters,
// digits, "." and "_" only make names, and "$", "@", "\\", "^", "`", "{", "}" and "~" have no part).
constexpr std::string_view kMarkupCharacters = "\t\n\r !\"#%&'()*+,-/:;<=>?[]|";

bool IsMarkupCharacter(char32_t c)
{
    return c > 0 && c < 0x80 && kMarkupCharacters.find(char(c)) != std::string_view::npos;
}

// Whether the codec decodes as UTF-8 does: its forms of every length, and nothing it does not allow.
bool DecodesAsUtf8(ICodec& codec)
{
    std::vector<char32_t> decoded;
    return codec.Decode("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80<", decoded)
           && decoded == std::vector<char32_t>{U'a', 0xE9, 0x20AC, 0x1F600, U'<'} && !codec.Decode("\xC0\xAF", decoded)
           && codec.Undecodable();
}

SConverter MovesMarkup(const char* cause)
{
    SConverter converter;
    converter.kind = SConverter::MovesMarkup;
    converter.cause = cause;
    return converter;
}

// Whether every two bytes that decode alone decode together as each does alone (each pair followed
// by a "<", which the caller found to end what a byte before it reads as): no byte composes with
// the one before it, as glibc's Vietnamese converters compose a letter with the accent after it.
bool DecodesByteByByte(ICodec& codec, const std::array<char32_t, 256>& characters)
{
    std::string pairs;
    std::vector<char32_t> expected;
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256 && characters[std::size_t(first)] != kNone; ++second) {
            if (characters[std::size_t(second)] == kNone)
                continue;
            pairs += {static_cast<char>(first), static_cast<char>(second), '<'};
            expected.insert(expected.end(),
                            {characters[std::size_t(first)], characters[std::size_t(second)], U'<'});
        }
    }
    std::vector<char32_t> decoded;
    return codec.Decode(pairs, decoded) && decoded == expected;
}

// Why the codec's bytes below 0x80 may not stand for themselves wherever they stand in a text, or
// null when they always do, whatever the bytes from 0x80 up around them (the bytes below 0x80 were
// found to read alone as themselves or as no markup character). Found by what the codec does:
// - no byte below 0x80 continues a character: every sequence of bytes from 0x80 up that starts a
//   character and does not end it (found one byte longer at a time, up to four) is refused when
//   such a byte follows it (and after that enough "<" to end any character: some converters tell
//   a character cut short from a wrong one only once all of its bytes are there); where one is
//   taken, a markup character could hide in a character of several bytes (the trail bytes of
//   Shift_JIS, Big5, GBK, GB18030 and UHC);
// - every character such a sequence ends reads as no markup character, and the "<" after it as
//   themselves;
// - a markup character beside any byte that decodes alone reads as itself, the byte as it reads
//   alone: no byte holds what it reads as past a markup character (a Tamil vowel sign that stands
//   before its consonant), and no markup character composes with an accent after it.
// The letters around the markup the codec reads together (as EUC-JP its characters of two and
// three bytes, TSCII a letter of several characters, CP1258 a letter with the accent after it).
const char* AsciiStaysInPlace(ICodec& codec)
{
    static const std::string kEnough = "<<<<";
    std::vector<char32_t> decoded;
    std::vector<char32_t> alone;
    for (int code = 0; code < 256; ++code) {
        const std::string byte(1, static_cast<char>(code));
        if (!codec.Decode(byte, alone))
            continue;
        for (const char markup : kMarkupCharacters) {
            std::vector<char32_t> expected = alone;
            expected.push_back(static_cast<unsigned char>(markup));
            if (!codec.Decode(byte + markup, decoded) || decoded != expected)
                return kMarkupJoins;
            expected.pop_back();
            expected.insert(expected.begin(), static_cast<unsigned char>(markup));
            if (!codec.Decode(markup + byte, decoded) || decoded != expected)
                return kMarkupJoins;
        }
    }
    std::vector<std::string> started;
    for (int code = 0x80; code < 256; ++code) {
        const std::string byte(1, static_cast<char>(code));
        if (!codec.Decode(byte, decoded) && !codec.Undecodable())
            started.push_back(byte);
    }
    for (std::size_t length = 1; !started.empty(); ++length) {
        if (length > 3)
            return kLongCharacters;
        std::vector<std::string> longer;
        for (const std::string& start : started) {
            for (int code = 0; code < 0x80; ++code) {
                if (codec.Decode(start + static_cast<char>(code) + kEnough, decoded) || !codec.Undecodable())
                    return kAsciiInCharacter;
            }
            for (int code = 0x80; code < 256; ++code) {
                const std::string sequence = start + static_cast<char>(code);
                if (codec.Decode(sequence + kEnough, decoded)) {
                    const std::size_t text = decoded.size() - std::min(decoded.size(), kEnough.size());
                    if (!std::equal(decoded.begin() + std::ptrdiff_t(text), decoded.end(), kEnough.begin(), kEnough.end())
                        || std::any_of(decoded.begin(), decoded.begin() + std::ptrdiff_t(text), IsMarkupCharacter))
                        return kReadsAsMarkup;
                } else if (!codec.Undecodable()) {
                    return kAsciiInCharacter;
                } else if (!codec.Decode(sequence, decoded) && !codec.Undecodable()) {
                    longer.push_back(sequence);
                }
            }
        }
        started = std::move(longer);
    }
    return nullptr;
}

// Decides, by what the codec does with the bytes, whether a document in its encoding keeps its
// markup where a look at the bytes sees it, and how its letters are read. It is UTF-8; or the
// invariant bytes decode to themselves and no other byte to a markup character it is not (a
// control of ASCII may stand for a letter, as in Vietnamese code pages, or for another control, as
// in ICU's IBM PC code pages; a national variant's "[" may stand for a letter: its markup is gone,
// not moved), no byte below 0x80 starts a character of several bytes or a shift, and then either
// - each byte alone decodes to one character or none, the same whatever byte stands beside it
//   (each followed by a "<", and every two together): read by its table; or
// - the bytes below 0x80 stand for themselves wherever they stand (AsciiStaysInPlace): read by
//   the converter itself.
SConverter KindOf(ICodec& codec)
{
    if (DecodesAsUtf8(codec)) {
        SConverter utf8;
        utf8.kind = SConverter::Utf8;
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
    SConverter converter;
    std::string together;
    std::vector<char32_t> expected;
    bool latin1 = true;
    // A byte from 0x80 up that starts a character of several bytes, or reads as several characters.
    bool readTogether = false;
    for (int code = 0; code < 256; ++code) {
        const std::string byte(1, static_cast<char>(code));
        converter.characters[std::size_t(code)] = kNone;
        if (!codec.Decode(byte, decoded)) {
            latin1 = false;
            if (codec.Undecodable())
                continue;
            if (code < 0x80)
                return MovesMarkup(kStateful);
            readTogether = true;
            continue;
        }
        if (decoded.empty())
            return MovesMarkup(kStateful);
        if (std::any_of(decoded.begin(), decoded.end(),
                        [code](char32_t c) { return c != char32_t(code) && IsMarkupCharacter(c); }))
            return MovesMarkup(kReadsAsMarkup);
        if (decoded.size() > 1) {
            if (code < 0x80)
                return MovesMarkup(kSeveralCharacters);
            latin1 = false;
            readTogether = true;
            continue;
        }
        const char32_t c = decoded[0];
        converter.characters[std::size_t(code)] = c;
        latin1 = latin1 && c == char32_t(code);
        together += byte + "<";
        expected.insert(expected.end(), {c, U'<'});
    }
    if (!readTogether) {
        if (!codec.Decode(together, decoded) || decoded != expected)
            return MovesMarkup(kStateful);
        if (DecodesByteByByte(codec, converter.characters)) {
            converter.kind = latin1 ? SConverter::Latin1 : SConverter::Table;
            converter.cause = nullptr;
            return converter;
        }
    }
    if (const char* cause = AsciiStaysInPlace(codec))
        return MovesMarkup(cause);
    converter.kind = SConverter::Stream;
    converter.cause = nullptr;
    converter.characters.fill(kNone);
    return converter;
}

// What the converter of the name does, as iconv knows it, else as ICU does (the order libxml2
// looks for a converter in); Unknown when neither does.
SConverter FindConverter(const std::string& name)
{
    CIconv iconvCodec{name};
    if (iconvCodec.Open())
        return KindOf(iconvCodec);
    CIcu icuCodec{name};
    if (icuCodec.Open())
        return KindOf(icuCodec);
    return {};
}

// The same, found once per name: finding it takes up to some hundred thousand conversions of a few
// bytes (an encoding of characters of four bytes). At most kRemembered names are remembered; past
// that the memory starts anew, so that names read from outside files do not make it grow.
SConverter ConverterOf(std::string_view name)
{
    constexpr std::size_t kRemembered = 64;
    static std::mutex mutex;
    static std::map<std::string, SConverter, std::less<>> found;
    {
        const std::lock_guard lock(mutex);
        if (const auto known = found.find(name); known != found.end())
            return known->second;
    }
    SConverter converter = FindConverter(std::string(name));
    const std::lock_guard lock(mutex);
    if (found.size() >= kRemembered)
        found.clear();
    found.emplace(std::string(name), converter);
    return converter;
}

// The tables of the Western labels: ISO-8859-1, windows-1252 and ISO-8859-15 as their converters
// read them (their other names read alike), and the characters beyond ASCII they write together
// (without the controls of ISO-8859-1's 0x80 to 0x9F, which no text holds).
struct SWestern
{
    std::vector<std::array<char32_t, 256>> tables;
    std::vector<char32_t> characters; // sorted

    SWestern()
    {
        std::array<char32_t, 256> latin1{};
        for (std::size_t code = 0; code < latin1.size(); ++code)
            latin1[code] = char32_t(code);
        tables.push_back(latin1);
        for (const char* name : {"WINDOWS-1252", "ISO-8859-15"}) {
            const SConverter converter = FindConverter(name);
            if (converter.kind == SConverter::Table)
                tables.push_back(converter.characters);
        }
        for (const auto& table : tables) {
            for (std::size_t code = 0x80; code < table.size(); ++code) {
                if (table[code] != kNone && (table[code] < 0x80 || table[code] > 0x9F))
                    characters.push_back(table[code]);
            }
        }
        std::sort(characters.begin(), characters.end());
        characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
    }

    bool IsLabel(const std::array<char32_t, 256>& table) const
    {
        return std::find(tables.begin(), tables.end(), table) != tables.end();
    }
    bool Writes(char32_t c) const { return std::binary_search(characters.begin(), characters.end(), c); }
};

const SWestern& Western()
{
    static const SWestern western;
    return western;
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

// Decodes the bytes with the converter of the name (iconv's, else ICU's, as ConverterOf found it)
// as one text, the way libxml2 hands them to its converter, into UTF-8 when utf8 is given; the
// offset of the first bytes that do not decode (or of the character the text ends within), or
// kDecoded. Nothing is replaced.
std::size_t DecodeStream(const std::string& name, const unsigned char* data, std::size_t size, std::string* utf8)
{
    constexpr std::size_t kPiece = 1 << 16;
    std::vector<char> output(kPiece);
    const iconv_t cd = iconv_open("UTF-8", name.c_str());
    if (cd != reinterpret_cast<iconv_t>(-1)) {
        const std::unique_ptr<void, int (*)(iconv_t)> closing(cd, iconv_close);
        // iconv takes its input as writable, and changes none of it.
        char* in = const_cast<char*>(reinterpret_cast<const char*>(data));
        std::size_t inLeft = size;
        bool flushed = false;
        while (!flushed) {
            char* out = output.data();
            std::size_t outLeft = output.size();
            const bool ending = inLeft == 0;
            const std::size_t result = ending ? iconv(cd, nullptr, nullptr, &out, &outLeft)
                                              : iconv(cd, &in, &inLeft, &out, &outLeft);
            if (utf8)
                utf8->append(output.data(), output.size() - outLeft);
            if (result != static_cast<std::size_t>(-1)) {
                flushed = ending;
                continue;
            }
            if (errno != E2BIG)
                return std::size_t(reinterpret_cast<const unsigned char*>(in) - data);
        }
        return kDecoded;
    }
    UErrorCode error = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, void (*)(UConverter*)> from(ucnv_open(name.c_str(), &error), ucnv_close);
    const std::unique_ptr<UConverter, void (*)(UConverter*)> to(ucnv_open("UTF-8", &error), ucnv_close);
    if (U_FAILURE(error) || !from || !to)
        return 0;
    ucnv_setToUCallBack(from.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    // A lone surrogate (half of a pair of CESU-8) does not go into UTF-8.
    ucnv_setFromUCallBack(to.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    std::array<UChar, 1024> pivot{};
    UChar* pivotSource = pivot.data();
    UChar* pivotTarget = pivot.data();
    const char* in = reinterpret_cast<const char*>(data);
    const char* const end = in + size;
    bool reset = true;
    do {
        error = U_ZERO_ERROR;
        char* out = output.data();
        ucnv_convertEx(to.get(), from.get(), &out, output.data() + output.size(), &in, end, pivot.data(),
                       &pivotSource, &pivotTarget, pivot.data() + pivot.size(), reset, true, &error);
        reset = false;
        if (utf8)
            utf8->append(output.data(), std::size_t(out - output.data()));
    } while (error == U_BUFFER_OVERFLOW_ERROR);
    if (U_SUCCESS(error))
        return kDecoded;
    // The bytes that did not decode stand just before where the conversion stopped.
    std::array<char, 32> invalid{};
    int8_t length = int8_t(invalid.size());
    UErrorCode invalidError = U_ZERO_ERROR;
    ucnv_getInvalidChars(from.get(), invalid.data(), &length, &invalidError);
    const auto stopped = std::size_t(reinterpret_cast<const unsigned char*>(in) - data);
    return U_SUCCESS(invalidError) ? stopped - std::min(stopped, std::size_t(length)) : stopped;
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
