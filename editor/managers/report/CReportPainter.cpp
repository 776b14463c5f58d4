/*
 * Creates the PDF writer in Open, paints on it until Close, and takes page changes and the page
 * height from it.
 */
#include "CReportPainter.h"

#include "ReportLayout.h"

#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

CReportPainter::CReportPainter() = default;

CReportPainter::~CReportPainter()
{
    // The writer is a member and is destroyed before the QPainter base, so painting must end here,
    // while its device still exists.
    if (isActive())
        end();
}

bool CReportPainter::Open(const QString& fileName, const QString& title)
{
    if (fileName.isEmpty() || isActive())
        return false;
    // Opening for writing creates the file or empties an existing one, whose content is lost even
    // if painting cannot begin.
    QFile probe(fileName);
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();

    m_pWriter = std::make_unique<QPdfWriter>(fileName);
    m_pWriter->setResolution(ReportLayout::kResolution);
    // The content (10 + 718 + 10 pixels) sits centred on the sheet.
    m_pWriter->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(7.0, 7.0, 7.0, 7.0),
                                         QPageLayout::Millimeter));
    m_pWriter->setTitle(title);
    m_pWriter->setCreator(QStringLiteral("Desk Suite"));
    return begin(m_pWriter.get());
}

bool CReportPainter::Close()
{
    return isActive() && end();
}

bool CReportPainter::NewPage()
{
    return m_pWriter && m_pWriter->newPage();
}

int CReportPainter::PageHeight() const
{
    return m_pWriter ? m_pWriter->height() : 0;
}
