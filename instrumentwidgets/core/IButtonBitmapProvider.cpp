/*
 * Holds the text, elide and blink settings of a button and paints the button from the looks its
 * provider returns. Blink requests go to the shared CBlinker, which calls back SetBlinkState() at
 * each phase change; that stores the state and calls Update() for a repaint. The paint routine
 * then chooses one look by the button's and the blink state, and draws image, text, overlay and
 * icon in that order.
 */
#include "IButtonBitmapProvider.h"

#include "CBlinker.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>

IButtonBitmapProvider::IButtonBitmapProvider() = default;

// Membership in the blinker's sets is not copied: a copy starts with the same blink state, but
// keeps it until it is registered itself.
IButtonBitmapProvider::IButtonBitmapProvider(const IButtonBitmapProvider& other)
    : m_TextAlignment(other.m_TextAlignment)
    , m_TextAdjust(other.m_TextAdjust)
    , m_BlinkState(other.m_BlinkState)
    , m_ElideMode(other.m_ElideMode)
{}

IButtonBitmapProvider& IButtonBitmapProvider::operator=(const IButtonBitmapProvider& other)
{
    m_TextAlignment = other.m_TextAlignment;
    m_TextAdjust = other.m_TextAdjust;
    m_BlinkState = other.m_BlinkState;
    m_ElideMode = other.m_ElideMode;
    return *this;
}

IButtonBitmapProvider::~IButtonBitmapProvider()
{
    // First out of the auto-blinking set: ending the blinking repaints that set,
    // and this provider can no longer repaint.
    CBlinker::Instance()->RemoveAutoBlinking(this);
    CBlinker::Instance()->RemoveBlinking(this);
}

QImage IButtonBitmapProvider::GetOverlayImage() const
{
    return QImage();
}

QPoint IButtonBitmapProvider::GetOverlayImageOffset() const
{
    return QPoint(0, 0);
}

// The text settings do not call Update(), so a change becomes visible with the next repaint.
void IButtonBitmapProvider::SetTextAdjust(int left, int top, int right, int bottom)
{
    m_TextAdjust.m_Left = left;
    m_TextAdjust.m_Top = top;
    m_TextAdjust.m_Right = right;
    m_TextAdjust.m_Bottom = bottom;
}

void IButtonBitmapProvider::SetTextAdjust(int horizontal, int vertical)
{
    // For example, (8, 2) gives 8 pixels at the left and right and 2 at the top and bottom.
    SetTextAdjust(horizontal, vertical, horizontal, vertical);
}

void IButtonBitmapProvider::SetTextAdjust(const TTextAdjust& adjust)
{
    m_TextAdjust = adjust;
}

IButtonBitmapProvider::TTextAdjust IButtonBitmapProvider::GetTextAdjust() const
{
    return m_TextAdjust;
}

void IButtonBitmapProvider::SetTextAlignment(Qt::Alignment alignment)
{
    m_TextAlignment = alignment;
}

Qt::Alignment IButtonBitmapProvider::GetTextAlignment() const
{
    return m_TextAlignment;
}

void IButtonBitmapProvider::SetElideMode(bool elide)
{
    m_ElideMode = elide;
}

bool IButtonBitmapProvider::IsElideModeEnabled() const
{
    return m_ElideMode;
}

void IButtonBitmapProvider::SetBlinkState(EBlinkState state)
{
    m_BlinkState = state;
    Update();
}

void IButtonBitmapProvider::SetBlinkState(bool phase)
{
    // The phase changes only the on/off half of the state and keeps the kind. BlinkAlternateOff
    // with true becomes BlinkAlternateOn, while BlinkNone with true becomes BlinkErrorOn.
    if (m_BlinkState == BlinkAlternateOn || m_BlinkState == BlinkAlternateOff)
        m_BlinkState = phase ? BlinkAlternateOn : BlinkAlternateOff;
    else
        m_BlinkState = phase ? BlinkErrorOn : BlinkErrorOff;
    Update();
}

EBlinkState IButtonBitmapProvider::GetBlinkState() const
{
    return m_BlinkState;
}

void IButtonBitmapProvider::SetBlink(bool blink)
{
    if (blink) {
        // The blinker keeps the kind of blink found in the state, so an alternate blink needs an
        // alternate state set beforehand; otherwise it is an error blink.
        CBlinker::Instance()->AddBlinking(this);
        return;
    }
    CBlinker::Instance()->RemoveBlinking(this);
    // The blinker leaves the state of a removed provider alone, so without this reset the button
    // would stay in its last blink look.
    m_BlinkState = BlinkNone;
    Update();
}

void IButtonBitmapProvider::SetAutoBlink(bool autoBlink)
{
    if (autoBlink) {
        CBlinker::Instance()->AddAutoBlinking(this);
        return;
    }
    CBlinker::Instance()->RemoveAutoBlinking(this);
    m_BlinkState = BlinkNone;
    Update();
}

namespace
{
int TextWidth(const QFontMetrics& metrics, const QString& text)
{
    return metrics.boundingRect(text).width();
}

}

