/*
 * Turns a report table into a PDF file with a time-stamped name. WriteReportFile prepares the
 * folder and the name, then PrintReportTableToPdf draws header, rows and footer into a partial
 * file. That file takes the final name only after the document was closed successfully and is not
 * empty, so a failed print leaves an earlier report in place.
 */
#include "ReportFile.h"

#include "CReportPainter.h"
#include "CReportTable.h"
#include "ReportDrawing.h"
#include "ReportLayout.h"

#include "platform/sys/CFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
// The file is printed under this name beside its final one and renamed into
// place when it is complete.
QString PartialName(const QString& fileName)
{
    return fileName + QStringLiteral(".part");
}
} // namespace

QString MakeReportFileName(const QString& name, const QString& directory)
{
    // Drops the folders and the last suffix only: "scripts/Check.Main.js" becomes "Check.Main".
    QString base = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        base.truncate(dot);
    // Hyphens in the time because Windows allows no colon in file names. Two reports of one name
    // within the same second share a file name, and the later one replaces the earlier.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
    // A folder given with its closing separator gets no second one.
    QString folder = QDir::cleanPath(directory);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + base + QLatin1Char('_') + stamp + QStringLiteral(".pdf");
}

QString WriteReportFile(const QString& name, const QString& directory, const CReportTable& table)
{
    QDir dir(directory);
    // mkdir makes only the last folder of the path; its parent has to exist.
    if (!dir.exists())
        dir.mkdir(dir.absolutePath());
    const QString fileName = MakeReportFileName(name, directory);
    PrintReportTableToPdf(table, fileName);
    return fileName;
}

bool OpenPdfPrinter(CReportPainter& painter, const QString& fileName)
{
    if (fileName.isEmpty())
        return false;
    return painter.Open(fileName, QFileInfo(fileName).completeBaseName());
}

bool PrintReportTableToPdf(const CReportTable& table, const QString& fileName)
{
    if (fileName.isEmpty() || table.Rows().isEmpty())
        return false;
    // Layout adds to the heights and Draw changes the cells, so both work on a copy and the
    // caller's table can be printed again.
    CReportTable copy(table);
    const QString partial = PartialName(fileName);
    bool written = false;
    {
        // The block ends the painter and its writer, so the file is no longer held open when it is
        // measured and renamed.
        CReportPainter painter;
        if (!OpenPdfPrinter(painter, partial))
            return false;
        ReportDrawing::DrawReportHeader(painter);
        copy.Layout(painter, ReportLayout::kContentWidth);
        int y = ReportLayout::kFirstTableTop;
        copy.Draw(painter, ReportLayout::kLeftEdge, y);
        written = painter.Close();
    }
    // Put in place in one step, replacing an earlier report of the name.
    if (written && QFileInfo(partial).size() > 0
        && platform::RenamePath(partial, fileName, platform::EReplace::Replace) == 0)
        return true;
    QFile::remove(partial);
    return false;
}
