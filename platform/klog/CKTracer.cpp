#include "CKTracer.h"

#include "KLogCore.h"

#include <QString>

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
    return klog::Wants(m_pCategory, klog::LevelOf(level));
}

void CKTracer::Write(EKLogLevel level, const char* text) const
{
    if (text)
        klog::Write(m_pCategory, klog::LevelOf(level), text);
}

QByteArray CKTracer::Printable(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        switch (unit) {
        case u'\\': escaped += QLatin1String("\\\\"); break;
        case u'\n': escaped += QLatin1String("\\n"); break;
        case u'\r': escaped += QLatin1String("\\r"); break;
        case u'\t': escaped += QLatin1String("\\t"); break;
        default:
            if (unit < 0x20 || unit == 0x7f)
                escaped += QStringLiteral("\\x%1").arg(unsigned(unit), 2, 16, QLatin1Char('0'));
            else if ((unit >= 0x80 && unit <= 0x9f) || unit == 0x2028 || unit == 0x2029)
                escaped += QStringLiteral("\\u%1").arg(unsigned(unit), 4, 16, QLatin1Char('0'));
            else
                escaped += c;
        }
    }
    return escaped.toUtf8();
}
