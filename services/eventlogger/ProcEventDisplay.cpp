/*
 * Picks one of four message boxes by the event's type; only the acknowledgement offers two
 * buttons, the others just Ok.
 */
#include "eventlogger/ProcEventDisplay.h"

#include "CZELMessageBox.h"
#include "procevent/IProcEvent.h"

#include <QCoreApplication>

QMessageBox::StandardButton ShowProcEventMessage(QWidget* pParent, const IProcEvent& event, const QString& caption)
{
    // arg() binds to the suffix alone, so a "%1" inside the message text stays as it is. Code
    // 150102 gives "<text> (150102)".
    const QString text = event.GetMessageText(1) + QStringLiteral(" (%1)").arg(event.GetCode());
    const QString title = caption.isEmpty() ? QCoreApplication::applicationName() : caption;
    switch (event.GetType()) {
    case ERROR:
        return CZELMessageBox::critical(pParent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
    case WARNING:
        return CZELMessageBox::warning(pParent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
    case ACKNOWLEDGE:
        return CZELMessageBox::question(pParent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    default:
        return CZELMessageBox::information(pParent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
    }
}
