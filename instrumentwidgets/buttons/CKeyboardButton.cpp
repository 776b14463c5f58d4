/*
 * Draws the keys of an on-screen keyboard, with the key type as the only selector of the image.
 * Constructors pass the type to Init(), which also aligns the text and loads the shared bitmaps if
 * needed. Each paint-info method then maps the type to a look of the static holder. Not every type
 * has its own image for each look, so some types borrow one from another or return an empty look.
 */
#include "CKeyboardButton.h"

const QString TKeyboardButtonBitmapHolder::SubDirectory = QStringLiteral("07-keyboard/");
bool TKeyboardButtonBitmapHolder::s_bLoaded = false;
TKeyboardButtonBitmapHolder CKeyboardButton::m_Bitmaps;

void TKeyboardButtonBitmapHolder::Load()
{
    // The guard is static and set before loading, so the files are read at most once however many
    // keys are built.
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString p = GetBitmapRootPath() + SubDirectory;
    const QColor white(255, 255, 255);
    const QColor key(84, 84, 84);
    const QColor modifier(44, 44, 44);
    const QColor disabled(148, 148, 148);
    m_ShiftActive = LoadPaintInfo(p + QStringLiteral("shift_active.png"), white);
    m_ShiftPassive = LoadPaintInfo(p + QStringLiteral("shift_passive.png"), modifier);
    m_ShiftSelected = LoadPaintInfo(p + QStringLiteral("shift_selected.png"), white);
    m_CapsActive = LoadPaintInfo(p + QStringLiteral("caps_active.png"), white);
    m_CapsPassive = LoadPaintInfo(p + QStringLiteral("caps_passive.png"), modifier);
    m_CapsSelected = LoadPaintInfo(p + QStringLiteral("caps_selected.png"), white);
    m_AltActive = LoadPaintInfo(p + QStringLiteral("alt_active.png"), white);
    m_AltPassive = LoadPaintInfo(p + QStringLiteral("alt_passive.png"), modifier);
    // The alt key has no pressed image of its own and uses the file and colour of the wide key;
    // m_WideSelected below loads the same pair, so a change to one usually concerns the other.
    m_AltSelected = LoadPaintInfo(p + QStringLiteral("wide_selected.png"), QColor(0, 0, 0));
    m_DelEnabled = LoadPaintInfo(p + QStringLiteral("del_enabled.png"), key);
    // The pressed and disabled looks of the delete key come from switch images, unlike its enabled
    // look.
    m_DelSelected = LoadPaintInfo(p + QStringLiteral("h33b81-switch_selected.png"), QColor(0, 81, 254));
    m_DelDisabled = LoadPaintInfo(p + QStringLiteral("h33b81-switch_disabled.png"), disabled);
    m_DefaultEnabled = LoadPaintInfo(p + QStringLiteral("default_enabled.png"), key);
    m_DefaultSelected = LoadPaintInfo(p + QStringLiteral("default_selected.png"), white);
    m_DefaultDisabled = LoadPaintInfo(p + QStringLiteral("default_disabled.png"), disabled);
    m_WideEnabled = LoadPaintInfo(p + QStringLiteral("wide_enabled.png"), key);
    m_WideSelected = LoadPaintInfo(p + QStringLiteral("wide_selected.png"), QColor(0, 0, 0));
    m_WideDisabled = LoadPaintInfo(p + QStringLiteral("wide_disabled.png"), disabled);
    m_SpaceEnabled = LoadPaintInfo(p + QStringLiteral("space_enabled.png"), key);
    m_SpaceSelected = LoadPaintInfo(p + QStringLiteral("space_selected.png"), white);
    m_SpaceDisabled = LoadPaintInfo(p + QStringLiteral("space_disabled.png"), disabled);
}

CKeyboardButton::CKeyboardButton(QWidget* parent, EKeyType type) : CBitmappedButton(parent)
{
    Init(type);
}

