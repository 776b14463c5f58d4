#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/CBitmappedButton.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

enum EKeyType : int
{
    KeyTypeDefault = 0,
    KeyTypeAlt = 1,
    KeyTypeShift = 2,
    KeyTypeDelete = 3,
    KeyTypeSpace = 4,
    KeyTypeWide = 5,
    KeyTypeCaps = 6
};

// Images of the on-screen keyboard ("07-keyboard/", 33 high).
class KGUICONTROLS_EXPORT TKeyboardButtonBitmapHolder : public TButtonBitmapHolder
{
public:
    static const QString SubDirectory;
    void Load() override;

    TPaintInfo m_ShiftActive, m_ShiftPassive, m_ShiftSelected;
    TPaintInfo m_CapsActive, m_CapsPassive, m_CapsSelected;
    TPaintInfo m_AltActive, m_AltPassive, m_AltSelected;
    TPaintInfo m_DelEnabled, m_DelSelected, m_DelDisabled;
    TPaintInfo m_DefaultEnabled, m_DefaultSelected, m_DefaultDisabled;
    TPaintInfo m_WideEnabled, m_WideSelected, m_WideDisabled;
    TPaintInfo m_SpaceEnabled, m_SpaceSelected, m_SpaceDisabled;

private:
    static bool s_bLoaded;
};

// A key of the on-screen keyboard; the alt, shift and caps keys have a
// checked look.
class KGUICONTROLS_EXPORT CKeyboardButton : public CBitmappedButton
{
public:
    explicit CKeyboardButton(QWidget* parent = nullptr, EKeyType type = KeyTypeDefault);
    CKeyboardButton(const QString& text, QWidget* parent = nullptr, EKeyType type = KeyTypeDefault);

    // Sets the alignment for the type and stores it; shows at the next paint.
    virtual void SetKeyType(EKeyType type);
    EKeyType GetKeyType() const;

    TPaintInfo DisabledPaintInfo() const override;
    TPaintInfo DownPaintInfo() const override;
    TPaintInfo CheckedPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;
    TPaintInfo ErrorBlinkPaintInfo(bool phase) const override;
    TPaintInfo AlternateBlinkPaintInfo(bool phase) const override;

protected:
    static TKeyboardButtonBitmapHolder m_Bitmaps;

private:
    void Init(EKeyType type);

    EKeyType m_KeyType = KeyTypeDefault;
};
