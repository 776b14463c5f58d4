#pragma once

// What libkTransferPrinting offers to the transfer configuration plug-in, which loads it from its
// own folder the first time a printer is chosen or a test page printed: Qt Print Support and the
// printing system (CUPS) are loaded with it, and only then. One C function gives the module's
// one object; nothing it does throws.

#include <QString>

// The module's operations; the object lives as long as the process. Everything runs in the
// calling thread, the GUI thread.
class ITransferPrinting
{
public:
    // Shows the printing system's dialog to choose a printer, under the title (no parent, no
    // options); the chosen printer's name, empty when none was chosen.
    virtual QString SelectPrinter(const QString& title) const = 0;
    // CHtmlPrinter::PrintOnPrinter and PrintToPdfFile with the printer's defaults; false with
    // CHtmlPrinter::GetLastError in error. A PDF file never replaces a file: it takes the first
    // free one of its numbered names, the path made in savedAs.
    virtual bool PrintOnPrinter(const QString& printerName, const QString& html, const QString& title,
                                QString& error) const = 0;
    virtual bool PrintToPdfFile(const QString& fileName, const QString& html, const QString& title, QString& savedAs,
                                QString& error) const = 0;

protected:
    ~ITransferPrinting() = default;
};

extern "C" {
typedef const ITransferPrinting* (*TransferPrintingFunction)();
}

// The exported name of the TransferPrintingFunction.
#define TRANSFER_PRINTING_FUNCTION "kTransferPrinting"
// The module's name, as platform::CSharedLibrary takes it.
#define TRANSFER_PRINTING_MODULE "kTransferPrinting"
