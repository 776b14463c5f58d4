/*
 * Shows a long list page by page on a fixed set of reused list buttons between two paging buttons.
 * The entries form one sequence: m_DisplayList, with the group headers and the open group's items,
 * then m_Ungrouped, padded at its end with blanks so that the last page is full. Setters such as
 * SetItemList run prepareScriptList, which pads, counts pages and returns to page 1, and
 * showSkriptName writes the current page into the buttons. Clicks come back as button texts, so
 * entries are looked up by text and not by position. updateButtons must follow a page change to
 * keep the paging buttons right.
 */
#include "CJovUpDownControl.h"

#include "instrumentwidgets/buttons/CListButton.h"
#include "instrumentwidgets/buttons/CUpDownScrollButton.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

const QString CJovUpDownControl::GROUP_POOL = QStringLiteral("__POOL");

CJovUpDownControl::CJovUpDownControl(QWidget* parent, bool /*unused*/, bool selectable, bool elideMode)
    : QWidget(parent), m_Selectable(selectable), m_ElideMode(elideMode)
{
    // The order matters: prepareLabelList moves pBtnDown, so SetupForm has to create the paging
    // buttons first, and prepareScriptList writes into the list buttons that prepareLabelList
    // creates.
    SetupForm();
    pBtnUp->SetScrollMode(ScrollUp);
    pBtnUp->setText(QString());
    pBtnDown->SetScrollMode(ScrollDown);
    pBtnDown->setText(QString());
    QPalette palette = this->palette();
    palette.setColor(QPalette::All, QPalette::Window, QColor(211, 215, 218));
    setPalette(palette);
    setAutoFillBackground(true);
    prepareLabelList();
    prepareScriptList();
    showSkriptName();
}

CJovUpDownControl::~CJovUpDownControl()
{
    // Each button is disconnected before it is deleted, so nothing it emits while dying reaches a
    // control that is itself being destroyed. Deleting a child also takes it off the parent's
    // child list, so QWidget does not delete it again.
    for (CListButton* pButton : m_ListButtons) {
        disconnect(pButton, nullptr, this, nullptr);
        delete pButton;
    }
}

void CJovUpDownControl::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CUpDownControlClass"));
    resize(147, 366);
    setMinimumSize(147, 314);
    setMaximumSize(147, 664);
    setWindowTitle(QCoreApplication::translate("CUpDownControlClass", "CUpDownControl"));
    const auto makeButton = [this](const char* name, int y, const char* text) {
        auto* pButton = new CUpDownScrollButton(this);
        pButton->setObjectName(QLatin1String(name));
        pButton->setGeometry(66, y, 81, 33);
        pButton->setFixedSize(81, 33);
        pButton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        pButton->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
        pButton->setText(QCoreApplication::translate("CUpDownControlClass", text));
        return pButton;
    };
    pBtnUp = makeButton("pBtnUp", 0, "Up");
    // The y of 333 is only a starting value; SetFixedHeightAndPlaceDownButton moves the button to
    // the bottom edge once the list height is known.
    pBtnDown = makeButton("pBtnDown", 333, "Down");
    // Connects on_pBtnUp_clicked and on_pBtnDown_clicked by object name, so both buttons must
    // exist by now and their names must match the slot names.
    QMetaObject::connectSlotsByName(this);
}

// Turns the first blank into a line break so that a long text takes two lines: "Wash buffer A"
// becomes "Wash\nbuffer A". A blank at position 0 is left alone, as it would only give an empty
// first line.
QString CJovUpDownControl::ForceLineBreak(QString text)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank > 0)
        text[blank] = QLatin1Char('\n');
    return text;
}

// Undoes ForceLineBreak, for text that has no line break of its own. Button texts must pass
// through here before they are compared with stored items or group names.
QString CJovUpDownControl::RemoveForcedLineBreak(QString text)
{
    const qsizetype lineBreak = text.indexOf(QLatin1Char('\n'));
    if (lineBreak > 0)
        text[lineBreak] = QLatin1Char(' ');
    return text;
}

