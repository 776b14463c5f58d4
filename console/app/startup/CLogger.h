#pragma once

#include <QFile>
#include <QString>
#include <QtGlobal>

#include <memory>

// The message log: one line per Qt message in a text file named after the program
// ("<program>.log" in the program's directory). Made only when asked for at start (Shift key
// or the switch "-MessageLog"), at most once per process, and kept until the program ends.
class CLogger
{
public:
    // The process's log, created on the first call.
    static CLogger* Instance();
    // The Qt message handler the log installs.
    static void MessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    // A log writing to the file (replacing an earlier one); it becomes the message handler's
    // target and installs it when the file opens. Tests make their own.
    explicit CLogger(const QString& path);
    virtual ~CLogger();

    CLogger(const CLogger&) = delete;
    CLogger& operator=(const CLogger&) = delete;

    bool IsOpen() const { return m_pFile->isOpen(); }
    QString GetPath() const { return m_pFile->fileName(); }

    // The log file of the program at that path: its name without extension plus ".log", beside it.
    static QString LogPathOf(const QString& programPath);
    // One line of the log for the message (without its line break), the message in the
    // printable form of the traces; for a fatal message the line ends after the level prefix.
    static QString FormatLine(QtMsgType type, const QString& message);

private:
    void Write(QtMsgType type, const QString& message);

    std::unique_ptr<QFile> m_pFile;
    QtMessageHandler m_previousHandler = nullptr;
    bool m_installed = false;
};
