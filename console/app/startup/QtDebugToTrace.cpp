/*
 * Sorts Qt's messages by level: debug and info go to the trace, the rest to the handler that was
 * in place before, or to standard error when there is none.
 */
#include "QtDebugToTrace.h"

#include "platform/klog/KFileTrace.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <mutex>

KLOG_FILE_CATEGORY("Qt")

namespace
{
QtMessageHandler s_previous = nullptr;

void ToTrace(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    switch (type) {
    case QtDebugMsg: KLOG_FILE_TRACER().Debug("%s", CKTracer::Printable(message).constData()); return;
    case QtInfoMsg: KLOG_FILE_TRACER().Info("%s", CKTracer::Printable(message).constData()); return;
    default: break;
    }
    if (s_previous) {
        s_previous(type, context, message);
        return;
    }
    // Qt's own output, as its default handler writes it.
    std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
    std::fflush(stderr);
}
}

void RouteQtDebugToTrace()
{
    static std::once_flag s_installed;
    // Installed once: a second installation would store ToTrace as its own predecessor, and a
    // warning would then call itself without end.
    std::call_once(s_installed, [] { s_previous = qInstallMessageHandler(&ToTrace); });
}
