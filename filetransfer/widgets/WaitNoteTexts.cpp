/*
 * Words the answer time limit for wait notes.
 */
#include "WaitNoteTexts.h"

#include <QCoreApplication>

namespace WaitNoteTexts
{
QString AnswerBound(int readTimeoutMs)
{
    if (readTimeoutMs <= 0)
        return QCoreApplication::translate("CInfoDlg", "no time limit for an answer");
    // Up to four significant digits: 5000 gives "5", 1500 gives "1.5".
    return QCoreApplication::translate("CInfoDlg", "up to %1 s for each answer")
        .arg(QString::number(readTimeoutMs / 1000.0, 'g', 4));
}
}
