#pragma once

// Process-event codes of the CSV converter: the table set and its text, the converters, and the
// conversion window. Every code has its text in the English catalogue (translations/en/JOV_en.ts,
// context "ErrorCodes"); %1 to %4 are the event's parameters.
namespace CsvConverterCodes
{
// The XML reader or writer library cannot be bound.
inline constexpr int XML_LIBRARY_MISSING = 20001;

// Table-set text.

// The first line is no "FileType" line; %1 the line number.
inline constexpr int FILE_TYPE_LINE_INVALID = 350001;
// No "Table" line after the file type; %1 the line number.
inline constexpr int TABLE_LINE_EXPECTED = 350002;
// A quoted field is not closed before the line ends; %1 the line number, %2 the field number.
inline constexpr int QUOTE_NOT_CLOSED = 350011;
// A field holds text after its closing quote; %1 the line number, %2 the field number.
inline constexpr int TEXT_AFTER_QUOTE = 350012;
// Writing: a value holds a line break; %1 the table, %2 the field name.
inline constexpr int VALUE_HOLDS_LINE_BREAK = 350013;
// Writing: a table has no name.
inline constexpr int TABLE_WITHOUT_NAME = 350014;
// WARNING: the file holds no such table; %1 the table name.
inline constexpr int TABLE_NOT_FOUND = 350101;
// A header names a field after an empty one; %1 the table, %2 the line.
inline constexpr int HEADER_NAME_AFTER_EMPTY = 350201;
// A header names a field twice; %1 the table, %2 the line.
inline constexpr int HEADER_NAME_REPEATED = 350202;
// A header line names no field; %1 the table, %2 the line.
inline constexpr int HEADER_EMPTY = 350203;
// A record holds more values than the header names; %1 the table, %2 the line.
inline constexpr int RECORD_TOO_MANY_FIELDS = 350205;
// A value holds a control character; %1 the table, %2 the line, %3 the field name.
inline constexpr int FIELD_HOLDS_CONTROL = 350206;

// Converting one file.

// Files of the format are not converted; %1 the format text.
inline constexpr int FORMAT_UNSUPPORTED = 350301;
// The source cannot be read; %1 the path, %2 the error text.
inline constexpr int SOURCE_NOT_OPENED = 350302;
// The output cannot be created; %1 the path, %2 the error text.
inline constexpr int OUTPUT_NOT_OPENED = 350303;
// The output cannot be written; %1 the path, %2 the error text.
inline constexpr int OUTPUT_NOT_WRITTEN = 350304;
// The output exists and is not replaced; %1 the path.
inline constexpr int OUTPUT_EXISTS = 350306;
// The output would lie outside its source's folder; %1 the output path, %2 the source folder.
inline constexpr int OUTPUT_OUTSIDE_FOLDER = 350307;

// Rack files.

// A rack position value is not valid; %1 the column, %2 the value.
inline constexpr int RACK_POSITION_VALUE = 350501;
// A rack information value is not valid; %1 the column, %2 the value.
inline constexpr int RACK_INFO_VALUE = 350502;
// The rack's signature is not valid; %1 the path, %2 the signature state (2 invalid, 3 missing).
inline constexpr int RACK_SIGNATURE_NOT_VALID = 350507;
// The rack file has another version; %1 the path, %2 the version, %3 "1".
inline constexpr int RACK_VERSION = 350508;
// The rack cannot be written as XML.
inline constexpr int RACK_NOT_STORED = 350509;

// Work lists.

// The file is no work list.
inline constexpr int WORKLIST_FILE_TYPE = 351001;
// The work list has a version of the table set that is not known.
inline constexpr int WORKLIST_VERSION_OF_SET = 351002;
// The work list holds no entries.
inline constexpr int WORKLIST_NO_ITEMS = 351004;
// A work list column is not known; %1 the key, %2 the value.
inline constexpr int WORKLIST_COLUMN = 351005;
// The work list cannot be written as XML.
inline constexpr int WORKLIST_NOT_STORED = 351006;
// Work lists are not converted into CSV.
inline constexpr int WORKLIST_TO_CSV = 351007;
// The work list has another version; %1 the path, %2 and %3 the version, %4 "1".
inline constexpr int WORKLIST_VERSION = 351008;

// Concentration data.

// The file holds no concentration data.
inline constexpr int CONCENTRATION_FILE_TYPE = 351101;
// The concentration data have a version of the table set that is not known.
inline constexpr int CONCENTRATION_VERSION_OF_SET = 351102;
// A concentration is no number; %1 the sample id, %2 the value.
inline constexpr int CONCENTRATION_NOT_A_NUMBER = 351103;
// A concentration data column is not known and left out; %1 the key, %2 the value.
inline constexpr int CONCENTRATION_COLUMN = 351105;
// The concentration data cannot be written as XML.
inline constexpr int CONCENTRATION_NOT_STORED = 351106;
// Concentration data are not converted into CSV.
inline constexpr int CONCENTRATION_TO_CSV = 351107;
// The concentration data file has another version; %1 the path, %2 and %3 the version, %4 "1".
inline constexpr int CONCENTRATION_VERSION = 351108;
// A sample is listed twice; %1 the sample id.
inline constexpr int CONCENTRATION_DUPLICATE = 351109;

// Conversion window.

// Question: replace an existing output; %1 the output file name, %2 the source file name.
inline constexpr int ASK_REPLACE_OUTPUT = 540001;
// A file was not converted; %1 the format text, %2 the file name, %3 the nested event.
inline constexpr int FILE_NOT_CONVERTED = 540002;
// The summary of a conversion; %1 the files converted, %2 the files failed.
inline constexpr int CONVERSION_SUMMARY = 540003;
// No converter handles the file type; %1 the file type number.
inline constexpr int NO_CONVERTER = 540004;
// Question: convert a rack whose signature is not valid; %1 the file name, %2 "invalid" or "missing".
inline constexpr int ASK_CONVERT_UNVERIFIED = 540005;
// A field delimiter was refused; %1 the refused delimiter, %2 the delimiter kept.
inline constexpr int DELIMITER_REFUSED = 540006;
} // namespace CsvConverterCodes
