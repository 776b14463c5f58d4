#pragma once

#include "CSwitchButton.h"
#include "instrumentwidgets/KGUIControlsExport.h"

// Dark looks of the switch ("17-switch/", 28 high); the inherited looks stay empty.
class KGUICONTROLS_EXPORT TDarkSwitchButtonBitmapHolder : public TSwitchButtonBitmapHolder
{
public:
    void Load() override;

    TPaintInfo m_DarkSelected;
    TPaintInfo m_DarkDisabled;
    TPaintInfo m_DarkEnabled;
    TPaintInfo m_DarkChecked;
    TPaintInfo m_DarkCheckedDisabled;
    TPaintInfo m_DarkActiveGreen;
    TPaintInfo m_DarkEnabledGreen;

private:
    static bool s_bLoaded;
};

// A switch for dark screens, 70 x 28 by default.
class KGUICONTROLS_EXPORT CDarkSwitchButton : public CSwitchButton
{
public:
    explicit CDarkSwitchButton(QWidget* parent = nullptr);
    explicit CDarkSwitchButton(const QString& text, QWidget* parent = nullptr);

    void SetButtonStyle(ESwitchButtonStyle style) override;
    // 40 x 28, 70 x 28 or 151 x 28 for sizes 0, 2 and 4; others keep the size.
    void SetButtonSize(ESwitchButtonSize size) override;

    TPaintInfo DisabledPaintInfo() const override;
    TPaintInfo DownPaintInfo() const override;
    TPaintInfo CheckedPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

    TDarkSwitchButtonBitmapHolder m_DarkPaintInfos;

private:
    void Init();
    void AdoptPaintInfosToGeometry();

    static TDarkSwitchButtonBitmapHolder s_LoadedDarkBitmaps;
    static CPaintInfoCache<TDarkSwitchButtonBitmapHolder> s_PaintInfoCache;
};
