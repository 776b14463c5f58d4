/*
 * Draws the switch of an eluate option, whose image stands for either a layout or a cooling
 * setting. The option value decides which of the two other values is looked at; Set() turns that
 * pair into an image set, and the paint-info methods return one look from it. The images are
 * loaded once and shared, while option, mode and cooling belong to each button and trigger a
 * repaint when set.
 */
#include "CEluateOptionButton.h"

#include <QFont>

const QString TEluateOptionButtonBitmapHolder::SubDirectory = QStringLiteral("17-switch/");
bool TEluateOptionButtonBitmapHolder::s_bLoaded = false;
TEluateOptionButtonBitmapHolder CEluateOptionButton::m_Bitmaps;

void TEluateOptionButtonBitmapHolder::Load()
{
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory + QStringLiteral("h33b151-switch_");
    const QColor active(0xFF, 0xFF, 0xFF);
    const QColor selected(0xFE, 0xFE, 0xFE);
    const QColor enabled(0x40, 0x44, 0x47);
    // Must follow the order of EEluateMode, as the loop counter is the index: "segments" at 2 is
    // found through EluateModeSegments.
    const char* const layouts[] = {"closely", "columns", "segments"};
    for (int i = 0; i < 3; ++i) {
        const QString base = prefix + QLatin1String(layouts[i]);
        m_Layouts[i].m_Active = LoadPaintInfo(base + QStringLiteral("_active.png"), active);
        m_Layouts[i].m_Selected = LoadPaintInfo(base + QStringLiteral("_selected.png"), selected);
        m_Layouts[i].m_Enabled = LoadPaintInfo(base + QStringLiteral("_enabled.png"), enabled);
        m_Layouts[i].m_Disabled = LoadPaintInfo(base + QStringLiteral("_disabled.png"), QColor(0xAB, 0xAF, 0xB2));
    }
    const struct
    {
        // The index is spelled out per row because the rows are not in enum order: "cooling-on"
        // comes first but goes to slot 1.
        EEluateCooling cooling;
        const char* name;
    } cooling[] = {{EluateCoolingOn, "cooling-on"}, {EluateCoolingOff, "cooling-off"}};
    // No disabled image is loaded for cooling, so DisabledPaintInfo() returns an empty look for
    // that option.
    for (const auto& entry : cooling) {
        const QString base = prefix + QLatin1String(entry.name);
        m_Cooling[entry.cooling].m_Active = LoadPaintInfo(base + QStringLiteral("_active.png"), active);
        m_Cooling[entry.cooling].m_Selected = LoadPaintInfo(base + QStringLiteral("_selected.png"), selected);
        m_Cooling[entry.cooling].m_Enabled = LoadPaintInfo(base + QStringLiteral("_enabled.png"), enabled);
    }
}

CEluateOptionButton::CEluateOptionButton(QWidget* parent) : CBitmappedButton(parent)
{
    // The left inset is 27 without a text and 34 with one. It is chosen by the constructor, not by
    // the text, so a text set later does not change it.
    Init(6 + 21);
}

CEluateOptionButton::CEluateOptionButton(const QString& text, QWidget* parent) : CBitmappedButton(text, parent)
{
    Init(6 + 28);
}

void CEluateOptionButton::Init(int leftInset)
{
    m_Bitmaps.Load();
    setFont(QFont(QStringLiteral("Arial"), 10));
    SetTextAlignment(Qt::AlignCenter);
    // Reads the present adjustment first so that only the left value changes and the others
    // survive.
    TTextAdjust adjust = GetTextAdjust();
    adjust.m_Left = leftInset;
    SetTextAdjust(adjust);
}

void CEluateOptionButton::SetEluateOption(EEluateOption option)
{
    m_Option = option;
    update();
}

void CEluateOptionButton::SetEluateMode(EEluateMode mode)
{
    m_Mode = mode;
    update();
}

void CEluateOptionButton::SetCooling(EEluateCooling cooling)
{
    m_Cooling = cooling;
    update();
}

// Checks just the value that the option uses: with the layout option an invalid cooling does no
// harm, and the reverse. A value out of range, or an unknown option, gives null and thereby an
// empty look.
const TEluateOptionButtonBitmapHolder::TLookSet* CEluateOptionButton::Set() const
{
    if (m_Option == EluateOptionLayout)
        return m_Mode >= EluateModeClosely && m_Mode <= EluateModeSegments ? &m_Bitmaps.m_Layouts[m_Mode] : nullptr;
    if (m_Option == EluateOptionCooling)
        return m_Cooling == EluateCoolingOff || m_Cooling == EluateCoolingOn ? &m_Bitmaps.m_Cooling[m_Cooling]
                                                                             : nullptr;
    return nullptr;
}

TPaintInfo CEluateOptionButton::DisabledPaintInfo() const
{
    return Set() ? Set()->m_Disabled : TPaintInfo();
}

TPaintInfo CEluateOptionButton::DownPaintInfo() const
{
    return Set() ? Set()->m_Selected : TPaintInfo();
}

// The checked look is the "active" image; the "selected" one is reserved for the pressed button.
TPaintInfo CEluateOptionButton::CheckedPaintInfo() const
{
    return Set() ? Set()->m_Active : TPaintInfo();
}

TPaintInfo CEluateOptionButton::NormalPaintInfo() const
{
    return Set() ? Set()->m_Enabled : TPaintInfo();
}

TPaintInfo CEluateOptionButton::ErrorBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}

TPaintInfo CEluateOptionButton::AlternateBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}
