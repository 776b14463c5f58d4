/*
 * Scans the line once from left to right, one field per round of the loop, with the index always
 * resting on a delimiter or the end of the line when a field is done. The first non-blank
 * character decides whether the field is read as quoted or plain.
 */
#include "CCsvLineDecoder.h"

#include "core/procevent/IProcEvent.h"
#include "csvconverter/CsvConverterCodes.h"

#include <algorithm>

CCsvLineDecoder::CCsvLineDecoder(QChar delimiter) : m_delimiter(delimiter) {}

bool CCsvLineDecoder::DecodeLine(QStringView line, QStringList& fields, IProcEvent& event) const
{
    const qsizetype size = line.size();
    qsizetype i = 0;
    int fieldNumber = 1;
    // Without this exit an empty line would give one empty field; CCsvReader tells the two apart.
    if (size == 0)
        return true;

    for (;;) {
        const qsizetype start = i;
        // IsBlank leaves out the delimiter, so with a tab as delimiter an empty field is not
        // skipped as a blank.
        while (i < size && IsBlank(line[i]))
            ++i;

        QString field;
        if (i < size && line[i] == m_quote) {
            // Quoted: copy up to the closing quote, a doubled quote gives one.
            ++i;
            bool closed = false;
            while (i < size) {
                const qsizetype quote = line.indexOf(m_quote, i);
                if (quote < 0) {
                    i = size;
                    break;
                }
                field += line.mid(i, quote - i);
                // For "a""b" the first round adds a and one quote and goes on at b, the second
                // adds b and closes, giving a"b.
                if (quote + 1 < size && line[quote + 1] == m_quote) {
                    field += m_quote;
                    i = quote + 2;
                    continue;
                }
                i = quote + 1;
                closed = true;
                break;
            }
            if (!closed) {
                // The 0 holds the place of the line number, which CCsvReader fills in.
                event.Set(CsvConverterCodes::QUOTE_NOT_CLOSED, ERROR, 0, fieldNumber);
                return false;
            }
            for (; i < size && line[i] != m_delimiter; ++i) {
                if (!IsBlank(line[i])) {
                    event.Set(CsvConverterCodes::TEXT_AFTER_QUOTE, ERROR, 0, fieldNumber);
                    return false;
                }
            }
        } else {
            // Plain: everything up to the delimiter, blanks included.
            qsizetype end = line.indexOf(m_delimiter, i);
            if (end < 0)
                end = size;
            field = line.mid(start, end - start).toString();
            i = end;
        }

        fields.append(field);
        // A delimiter at the end starts one more field: "a," gives "a" and an empty field.
        if (i >= size)
            return true;
        ++i; // the delimiter
        ++fieldNumber;
    }
}

bool CCsvLineDecoder::IsEmptyLine(const QStringList& fields)
{
    return std::all_of(fields.cbegin(), fields.cend(), [](const QString& field) { return field.isEmpty(); });
}
