#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

// A plain-text log of the definition editors: one line per record, appended to
// <directory>/<file name>. A line holds the local time, the kind of record (error or info) with
// the tag of the editor that writes it, and the text; it is written in Latin-1 (a character that
// Latin-1 lacks becomes '?'). The file is opened and closed around every line, and it is opened
// only when it is a plain file: a symbolic link at its name is never written through. While no
// directory is set, or the file cannot be opened, a line is lost without report.
//
// Instance() is the editor's log ("ACS_APSEditor.log"). Another deliverable that keeps a log of
// the same form makes its own object with its own file name and tags, so that two of them in
// one process never change each other's names.
class CEditorLog
{
public:
    // The four kinds of line.
    enum class ELine
    {
        AcsError,
        AcsInfo,
        ApsError,
        ApsInfo
    };

    // The editor's log: file "ACS_APSEditor.log", tags "ACSEditor" and "APSEditor".
    static CEditorLog& Instance();

    // A log named by the file name in the log directory; acsTag follows the level on the lines of
    // WriteAcsError and WriteAcsInfo, apsTag on those of WriteApsError and WriteApsInfo.
    CEditorLog(const QString& fileName, const QString& acsTag, const QString& apsTag);
    CEditorLog(const CEditorLog&) = delete;
    CEditorLog& operator=(const CEditorLog&) = delete;

    // False, with nothing changed, for an empty directory or the directory already set.
    bool SetLogDirectory(const QString& directory);
    QString GetLogDirectory() const { return m_strDirectory; }
    QString GetFileName() const { return m_strFileName; }
    // The log file, or empty while no directory is set.
    QString GetFilePath() const;

    // ACS lines: "yyyy-MM-dd hh:mm:ss ERROR <acsTag>: text" and "... INFO  <acsTag>: text".
    void WriteAcsError(const QString& text);
    void WriteAcsInfo(const QString& text);
    // APS lines: "dd.MM.yyyy hh:mm:ss ERROR <apsTag>: text" and "... INFO  <apsTag>: text".
    void WriteApsError(const QString& text);
    void WriteApsInfo(const QString& text);

    // An outside text (a path, a name, a reader's message) in the printable form of the traces
    // (CKTracer::Printable: line breaks, C0 and C1 controls, backslashes and the invisible format
    // characters such as the right-to-left marks escaped as in C), so that it stays on its log
    // line in its order, cannot pass for another record and drives no 8-bit terminal.
    static QString Printable(QStringView text);
    // The same of bytes meant as UTF-8 that need not be (a file name as the file system holds it):
    // every byte that is no part of UTF-8 escaped (CKTracer::PrintableUtf8).
    static QString PrintableUtf8(QByteArrayView bytes);

    // The line of the kind at the time, as the writers put it into the file (with its "\n").
    QString FormatLine(ELine kind, const QDateTime& time, const QString& text) const;

private:
    void Write(ELine kind, const QString& text);

    QString m_strDirectory;
    QString m_strFileName;
    QString m_strAcsTag;
    QString m_strApsTag;
};
