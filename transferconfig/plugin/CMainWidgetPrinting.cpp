// The page "Auto Transfer": the test page.

#include "CMainWidget.h"
#include "PrintingModule.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "platform/service/ServiceRecord.h"
#include "platform/sys/SettingsFile.h"
#include "transferconfig/model/TransferServiceNames.h"
#include "transferconfig/printing/TransferPrintingApi.h"

#include <QDir>

namespace TransferConfig
{

namespace
{
// A PDF file for the test page in the folder that the service prints into, when one is set; it
// takes the first free one of the name's numbered names there ("Testpage_2.pdf" ...).
QString TestPagePdfFile()
{
    const platform::SOwnSettings settings = platform::ReadOwnSettings(
        platform::SystemSettingsFile(QString::fromLatin1(TransferServiceNames::ORGANISATION),
                                     QString::fromLatin1(TransferServiceNames::SERVICE_NAME)));
    const QString folder = settings.Value(QString::fromLatin1(TransferServiceNames::PDF_OUTPUT_DIR_KEY)).toString();
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("/Testpage.pdf");
}
} // namespace

// ---- Printing --------------------------------------------------------------------------------

void CMainWidget::on_m_pBtnPrintTestPage_clicked()
{
    // Where the service prints into PDF files, the test page goes there as well: no printer is
    // needed then (a machine without printers can still make its test page).
    const QString pdfFile = TestPagePdfFile();
    const QString printerName = m_lbPrinterName->text();
    if (pdfFile.isEmpty() && printerName.isEmpty()) {
        CZELMessageBox::information(this, tr("Print failed"), tr("No printer selected"), QMessageBox::Ok,
                                    QMessageBox::NoButton);
        return;
    }
    const QString html = QStringLiteral("<html><body><hr /><p><b>Testpage</b></p><hr /></body></html>");
    // The printer comes with the printing module, loaded here the first time; without it the
    // test page fails with the reason.
    const ITransferPrinting* printing = PrintingModule::Module();
    QString error = PrintingModule::Error();
    if (pdfFile.isEmpty()) {
        if (printing && printing->PrintOnPrinter(printerName, html, QString(), error))
            CZELMessageBox::information(this, tr("Print result"), tr("Testpage sent to printer '%1'").arg(printerName),
                                        QMessageBox::Ok, QMessageBox::NoButton);
        else
            CZELMessageBox::warning(this, tr("Print result"),
                                    tr("Failed to send Testpage to printer '%1':\n%2").arg(printerName, error),
                                    QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    QString savedAs;
    if (printing && printing->PrintToPdfFile(pdfFile, html, QString(), savedAs, error))
        CZELMessageBox::information(this, tr("Print result"),
                                    tr("Testpage saved as '%1'").arg(QDir::toNativeSeparators(savedAs)),
                                    QMessageBox::Ok, QMessageBox::NoButton);
    else
        CZELMessageBox::warning(
            this, tr("Print result"),
            tr("Failed to save Testpage as '%1':\n%2").arg(QDir::toNativeSeparators(pdfFile), error), QMessageBox::Ok,
            QMessageBox::NoButton);
}

} // namespace TransferConfig
