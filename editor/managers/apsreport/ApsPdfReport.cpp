/*
 * Turns an assay parameter set into a summary report file and hands that file to the desktop. The
 * report folder is checked before any content is built; then a CAPSPDFWriter makes the table,
 * WriteReportFile puts it on disk, and the result is judged by the file found there. Only a report
 * that passes this check is opened.
 */
#include "ApsPdfReport.h"

#include "editor/managers/report/ReportFile.h"
#include "platform/desktop/DesktopOpen.h"
#include "platform/klog/CKTracer.h"

#include <QDir>
#include <QFileInfo>

namespace AcsEditor
{
bool WriteAndOpenApsReport(const CAssayParameterSetEDT& set, const SApsReportFacts& facts, QString* writtenPath,
                           QString* notShownPath)
{
    CAPSPDFWriter writer(facts);
    const CKTracer& tracer = writer.GetTracer();
    // The empty test has to come before the path is made absolute: QDir takes an empty path as the
    // current directory, and the report would land there.
    if (writer.GetReportDirectory().isEmpty()) {
        tracer.Error("No report directory: the summary report of '%s' is not written.",
                     CKTracer::Printable(set.GetAssayParameterSetName()).constData());
        return false;
    }
    // A relative folder would depend on the working directory; the root is never a target.
    const QString directory = QDir::cleanPath(QDir(writer.GetReportDirectory()).absolutePath());
    if (QDir(directory).isRoot()) {
        tracer.Error("The report directory '%s' is the root of the file system: no report is written.",
                     CKTracer::Printable(directory).constData());
        return false;
    }
    const CReportTable table = writer.CreateReport(set);
    const QString fileName = WriteReportFile(writer.GetFilePath(), directory, table);
    // Built only after the write, since QFileInfo caches what it reads. isFile also holds for a
    // link to a file, hence the separate link test.
    const QFileInfo written(fileName);
    if (!written.isFile() || written.isSymLink() || written.size() <= 0) {
        tracer.Error("The summary report '%s' could not be written.", CKTracer::Printable(fileName).constData());
        return false;
    }
    if (writtenPath != nullptr)
        *writtenPath = fileName;
    const DesktopOpen::EResult opened = DesktopOpen::OpenWithDesktop(fileName);
    if (opened != DesktopOpen::EResult::Opened) {
        tracer.Warn("The summary report '%s' was written but could not be opened (%d).",
                    CKTracer::Printable(fileName).constData(), static_cast<int>(opened));
        if (notShownPath != nullptr)
            *notShownPath = QDir::cleanPath(written.absoluteFilePath());
    }
    return true;
}
} // namespace AcsEditor
