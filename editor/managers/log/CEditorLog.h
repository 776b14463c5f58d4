#pragma once

#include <QString>

// A plain-text log of one deliverable, one process-wide instance: each line holds the local
// time, the level (" ERROR " or " INFO  "), the deliverable's component tag, ": " and the text.
// Lines are appended to <directory>/<file name>; while no directory is set, or the file cannot
// be opened, a line is lost without report. Nothing is created on disk but the file itself.
class CEditorLog
{
public:
    static CEditorLog& Instance();

    // The deliverable's file name and component tag (set once, before the first line).
    void SetNames(const QString& fileName, const QString& componentTag);
    QString GetFileName() const { return m_strFileName; }
    QString GetComponentTag() const { return m_strComponentTag; }

    // False for an empty directory or the directory already set.
    bool SetLogDirectory(const QString& directory);
    QString GetLogDirectory() const { return m_strDirectory; }
    // The log file, or empty while no directory is set.
    QString GetFilePath() const;

    void WriteAcsError(const QString& text);
    void WriteAcsInfo(const QString& text);

    // The line as it is written (without the time stamp's own value: the time is now).
    QString FormatLine(const QString& level, const QString& text) const;

private:
    CEditorLog() = default;
    void Write(const QString& level, const QString& text);

    QString m_strDirectory;
    QString m_strFileName = QStringLiteral("Editor.log");
    QString m_strComponentTag = QStringLiteral("Editor");
};

// True when the text is empty or holds only the allowed characters: ASCII letters, digits,
// punctuation, blank and line ends.
bool IsLatinText(const QString& text);
