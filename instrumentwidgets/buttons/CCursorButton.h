/*
 * Declares a direction key and the image holder behind it. The direction value doubles as the
 * index into the holder's sets, so the enum, the array and the name list in Load() have to change
 * together. The holder is static and shared by all the keys; a key itself stores just its
 * direction.
 */
#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/CBitmappedButton.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

// The values are array indices and must stay contiguous from 0; the range check in Set() relies on
// CursorLeft being the lowest and CursorPlus the highest.
enum ECursorButtonDirection : int
{
    CursorLeft = 0,
    CursorRight = 1,
    CursorUp = 2,
    CursorDown = 3,
    CursorMinus = 4,
    CursorPlus = 5
};

// Images of the direction keys ("28-directionctrl/", 33 x 33): enabled,
// disabled and selected per direction.
class KGUICONTROLS_EXPORT TCursorButtonBitmapHolder : public TButtonBitmapHolder
{
public:
    struct TDirectionSet
    {
        TPaintInfo m_Enabled;
        TPaintInfo m_Disabled;
        TPaintInfo m_Selected;
    };

    static const QString SubDirectory;
    void Load() override;

    TDirectionSet m_Directions[6];

private:
    static bool s_bLoaded;
};

// A direction control key of 33 x 33 pixels.
class KGUICONTROLS_EXPORT CCursorButton : public CBitmappedButton
{
public:
    explicit CCursorButton(QWidget* parent = nullptr);

    void SetButtonDirection(ECursorButtonDirection direction);
    ECursorButtonDirection GetButtonDirection() const;

    TPaintInfo DisabledPaintInfo() const override;
    TPaintInfo DownPaintInfo() const override;
    TPaintInfo CheckedPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;
    TPaintInfo ErrorBlinkPaintInfo(bool phase) const override;
    TPaintInfo AlternateBlinkPaintInfo(bool phase) const override;

protected:
    virtual void UpdateGeometry();

    static TCursorButtonBitmapHolder m_Bitmaps;

private:
    // Returns null for a direction out of range, so callers must test the result.
    const TCursorButtonBitmapHolder::TDirectionSet* Set() const;

    ECursorButtonDirection m_Direction = CursorUp;
};
