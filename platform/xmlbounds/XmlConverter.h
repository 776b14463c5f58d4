#pragma once

// The converters of the encodings a declaration names, and what each does with the bytes of a
// document: the look's own, behind DecideXmlEncoding and DecodeXmlText.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace xmlbounds
{
// Why a document in an encoding is not read, as its refusal says.
inline constexpr char kUnknown[] = "no converter knows the name";
inline constexpr char kMarkupNotAscii[] = "its markup characters are other bytes than in ASCII";
inline constexpr char kReadsAsMarkup[] = "a byte of it reads as a markup character it is not";
inline constexpr char kSeveralBytes[] = "characters of more than one byte";
inline constexpr char kSeveralCharacters[] = "a byte of it reads as more than one character";
inline constexpr char kStateful[] = "what a byte reads as depends on the bytes before it";
inline constexpr char kAsciiInCharacter[] = "an ASCII byte can stand inside a character of several bytes";
inline constexpr char kLongCharacters[] = "characters of more than four bytes";
inline constexpr char kMarkupJoins[] = "a markup character reads as one with a byte beside it";

// The offset a decoding gives when every byte decoded.
inline constexpr std::size_t kDecoded = static_cast<std::size_t>(-1);

// No character: the byte does not decode.
inline constexpr char32_t kNone = 0xFFFFFFFF;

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
        Stream       // its markup stands where the bytes put it, no byte below 0x80 is part of a
                     // character of several bytes, and the converter reads bytes together (characters
                     // of several bytes, letters composed with the accent after them): decoded by the
                     // converter itself, as libxml2 does
    };
    EKind kind = Unknown;
    const char* cause = kUnknown;
    // Latin1 and Table: what each byte reads as (kNone: nothing).
    std::array<char32_t, 256> characters{};
};

// What the converter of the name does (iconv's, else ICU's: the order libxml2 looks for one in),
// found once per name and kept: finding it takes up to some hundred thousand conversions of a few
// bytes (an encoding of characters of four bytes). At most 64 names are kept; past that the
// memory starts anew, so that names read from outside files do not make it grow.
SConverter ConverterOf(std::string_view name);

// The tables of the Western labels: ISO-8859-1, windows-1252 and ISO-8859-15 as their converters
// read them (their other names read alike), and the characters beyond ASCII they write together
// (without the controls of ISO-8859-1's 0x80 to 0x9F, which no text holds).
struct SWestern
{
    std::vector<std::array<char32_t, 256>> tables;
    std::vector<char32_t> characters; // sorted

    SWestern();
    // Whether the table is one of the Western labels'.
    bool IsLabel(const std::array<char32_t, 256>& table) const;
    // Whether a Western label writes the character.
    bool Writes(char32_t c) const;
};

const SWestern& Western();

// Decodes the bytes with the converter of the name (iconv's, else ICU's, as ConverterOf found it)
// as one text, the way libxml2 hands them to its converter, into UTF-8 when utf8 is given; the
// offset of the first bytes that do not decode (or of the character the text ends within), or
// kDecoded. Nothing is replaced.
std::size_t DecodeStream(const std::string& name, const unsigned char* data, std::size_t size, std::string* utf8);
} // namespace xmlbounds