bool CJovUpDownControl::IsUngroupedItem(const QString& text) const
{
    return m_Ungrouped.contains(text);
}

void CJovUpDownControl::SetItemList(const QList<QString>& items)
{
    m_Ungrouped = items;
    prepareScriptList();
    updateButtons();
}

void CJovUpDownControl::SetItemList(const std::set<QString>& items)
{
    SetItemList(QList<QString>(items.begin(), items.end()));
}

void CJovUpDownControl::SetItemList(const QList<QString>& items, const QString& group)
{
    // Replaces the items of the group, or creates it. Items without a group name go under
    // GROUP_POOL.
    m_Groups[group.isEmpty() ? GROUP_POOL : group] = items;
    // An empty name leaves no group open, so the list shows just the headers and the ungrouped
    // items, from page 1.
    refillItemList(QString());
}

void CJovUpDownControl::AddListItem(const QString& item)
{
    m_Ungrouped.append(item);
    prepareScriptList();
    updateButtons();
}

void CJovUpDownControl::AddListItem(const QString& item, const QString& group)
{
    // An empty group name means the ungrouped list here, not GROUP_POOL as in SetItemList.
    if (group.isEmpty()) {
        AddListItem(item);
        return;
    }
    m_Groups[group].append(item);
    refillItemList(QString());
}

void CJovUpDownControl::RemoveUngroupedListItem(const QString& item)
{
    // The empty text is refused because m_Ungrouped holds blanks as padding, which a search would
    // find as if they were items.
    if (item.isEmpty() || !IsUngroupedItem(item))
        return;
    m_Ungrouped.removeOne(item);
    prepareScriptList();
    updateButtons();
}

void CJovUpDownControl::RemoveGroupedListItem(const QString& group, const QString& item)
{
    const auto found = m_Groups.find(group);
    if (item.isEmpty() || found == m_Groups.end() || !found->second.contains(item))
        return;
    found->second.removeOne(item);
    updateButtons();
}

void CJovUpDownControl::RemoveEmptyGroup(const QString& group)
{
    // The group goes together with whatever items it still holds. Because refillItemList toggles,
    // the first remaining group is then opened, or closed if it was the open one.
    if (m_Groups.erase(group) == 0)
        return;
    // With no group left the list is rebuilt as well, so the removed group's
    // header does not stay on the page.
    refillItemList(m_Groups.empty() ? QString() : m_Groups.begin()->first);
    updateButtons();
}

void CJovUpDownControl::SetDisabledItemList(const QList<QString>& items)
{
    m_Disabled = QSet<QString>(items.begin(), items.end());
    prepareScriptList();
    updateButtons();
}

// Disables the ungrouped items that are not listed: with A, B and C in the list, enabling B
// disables A and C. The set is a snapshot, so an item added later starts enabled. Entries of
// groups are not checked against it.
void CJovUpDownControl::SetEnabledItemList(const QList<QString>& items)
{
    m_Disabled = QSet<QString>(m_Ungrouped.begin(), m_Ungrouped.end());
    for (const QString& item : items)
        m_Disabled.remove(item);
    prepareScriptList();
    updateButtons();
}

void CJovUpDownControl::clear()
{
    m_Groups.clear();
    m_Disabled.clear();
    m_DisplayList.clear();
    m_IsGroupName.clear();
    m_Ungrouped.clear();
    // Pads the empty list with blanks again, which gives a page count of 1 with all list buttons
    // hidden.
    prepareScriptList();
    updateButtons();
}

