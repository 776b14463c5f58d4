#pragma once

#include <QDateTime>
#include <QString>

namespace AcsEditor
{
// The error log of the assay definition editor: one line per error, "yyyy-MM-dd hh:mm:ss ERROR
// ADEditor: " and the text, appended in UTF-8 to "ADEditor.log" in the directory of the editor
// log (CEditorLog). The file is opened and closed around every line and never through a symbolic
// link; while no directory is set, or the file cannot be written, a line is lost without report.
class CADEditorLog
{
public:
    static constexpr const char* kFileName = "ADEditor.log";

    // The process's log, made on the first call and never ended.
    static CADEditorLog& GetInstance();

    void WriteError(const QString& text);

    // The log file, or empty while the editor log has no directory.
    QString GetFilePath() const;
    // The line of the text at the time, with its line end.
    static QString FormatLine(const QDateTime& time, const QString& text);

private:
    CADEditorLog() = default;
};
} // namespace AcsEditor
