/*
 * Sends a category's entries to the klog core, formatted or as they stand, and makes outside text
 * fit for a trace line. Printable escapes UTF-16 text in one pass; PrintableUtf8 cuts raw bytes
 * into runs of valid UTF-8, which take the same pass, and stray bytes, which it escapes itself.
 */
#include "CKTracer.h"

#include "KLogCore.h"

#include <QString>
#include <QStringDecoder>

using log4cxx::Level;

CKTracer::CKTracer(const char* category) : m_pCategory(klog::Category(category)) {}

const char* CKTracer::GetCategoryName() const
{
    return m_pCategory->name.c_str();
}

bool CKTracer::IsApiDebugEnabled() const
{
    return klog::IsEnabled(m_pCategory, Level::getTrace());
}

bool CKTracer::IsDebugEnabled() const
{
    return klog::IsEnabled(m_pCategory, Level::getDebug());
}

// A macro, because va_start must run in the variadic function itself; the last named parameter
// there has to be called format.
#define KLOG_TRACE_FORMATTED(level)                                                                                    \
    va_list args;                                                                                                      \
    va_start(args, format);                                                                                            \
    klog::WriteFormatted(m_pCategory, (level), format, args);                                                          \
    va_end(args)

void CKTracer::ApiDebug(const char* format, ...) const
{
    KLOG_TRACE_FORMATTED(Level::getTrace());
}

void CKTracer::Debug(const char* format, ...) const
{
    KLOG_TRACE_FORMATTED(Level::getDebug());
}

void CKTracer::Info(const char* format, ...) const
{
    KLOG_TRACE_FORMATTED(Level::getInfo());
}

void CKTracer::Warn(const char* format, ...) const
{
    KLOG_TRACE_FORMATTED(Level::getWarn());
}

void CKTracer::Error(const char* format, ...) const
{
    KLOG_TRACE_FORMATTED(Level::getError());
}

void CKTracer::Fatal(const char* format, ...) const
{
    KLOG_TRACE_FORMATTED(Level::getFatal());
}

bool CKTracer::IsEnabled(EKLogLevel level) const
{
    // Wants, unlike the check behind the two debug queries, also counts the error category, so an
    // error can be enabled while this category is off.
    return klog::Wants(m_pCategory, klog::LevelOf(level));
}

void CKTracer::Write(EKLogLevel level, const char* text) const
{
    if (text)
        klog::Write(m_pCategory, klog::LevelOf(level), text);
}

namespace
{
// Whether a code point is shown escaped: the controls, the format characters (the marks that
// turn text right to left or isolate it, the byte-order mark, invisible joiners and separators),
// the line and paragraph separators and surrogates without their partner.
bool IsEscaped(char32_t code)
{
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
    }
}

void AppendPrintable(QString& escaped, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Marks where the code point began, since i moves on over a pair; an unescaped one is
        // copied whole from here.
        const qsizetype first = i;
        char32_t code = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (code) {
        // Doubled, so that a backslash in the text cannot be taken for the start of an escape made
        // here.
        case U'\\': escaped += QLatin1String("\\\\"); break;
        case U'\n': escaped += QLatin1String("\\n"); break;
        case U'\r': escaped += QLatin1String("\\r"); break;
        case U'\t': escaped += QLatin1String("\\t"); break;
        default:
            if (code < 0x20 || code == 0x7f)
                escaped += QStringLiteral("\\x%1").arg(unsigned(code), 2, 16, QLatin1Char('0'));
            else if (code > 0xffff && IsEscaped(code))
                escaped += QStringLiteral("\\U%1").arg(unsigned(code), 8, 16, QLatin1Char('0'));
            else if (IsEscaped(code))
                escaped += QStringLiteral("\\u%1").arg(unsigned(code), 4, 16, QLatin1Char('0'));
            else
                escaped += text.sliced(first, i + 1 - first);
        }
    }
}
} // namespace

QByteArray CKTracer::Printable(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    AppendPrintable(escaped, text);
    return escaped.toUtf8();
}

namespace
{
// UTF-8 as text, a byte-order mark that begins it too (QString::fromUtf8 drops one, which would
// hide it from the reader).
QString FromUtf8KeepingMarks(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}
} // namespace

QByteArray CKTracer::PrintableUtf8(QByteArrayView bytes)
{
    QString escaped;
    escaped.reserve(bytes.size());
    qsizetype valid = 0; // the start of the run of UTF-8 not yet shown
    for (qsizetype i = 0; i < bytes.size();) {
        // The shortest sequence that is UTF-8 of its own (at most four bytes), or none.
        qsizetype length = 1;
        while (length <= 4 && i + length <= bytes.size() && !bytes.sliced(i, length).isValidUtf8())
            ++length;
        // For C3 A9 the loop stops at length 2; for FF it runs past four or past the end, which
        // means no sequence starts here.
        if (length <= 4 && i + length <= bytes.size()) {
            i += length;
            continue;
        }
        // The pending run goes out before the bad byte to keep the order: 61 FF 62 gives a, then
        // \xff, and b starts the next run.
        AppendPrintable(escaped, FromUtf8KeepingMarks(bytes.sliced(valid, i - valid)));
        escaped += QStringLiteral("\\x%1").arg(unsigned(uchar(bytes[i])), 2, 16, QLatin1Char('0'));
        // Only one byte is given up, so a sequence starting right after it is still found.
        valid = ++i;
    }
    AppendPrintable(escaped, FromUtf8KeepingMarks(bytes.sliced(valid)));
    return escaped.toUtf8();
}