// Looks for the text among the ungrouped items first, then the group names, then the items inside
// the groups. Opening groups is part of the last search, so even a call that returns false can
// leave another group open.
bool CJovUpDownControl::SelectItem(const QString& text)
{
    if (text.isEmpty())
        return false;
    const int n = m_NumberOfLabels;
    const qsizetype ungrouped = m_Ungrouped.indexOf(text);
    if (ungrouped >= 0) {
        // Closing the group shortens m_DisplayList, so this has to come before the entry is
        // computed. The index found above stays valid, since only the blanks at the end of
        // m_Ungrouped change.
        CollapseGroup();
        const int entry = static_cast<int>(m_DisplayList.size() + ungrouped);
        // With 3 headers, ungrouped index 5 and 6 buttons, the entry is 8, which is on page 2,
        // button 2 counted from 0.
        m_CurrentPage = entry / n + 1;
        updateButtons();
        showSkriptName();
        m_ListButtons[static_cast<size_t>(entry % n)]->click();
        return true;
    }
    int index = 0;
    for (const auto& [name, items] : m_Groups) {
        if (name == text) {
            // When GroupBtnClicked has just opened this group, m_PageOffset is index % n, so its
            // header lands on the top button: index 8 with 6 buttons gives page 2 and offset 2,
            // and the page starts at 6 + 2 = 8.
            m_CurrentPage = index / n + 1;
            updateButtons();
            showSkriptName();
            return true;
        }
        ++index;
    }
    index = 0;
    // Copy the names: a group click rebuilds the display, never the groups,
    // but the loop must not depend on that.
    std::vector<QString> names;
    for (const auto& entry : m_Groups)
        names.push_back(entry.first);
    for (const QString& name : names) {
        if (!name.isEmpty() && name != m_ExpandedGroup)
            GroupBtnClicked(name);
        const QStringList& items = m_Groups[name];
        const qsizetype j = items.indexOf(text);
        if (j >= 0) {
            // The item stands at index + 1 + j, after its header, and the pages start at
            // m_PageOffset, which must be index % n here. With index 8, j 7 and 6 buttons the
            // offset is 2, so the page is 14 / 6 + 1 = 3 and the button is 8 % 6 = 2. That page
            // starts at entry 14, and 14 + 2 is the wanted 16.
            m_CurrentPage = static_cast<int>((j + index - m_PageOffset + 1) / n + 1);
            updateButtons();
            showSkriptName();
            m_ListButtons[static_cast<size_t>((j + 1) % n)]->click();
            return true;
        }
        ++index;
    }
    return false;
}

// The selection is kept only in the states of the buttons, so this reports what is marked on the
// shown page.
QString CJovUpDownControl::GetSelectedItem() const
{
    for (CListButton* pButton : m_ListButtons) {
        const EListState state = pButton->GetState();
        if (pButton->GetRole() != ListRoleGroupHeader
            && (state == ListStateItemSelected || state == ListStateGroupedItemSelected))
            return RemoveForcedLineBreak(pButton->text());
    }
    return QString();
}

// Group names are part of the result, and the padding blanks are left out.
QList<QString> CJovUpDownControl::GetItemList() const
{
    QList<QString> items;
    for (qsizetype i = 0; i < m_DisplayList.size(); ++i) {
        items.append(m_DisplayList.at(i));
        if (m_IsGroupName.at(i)) {
            const auto found = m_Groups.find(m_DisplayList.at(i));
            if (found != m_Groups.end())
                items.append(found->second);
        }
    }
    for (const QString& item : m_Ungrouped) {
        if (!item.isEmpty())
            items.append(item);
    }
    return items;
}

bool CJovUpDownControl::IsEmpty() const
{
    // Testing m_Ungrouped for size would not do, because an empty list still holds a page of
    // blanks.
    return m_DisplayList.isEmpty()
           && std::all_of(m_Ungrouped.begin(), m_Ungrouped.end(), [](const QString& item) { return item.isEmpty(); });
}

void CJovUpDownControl::ExpandGroup(const QString& name)
{
    // GroupBtnClicked toggles, so without this test the call would close a group that is already
    // open.
    if (name != m_ExpandedGroup)
        GroupBtnClicked(name);
}

void CJovUpDownControl::CollapseGroup()
{
    if (!m_ExpandedGroup.isEmpty())
        GroupBtnClicked(m_ExpandedGroup);
}

QString CJovUpDownControl::GetExpandedGroup() const
{
    return m_ExpandedGroup;
}

