/*
 * Turns process events into message boxes and traces what was shown. ShowProcEventMessage formats
 * the event and picks the title, then ShowEventMessage chooses the box by type. The trace is
 * written from a hook in the message box class, so boxes opened elsewhere through that class are
 * traced too.
 */
#include "ProcEventDisplay.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "core/procevent/IProcEvent.h"
#include "platform/klog/KFileTrace.h"

#include <QCoreApplication>

KLOG_FILE_CATEGORY("ZEL.MessageBox")

namespace
{
void TraceShown(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    const QByteArray line = CKTracer::Printable(title + QStringLiteral(": ") + text);
    switch (icon) {
    case QMessageBox::Critical: KLOG_FILE_TRACER().Error("Shown: %s", line.constData()); break;
    case QMessageBox::Warning: KLOG_FILE_TRACER().Warn("Shown: %s", line.constData()); break;
    // Questions land here as well, so an acknowledgement is traced as information.
    default: KLOG_FILE_TRACER().Info("Shown: %s", line.constData()); break;
    }
}
}

void TraceShownMessageBoxes()
{
    // Installed again by each caller: every copy of this library writes the same lines.
    CZELMessageBox::SetShownHook(&TraceShown);
}

QString FormatProcEventMessage(const IProcEvent& event)
{
    // arg works on the suffix alone, so a "%1" inside the message text stays as it is; code 42
    // appends " (42)".
    return event.GetMessageText(1) + QStringLiteral(" (%1)").arg(event.GetCode());
}

QMessageBox::StandardButton ShowEventMessage(const QString& text, int type, QWidget* pParent, const QString& title)
{
    // The hook must be in place before the box opens, or this box would be missing from the trace.
    TraceShownMessageBoxes();
    switch (type) {
    case ERROR: return CZELMessageBox::critical(pParent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
    case WARNING: return CZELMessageBox::warning(pParent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
    case ACKNOWLEDGE:
        return CZELMessageBox::question(pParent, title, text, QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::NoButton);
    default: return CZELMessageBox::information(pParent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
    }
}

QMessageBox::StandardButton ShowProcEventMessage(QWidget* pParent, const IProcEvent& event, const QString& caption)
{
    const QString title = caption.isEmpty() ? QCoreApplication::applicationName() : caption;
    return ShowEventMessage(FormatProcEventMessage(event), event.GetType(), pParent, title);
}
