/*
 * Lays out HTML as rich text and answers Qt's resource requests from data: addresses alone. After
 * parsing, a walk over the fragments asks the same resource hook for each image, and those that
 * give no decodable picture are pointed at a transparent one-pixel image held by the document.
 */
#include "COfflineTextDocument.h"

#include <QByteArray>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QUrl>

#include <vector>

namespace
{
// The name of the empty image that stands in for images from outside.
const char* const kBlankImage = "offline:blank";
} // namespace

COfflineTextDocument::COfflineTextDocument(QObject* parent) : QTextDocument(parent) {}

COfflineTextDocument::~COfflineTextDocument() = default;

void COfflineTextDocument::SetOfflineHtml(const QString& html)
{
    setHtml(html);
    struct SImage
    {
        int position;
        int length;
        QTextImageFormat format;
    };
    // Collected first and changed after the walk, since setCharFormat can split or merge the
    // fragments being iterated; it leaves the text alone, so the stored positions stay valid.
    std::vector<SImage> outside;
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            const QTextImageFormat format = fragment.charFormat().toImageFormat();
            QImage image;
            const QVariant inline_ = loadResource(ImageResource, QUrl(format.name()));
            if (inline_.userType() == QMetaType::QByteArray)
                image.loadFromData(inline_.toByteArray());
            if (image.isNull())
                outside.push_back({fragment.position(), fragment.length(), format});
        }
    }
    if (outside.empty())
        return;
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    addResource(ImageResource, QUrl(QLatin1String(kBlankImage)), blank);
    for (SImage& image : outside) {
        // Only the name changes: a width or height given in the HTML stays in the format, so the
        // image keeps its space.
        image.format.setName(QLatin1String(kBlankImage));
        QTextCursor cursor(this);
        cursor.setPosition(image.position);
        cursor.setPosition(image.position + image.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(image.format);
    }
}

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
    // For data:text/css;base64,cHt9 the header is text/css;base64 and the payload cHt9, which
    // decodes to p{}. Percent escapes are undone first, as a Base64 plus sign may be written %2B.
    const QByteArray payload = QByteArray::fromPercentEncoding(text.mid(comma + 1));
    const QByteArray data = header.endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
    // Text kinds are returned as a string read as UTF-8; images stay octets, the type
    // SetOfflineHtml tests for.
    if (type == QTextDocument::StyleSheetResource || type == QTextDocument::HtmlResource)
        return QString::fromUtf8(data);
    return data;
}

#include "moc_COfflineTextDocument.cpp"
