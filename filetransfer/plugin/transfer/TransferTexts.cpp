#include "TransferTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace FileTransfer::TransferTexts
{
QString Translate(const char* text)
{
    return QCoreApplication::translate("CMainWindowClass", text);
}

QString PlainMessage(const QString& pattern)
{
    static const QRegularExpression tags(QStringLiteral("</?(html|b)>"), QRegularExpression::CaseInsensitiveOption);
    QString text = pattern;
    text.remove(tags);
    return text;
}
}
