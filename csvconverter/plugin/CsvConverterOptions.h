#pragma once

#include <QChar>
#include <QString>
#include <QVariant>

// The plug-in's options (kept in the settings group named by its identifier).
namespace CsvConverterOptions
{
inline constexpr char kFileExtension[] = "FileExtension";   // extension of CSV files, default "csv"
inline constexpr char kFieldDelimiter[] = "FieldDelimiter"; // one character, default ";"
inline constexpr char kShowCreated[] = "ShowCreated";       // column "Created", default false
inline constexpr char kShowModified[] = "ShowModified";     // column "Modified", default true
inline constexpr char kShowRead[] = "ShowRead";             // column "Read", default false
inline constexpr char kShowStatus[] = "ShowStatus";         // column "Status", default false

inline constexpr char16_t kDefaultDelimiter = u';';

// The delimiter an option value gives: its first character, NUL when it is empty.
inline QChar DelimiterOf(const QVariant& value)
{
    const QString text = value.toString();
    return text.isEmpty() ? QChar(QChar::Null) : text.front();
}

// Whether the character can separate the fields of a CSV line: one Latin-1
// character that is neither NUL, the quote nor a line break.
inline bool IsUsableDelimiter(QChar delimiter)
{
    const char16_t code = delimiter.unicode();
    return code != 0 && code != u'"' && code != u'\r' && code != u'\n' && code <= 0xFF;
}
} // namespace CsvConverterOptions
