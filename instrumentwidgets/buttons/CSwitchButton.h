#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/CBitmappedButtonWithBackground.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

#include <QPoint>

#include <map>

enum ESwitchButtonStyle : int
{
    SwitchStylePlain = 0,
    SwitchStyleGreen = 1,
    SwitchStyleWhite = 2,
    SwitchStylePush = 3
};

enum ESwitchButtonSize : int
{
    SwitchSizeTiny = 0,
    SwitchSizeNarrow = 1,
    SwitchSizeSmall = 2,
    SwitchSizeMedium = 3,
    SwitchSizeLarge = 4
};

// Base of the holders of buttons that sit on a background; no data of its own.
class KGUICONTROLS_EXPORT TBitmappedButtonWithBackgroundBitmapHolder : public TButtonBitmapHolder
{};

// Images of the switch button ("17-switch/"), stretched to the widget's width.
class KGUICONTROLS_EXPORT TSwitchButtonBitmapHolder : public TBitmappedButtonWithBackgroundBitmapHolder
{
public:
    static const QString SubDirectory;
    void Load() override;

    TPaintInfo m_WhiteActive;
    TPaintInfo m_WhiteSelected;
    TPaintInfo m_WhiteDisabled;
    TPaintInfo m_WhiteEnabled;
    TPaintInfo m_GreyActive;
    TPaintInfo m_GreySelected;
    TPaintInfo m_GreyDisabled;
    TPaintInfo m_GreyEnabled;
    TPaintInfo m_GreyActiveGreen;
    TPaintInfo m_GreyEnabledGreen;
    TPaintInfo m_RackError;

private:
    static bool s_bLoaded;
};

// Sets of looks already fitted to a width, kept for the life of the process.
template<typename T>
class CPaintInfoCache
{
public:
    const T* Find(int width) const
    {
        const auto it = m_Entries.find(width);
        return it == m_Entries.end() ? nullptr : &it->second;
    }
    void Store(int width, const T& holder) { m_Entries[width] = holder; }
    std::size_t Size() const { return m_Entries.size(); }

private:
    std::map<int, T> m_Entries;
};

// The instrument's toggle switch: grey, grey-and-green or white, five sizes,
// its images stretched to its width (one stretch per width and process), and
// an optional icon drawn as an overlay.
class KGUICONTROLS_EXPORT CSwitchButton : public CBitmappedButtonWithBackground
{
public:
    explicit CSwitchButton(QWidget* parent = nullptr);
    explicit CSwitchButton(const QString& text, QWidget* parent = nullptr);

    virtual void SetButtonStyle(ESwitchButtonStyle style);
    virtual void SetButtonSize(ESwitchButtonSize size);
    ESwitchButtonStyle GetButtonStyle() const;
    // 81 x 33 when small, else 151 x 33; style 0 in both cases.
    void SetButtonSmall(bool small);
    // A steady error look (blink state 1), or none.
    void SetError(bool error);
    void SetIconOffset(const QPoint& offset);

    TPaintInfo DisabledPaintInfo() const override;
    TPaintInfo DownPaintInfo() const override;
    TPaintInfo CheckedPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;
    TPaintInfo ErrorBlinkPaintInfo(bool phase) const override;
    TPaintInfo AlternateBlinkPaintInfo(bool phase) const override;
    QImage GetOverlayImage() const override;
    QPoint GetOverlayImageOffset() const override;

    // Number of widths fitted so far in the process.
    static std::size_t CachedWidths();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

    ESwitchButtonStyle m_ButtonStyle = SwitchStylePlain;
    TSwitchButtonBitmapHolder m_PaintInfos;
    QPoint m_IconOffset;

private:
    void Init();
    void AdoptPaintInfosToGeometry();

    static TSwitchButtonBitmapHolder s_LoadedBitmaps;
    static CPaintInfoCache<TSwitchButtonBitmapHolder> s_PaintInfoCache;
};
