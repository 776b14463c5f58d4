#include "XmlConverter.h"

#include <iconv.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace xmlbounds
{
namespace
{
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
            expected.insert(expected.end(), {characters[std::size_t(first)], characters[std::size_t(second)], U'<'});
        }
    }
    std::vector<char32_t> decoded;
    return codec.Decode(pairs, decoded) && decoded == expected;
}

// Why the codec's markup may not stand where the bytes put it in a text, or null when it always
// does, whatever bytes stand around it (the bytes below 0x80 were found to read alone as
// themselves, or as one character that is no markup). Found by what the codec does:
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
                    if (!std::equal(decoded.begin() + std::ptrdiff_t(text), decoded.end(), kEnough.begin(),
                                    kEnough.end())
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
// - its markup stands where the bytes put it, whatever stands beside it, and no byte below 0x80
//   is part of a character of several bytes (AsciiStaysInPlace): read by the converter itself,
//   as one text.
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

} // namespace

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

SWestern::SWestern()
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

bool SWestern::IsLabel(const std::array<char32_t, 256>& table) const
{
    return std::find(tables.begin(), tables.end(), table) != tables.end();
}

bool SWestern::Writes(char32_t c) const
{
    return std::binary_search(characters.begin(), characters.end(), c);
}

const SWestern& Western()
{
    static const SWestern western;
    return western;
}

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
        ucnv_convertEx(to.get(), from.get(), &out, output.data() + output.size(), &in, end, pivot.data(), &pivotSource,
                       &pivotTarget, pivot.data() + pivot.size(), reset, true, &error);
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
} // namespace xmlbounds
