#include "ProcEventDisplay.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "core/procevent/IProcEvent.h"

#include <QCoreApplication>

QString FormatProcEventMessage(const IProcEvent& event)
{
    return event.GetMessageText(1) + QStringLiteral(" (%1)").arg(event.GetCode());
}

QMessageBox::StandardButton ShowEventMessage(const QString& text, int type, QWidget* pParent, const QString& title)
{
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
