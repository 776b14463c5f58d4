/*
 * Declares the eluate option switch together with the enums that steer it and the holder of its
 * images. One enum selects the group of images, the other two select the set within their group
 * and serve directly as array indices. A button keeps a value for both groups at once, so
 * switching the option back and forth loses nothing.
 */
#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/CBitmappedButton.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

// Selects which value counts: the mode for the layout option, the cooling for the cooling option.
// The other value is stored but not shown.
enum EEluateOption : int
{
    EluateOptionLayout = 0,
    EluateOptionCooling = 1
};

// Index into m_Layouts; a new value needs a larger array, a name in Load() and a wider check in
// Set().
enum EEluateMode : int
{
    EluateModeClosely = 0,
    EluateModeColumns = 1,
    EluateModeSegments = 2
};

enum EEluateCooling : int
{
    EluateCoolingOff = 0,
    EluateCoolingOn = 1
};

// Images of the eluate option switch ("17-switch/", 33 x 151).
class KGUICONTROLS_EXPORT TEluateOptionButtonBitmapHolder : public TButtonBitmapHolder
{
public:
    struct TLookSet
    {
        TPaintInfo m_Active;
        TPaintInfo m_Selected;
        TPaintInfo m_Enabled;
        TPaintInfo m_Disabled; // empty for the cooling sets
    };

    static const QString SubDirectory;
    void Load() override;

    // Indexed by EEluateMode.
    TLookSet m_Layouts[3];
    // Indexed by EEluateCooling.
    TLookSet m_Cooling[2];

private:
    static bool s_bLoaded;
};

// The switch of an eluate option: the layout of the eluates or their cooling.
class KGUICONTROLS_EXPORT CEluateOptionButton : public CBitmappedButton
{
public:
    explicit CEluateOptionButton(QWidget* parent = nullptr);
    explicit CEluateOptionButton(const QString& text, QWidget* parent = nullptr);

    void SetEluateOption(EEluateOption option);
    void SetEluateMode(EEluateMode mode);
    void SetCooling(EEluateCooling cooling);

    TPaintInfo DisabledPaintInfo() const override;
    TPaintInfo DownPaintInfo() const override;
    TPaintInfo CheckedPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;
    TPaintInfo ErrorBlinkPaintInfo(bool phase) const override;
    TPaintInfo AlternateBlinkPaintInfo(bool phase) const override;

protected:
    static TEluateOptionButtonBitmapHolder m_Bitmaps;

private:
    void Init(int leftInset);
    // Null if the value used by the current option is out of range; callers must test it.
    const TEluateOptionButtonBitmapHolder::TLookSet* Set() const;

    EEluateOption m_Option = EluateOptionLayout;
    EEluateMode m_Mode = EluateModeSegments;
    EEluateCooling m_Cooling = EluateCoolingOn;
};