// Rebuilds the headers and opens the named group, or closes it if it is open already. Groups come
// in the key order of the map, and m_IsGroupName must keep one flag for each entry of
// m_DisplayList. With groups A, B and C, opening B with items b1 and b2 gives A, B, b1, b2, C.
void CJovUpDownControl::refillItemList(const QString& name)
{
    m_DisplayList.clear();
    m_IsGroupName.clear();
    m_PageOffset = 0;
    m_ExpandedGroup = name != m_ExpandedGroup ? name : QString();
    int index = 0;
    for (const auto& [group, items] : m_Groups) {
        m_DisplayList.append(group);
        m_IsGroupName.append(true);
        if (group == m_ExpandedGroup) {
            // Only closed groups precede this one, so index is also its place in m_DisplayList.
            // The offset shifts the page starts so that the header can stand at the top of a page.
            m_PageOffset = index % m_NumberOfLabels;
            for (const QString& item : items) {
                m_DisplayList.append(item);
                m_IsGroupName.append(false);
            }
        }
        ++index;
    }
    prepareScriptList();
    updateButtons();
}

void CJovUpDownControl::prepareScriptList()
{
    // The old padding goes first, or it would be counted as items and grow with each call.
    m_Ungrouped.removeAll(QString());
    const int n = m_NumberOfLabels;
    const int total = static_cast<int>(m_DisplayList.size() + m_Ungrouped.size());
    int r = total % n;
    // A full last page needs no padding, while an empty list still gets one page of blanks.
    if (total > 0 && r == 0)
        r = n;
    // The extra m_PageOffset blanks keep the shifted last page full. With 8 entries, 6 buttons and
    // offset 2, r runs from 2 to 7 and adds 6 blanks; 14 / 6 gives 2 pages, and the second covers
    // entries 8 to 13.
    for (; r < n + m_PageOffset; ++r)
        m_Ungrouped.append(QString());
    m_CurrentPage = 1;
    m_PageCount = static_cast<int>(m_DisplayList.size() + m_Ungrouped.size()) / n;
    showSkriptName();
}

void CJovUpDownControl::showSkriptName()
{
    const int base = (m_CurrentPage - 1) * m_NumberOfLabels + m_PageOffset;
    const int displayed = static_cast<int>(m_DisplayList.size());
    for (size_t k = 0; k < m_ListButtons.size(); ++k) {
        CListButton* pButton = m_ListButtons[k];
        // Entries below displayed come from m_DisplayList and the rest from m_Ungrouped: with 5
        // displayed, entry 7 is ungrouped index 2.
        const int entry = base + static_cast<int>(k);
        QString text;
        if (entry >= 0 && entry < displayed) {
            text = m_DisplayList.at(entry);
            if (m_IsGroupName.at(entry)) {
                pButton->SetRole(ListRoleGroupHeader);
                pButton->SetState(text == m_ExpandedGroup ? ListStateGroupExpanded : ListStateGroupCollapsed);
            } else {
                pButton->SetRole(ListRoleGroupedItem);
            }
            pButton->setEnabled(true);
        } else {
            // Entries beyond the list (never read past its end) show as empty.
            const qsizetype ungrouped = entry - displayed;
            if (ungrouped >= 0 && ungrouped < m_Ungrouped.size())
                text = m_Ungrouped.at(ungrouped);
            pButton->SetRole(ListRoleItem);
            pButton->setEnabled(!m_Disabled.contains(text));
        }
        pButton->SetElideMode(m_ElideMode);
        pButton->setText(ForceLineBreak(text));
        pButton->setVisible(!text.isEmpty());
    }
}

void CJovUpDownControl::updateButtons()
{
    // On page 1 a nonzero offset means that headers are still hidden above the top button, so "up"
    // stays usable.
    pBtnUp->setEnabled(m_CurrentPage != 1 || m_PageOffset != 0);
    pBtnDown->setEnabled(m_CurrentPage != m_PageCount);
}

void CJovUpDownControl::on_pBtnUp_clicked()
{
    // Page 1 may start in the middle of the headers. With offset 2 it shows entries 2 to 7, and
    // one more press drops the offset to show 0 to 5.
    if (m_CurrentPage < 2)
        m_PageOffset = 0;
    else
        --m_CurrentPage;
    updateButtons();
    showSkriptName();
}

