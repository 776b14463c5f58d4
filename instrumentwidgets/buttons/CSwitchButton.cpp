/*
 * Draws a switch whose pictures are stretched to the width of the button. The images are read once
 * into s_LoadedBitmaps, which stays unstretched; each button works on its own copy in
 * m_PaintInfos. Whenever the size changes, AdoptPaintInfosToGeometry refills that copy, either
 * from a cache keyed by width or by stretching the loaded images anew and storing the result for
 * other buttons. The paint-info overrides then choose from the copy by style, so a change of style
 * needs only a repaint.
 */
#include "CSwitchButton.h"

#include <QFont>
#include <QIcon>

const QString TSwitchButtonBitmapHolder::SubDirectory = QStringLiteral("17-switch/");
bool TSwitchButtonBitmapHolder::s_bLoaded = false;
TSwitchButtonBitmapHolder CSwitchButton::s_LoadedBitmaps;
CPaintInfoCache<TSwitchButtonBitmapHolder> CSwitchButton::s_PaintInfoCache;

void TSwitchButtonBitmapHolder::Load()
{
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    const QColor active(255, 255, 255);
    const QColor selected(254, 254, 254);
    const QColor disabled(171, 175, 178);
    const QColor enabled(64, 68, 71);
    m_WhiteActive = LoadPaintInfo(prefix + QStringLiteral("white_switch_active.png"), active);
    m_WhiteSelected = LoadPaintInfo(prefix + QStringLiteral("white_switch_selected.png"), selected);
    m_WhiteDisabled = LoadPaintInfo(prefix + QStringLiteral("white_switch_disabled.png"), disabled);
    m_WhiteEnabled = LoadPaintInfo(prefix + QStringLiteral("white_switch_enabled.png"), enabled);
    m_GreyActive = LoadPaintInfo(prefix + QStringLiteral("grey-switch_active.png"), active);
    m_GreySelected = LoadPaintInfo(prefix + QStringLiteral("grey-switch_selected.png"), selected);
    m_GreyDisabled = LoadPaintInfo(prefix + QStringLiteral("grey-switch_disabled.png"), disabled);
    m_GreyEnabled = LoadPaintInfo(prefix + QStringLiteral("grey-switch_enabled.png"), enabled);
    m_GreyActiveGreen = LoadPaintInfo(prefix + QStringLiteral("grey-switch_active_green.png"), QColor(104, 108, 111));
    m_GreyEnabledGreen = LoadPaintInfo(prefix + QStringLiteral("grey-switch_enabled_green.png"), enabled);
    m_RackError = LoadPaintInfo(prefix + QStringLiteral("h33b101_rack_error.png"), QColor(32, 32, 32));
}

CSwitchButton::CSwitchButton(QWidget* parent) : CBitmappedButtonWithBackground(parent)
{
    Init();
}

CSwitchButton::CSwitchButton(const QString& text, QWidget* parent) : CBitmappedButtonWithBackground(text, parent)
{
    Init();
}

void CSwitchButton::Init()
{
    // Loading has to come first: the two lines below copy from s_LoadedBitmaps, and a set
    // stretched from empty images would also enter the shared cache.
    s_LoadedBitmaps.Load();
    m_PaintInfos = s_LoadedBitmaps;
    AdoptPaintInfosToGeometry();
    setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    SetTextAlignment(Qt::AlignCenter);
}

void CSwitchButton::SetButtonStyle(ESwitchButtonStyle style)
{
    m_ButtonStyle = style;
    update();
}

ESwitchButtonStyle CSwitchButton::GetButtonStyle() const
{
    return m_ButtonStyle;
}

void CSwitchButton::SetButtonSize(ESwitchButtonSize size)
{
    // Indexed by ESwitchButtonSize, so the order of the entries must match the enum. The range
    // check below guards the index, and a value outside it leaves the size as it was.
    static const QSize sizes[] = {QSize(35, 33), QSize(65, 33), QSize(81, 33), QSize(101, 33), QSize(151, 33)};
    if (size < SwitchSizeTiny || size > SwitchSizeLarge)
        return;
    setFixedSize(sizes[size]);
    // A hidden widget gets its resize event only when shown: fit the looks now.
    AdoptPaintInfosToGeometry();
}

void CSwitchButton::SetButtonSmall(bool small)
{
    // Changes more than the size: a green or white style is replaced by the plain one, so a caller
    // who wants another style must set it afterwards.
    SetButtonSize(small ? SwitchSizeSmall : SwitchSizeLarge);
    SetButtonStyle(SwitchStylePlain);
}

