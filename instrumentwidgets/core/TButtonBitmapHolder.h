#pragma once

#include "TPaintInfo.h"
#include "instrumentwidgets/KGUIControlsExport.h"

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// Base of the bitmap holders: one small object per control class that reads
// the class's images once, below the bitmap root, and serves them to every
// instance of the class.
class KGUICONTROLS_EXPORT TButtonBitmapHolder
{
public:
    TButtonBitmapHolder() = default;
    TButtonBitmapHolder(const TButtonBitmapHolder&) = default;
    TButtonBitmapHolder& operator=(const TButtonBitmapHolder&) = default;
    virtual ~TButtonBitmapHolder();

    // Reads the holder's files (once per class, unless the class says otherwise).
    virtual void Load() = 0;

protected:
    // A copy of the bitmap root (CBitmappedButton::BitmapRootPath).
    static QString GetBitmapRootPath();
    // The image of the file; a null image when it is missing or unreadable.
    static QImage LoadImage(const QString& path);
    // A new pixmap of the file, owned by the caller; a missing file gives a null pixmap.
    static QPixmap* LoadPixmap(const QString& path);
    // {LoadImage(path), colour}: the colour is kept even when the image is null.
    static TPaintInfo LoadPaintInfo(const QString& path, const QColor& textColor);
};

// Sets the prefix of every image path. It must end with "/": paths are joined
// by plain concatenation. Classes that have read their images keep them.
KGUICONTROLS_EXPORT void SetBitmapRootPath(const QString& path);

// Replaces image by a copy size.width() wide: the 20 columns at each end are
// kept and the middle column repeated between them; the height stays.
KGUICONTROLS_EXPORT void StretchImageToWidth(QImage& image, const QSize& size);