void CJovUpDownControl::on_pBtnDown_clicked()
{
    if (m_CurrentPage < m_PageCount)
        ++m_CurrentPage;
    updateButtons();
    showSkriptName();
}

// Marks the buttons of the page whose text matches and clears the others, leaving headers alone. A
// control that is not selectable marks nothing but still reports the click.
void CJovUpDownControl::ItemBtnClicked(QString sLabelText)
{
    const QString text = RemoveForcedLineBreak(sLabelText);
    for (CListButton* pButton : m_ListButtons) {
        const EListRole role = pButton->GetRole();
        if (role == ListRoleGroupHeader)
            continue;
        const bool selected = m_Selectable && RemoveForcedLineBreak(pButton->text()) == text;
        if (role == ListRoleItem)
            pButton->SetState(selected ? ListStateItemSelected : ListStateItem);
        else
            pButton->SetState(selected ? ListStateGroupedItemSelected : ListStateGroupedItem);
    }
    updateButtons();
    // Emitted last, so a slot that calls GetSelectedItem already sees the new selection.
    emit PressedLabelText(text);
}

void CJovUpDownControl::GroupBtnClicked(QString sLabelText)
{
    // This copy is needed because CollapseGroup passes m_ExpandedGroup, which refillItemList
    // overwrites.
    const QString text = RemoveForcedLineBreak(sLabelText);
    if (m_Groups.find(text) == m_Groups.end()) {
        // A name that is no group is treated as an item click and reported through
        // PressedLabelText.
        ItemBtnClicked(text);
        return;
    }
    refillItemList(text);
    // Turns to the page of the header. The recursion ends there, because SelectItem finds the text
    // as a group name before it tries to open groups.
    SelectItem(text);
    updateButtons();
}

void CJovUpDownControl::SetNumberOfLabels(int count)
{
    // The count is the divisor in the paging arithmetic, so zero must not get in.
    if (count < 1)
        return;
    m_NumberOfLabels = count;
    prepareLabelList();
    // Page the list for the new count at once: an expanded group's header
    // still starts its page.
    m_PageOffset = 0;
    int index = 0;
    for (const auto& entry : m_Groups) {
        if (entry.first == m_ExpandedGroup)
            m_PageOffset = index % count;
        ++index;
    }
    prepareScriptList();
    updateButtons();
}

int CJovUpDownControl::ListButtonY(int index) const
{
    return m_BtnSeparator + index * m_LabelHeight + m_BtnHeight + 2;
}

void CJovUpDownControl::SetFixedHeightAndPlaceDownButton()
{
    // With the default sizes this is 50 * 6 + 35 * 2 + 4 = 374, which puts the "down" button at y
    // 341. The list buttons run from y 37 to 336.
    const int height = m_LabelHeight * m_NumberOfLabels + (m_BtnHeight + m_BtnSeparator) * 2 + 4;
    setFixedHeight(height);
    pBtnDown->move(pBtnDown->x(), height - pBtnDown->height());
}

void CJovUpDownControl::prepareLabelList()
{
    for (CListButton* pButton : m_ListButtons) {
        disconnect(pButton, nullptr, this, nullptr);
        delete pButton;
    }
    m_ListButtons.clear();
    for (int i = 0; i < m_NumberOfLabels; ++i) {
        auto* pButton = new CListButton(this);
        pButton->setCheckable(m_Selectable);
        pButton->setObjectName(QStringLiteral("listPos%1").arg(i));
        pButton->SetElideMode(m_ElideMode);
        pButton->setGeometry(1, ListButtonY(i), m_Width - 2, m_LabelHeight);
        pButton->show();
        connect(pButton, &CListButton::BtnClicked, this, &CJovUpDownControl::ItemBtnClicked);
        connect(pButton, &CListButton::GroupBtnClicked, this, &CJovUpDownControl::GroupBtnClicked);
        m_ListButtons.push_back(pButton);
    }
    SetFixedHeightAndPlaceDownButton();
}

