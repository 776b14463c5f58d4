#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/CBitmappedButton.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

// Images of the assign/remove arrow ("03-actions/", 45 x 49). Each button
// holds its own copy, read for every instance, because it mirrors it.
class KGUICONTROLS_EXPORT TAssignRemoveButtonBitmapHolder : public TButtonBitmapHolder
{
public:
    static const QString SubDirectory;
    void Load() override;

    TPaintInfo m_Selected;
    TPaintInfo m_Enabled;
    TPaintInfo m_Disabled;
};

// The arrow that moves items between two lists; drawn right to left, or
// mirrored.
class KGUICONTROLS_EXPORT CAssignRemoveButton : public CBitmappedButton
{
public:
    enum EButtonOrientation : int
    {
        OrientationAsDrawn = 0,
        OrientationMirrored = 1
    };

    explicit CAssignRemoveButton(QWidget* parent = nullptr);

    // A different value mirrors the three looks.
    void SetButtonOrientation(EButtonOrientation orientation);
    EButtonOrientation GetButtonOrientation() const;

    TPaintInfo DisabledPaintInfo() const override;
    TPaintInfo DownPaintInfo() const override;
    TPaintInfo CheckedPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;
    TPaintInfo ErrorBlinkPaintInfo(bool phase) const override;
    TPaintInfo AlternateBlinkPaintInfo(bool phase) const override;

protected:
    void TogglePaintInfosOrientation();
    // Mirrors the inside of the image and keeps its 7-pixel frame in place.
    static void TogglePaintInfoOrientation(TPaintInfo& paintInfo);

private:
    TAssignRemoveButtonBitmapHolder m_Bitmaps;
    EButtonOrientation m_Orientation = OrientationAsDrawn;
};
