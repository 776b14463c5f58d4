#include "ProcEventDisplay.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "core/procevent/IProcEvent.h"
#include "platform/klog/KFileTrace.h"

#include <QCoreApplication>

KLOG_FILE_CATEGORY("ZEL.MessageBox")

namespace
{
// Every event a user is shown goes into the program's log as well, at the level of its kind, so
// that what a user saw (the code and its text) can be read there afterwards.
void LogShown(const QString& text, int type, const QString& title)
{
    const QByteArray line = CKTracer::Printable(title + QStringLiteral(": ") + text);
    switch (type) {
    case ERROR: KLOG_FILE_TRACER().Error("Shown: %s", line.constData()); break;
    case WARNING: KLOG_FILE_TRACER().Warn("Shown: %s", line.constData()); break;
    default: KLOG_FILE_TRACER().Info("Shown: %s", line.constData()); break;
    }
}
}

QString FormatProcEventMessage(const IProcEvent& event)
{
    return event.GetMessageText(1) + QStringLiteral(" (%1)").arg(event.GetCode());
}

QMessageBox::StandardButton ShowEventMessage(const QString& text, int type, QWidget* pParent, const QString& title)
{
    LogShown(text, type, title);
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
