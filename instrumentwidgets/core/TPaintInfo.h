#pragma once

#include <QColor>
#include <QImage>

// One look of a bitmapped control: the complete picture, drawn unscaled at the
// control's top-left corner, and the pen colour of the control's text over it.
// A paint info with a null image is empty and paints as the placeholder.
struct TPaintInfo
{
    QImage m_Image;
    QColor m_TextColor;

    bool IsEmpty() const { return m_Image.isNull(); }
};
