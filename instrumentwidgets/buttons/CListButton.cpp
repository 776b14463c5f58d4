/*
 * Shows one entry of a scrolling list and turns clicks on it into signals that carry its text.
 * Role and state are kept apart: the role decides what a click does and sets the text inset and
 * font, while the state alone picks the image for each look. SetRole overwrites the state, so a
 * caller who wants a different one has to call SetState afterwards. The images are held once for
 * the whole class and loaded by the first constructor to run.
 */
#include "CListButton.h"

#include <QFont>

const QString TListButtonBitmapHolder::SubDirectory = QStringLiteral("08-scroll-list/");
bool TListButtonBitmapHolder::s_bLoaded = false;
TListButtonBitmapHolder CListButton::m_Bitmaps;

void TListButtonBitmapHolder::Load()
{
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    const QColor header(64, 68, 71);
    const QColor white(255, 255, 255);
    const QColor text(37, 41, 44);
    const QColor disabled(130, 134, 137);
    m_SubmenuActive = LoadPaintInfo(prefix + QStringLiteral("submenu_active.png"), header);
    m_SubmenuPassive = LoadPaintInfo(prefix + QStringLiteral("submenu_passive.png"), header);
    m_SubmenuActiveSelected = LoadPaintInfo(prefix + QStringLiteral("submenu-active_selected.png"), white);
    m_SubmenuPassiveSelected = LoadPaintInfo(prefix + QStringLiteral("submenu-passive_selected.png"), white);
    m_ButtonActive = LoadPaintInfo(prefix + QStringLiteral("button_active.png"), white);
    m_ButtonActiveGrouped = LoadPaintInfo(prefix + QStringLiteral("button_active-g.png"), white);
    m_ButtonEnabled = LoadPaintInfo(prefix + QStringLiteral("button_enabled.png"), text);
    m_ButtonDisabled = LoadPaintInfo(prefix + QStringLiteral("button_disabled.png"), disabled);
    m_ButtonEnabledGrouped = LoadPaintInfo(prefix + QStringLiteral("button_enabled-g.png"), text);
    m_ButtonDisabledGrouped = LoadPaintInfo(prefix + QStringLiteral("button_disabled-g.png"), disabled);
    m_ButtonSelected = LoadPaintInfo(prefix + QStringLiteral("button_selected.png"), white);
    m_ButtonEmpty = LoadPaintInfo(prefix + QStringLiteral("button_empty.png"), white);
    m_ButtonMarker = LoadPaintInfo(prefix + QStringLiteral("button_marker.png"), QColor(110, 62, 109));
}

CListButton::CListButton(QWidget* parent) : CBitmappedButton(parent)
{
    setGeometry(0, 0, 145, 50);
    SetTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTextAdjust(9, 0, 0, 0);
    m_Bitmaps.Load();
    // Has to stay checkable: on a button that is not, Qt reports checked as false and ignores the
    // setChecked call in on_Clicked.
    setCheckable(true);
    connect(this, &QAbstractButton::clicked, this, &CListButton::on_Clicked);
}

// A value outside the three roles is stored but leaves state, inset and font as they were.
void CListButton::SetRole(EListRole role)
{
    m_Role = role;
    switch (role) {
    case ListRoleGroupHeader:
        m_State = ListStateGroupCollapsed;
        SetTextAdjust(21, 0);
        setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
        break;
    case ListRoleItem:
        m_State = ListStateItem;
        SetTextAdjust(9, 0, 0, 0);
        setFont(QFont(QStringLiteral("Arial"), 10, QFont::Normal));
        break;
    case ListRoleGroupedItem:
        m_State = ListStateGroupedItem;
        SetTextAdjust(9, 0, 0, 0);
        setFont(QFont(QStringLiteral("Arial"), 10, QFont::Normal));
        break;
    }
    update();
}

EListRole CListButton::GetRole() const
{
    return m_Role;
}

void CListButton::SetState(EListState state)
{
    m_State = state;
    update();
}

EListState CListButton::GetState() const
{
    return m_State;
}

// Qt has already flipped the checked state when clicked arrives, so an unchecked button comes in
// with checked true and is set back to false. setChecked does not emit clicked, so the slot does
// not trigger itself.
void CListButton::on_Clicked(bool checked)
{
    // The click leaves the checked state as it was: the owner shows the selection.
    setChecked(!checked);
    if (m_Role == ListRoleGroupHeader) {
        // An expanded header collapses; a header in another state becomes expanded. The state
        // changes before the signal goes out, so a directly connected slot that calls GetState
        // sees the new value.
        m_State = m_State == ListStateGroupExpanded ? ListStateGroupCollapsed : ListStateGroupExpanded;
        update();
        emit GroupBtnClicked(text());
        return;
    }
    m_State = ListStateItemSelected;
    emit BtnClicked(text());
}

TPaintInfo CListButton::NormalPaintInfo() const
{
    switch (m_State) {
    case ListStateGroupExpanded: return m_Bitmaps.m_SubmenuActive;
    case ListStateGroupCollapsed: return m_Bitmaps.m_SubmenuPassive;
    case ListStateItemSelected: return m_Bitmaps.m_ButtonActive;
    case ListStateGroupedItemSelected: return m_Bitmaps.m_ButtonActiveGrouped;
    case ListStateItem: return m_Bitmaps.m_ButtonEnabled;
    case ListStateGroupedItem: return m_Bitmaps.m_ButtonEnabledGrouped;
    // A new button is in ListStateNone and gets this default TPaintInfo until SetRole or SetState
    // is called.
    default: return TPaintInfo();
    }
}

TPaintInfo CListButton::CheckedPaintInfo() const
{
    // The selection is expressed through m_State, so being checked adds no look of its own.
    return NormalPaintInfo();
}

TPaintInfo CListButton::DownPaintInfo() const
{
    switch (m_State) {
    case ListStateGroupExpanded: return m_Bitmaps.m_SubmenuActiveSelected;
    case ListStateGroupCollapsed: return m_Bitmaps.m_SubmenuPassiveSelected;
    default: return m_Bitmaps.m_ButtonSelected;
    }
}

TPaintInfo CListButton::DisabledPaintInfo() const
{
    switch (m_State) {
    case ListStateItem: return m_Bitmaps.m_ButtonDisabled;
    case ListStateGroupedItem: return m_Bitmaps.m_ButtonDisabledGrouped;
    // Only the two unselected entry states have a disabled image; headers and selected entries get
    // a default TPaintInfo.
    default: return TPaintInfo();
    }
}

TPaintInfo CListButton::ErrorBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}

TPaintInfo CListButton::AlternateBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}

#include "moc_CListButton.cpp"
