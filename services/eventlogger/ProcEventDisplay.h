#pragma once

#include <QMessageBox>
#include <QString>

class IProcEvent;
class QWidget;

// Shows the process event in the console's message box: its message text
// followed by " (<code>)", titled with the caption or, when that is empty, the
// application's name. Errors show a critical box, warnings a warning box and
// acknowledgements a Yes/No question; every other event an information box.
// Answers the button the user chose.
QMessageBox::StandardButton ShowProcEventMessage(QWidget* pParent, const IProcEvent& event, const QString& caption);
