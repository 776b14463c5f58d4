/*
 * Declares a button with four fixed looks and the holder of its images, which is static and
 * therefore shared by all buttons of the class.
 */
#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/CBitmappedButton.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

// Images of the sample select button ("05-samples/", 30 x 151).
class KGUICONTROLS_EXPORT TSampleSelectButtonBitmapHolder : public TButtonBitmapHolder
{
public:
    static const QString SubDirectory;
    void Load() override;

    // Shown at rest; m_Selected is for pressed, m_Active for checked and m_Disabled for disabled.
    TPaintInfo m_Enabled;
    TPaintInfo m_Selected;
    TPaintInfo m_Active;
    TPaintInfo m_Disabled;

private:
    static bool s_bLoaded;
};

// The button that selects a sample.
class KGUICONTROLS_EXPORT CSampleSelectButton : public CBitmappedButton
{
public:
    explicit CSampleSelectButton(QWidget* parent = nullptr);
    explicit CSampleSelectButton(const QString& text, QWidget* parent = nullptr);

    TPaintInfo DisabledPaintInfo() const override;
    TPaintInfo DownPaintInfo() const override;
    TPaintInfo CheckedPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;
    TPaintInfo ErrorBlinkPaintInfo(bool phase) const override;
    TPaintInfo AlternateBlinkPaintInfo(bool phase) const override;

protected:
    static TSampleSelectButtonBitmapHolder m_Bitmaps;

private:
    // Not virtual, so a derived class cannot replace this set-up and has to make its changes after
    // the constructor has run.
    void Init();
};
