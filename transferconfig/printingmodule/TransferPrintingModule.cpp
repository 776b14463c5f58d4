// libkTransferPrinting: choosing a printer and printing HTML for the transfer configuration
// plug-in, over Qt Print Support.

#include "transferconfig/printing/CHtmlPrinter.h"
#include "transferconfig/printing/TransferPrintingApi.h"

#include <QPrintDialog>
#include <QPrinter>

namespace
{
// Holds no state: each print call makes a CHtmlPrinter of its own, so no setting or error text
// carries over to the next call.
class CTransferPrinting final : public ITransferPrinting
{
public:
    QString SelectPrinter(const QString& title) const override
    {
        QPrinter printer(QPrinter::ScreenResolution);
        QPrintDialog dialog(&printer);
        dialog.setWindowTitle(title);
        // The empty set turns off options that Qt enables by default, such as the page range; only
        // the printer's name is taken from the dialog, so other choices would be lost.
        dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions());
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        return printer.printerName();
    }

    bool PrintOnPrinter(const QString& printerName, const QString& html, const QString& title,
                        QString& error) const override
    {
        CHtmlPrinter printer;
        const bool printed = printer.PrintOnPrinter(printerName, html, title);
        // Set on success too, so the return value tells the outcome, not this text.
        error = printer.GetLastError();
        return printed;
    }

    bool PrintToPdfFile(const QString& fileName, const QString& html, const QString& title, QString& savedAs,
                        QString& error) const override
    {
        CHtmlPrinter printer;
        const bool printed = printer.PrintToPdfFile(fileName, html, title);
        savedAs = printer.GetPdfFile();
        error = printer.GetLastError();
        return printed;
    }
};
}

extern "C" __attribute__((visibility("default"))) const ITransferPrinting* kTransferPrinting()
{
    // Made on the first call and shared by later ones; the caller does not own it.
    static const CTransferPrinting printing;
    return &printing;
}
