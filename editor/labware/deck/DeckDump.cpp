#include "DeckDump.h"

#include "platform/klog/CKTracer.h"
#include "platform/klog/CKTracerSupport.h"

#include <cstdarg>

namespace
{
constexpr int kMaxDumpLine = 2048;
}

void DeckDumpLine(const CKTracerSupport& owner, QStringList& lines, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // Formatted without a fixed buffer, then cut: a long name cannot overrun anything.
    QString text = QString::vasprintf(format, arguments);
    va_end(arguments);
    text.truncate(kMaxDumpLine);
    owner.GetTracer().Info("%s", CKTracer::Printable(text).constData());
    lines << QString::fromLatin1(owner.GetTracerCategory()) + QStringLiteral(" - ") + text;
}
