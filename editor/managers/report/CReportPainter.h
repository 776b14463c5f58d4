#pragma once

#include <QPainter>

#include <memory>

class QPdfWriter;

// A painter on an A4 PDF page of 96 pixels to the inch that owns its writer.
// Closed until Open; the writer goes with the painter.
class CReportPainter : public QPainter
{
public:
    CReportPainter();
    ~CReportPainter();

    // Opens the PDF file and begins painting; false when the name is empty,
    // the file cannot be opened for writing, or painting cannot begin.
    bool Open(const QString& fileName, const QString& title);
    bool IsOpen() const { return isActive(); }

    // Ends the document; true when everything was written.
    bool Close();

    bool NewPage();
    // Height of the paintable page in device pixels (0 while closed).
    int PageHeight() const;

private:
    std::unique_ptr<QPdfWriter> m_pWriter;
};
