#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/CBitmappedButton.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

enum EListRole : int
{
    ListRoleGroupHeader = 0,
    ListRoleItem = 1,
    ListRoleGroupedItem = 2
};

enum EListState : int
{
    ListStateGroupExpanded = 0,
    ListStateGroupCollapsed = 1,
    ListStateItemSelected = 4,
    ListStateGroupedItemSelected = 5,
    ListStateNone = 6,
    ListStateItem = 7,
    ListStateGroupedItem = 8
};

// Images of the list entries ("08-scroll-list/", 50 x 145).
class KGUICONTROLS_EXPORT TListButtonBitmapHolder : public TButtonBitmapHolder
{
public:
    static const QString SubDirectory;
    void Load() override;

    TPaintInfo m_SubmenuActive;
    TPaintInfo m_SubmenuPassive;
    TPaintInfo m_SubmenuActiveSelected;
    TPaintInfo m_SubmenuPassiveSelected;
    TPaintInfo m_ButtonActive;
    TPaintInfo m_ButtonActiveGrouped;
    TPaintInfo m_ButtonEnabled;
    TPaintInfo m_ButtonDisabled;
    TPaintInfo m_ButtonEnabledGrouped;
    TPaintInfo m_ButtonDisabledGrouped;
    TPaintInfo m_ButtonSelected;
    TPaintInfo m_ButtonEmpty;
    TPaintInfo m_ButtonMarker;

private:
    static bool s_bLoaded;
};

// An entry of the instrument's scrolling lists: a group header, an entry
// outside any group or an entry inside a group. Its owner sets role and state.
class KGUICONTROLS_EXPORT CListButton : public CBitmappedButton
{
    Q_OBJECT

public:
    explicit CListButton(QWidget* parent = nullptr);

    // Puts the button into the role's normal state, with its insets and font.
    void SetRole(EListRole role);
    EListRole GetRole() const;
    void SetState(EListState state);
    EListState GetState() const;

    TPaintInfo DisabledPaintInfo() const override;
    TPaintInfo DownPaintInfo() const override;
    TPaintInfo CheckedPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;
    TPaintInfo ErrorBlinkPaintInfo(bool phase) const override;
    TPaintInfo AlternateBlinkPaintInfo(bool phase) const override;

signals:
    void BtnClicked(QString text);
    void GroupBtnClicked(QString text);

private slots:
    void on_Clicked(bool checked);

protected:
    static TListButtonBitmapHolder m_Bitmaps;

private:
    EListState m_State = ListStateNone;
    EListRole m_Role = ListRoleItem;
};
