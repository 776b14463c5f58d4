#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/CBitmappedButton.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

#include <QIcon>

// Size of an action button (height x width): 30 x 103, 45 x 103, 45 x 157.
enum EActionButtonSize : int
{
    ActionButtonSmall = 0,
    ActionButtonMedium = 1,
    ActionButtonLarge = 2
};

// Images of the action button ("03-actions/"): the login/logout looks, used at
// every size, and a set of six looks per size.
class KGUICONTROLS_EXPORT TActionButtonBitmapHolder : public TButtonBitmapHolder
{
public:
    struct TSizeSet
    {
        TPaintInfo m_Normal;
        TPaintInfo m_Active;
        TPaintInfo m_Disabled;
        TPaintInfo m_Selected;
        TPaintInfo m_ImportantNormal;
        TPaintInfo m_ImportantDisabled;
    };

    static const QString SubDirectory;

    void Load() override;

    TPaintInfo m_LoginLogoutNormal;
    TPaintInfo m_LoginLogoutPressed;
    TSizeSet m_Sizes[3];

private:
    static bool s_bLoaded;
};

// The instrument's action button, in three sizes, with a login/logout look, an
// important ("default") look and an optional warning sign beside its text.
class KGUICONTROLS_EXPORT CActionButton : public CBitmappedButton
{
public:
    explicit CActionButton(QWidget* parent = nullptr);
    explicit CActionButton(const QString& text, QWidget* parent = nullptr);

    // The setters store only; the look changes at the next paint.
    void SetButtonSize(EActionButtonSize size);
    EActionButtonSize GetButtonSize() const;
    void SetDefault(bool isDefault);
    void SetLoginLogout(bool loginLogout);
    // Shows or removes the warning sign left of the text.
    void ShowWarning(bool show);

    TPaintInfo DisabledPaintInfo() const override;
    TPaintInfo DownPaintInfo() const override;
    TPaintInfo CheckedPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;
    TPaintInfo ErrorBlinkPaintInfo(bool phase) const override;
    TPaintInfo AlternateBlinkPaintInfo(bool phase) const override;

protected:
    virtual void Init();

    static TActionButtonBitmapHolder m_Bitmaps;

private:
    const TActionButtonBitmapHolder::TSizeSet* SizeSet() const;

    EActionButtonSize m_ButtonSize = ActionButtonSmall;
    bool m_bLoginLogout = false;
    bool m_bDefault = false;
};