void CSwitchButton::SetError(bool error)
{
    // Passing false clears whatever blink state was set, not just an error.
    SetBlinkState(error ? BlinkErrorOn : BlinkNone);
}

void CSwitchButton::SetIconOffset(const QPoint& offset)
{
    // No repaint is requested here; the new offset shows when the button is next painted.
    m_IconOffset = offset;
}

std::size_t CSwitchButton::CachedWidths()
{
    return s_PaintInfoCache.Size();
}

void CSwitchButton::resizeEvent(QResizeEvent*)
{
    AdoptPaintInfosToGeometry();
}

void CSwitchButton::AdoptPaintInfosToGeometry()
{
    const int w = width();
    // The cache is shared by all switches, so a second button of 101 pixels takes the set
    // stretched for the first one.
    if (const TSwitchButtonBitmapHolder* pCached = s_PaintInfoCache.Find(w)) {
        m_PaintInfos = *pCached;
        return;
    }
    // Stretched from the images as read, so that no earlier width shows through.
    m_PaintInfos = s_LoadedBitmaps;
    const QSize target(w, height());
    // m_RackError is not in this list and keeps its loaded size at any width. A new image that
    // should follow the width has to be added here.
    for (TPaintInfo* pInfo :
         {&m_PaintInfos.m_GreyActive, &m_PaintInfos.m_GreySelected, &m_PaintInfos.m_GreyEnabled,
          &m_PaintInfos.m_GreyDisabled, &m_PaintInfos.m_GreyActiveGreen, &m_PaintInfos.m_GreyEnabledGreen,
          &m_PaintInfos.m_WhiteActive, &m_PaintInfos.m_WhiteDisabled, &m_PaintInfos.m_WhiteEnabled,
          &m_PaintInfos.m_WhiteSelected})
        StretchImageToWidth(pInfo->m_Image, target);
    s_PaintInfoCache.Store(w, m_PaintInfos);
}

TPaintInfo CSwitchButton::NormalPaintInfo() const
{
    switch (m_ButtonStyle) {
    case SwitchStylePlain: return m_PaintInfos.m_GreyEnabled;
    case SwitchStyleGreen: return m_PaintInfos.m_GreyEnabledGreen;
    case SwitchStyleWhite: return m_PaintInfos.m_WhiteEnabled;
    default: return TPaintInfo();
    }
}

TPaintInfo CSwitchButton::CheckedPaintInfo() const
{
    switch (m_ButtonStyle) {
    case SwitchStylePlain: return m_PaintInfos.m_GreyActive;
    case SwitchStyleGreen: return m_PaintInfos.m_GreyActiveGreen;
    case SwitchStyleWhite: return m_PaintInfos.m_WhiteActive;
    default: return TPaintInfo();
    }
}

TPaintInfo CSwitchButton::DownPaintInfo() const
{
    switch (m_ButtonStyle) {
    case SwitchStylePlain:
    // Green has no pressed picture of its own and uses the grey one.
    case SwitchStyleGreen: return m_PaintInfos.m_GreySelected;
    case SwitchStyleWhite: return m_PaintInfos.m_WhiteSelected;
    default: return TPaintInfo();
    }
}

TPaintInfo CSwitchButton::DisabledPaintInfo() const
{
    switch (m_ButtonStyle) {
    case SwitchStylePlain:
    // A disabled switch that is checked keeps its active picture, so its position stays readable.
    // For the green style this is the plain m_GreyActive, not m_GreyActiveGreen.
    case SwitchStyleGreen: return isChecked() ? m_PaintInfos.m_GreyActive : m_PaintInfos.m_GreyDisabled;
    case SwitchStyleWhite: return isChecked() ? m_PaintInfos.m_WhiteActive : m_PaintInfos.m_WhiteDisabled;
    default: return TPaintInfo();
    }
}

TPaintInfo CSwitchButton::ErrorBlinkPaintInfo(bool) const
{
    // Neither phase nor style matters: the same picture is returned for both halves of the blink.
    return m_PaintInfos.m_RackError;
}

TPaintInfo CSwitchButton::AlternateBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}

QImage CSwitchButton::GetOverlayImage() const
{
    // Without an icon the overlay is a null QImage.
    if (icon().isNull())
        return QImage();
    // The mode and state are fixed, so the icon looks the same on a disabled or checked switch.
    return icon().pixmap(iconSize(), QIcon::Normal, QIcon::Off).toImage();
}

QPoint CSwitchButton::GetOverlayImageOffset() const
{
    return m_IconOffset;
}
