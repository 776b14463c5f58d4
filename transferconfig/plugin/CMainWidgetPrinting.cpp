// The page "Auto Transfer": the test page.

#include "CMainWidget.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "platform/service/ServiceRecord.h"
#include "transferconfig/model/TransferServiceNames.h"
#include "transferconfig/printing/CHtmlPrinter.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace TransferConfig
{

namespace
{
// A PDF file for the test page in the folder that the service prints into, when one is set.
QString TestPagePdfFile()
{
    platform::ApplySystemSettingsDirectory();
    const QString serviceName = QString::fromLatin1(TransferServiceNames::SERVICE_NAME);
    const QSettings settings(QSettings::SystemScope, QString::fromLatin1(TransferServiceNames::ORGANISATION),
                             serviceName);
    const QString folder = settings.value(QString::fromLatin1(TransferServiceNames::PDF_OUTPUT_DIR_KEY)).toString();
    if (folder.isEmpty())
        return QString();
    QString file = folder + QStringLiteral("/Testpage.pdf");
    for (int number = 2; QFileInfo::exists(file); ++number)
        file = folder + QStringLiteral("/Testpage_%1.pdf").arg(number);
    return file;
}
} // namespace

// ---- Printing --------------------------------------------------------------------------------

void CMainWidget::on_m_pBtnPrintTestPage_clicked()
{
    const QString printerName = m_lbPrinterName->text();
    if (printerName.isEmpty()) {
        CZELMessageBox::information(this, tr("Print failed"), tr("No printer selected"), QMessageBox::Ok,
                                    QMessageBox::NoButton);
        return;
    }
    const QString html = QStringLiteral("<html><body><hr /><p><b>Testpage</b></p><hr /></body></html>");
    CHtmlPrinter printer;
    // Where the service prints into PDF files, the test page goes there as well.
    const QString pdfFile = TestPagePdfFile();
    const bool printed = pdfFile.isEmpty() ? printer.PrintOnPrinter(printerName, html, QString())
                                           : printer.PrintToPdfFile(pdfFile, html, QString());
    if (printed)
        CZELMessageBox::information(this, tr("Print result"),
                                    pdfFile.isEmpty()
                                        ? tr("Testpage sent to printer '%1'").arg(printerName)
                                        : tr("Testpage saved as '%1'").arg(QDir::toNativeSeparators(pdfFile)),
                                    QMessageBox::Ok, QMessageBox::NoButton);
    else
        CZELMessageBox::warning(
            this, tr("Print result"),
            tr("Failed to send Testpage to printer '%1':\n%2").arg(printerName, printer.GetLastError()),
            QMessageBox::Ok, QMessageBox::NoButton);
}

} // namespace TransferConfig