CKeyboardButton::CKeyboardButton(const QString& text, QWidget* parent, EKeyType type) : CBitmappedButton(text, parent)
{
    Init(type);
}

// Sets the fields directly instead of calling SetKeyType(), which is virtual: during construction
// a call would not reach an override in a derived class.
void CKeyboardButton::Init(EKeyType type)
{
    m_KeyType = type;
    // The delete key has its text at the top right, the others at the top left. SetKeyType()
    // repeats this rule, so both places must change together.
    SetTextAlignment(type == KeyTypeDelete ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    SetTextAdjust(10, 6);
    m_Bitmaps.Load();
}

// Changes alignment and type together, since the alignment depends on the type. The text
// adjustment from Init() is the same for all types and is left alone.
void CKeyboardButton::SetKeyType(EKeyType type)
{
    SetTextAlignment(type == KeyTypeDelete ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    m_KeyType = type;
}

EKeyType CKeyboardButton::GetKeyType() const
{
    return m_KeyType;
}

TPaintInfo CKeyboardButton::NormalPaintInfo() const
{
    switch (m_KeyType) {
    case KeyTypeDefault: return m_Bitmaps.m_DefaultEnabled;
    case KeyTypeAlt: return m_Bitmaps.m_AltPassive;
    case KeyTypeShift: return m_Bitmaps.m_ShiftPassive;
    case KeyTypeDelete: return m_Bitmaps.m_DelEnabled;
    case KeyTypeSpace: return m_Bitmaps.m_SpaceEnabled;
    case KeyTypeWide: return m_Bitmaps.m_WideEnabled;
    case KeyTypeCaps: return m_Bitmaps.m_CapsPassive;
    }
    // Reached only with a value outside the enum, because the switch names every key type; there
    // is deliberately no default label, so a compiler can warn about a type that was forgotten.
    return TPaintInfo();
}

TPaintInfo CKeyboardButton::DownPaintInfo() const
{
    switch (m_KeyType) {
    case KeyTypeDefault: return m_Bitmaps.m_DefaultSelected;
    case KeyTypeAlt: return m_Bitmaps.m_AltSelected;
    case KeyTypeShift: return m_Bitmaps.m_ShiftSelected;
    case KeyTypeDelete: return m_Bitmaps.m_DelSelected;
    case KeyTypeSpace: return m_Bitmaps.m_SpaceSelected;
    case KeyTypeWide: return m_Bitmaps.m_WideSelected;
    case KeyTypeCaps: return m_Bitmaps.m_CapsSelected;
    }
    return TPaintInfo();
}

// Only the alt, shift and caps keys have a checked look; a checked key of another type gets an
// empty one.
TPaintInfo CKeyboardButton::CheckedPaintInfo() const
{
    switch (m_KeyType) {
    case KeyTypeAlt: return m_Bitmaps.m_AltActive;
    case KeyTypeShift: return m_Bitmaps.m_ShiftActive;
    case KeyTypeCaps: return m_Bitmaps.m_CapsActive;
    default: return TPaintInfo();
    }
}

// Several types share an image here: shift, wide and caps use the disabled wide key, and the alt
// key simply keeps its passive look, so disabling it does not change its image.
TPaintInfo CKeyboardButton::DisabledPaintInfo() const
{
    switch (m_KeyType) {
    case KeyTypeDefault: return m_Bitmaps.m_DefaultDisabled;
    case KeyTypeAlt: return NormalPaintInfo();
    case KeyTypeShift:
    case KeyTypeWide:
    case KeyTypeCaps: return m_Bitmaps.m_WideDisabled;
    case KeyTypeDelete: return m_Bitmaps.m_DelDisabled;
    case KeyTypeSpace: return m_Bitmaps.m_SpaceDisabled;
    }
    // For a type outside the enum NormalPaintInfo() finds no match either, so the result is an
    // empty look.
    return NormalPaintInfo();
}

TPaintInfo CKeyboardButton::ErrorBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}

TPaintInfo CKeyboardButton::AlternateBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}
