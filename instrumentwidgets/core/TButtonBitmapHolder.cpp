/*
 * Loads image files for bitmapped controls and widens images without distorting their ends. The
 * path prefix is one static string, CBitmappedButton::BitmapRootPath, which SetBitmapRootPath
 * writes, so set it before a holder loads.
 */
#include "TButtonBitmapHolder.h"

#include "CBitmappedButton.h"

#include <QPainter>

TButtonBitmapHolder::~TButtonBitmapHolder() = default;

QString TButtonBitmapHolder::GetBitmapRootPath()
{
    return CBitmappedButton::BitmapRootPath;
}

QImage TButtonBitmapHolder::LoadImage(const QString& path)
{
    return QImage(path);
}

QPixmap* TButtonBitmapHolder::LoadPixmap(const QString& path)
{
    return new QPixmap(path);
}

TPaintInfo TButtonBitmapHolder::LoadPaintInfo(const QString& path, const QColor& textColor)
{
    return TPaintInfo{LoadImage(path), textColor};
}

void SetBitmapRootPath(const QString& path)
{
    CBitmappedButton::BitmapRootPath = path;
}

void StretchImageToWidth(QImage& image, const QSize& size)
{
    if (image.isNull())
        return;
    constexpr int End = 20;
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    const int w = source.width();
    const int h = source.height();
    const int target = size.width();
    const QImage left = source.copy(0, 0, End, h);
    // For a target of 100 the left end covers columns 0 to 19, the middle column fills 20 to 79
    // and the right end starts at 80. Below 40 no middle is drawn and the right end overlaps the
    // left.
    const QImage right = source.copy(w - End, 0, End, h);
    const QImage middle = source.copy(w / 2, 0, 1, h);

    QImage result(qMax(target, 0), h, QImage::Format_ARGB32);
    // A new QImage has undefined content, so it is cleared before blending.
    result.fill(0);
    {
        QPainter painter(&result);
        painter.drawImage(0, 0, left);
        for (int x = End; x <= target - End - 1; ++x)
            painter.drawImage(x, 0, middle);
        painter.drawImage(target - End, 0, right);
    }
    image = result;
}
