#include "COfflineTextDocument.h"

#include <QByteArray>
#include <QUrl>

COfflineTextDocument::COfflineTextDocument(QObject* parent) : QTextDocument(parent) {}

COfflineTextDocument::~COfflineTextDocument() = default;

QVariant COfflineTextDocument::loadResource(int type, const QUrl& name)
{
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) != 0)
        return QVariant();
    // data:[<media type>][;base64],<data>
    const QByteArray text = name.toString(QUrl::FullyEncoded).toLatin1().mid(5);
    const int comma = text.indexOf(',');
    if (comma < 0)
        return QVariant();
    const QByteArray header = text.left(comma);
    const QByteArray payload = QByteArray::fromPercentEncoding(text.mid(comma + 1));
    const QByteArray data = header.endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
    if (type == QTextDocument::StyleSheetResource || type == QTextDocument::HtmlResource)
        return QString::fromUtf8(data);
    return data;
}
