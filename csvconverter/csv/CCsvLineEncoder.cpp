/*
 * Quotes every field and doubles inner quotes, so CCsvLineDecoder with the same delimiter gets the
 * same fields back.
 */
#include "CCsvLineEncoder.h"

CCsvLineEncoder::CCsvLineEncoder(QChar delimiter) : m_delimiter(delimiter) {}

QString CCsvLineEncoder::EncodeField(const QString& value) const
{
    QString field;
    // Room for the two outer quotes; doubled ones may need more.
    field.reserve(value.size() + 2);
    field += m_quote;
    for (const QChar c : value) {
        if (c == m_quote)
            field += m_quote;
        field += c;
    }
    field += m_quote;
    return field;
}

QString CCsvLineEncoder::EncodeLine(const QStringList& fields) const
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += m_delimiter;
        line += EncodeField(fields.at(i));
    }
    return line;
}