void CJovUpDownControl::redraw()
{
    for (size_t i = 0; i < m_ListButtons.size(); ++i) {
        CListButton* pButton = m_ListButtons[i];
        pButton->setGeometry(pButton->x(), ListButtonY(static_cast<int>(i)), pButton->width(), m_LabelHeight);
    }
    SetFixedHeightAndPlaceDownButton();
}

void CJovUpDownControl::SetWidth(int width, bool alsoFrame)
{
    m_Width = width;
    for (CListButton* pButton : m_ListButtons)
        pButton->setGeometry(pButton->x(), pButton->y(), width, pButton->height());
    if (alsoFrame) {
        for (CUpDownScrollButton* pButton : {pBtnUp, pBtnDown}) {
            pButton->setFixedWidth(width - 2);
            pButton->move(1, pButton->y());
        }
        setMinimumWidth(width);
        setMaximumWidth(width);
        redraw();
    }
    update();
}

void CJovUpDownControl::SetBtnSeparator(int separator)
{
    m_BtnSeparator = separator;
    redraw();
}

void CJovUpDownControl::SetBtnHeight(int height)
{
    // The buttons are resized before redraw, which places "down" by its actual height.
    for (CUpDownScrollButton* pButton : {pBtnUp, pBtnDown})
        pButton->setFixedHeight(height);
    m_BtnHeight = height;
    redraw();
}

void CJovUpDownControl::SetLabelHeight(int height)
{
    m_LabelHeight = height;
    redraw();
}

int CJovUpDownControl::GetWidth() const
{
    return m_Width;
}

int CJovUpDownControl::GetNumberOfLabels() const
{
    return m_NumberOfLabels;
}

int CJovUpDownControl::GetBtnSeparator() const
{
    return m_BtnSeparator;
}

int CJovUpDownControl::GetBtnHeight() const
{
    return m_BtnHeight;
}

int CJovUpDownControl::GetLabelHeight() const
{
    return m_LabelHeight;
}

bool CJovUpDownControl::IsEnabled() const
{
    return m_Enabled;
}

void CJovUpDownControl::SetEnable(bool enabled)
{
    m_Enabled = enabled;
}

bool CJovUpDownControl::IsGroupOrderReversed() const
{
    return m_GroupOrderReversed;
}

void CJovUpDownControl::ReverseGroupOrder(bool reversed)
{
    m_GroupOrderReversed = reversed;
}

void CJovUpDownControl::EnableElideMode(bool elide)
{
    // Takes effect on the buttons the next time showSkriptName runs.
    m_ElideMode = elide;
}

QPushButton* CJovUpDownControl::GetUpButton() const
{
    return pBtnUp;
}

QPushButton* CJovUpDownControl::GetDownButton() const
{
    return pBtnDown;
}

QList<CListButton*> CJovUpDownControl::GetListButtons() const
{
    return QList<CListButton*>(m_ListButtons.begin(), m_ListButtons.end());
}

int CJovUpDownControl::GetCurrentPage() const
{
    return m_CurrentPage;
}

int CJovUpDownControl::GetPageCount() const
{
    return m_PageCount;
}

void CJovUpDownControl::paintEvent(QPaintEvent* /*event*/)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setPen(QPen(QColor(144, 148, 151), 1, Qt::SolidLine));
    const int top = m_BtnHeight + m_BtnSeparator;
    painter.drawLine(0, top, w - 1, top);
    painter.setPen(QPen(QColor(171, 175, 178), 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle at the right and bottom. With the
    // default sizes it is drawn at y 36 and 337, just around the list buttons, so this must change
    // together with ListButtonY.
    painter.drawRect(QRect(QPoint(0, m_BtnSeparator + m_BtnHeight + 1),
                           QPoint(w - 2, m_LabelHeight * m_NumberOfLabels + m_BtnSeparator + m_BtnHeight + 1)));
    painter.setPen(QPen(QColor(225, 229, 232), 1, Qt::SolidLine));
    const int bottom = h - 1 - m_BtnSeparator - m_BtnHeight;
    painter.drawLine(0, bottom, w - 1, bottom);
}

#include "moc_CJovUpDownControl.cpp"
