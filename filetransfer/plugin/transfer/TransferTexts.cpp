/*
 * Composes the texts shown around a transfer: the wait note, the overwrite question and message
 * patterns stripped of markup. Each translated pattern is looked up first and filled with names
 * and numbers afterwards, so the catalogue holds patterns only.
 */
#include "TransferTexts.h"

#include "filetransfer/widgets/WaitNoteTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace FileTransfer::TransferTexts
{
QString Translate(const char* text)
{
    return QCoreApplication::translate("CMainWindowClass", text);
}

QString PlainMessage(const QString& pattern)
{
    // Matches opening and closing html and b tags in either case, so "<b>%1</b>" becomes "%1".
    static const QRegularExpression tags(QStringLiteral("</?(html|b)>"), QRegularExpression::CaseInsensitiveOption);
    QString text = pattern;
    text.remove(tags);
    return text;
}

QString TransferWaitNote(bool download, const QString& fileName, const QString& host, int port, int readTimeoutMs)
{
    const QString pattern =
        download ? Translate("<html>Downloading <b>'%1'</b>, please wait...<br>Asking the instrument %2:%3 for the "
                             "file (%4).</html>")
                 : Translate("<html>Uploading <b>'%1'</b>, please wait...<br>Sending the file to the instrument "
                             "%2:%3 (%4).</html>");
    // All four values go in with one arg call: a file name that itself contains "%2" is not filled
    // in again, as it would be by chained calls.
    return pattern.arg(fileName.toHtmlEscaped(), host.toHtmlEscaped(), QString::number(port),
                       WaitNoteTexts::AnswerBound(readTimeoutMs).toHtmlEscaped());
}

QString OverwriteQuestion(const QList<SOverwrittenFile>& files, bool toRemote)
{
    // The count n fills %n and selects the plural form of the translation.
    const auto plural = [](const char* text, int n) {
        return QCoreApplication::translate("CMainWindowClass", text, nullptr, n);
    };
    if (files.size() == 1) {
        const SOverwrittenFile& file = files.front();
        QString text = (toRemote ? Translate("'%1' already exists on the remote side.")
                                 : Translate("'%1' already exists on the local side."))
                           .arg(file.name);
        // This arg call works on the added sentence alone, so a "%1" in the file name above stays
        // untouched.
        if (file.replacesNewer)
            text += QLatin1Char('\n')
                    + Translate("An older file replaces a newer one: the file there was modified %1, the one "
                                "that replaces it %2.")
                          .arg(file.newerTime, file.olderTime);
        return text + QLatin1Char('\n') + Translate("Do you really want to overwrite it?");
    }
    const int count = int(files.size());
    QStringList lines;
    lines << (toRemote ? plural("These %n selected files already exist on the remote side:", count)
                       : plural("These %n selected files already exist on the local side:", count));
    int newer = 0;
    for (const SOverwrittenFile& file : files) {
        newer += file.replacesNewer ? 1 : 0;
        // The heading is already in lines, so the size exceeds kNamedFiles once ten names are
        // listed. The loop still runs on, because newer has to count the files that are not named
        // too.
        if (lines.size() > kNamedFiles)
            continue;
        lines << (file.replacesNewer ? Translate("'%1' (newer there)") : QStringLiteral("'%1'")).arg(file.name);
    }
    // With 12 files, ten are named and this line says "and 2 more".
    if (count > kNamedFiles)
        lines << plural("and %n more", count - kNamedFiles);
    if (newer > 0)
        lines << plural("An older file replaces a newer one for %n of them.", newer);
    lines << Translate("Do you really want to overwrite them?");
    return lines.join(QLatin1Char('\n'));
}
}
