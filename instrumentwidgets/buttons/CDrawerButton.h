#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/CBitmappedButton.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

// The kind of drawer (the letters of the file names).
enum EDrawerType : int
{
    DrawerS = 0,
    DrawerC = 1,
    DrawerW = 2,
    DrawerE = 3,
    DrawerAI = 4,
    DrawerAO = 5
};

enum EDrawerState : int
{
    DrawerStateEnabled = 0,
    DrawerStateActive = 1,
    DrawerStateError1 = 2,
    DrawerStateError2 = 3
};

// Images of the drawer buttons ("14-drawers/"), a set per kind.
class KGUICONTROLS_EXPORT TDrawerButtonBitmapHolder : public TButtonBitmapHolder
{
public:
    struct TKindSet
    {
        TPaintInfo m_Enabled;
        TPaintInfo m_Active;
        TPaintInfo m_Error1;
        TPaintInfo m_Error2;
        TPaintInfo m_Disabled;
        TPaintInfo m_Selected;
        TPaintInfo m_Completed1;
        TPaintInfo m_Completed2;
    };

    static const QString SubDirectory;
    void Load() override;

    // Indexed by EDrawerType.
    TKindSet m_Kinds[6];

private:
    static bool s_bLoaded;
};

// A drawer of the instrument as a button; blinks in its error looks and, for
// the eluate and output drawers, alternates in its completed looks.
class KGUICONTROLS_EXPORT CDrawerButton : public CBitmappedButton
{
public:
    explicit CDrawerButton(QWidget* parent = nullptr);
    explicit CDrawerButton(const QString& text, QWidget* parent = nullptr);

    // Sets the kind of drawer.
    void SetMode(EDrawerType type);
    EDrawerType GetMode() const;
    void SetState(EDrawerState state);
    EDrawerState GetState() const;

    TPaintInfo DisabledPaintInfo() const override;
    TPaintInfo DownPaintInfo() const override;
    TPaintInfo CheckedPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;
    TPaintInfo ErrorBlinkPaintInfo(bool phase) const override;
    TPaintInfo AlternateBlinkPaintInfo(bool phase) const override;

protected:
    static TDrawerButtonBitmapHolder m_Bitmaps;

private:
    const TDrawerButtonBitmapHolder::TKindSet* Set() const;

    EDrawerType m_Type = DrawerC;
    EDrawerState m_State = DrawerStateEnabled;
};
