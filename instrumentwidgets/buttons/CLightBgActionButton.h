#pragma once

#include "CSwitchButton.h"
#include "instrumentwidgets/KGUIControlsExport.h"

enum ELightBgActionButtonSize : int
{
    LightBgActionSizeNarrow = 0,
    LightBgActionSizeWide = 1
};

// Looks of the action button on light backgrounds ("03-actions/").
class KGUICONTROLS_EXPORT TLightBgActionButtonBitmapHolder : public TBitmappedButtonWithBackgroundBitmapHolder
{
public:
    struct TSizeSet
    {
        TPaintInfo m_Normal;
        TPaintInfo m_Pressed;
        TPaintInfo m_Default;
    };

    static const QString SubDirectory;
    void Load() override;

    // Indexed by ELightBgActionButtonSize.
    TSizeSet m_Sizes[2];

private:
    static bool s_bLoaded;
};

// An action button for light backgrounds, 72 or 151 pixels wide, with a
// normal and a "default" look.
class KGUICONTROLS_EXPORT CLightBgActionButton : public CBitmappedButtonWithBackground
{
public:
    explicit CLightBgActionButton(QWidget* parent = nullptr);
    explicit CLightBgActionButton(const QString& text, QWidget* parent = nullptr);

    // Store only; the look changes at the next paint.
    void SetButtonSize(ELightBgActionButtonSize size);
    ELightBgActionButtonSize GetButtonSize() const;
    void SetDefault(bool isDefault);

    TPaintInfo DisabledPaintInfo() const override;
    TPaintInfo DownPaintInfo() const override;
    TPaintInfo CheckedPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;
    TPaintInfo ErrorBlinkPaintInfo(bool phase) const override;
    TPaintInfo AlternateBlinkPaintInfo(bool phase) const override;

protected:
    virtual void Init();

    static TLightBgActionButtonBitmapHolder m_Bitmaps;

private:
    const TLightBgActionButtonBitmapHolder::TSizeSet* Set() const;

    ELightBgActionButtonSize m_ButtonSize = LightBgActionSizeNarrow;
    bool m_bDefault = false;
};
