/*
 * Renders a process event as text and puts it into a message box whose severity and buttons follow
 * the event's type, handing the clicked button back to the caller.
 */
#include "ProcEventMessage.h"

#include "CZELMessageBox.h"
#include "procevent/IProcEvent.h"
#include "procevent/ProcEventEnums.h"

#include <QCoreApplication>

namespace Console
{
QString FormatProcEventMessage(const IProcEvent& event)
{
    // The call to arg binds to the suffix alone, so a percent sign followed by a digit in the
    // message text stays as it is.
    return event.GetMessageText(1) + QStringLiteral(" (%1)").arg(event.GetCode());
}

int ShowProcEventMessage(QWidget* parent, const IProcEvent& event, const QString& title)
{
    const QString caption = title.isEmpty() ? QCoreApplication::applicationName() : title;
    const QString text = FormatProcEventMessage(event);
    switch (event.GetType()) {
    case ERROR: return CZELMessageBox::critical(parent, caption, text, QMessageBox::Ok, QMessageBox::NoButton);
    case WARNING: return CZELMessageBox::warning(parent, caption, text, QMessageBox::Ok, QMessageBox::NoButton);
    case ACKNOWLEDGE:
        return CZELMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::NoButton);
    default: return CZELMessageBox::information(parent, caption, text, QMessageBox::Ok, QMessageBox::NoButton);
    }
}
}
