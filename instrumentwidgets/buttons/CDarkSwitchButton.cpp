/*
 * Gives the switch dark looks that follow the width of the button. The images are loaded once into
 * a static holder that stays unstretched; each button keeps its own copy, fitted to its width, and
 * a static cache shares the fitted copies between buttons of equal width. The paint-info methods
 * choose from that copy by style and hand the styles without a dark look to the base class.
 */
#include "CDarkSwitchButton.h"

bool TDarkSwitchButtonBitmapHolder::s_bLoaded = false;
TDarkSwitchButtonBitmapHolder CDarkSwitchButton::s_LoadedDarkBitmaps;
CPaintInfoCache<TDarkSwitchButtonBitmapHolder> CDarkSwitchButton::s_PaintInfoCache;

void TDarkSwitchButtonBitmapHolder::Load()
{
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    const QColor dark(37, 41, 44);
    const QColor white(255, 255, 255);
    m_DarkSelected = LoadPaintInfo(prefix + QStringLiteral("dark-switch_selected.png"), dark);
    m_DarkDisabled = LoadPaintInfo(prefix + QStringLiteral("dark-switch_disabled.png"), dark);
    m_DarkEnabled = LoadPaintInfo(prefix + QStringLiteral("dark-switch_enabled.png"), dark);
    m_DarkChecked = LoadPaintInfo(prefix + QStringLiteral("dark-switch_active.png"), white);
    m_DarkCheckedDisabled = LoadPaintInfo(prefix + QStringLiteral("dark-switch_active.png"), white);
    m_DarkActiveGreen = LoadPaintInfo(prefix + QStringLiteral("dark-switch_active_green.png"), QColor(64, 68, 71));
    m_DarkEnabledGreen = LoadPaintInfo(prefix + QStringLiteral("dark-switch_enabled_green.png"), QColor(254, 254, 254));
}

CDarkSwitchButton::CDarkSwitchButton(QWidget* parent) : CSwitchButton(parent)
{
    Init();
}

CDarkSwitchButton::CDarkSwitchButton(const QString& text, QWidget* parent) : CSwitchButton(text, parent)
{
    Init();
}

void CDarkSwitchButton::Init()
{
    // The images must be loaded before the first adoption; otherwise empty looks would be
    // stretched and stored in the cache for width 70, where later buttons would find them.
    s_LoadedDarkBitmaps.Load();
    setFixedSize(70, 28);
    // Qt delays the resize event of a widget that is not yet visible, so the looks are fitted here
    // without waiting for it.
    AdoptPaintInfosToGeometry();
}

void CDarkSwitchButton::SetButtonStyle(ESwitchButtonStyle style)
{
    CSwitchButton::SetButtonStyle(style);
}

void CDarkSwitchButton::SetButtonSize(ESwitchButtonSize size)
{
    switch (size) {
    case SwitchSizeTiny: setFixedSize(40, 28); break;
    case SwitchSizeSmall: setFixedSize(70, 28); break;
    case SwitchSizeLarge: setFixedSize(151, 28); break;
    default: break;
    }
    AdoptPaintInfosToGeometry();
}

void CDarkSwitchButton::resizeEvent(QResizeEvent* pEvent)
{
    // The inherited (white) looks follow the width too, so that style 2 fits.
    CSwitchButton::resizeEvent(pEvent);
    AdoptPaintInfosToGeometry();
}

// Fits the dark looks to the current width, from the cache if possible. Example: the first button
// set to 151 x 28 copies the loaded looks, stretches all seven and stores them under 151; the next
// button of that width just copies the stored set.
void CDarkSwitchButton::AdoptPaintInfosToGeometry()
{
    const int w = width();
    // The width alone is the key, which suffices as long as the height stays at the 28 that Init()
    // and SetButtonSize() set.
    if (const TDarkSwitchButtonBitmapHolder* pCached = s_PaintInfoCache.Find(w)) {
        m_DarkPaintInfos = *pCached;
        return;
    }
    // Starts again from the loaded images rather than from the current looks, so going from 151 to
    // 40 does not stretch an already stretched image.
    m_DarkPaintInfos = s_LoadedDarkBitmaps;
    const QSize target(w, height());
    for (TPaintInfo* pInfo :
         {&m_DarkPaintInfos.m_DarkCheckedDisabled, &m_DarkPaintInfos.m_DarkDisabled, &m_DarkPaintInfos.m_DarkChecked,
          &m_DarkPaintInfos.m_DarkEnabled, &m_DarkPaintInfos.m_DarkActiveGreen, &m_DarkPaintInfos.m_DarkEnabledGreen,
          &m_DarkPaintInfos.m_DarkSelected})
        StretchImageToWidth(pInfo->m_Image, target);
    s_PaintInfoCache.Store(w, m_DarkPaintInfos);
}

TPaintInfo CDarkSwitchButton::NormalPaintInfo() const
{
    switch (m_ButtonStyle) {
    case SwitchStylePlain:
    case SwitchStylePush: return m_DarkPaintInfos.m_DarkEnabled;
    case SwitchStyleGreen: return m_DarkPaintInfos.m_DarkEnabledGreen;
    default: return CSwitchButton::NormalPaintInfo();
    }
}

// The push style has no dark checked look of its own and takes the inherited one here, although
// its normal, pressed and disabled looks are dark.
TPaintInfo CDarkSwitchButton::CheckedPaintInfo() const
{
    switch (m_ButtonStyle) {
    case SwitchStylePlain: return m_DarkPaintInfos.m_DarkChecked;
    case SwitchStyleGreen: return m_DarkPaintInfos.m_DarkActiveGreen;
    default: return CSwitchButton::CheckedPaintInfo();
    }
}

TPaintInfo CDarkSwitchButton::DownPaintInfo() const
{
    switch (m_ButtonStyle) {
    case SwitchStylePlain:
    case SwitchStyleGreen:
    case SwitchStylePush: return m_DarkPaintInfos.m_DarkSelected;
    default: return CSwitchButton::DownPaintInfo();
    }
}

TPaintInfo CDarkSwitchButton::DisabledPaintInfo() const
{
    switch (m_ButtonStyle) {
    case SwitchStylePlain:
    case SwitchStyleGreen:
        return isChecked() ? m_DarkPaintInfos.m_DarkCheckedDisabled : m_DarkPaintInfos.m_DarkDisabled;
    // A disabled push switch that is checked shows the pressed look, so it can still be told from
    // an unchecked one.
    case SwitchStylePush: return isChecked() ? m_DarkPaintInfos.m_DarkSelected : m_DarkPaintInfos.m_DarkDisabled;
    default: return CSwitchButton::DisabledPaintInfo();
    }
}
