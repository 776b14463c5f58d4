/*
 * Shows a drawer as a button whose image depends on two independent values, its kind and its
 * state. Load() fills one image set per kind from a table, once for all buttons. At paint time
 * Set() selects the set by kind; the state then decides the normal and, in part, the disabled
 * look, while the blink looks depend on the phase alone. The setters store their value and request
 * a repaint.
 */
#include "CDrawerButton.h"

const QString TDrawerButtonBitmapHolder::SubDirectory = QStringLiteral("14-drawers/");
bool TDrawerButtonBitmapHolder::s_bLoaded = false;
TDrawerButtonBitmapHolder CDrawerButton::m_Bitmaps;

void TDrawerButtonBitmapHolder::Load()
{
    // The flag is set before any image is read, so a later call does not try again after a failed
    // load.
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    const QColor white(0xFF, 0xFF, 0xFF);
    const struct
    {
        // Decides the slot in m_Kinds, so the rows need not follow the order of the enum: DrawerE
        // is the second row but fills slot 3.
        EDrawerType type;
        const char* files[8]; // enabled, active, error 1, error 2, disabled, selected, completed 1, 2
    } kinds[] = {
        {DrawerC,
         {"05-drawer-C_enabled.png", "06-drawer-C_active.png", "08-drawer-C_error1.png", "08-drawer-C_error2.png",
          "07-drawer-C_disabled.png", "18-drawer-C_selected.png", nullptr, nullptr}},
        {DrawerE,
         {"13-drawer-E_enabled.png", "14-drawer-E_active.png", "16-drawer-E_error1.png", "16-drawer-E_error2.png",
          "15-drawer-E_disabled.png", "20-drawer-E_selected.png", "21-drawer-E_completed1.png",
          "21-drawer-E_completed2.png"}},
        {DrawerS,
         {"01-drawer-S_enabled.png", "02-drawer-S_active.png", "04-drawer-S_error1.png", "04-drawer-S_error2.png",
          "03-drawer-S_disabled.png", "17-drawer-S_selected.png", nullptr, nullptr}},
        {DrawerW,
         {"09-drawer-W_enabled.png", "10-drawer-W_active.png", "12-drawer-W_error1.png", "12-drawer-W_error2.png",
          "11-drawer-W_disabled.png", "19-drawer-W_selected.png", nullptr, nullptr}},
        {DrawerAI,
         {"l-drawer-AI_enabled.png", "l-drawer-AI_active.png", "l-drawer-AI_error1.png", "l-drawer-AI_error2.png",
          "l-drawer-AI_disabled.png", "l-drawer-AI_selected.png", nullptr, nullptr}},
        {DrawerAO,
         {"r-drawer-AO_enabled.png", "r-drawer-AO_active.png", "r-drawer-AO_error1.png", "r-drawer-AO_error2.png",
          "r-drawer-AO_disabled.png", "r-drawer-AO_selected.png", "r-drawer-AO_completed1.png",
          "r-drawer-AO_completed2.png"}},
    };
    for (const auto& kind : kinds) {
        // Parallel to the files array: position n here receives the image of position n there. For
        // DrawerE, i = 6 loads "21-drawer-E_completed1.png" into m_Kinds[3].m_Completed1. A new
        // look has to be added to both lists at the same position, and the loop bound raised.
        TPaintInfo* targets[] = {&m_Kinds[kind.type].m_Enabled,    &m_Kinds[kind.type].m_Active,
                                 &m_Kinds[kind.type].m_Error1,     &m_Kinds[kind.type].m_Error2,
                                 &m_Kinds[kind.type].m_Disabled,   &m_Kinds[kind.type].m_Selected,
                                 &m_Kinds[kind.type].m_Completed1, &m_Kinds[kind.type].m_Completed2};
        // A null name means that the kind has no such image; its look then stays as
        // default-constructed.
        for (int i = 0; i < 8; ++i)
            if (kind.files[i])
                *targets[i] = LoadPaintInfo(prefix + QLatin1String(kind.files[i]), white);
    }
}

CDrawerButton::CDrawerButton(QWidget* parent) : CBitmappedButton(parent)
{
    m_Bitmaps.Load();
}

CDrawerButton::CDrawerButton(const QString& text, QWidget* parent) : CBitmappedButton(text, parent)
{
    m_Bitmaps.Load();
}

// The state is kept when the kind changes, so an active drawer is still active as another kind.
void CDrawerButton::SetMode(EDrawerType type)
{
    m_Type = type;
    update();
}

EDrawerType CDrawerButton::GetMode() const
{
    return m_Type;
}

void CDrawerButton::SetState(EDrawerState state)
{
    m_State = state;
    update();
}

EDrawerState CDrawerButton::GetState() const
{
    return m_State;
}

// Guards the array access: a kind outside DrawerS to DrawerAO gives null, which each caller turns
// into an empty look.
const TDrawerButtonBitmapHolder::TKindSet* CDrawerButton::Set() const
{
    if (m_Type < DrawerS || m_Type > DrawerAO)
        return nullptr;
    return &m_Bitmaps.m_Kinds[m_Type];
}

TPaintInfo CDrawerButton::NormalPaintInfo() const
{
    const auto* pSet = Set();
    if (!pSet)
        return TPaintInfo();
    switch (m_State) {
    case DrawerStateEnabled: return pSet->m_Enabled;
    case DrawerStateActive: return pSet->m_Active;
    case DrawerStateError1: return pSet->m_Error1;
    case DrawerStateError2: return pSet->m_Error2;
    }
    // Reached only with a state outside the enum, since the switch covers all four values.
    return TPaintInfo();
}

TPaintInfo CDrawerButton::DisabledPaintInfo() const
{
    const auto* pSet = Set();
    if (!pSet)
        return TPaintInfo();
    // An active drawer keeps its active look while disabled; the other states, errors included,
    // fall back to the disabled image.
    return m_State == DrawerStateActive ? pSet->m_Active : pSet->m_Disabled;
}

TPaintInfo CDrawerButton::DownPaintInfo() const
{
    return Set() ? Set()->m_Selected : TPaintInfo();
}

TPaintInfo CDrawerButton::CheckedPaintInfo() const
{
    return TPaintInfo();
}

// The state is not consulted here: whoever drives the blinking decides when it applies, and the
// phase just swaps the two error images.
TPaintInfo CDrawerButton::ErrorBlinkPaintInfo(bool phase) const
{
    const auto* pSet = Set();
    if (!pSet)
        return TPaintInfo();
    return phase ? pSet->m_Error1 : pSet->m_Error2;
}

// Only DrawerE and DrawerAO have completed images; for the other kinds both phases return an empty
// look.
TPaintInfo CDrawerButton::AlternateBlinkPaintInfo(bool phase) const
{
    const auto* pSet = Set();
    if (!pSet)
        return TPaintInfo();
    return phase ? pSet->m_Completed1 : pSet->m_Completed2;
}
