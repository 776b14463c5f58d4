/*
 * Gives a switch a second family of pictures, chosen by the background it sits on. The first
 * button constructed fills one static table with a row per background, and the buttons of this
 * class read from it afterwards. When the normal or pressed look is asked for, Set picks the row
 * and the style picks the picture in it. Without a row or a matching style the call goes on to
 * CSwitchButton, which also supplies the checked, disabled and blinking looks.
 */
#include "CLightSwitchButton.h"

bool TLightSwitchButtonBitmapHolder::s_bLoaded = false;
TLightSwitchButtonBitmapHolder CLightSwitchButton::m_Bitmaps;

void TLightSwitchButtonBitmapHolder::Load()
{
    // This flag is separate from the one in the base holder, so the load done by the CSwitchButton
    // constructor does not stop this one.
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    TBackgroundSet& white = m_Backgrounds[SwitchBackgroundWhite];
    white.m_Selected = LoadPaintInfo(prefix + QStringLiteral("h30b151-light-switch_selected.png"),
                                     QColor(254, 254, 254));
    white.m_Enabled = LoadPaintInfo(prefix + QStringLiteral("h30b151-light-switch_enabled.png"), QColor(64, 68, 71));
    white.m_EnabledGreen = LoadPaintInfo(prefix + QStringLiteral("h30b151-light-switch_enabled_green.png"),
                                         QColor(64, 68, 71));

    // The white row must be complete at this point: light grey starts as a copy of it, and only
    // the corners of its three pictures are then repainted in the light grey background colour.
    TBackgroundSet& lightGrey = m_Backgrounds[SwitchBackgroundLightGrey];
    lightGrey = white;
    const QColor corner = CBitmappedButtonWithBackground::BackgroundColor(SwitchBackgroundLightGrey);
    for (TPaintInfo* pInfo : {&lightGrey.m_Selected, &lightGrey.m_Enabled, &lightGrey.m_EnabledGreen})
        CBitmappedButtonWithBackground::PaintBackgroundCorners(pInfo->m_Image, corner, 4);

    TBackgroundSet& darkGrey = m_Backgrounds[SwitchBackgroundDarkGrey];
    darkGrey.m_Selected = LoadPaintInfo(prefix + QStringLiteral("h30b151-dark-switch_selected.png"),
                                        QColor(254, 254, 254));
    darkGrey.m_Enabled = LoadPaintInfo(prefix + QStringLiteral("h30b151-dark-switch_enabled.png"),
                                       QColor(225, 229, 232));
    darkGrey.m_EnabledGreen = LoadPaintInfo(prefix + QStringLiteral("h30b151-dark-switch_enabled_green.png"),
                                            QColor(254, 254, 254));
}

CLightSwitchButton::CLightSwitchButton(QWidget* parent) : CSwitchButton(parent)
{
    m_Bitmaps.Load();
    UpdateGeometry();
}

CLightSwitchButton::CLightSwitchButton(const QString& text, QWidget* parent) : CSwitchButton(text, parent)
{
    m_Bitmaps.Load();
    UpdateGeometry();
}

// Called from the constructors, where a virtual call reaches this version even if a derived class
// overrides it.
void CLightSwitchButton::UpdateGeometry()
{
    if (m_ButtonStyle == SwitchStylePlain || m_ButtonStyle == SwitchStyleGreen)
        setFixedSize(151, 30);
}

void CLightSwitchButton::SetBackground(ESwitchButtonBackground background)
{
    if (background < SwitchBackgroundWhite || background > SwitchBackgroundDarkGrey)
        return;
    CSwitchButton::SetBackground(background);
}

const TLightSwitchButtonBitmapHolder::TBackgroundSet* CLightSwitchButton::Set() const
{
    // Only the three backgrounds have images; any other value falls back to the switch's own looks.
    if (m_Background < SwitchBackgroundWhite || m_Background > SwitchBackgroundDarkGrey)
        return nullptr;
    return &m_Bitmaps.m_Backgrounds[m_Background];
}

TPaintInfo CLightSwitchButton::NormalPaintInfo() const
{
    const auto* pSet = Set();
    if (pSet && m_ButtonStyle == SwitchStylePlain)
        return pSet->m_Enabled;
    // The white style passes both tests and ends in the base class, which returns its own
    // m_WhiteEnabled.
    if (pSet && m_ButtonStyle == SwitchStyleGreen)
        return pSet->m_EnabledGreen;
    return CSwitchButton::NormalPaintInfo();
}

TPaintInfo CLightSwitchButton::DownPaintInfo() const
{
    const auto* pSet = Set();
    // Plain and green share one pressed picture per background.
    if (pSet && (m_ButtonStyle == SwitchStylePlain || m_ButtonStyle == SwitchStyleGreen))
        return pSet->m_Selected;
    return CSwitchButton::DownPaintInfo();
}