// Splits the text in two halves and shortens them at their inner ends until both fit together with
// the dots. With 10 pixels per character and 70 available, "ABCDEFGHIJ" starts as two halves of 50
// plus 30 for the dots, 130 in all, and after six cuts ends as "AB...IJ". If even the dots are too
// wide, they are returned alone.
QString GUIControls::ElideInTheMiddle(const QString& text, const QFontMetrics& metrics, int available)
{
    if (TextWidth(metrics, text) <= available)
        return text;
    const QString ellipsis = QStringLiteral("...");
    const int d = TextWidth(metrics, ellipsis);
    const qsizetype n = text.size();
    QString left = text.left(n / 2);
    QString right = text.right(n - n / 2);
    while (TextWidth(metrics, left) + TextWidth(metrics, right) + d > available
           && (!left.isEmpty() || !right.isEmpty())) {
        // The wider half loses a character, and on a tie the right one does. The tests for empty
        // halves make sure that each pass removes something, so the loop ends.
        if (right.isEmpty() || (!left.isEmpty() && TextWidth(metrics, left) > TextWidth(metrics, right)))
            left.chop(1);
        else
            right.remove(0, 1);
    }
    return left + ellipsis + right;
}

namespace
{
// The order of the tests is the priority: a held button shows its down look even while blinking,
// and a blinking button shows its blink look even when disabled or checked.
TPaintInfo ChooseLook(const IButtonBitmapProvider& provider, const QAbstractButton& button)
{
    if (button.isDown())
        return provider.DownPaintInfo();
    switch (provider.GetBlinkState()) {
    case BlinkErrorOff: return provider.ErrorBlinkPaintInfo(false);
    case BlinkErrorOn: return provider.ErrorBlinkPaintInfo(true);
    case BlinkAlternateOff: return provider.AlternateBlinkPaintInfo(false);
    case BlinkAlternateOn: return provider.AlternateBlinkPaintInfo(true);
    default: break;
    }
    if (!button.isEnabled())
        return provider.DisabledPaintInfo();
    if (button.isChecked())
        return provider.CheckedPaintInfo();
    return provider.NormalPaintInfo();
}
}

void PaintBitmappedButton(const IButtonBitmapProvider* provider, QAbstractButton* button)
{
    if (!provider || !button)
        return;
    const IButtonBitmapProvider::TTextAdjust adjust = provider->GetTextAdjust();
    QString text = button->text();
    if (provider->IsElideModeEnabled())
        text = GUIControls::ElideInTheMiddle(text, QFontMetrics(button->font()),
                                             button->width() - adjust.m_Left - adjust.m_Right);

    const TPaintInfo look = ChooseLook(*provider, *button);
    const QRect r = button->rect();
    const int x1 = r.left();
    const int y1 = r.top();
    const int x2 = r.right();
    const int y2 = r.bottom();
    const bool hasIcon = !button->icon().isNull();
    // An icon moves the start of the text by its width: a left adjustment of 10 and an icon 16
    // wide put the text at x = 26.
    const QRect textRect(QPoint(x1 + adjust.m_Left + (hasIcon ? button->iconSize().width() : 0), y1 + adjust.m_Top),
                         QPoint(x2 - adjust.m_Right, y2 - adjust.m_Bottom));
    // An outline drawn with a one-pixel pen extends one pixel beyond the rectangle at the right
    // and bottom. For a button 151 x 33 the corner (149, 31) therefore puts the line on the last
    // column 150 and row 32.
    const QRect frame(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));

    QPainter painter(button);
    // A look without an image is made obvious by a red hatched shape with a yellow outline; the
    // text is still drawn, so the button can be identified.
    if (look.m_Image.isNull()) {
        painter.setBrush(QBrush(QColor(0xFF, 0x00, 0x00), Qt::DiagCrossPattern));
        painter.setPen(QColor(0xFF, 0xFF, 0x00));
        painter.drawRoundedRect(frame, 25, 25, Qt::RelativeSize);
        painter.setPen(QColor(0x00, 0x00, 0x00));
        painter.setFont(button->font());
        painter.drawText(textRect, static_cast<int>(provider->GetTextAlignment()), text);
    } else {
        painter.drawImage(0, 0, look.m_Image);
        painter.setPen(look.m_TextColor);
        painter.setFont(button->font());
        painter.drawText(textRect, static_cast<int>(provider->GetTextAlignment()), text);
        // The image is drawn unscaled from the top left, so a size that differs from the button's
        // is marked with a red frame.
        if (look.m_Image.size() != button->size()) {
            painter.setPen(QColor(0xFF, 0x00, 0x00));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(frame);
        }
    }

    const QImage overlay = provider->GetOverlayImage();
    if (!overlay.isNull())
        painter.drawImage(provider->GetOverlayImageOffset(), overlay);

    if (hasIcon) {
        // The icon keeps 15 percent of the height free above and below, rounded down. A height of
        // 33 gives 4, which leaves 25 rows when the vertical adjustments are zero.
        const int m = static_cast<int>(button->height() * 0.15);
        const QRect iconRect(QPoint(x1 + adjust.m_Left, y1 + adjust.m_Top + m),
                             QPoint(x2 - adjust.m_Right, y2 - adjust.m_Bottom - m));
        // The mode and state are fixed, so the icon looks the same on a disabled or checked
        // button.
        button->icon().paint(&painter, iconRect, Qt::AlignLeft, QIcon::Normal, QIcon::Off);
    }
}
