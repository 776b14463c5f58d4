/*
 * Appends error lines of the definition editor to a file beside the editor log. WriteError asks
 * for the path at each call, so a directory set later takes effect with the next error.
 */
#include "CADEditorLog.h"

#include "editor/managers/log/CEditorLog.h"
#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/PlainFile.h"

#include <QDir>
#include <QFile>

namespace AcsEditor
{
CADEditorLog& CADEditorLog::GetInstance()
{
    // Never deleted, so it can still be used by code that runs during static destruction.
    static auto* log = new CADEditorLog(); // used until the process ends
    return *log;
}

QString CADEditorLog::GetFilePath() const
{
    const QString directory = CEditorLog::Instance().GetLogDirectory();
    return directory.isEmpty() ? QString() : QDir(directory).filePath(QLatin1String(kFileName));
}

QString CADEditorLog::FormatLine(const QDateTime& time, const QString& text)
{
    // The hour is on the 24-hour clock. Line ends inside the text are kept, so such an entry spans
    // several lines.
    return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral(" ERROR ADEditor: ") + text
           + QLatin1Char('\n');
}

void CADEditorLog::WriteError(const QString& text)
{
    const QString path = GetFilePath();
    QFile file;
    if (path.isEmpty() || !platform::OpenForAppend(file, path))
        return;
    platform::CSafeSaveFile::WriteAll(file, FormatLine(QDateTime::currentDateTime(), text).toUtf8());
}
} // namespace AcsEditor
