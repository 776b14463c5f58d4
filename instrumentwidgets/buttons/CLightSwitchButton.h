#pragma once

#include "CSwitchButton.h"
#include "instrumentwidgets/KGUIControlsExport.h"

// Looks of the light switch ("17-switch/", 30 x 151) per background.
class KGUICONTROLS_EXPORT TLightSwitchButtonBitmapHolder : public TSwitchButtonBitmapHolder
{
public:
    struct TBackgroundSet
    {
        TPaintInfo m_Selected;
        TPaintInfo m_Enabled;
        TPaintInfo m_EnabledGreen;
    };

    void Load() override;

    // Indexed by ESwitchButtonBackground.
    TBackgroundSet m_Backgrounds[3];

private:
    static bool s_bLoaded;
};

// A 151-pixel switch whose looks follow the background it sits on.
class KGUICONTROLS_EXPORT CLightSwitchButton : public CSwitchButton
{
public:
    explicit CLightSwitchButton(QWidget* parent = nullptr);
    explicit CLightSwitchButton(const QString& text, QWidget* parent = nullptr);

    // Only the three backgrounds of the table are taken; other values are ignored.
    void SetBackground(ESwitchButtonBackground background) override;

    TPaintInfo DownPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;

protected:
    virtual void UpdateGeometry();

    static TLightSwitchButtonBitmapHolder m_Bitmaps;

private:
    const TLightSwitchButtonBitmapHolder::TBackgroundSet* Set() const;
};
