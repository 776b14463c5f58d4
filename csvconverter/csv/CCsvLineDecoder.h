#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QChar>
#include <QString>
#include <QStringList>

class IProcEvent;

// Splits one line of CSV text into its fields. A field is quoted when its
// first character after blanks is the quote ("): blanks around it are
// dropped, a doubled quote stands for one, and only blanks may follow the
// closing quote. Any other field is plain and taken as it stands, blanks and
// quotes included. Works on text alone, so it serves any source of lines.
class CCsvLineDecoder : public CKTracerSupport
{
public:
    explicit CCsvLineDecoder(QChar delimiter);

    // Appends the fields of the line; an empty line gives none. Fails with
    // 350011 (quote not closed) or 350012 (text after a closing quote), %1 0
    // and %2 the number of the field (from 1); the fields before it stay.
    bool DecodeLine(QStringView line, QStringList& fields, IProcEvent& event) const;

    // true when every field is empty (also for no field at all).
    static bool IsEmptyLine(const QStringList& fields);

    const char* GetTracerCategory() const override { return "PluginCsvConverter"; }

private:
    bool IsBlank(QChar c) const { return c != m_delimiter && c.isSpace(); }

    QChar m_delimiter;
    QChar m_quote{u'"'};
};
