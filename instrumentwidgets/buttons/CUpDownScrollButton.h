/*
 * Declares an arrow button whose scroll mode selects one of two image sets in a holder shared by
 * all its instances. The mode belongs to each button, so two buttons can show different directions
 * from the same holder.
 */
#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/CBitmappedButton.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

// The values are array indexes into m_Modes, so a further mode needs a larger array and a wider
// check in Set().
enum EScrollMode : int
{
    ScrollUp = 0,
    ScrollDown = 1
};

// Images of the list scroll arrows ("08-scroll-list/").
class KGUICONTROLS_EXPORT TScrollButtonBitmapHolder : public TButtonBitmapHolder
{
public:
    struct TDirectionSet
    {
        TPaintInfo m_Enabled;
        TPaintInfo m_Selected;
        TPaintInfo m_Disabled;
    };

    static const QString SubDirectory;
    void Load() override;

    // Indexed by EScrollMode.
    TDirectionSet m_Modes[2];

private:
    // One flag serves all holders while m_Modes belongs to a single one, so only the first holder
    // loaded gets images.
    static bool s_bLoaded;
};

// The paging arrow of the instrument's lists and tables.
class KGUICONTROLS_EXPORT CUpDownScrollButton : public CBitmappedButton
{
public:
    explicit CUpDownScrollButton(QWidget* parent = nullptr);
    explicit CUpDownScrollButton(const QString& text, QWidget* parent = nullptr);

    void SetScrollMode(EScrollMode mode);
    EScrollMode GetScrollMode() const;

    TPaintInfo DisabledPaintInfo() const override;
    TPaintInfo DownPaintInfo() const override;
    TPaintInfo CheckedPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;
    TPaintInfo ErrorBlinkPaintInfo(bool phase) const override;
    TPaintInfo AlternateBlinkPaintInfo(bool phase) const override;

protected:
    static TScrollButtonBitmapHolder m_Bitmaps;

private:
    // Null when the mode is neither up nor down, so test the result before use.
    const TScrollButtonBitmapHolder::TDirectionSet* Set() const;

    EScrollMode m_ScrollMode = ScrollDown;
};
