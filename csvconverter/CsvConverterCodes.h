#pragma once

// Process-event codes of the CSV converter: the table set and its text, the
// converters, and the conversion window. The texts live in the error-code
// catalogues of the translations.
namespace CsvConverterCodes
{
// The XML reader or writer library cannot be bound.
inline constexpr int XML_LIBRARY_MISSING = 20001;

// Table-set text (%1 line number unless noted).
inline constexpr int FILE_TYPE_LINE_INVALID = 350001;  // first line is no "FileType" line
inline constexpr int TABLE_LINE_EXPECTED = 350002;     // no "Table" line after the file type
inline constexpr int QUOTE_NOT_CLOSED = 350011;        // %2 field number
inline constexpr int TEXT_AFTER_QUOTE = 350012;        // %2 field number
inline constexpr int VALUE_HOLDS_LINE_BREAK = 350013;  // writing: %1 table, %2 field name
inline constexpr int TABLE_WITHOUT_NAME = 350014;      // writing: a table has no name
inline constexpr int TABLE_NOT_FOUND = 350101;         // %1 table name (WARNING)
inline constexpr int HEADER_NAME_AFTER_EMPTY = 350201; // %1 table, %2 line
inline constexpr int HEADER_NAME_REPEATED = 350202;    // %1 table, %2 line
inline constexpr int HEADER_EMPTY = 350203;            // %1 table, %2 line
inline constexpr int RECORD_TOO_MANY_FIELDS = 350205;  // %1 table, %2 line
inline constexpr int FIELD_HOLDS_CONTROL = 350206;     // %1 table, %2 line, %3 field name

// Converting one file.
inline constexpr int FORMAT_UNSUPPORTED = 350301;    // %1 format text
inline constexpr int SOURCE_NOT_OPENED = 350302;     // %1 path, %2 error text
inline constexpr int OUTPUT_NOT_OPENED = 350303;     // %1 path, %2 error text
inline constexpr int OUTPUT_NOT_WRITTEN = 350304;    // %1 path, %2 error text
inline constexpr int OUTPUT_EXISTS = 350306;         // %1 path
inline constexpr int OUTPUT_OUTSIDE_FOLDER = 350307; // %1 output path, %2 source folder

// Rack files.
inline constexpr int RACK_POSITION_VALUE = 350501;      // %1 column, %2 value
inline constexpr int RACK_INFO_VALUE = 350502;          // %1 column, %2 value
inline constexpr int RACK_SIGNATURE_NOT_VALID = 350507; // %1 path, %2 signature state (2 invalid, 3 missing)
inline constexpr int RACK_VERSION = 350508;             // %1 path, %2 version, %3 "1"
inline constexpr int RACK_NOT_STORED = 350509;          // the rack cannot be written as XML

// Work lists.
inline constexpr int WORKLIST_FILE_TYPE = 351001;
inline constexpr int WORKLIST_VERSION_OF_SET = 351002;
inline constexpr int WORKLIST_NO_ITEMS = 351004;
inline constexpr int WORKLIST_COLUMN = 351005; // %1 key, %2 value
inline constexpr int WORKLIST_NOT_STORED = 351006;
inline constexpr int WORKLIST_TO_CSV = 351007;
inline constexpr int WORKLIST_VERSION = 351008; // %1 path, %2 and %3 version, %4 "1"

// Concentration data.
inline constexpr int CONCENTRATION_FILE_TYPE = 351101;
inline constexpr int CONCENTRATION_VERSION_OF_SET = 351102;
inline constexpr int CONCENTRATION_NOT_A_NUMBER = 351103; // %1 sample id, %2 value
inline constexpr int CONCENTRATION_COLUMN = 351105;       // %1 key, %2 value
inline constexpr int CONCENTRATION_NOT_STORED = 351106;
inline constexpr int CONCENTRATION_TO_CSV = 351107;
inline constexpr int CONCENTRATION_VERSION = 351108;   // %1 path, %2 and %3 version, %4 "1"
inline constexpr int CONCENTRATION_DUPLICATE = 351109; // %1 sample id

// Conversion window.
inline constexpr int ASK_REPLACE_OUTPUT = 540001;     // %1 output file name, %2 source file name
inline constexpr int FILE_NOT_CONVERTED = 540002;     // %1 format text, %2 file name, %3 nested event
inline constexpr int CONVERSION_SUMMARY = 540003;     // %1 converted, %2 failed
inline constexpr int NO_CONVERTER = 540004;           // %1 file type number
inline constexpr int ASK_CONVERT_UNVERIFIED = 540005; // %1 file name, %2 "invalid" or "missing"
inline constexpr int DELIMITER_REFUSED = 540006;      // %1 refused delimiter, %2 delimiter kept
}
