#pragma once

#include "TPaintInfo.h"
#include "instrumentwidgets/KGUIControlsExport.h"

#include <QImage>
#include <QPoint>
#include <Qt>

class QAbstractButton;
class QFontMetrics;

// Blink look of a provider: 1 and 2 are the error mode, 3 and 4 the alternate
// mode; the odd value is phase true.
enum EBlinkState : int
{
    BlinkNone = 0,
    BlinkErrorOn = 1,
    BlinkErrorOff = 2,
    BlinkAlternateOn = 3,
    BlinkAlternateOff = 4
};

// Supplies the looks of a bitmapped button and its text layout, and carries
// its blink state. Every bitmapped button has it as its second base.
class KGUICONTROLS_EXPORT IButtonBitmapProvider
{
public:
    // Text insets in pixels.
    struct TTextAdjust
    {
        int m_Left = 6;
        int m_Top = 3;
        int m_Right = 6;
        int m_Bottom = 3;
    };

    IButtonBitmapProvider();
    IButtonBitmapProvider(const IButtonBitmapProvider& other);
    IButtonBitmapProvider& operator=(const IButtonBitmapProvider& other);
    // Leaves the blinker's sets.
    virtual ~IButtonBitmapProvider();

    virtual TPaintInfo DisabledPaintInfo() const = 0;
    virtual TPaintInfo DownPaintInfo() const = 0;
    virtual TPaintInfo CheckedPaintInfo() const = 0;
    virtual TPaintInfo NormalPaintInfo() const = 0;
    virtual TPaintInfo ErrorBlinkPaintInfo(bool phase) const = 0;
    virtual TPaintInfo AlternateBlinkPaintInfo(bool phase) const = 0;
    // Drawn over image and text; none by default.
    virtual QImage GetOverlayImage() const;
    virtual QPoint GetOverlayImageOffset() const;
    // Repaints whatever the provider paints.
    virtual void Update() = 0;

    void SetTextAdjust(int left, int top, int right, int bottom);
    void SetTextAdjust(int horizontal, int vertical);
    void SetTextAdjust(const TTextAdjust& adjust);
    TTextAdjust GetTextAdjust() const;
    void SetTextAlignment(Qt::Alignment alignment);
    Qt::Alignment GetTextAlignment() const;
    void SetElideMode(bool elide);
    bool IsElideModeEnabled() const;

    // Sets the state and repaints.
    void SetBlinkState(EBlinkState state);
    // Keeps the mode (error or alternate) and sets the phase; repaints.
    void SetBlinkState(bool phase);
    EBlinkState GetBlinkState() const;
    // Blinks on its own (true) or stops and returns to no blink look (false).
    void SetBlink(bool blink);
    // Blinks in the error mode whenever anything blinks.
    void SetAutoBlink(bool autoBlink);

private:
    Qt::Alignment m_TextAlignment = Qt::AlignLeft | Qt::AlignTop;
    TTextAdjust m_TextAdjust;
    EBlinkState m_BlinkState = BlinkNone;
    bool m_ElideMode = false;
};

// Paints button with provider's looks: the look's image (or the placeholder),
// the text, the frame of an image that does not fit, the overlay and the icon.
KGUICONTROLS_EXPORT void PaintBitmappedButton(const IButtonBitmapProvider* provider, QAbstractButton* button);

namespace GUIControls
{
// Shortens text in its middle with "..." until it fits available pixels (widths
// measured as bounding rectangles), taking from the wider half, from the right
// one when both are equal. The shortening ends at the latest when both halves
// are empty, even if "..." alone is still wider than the space.
KGUICONTROLS_EXPORT QString ElideInTheMiddle(const QString& text, const QFontMetrics& metrics, int available);
}
