#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>
#include <set>
#include <vector>

class CListButton;
class CUpDownScrollButton;
class QPushButton;

// The touch-screen list: a page of tall list buttons between an "up" and a
// "down" paging button. Items stand alone or in named groups; a group shows
// as a header that expands (one at a time) to show its items beneath it.
// Clicking an item selects it and reports its text.
class KGUICONTROLS_EXPORT CJovUpDownControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int width READ GetWidth WRITE SetWidth DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(
        int numberOfLables READ GetNumberOfLabels WRITE SetNumberOfLabels DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int BtnSeparator READ GetBtnSeparator WRITE SetBtnSeparator DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int BtnHeight READ GetBtnHeight WRITE SetBtnHeight DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int LabelHeight READ GetLabelHeight WRITE SetLabelHeight DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int Enabled READ IsEnabled WRITE SetEnable DESIGNABLE true SCRIPTABLE true STORED true)

public:
    // The group of items given without a group name.
    static const QString GROUP_POOL;
    static const int m_iLISTFRAMESHADOW_HEIGHT = 2;
    static const int m_iLISTFRAMESHADOW_WIDTH = 1;

    // The second argument has no effect.
    explicit CJovUpDownControl(QWidget* parent = nullptr, bool unused = false, bool selectable = true,
                               bool elideMode = false);
    ~CJovUpDownControl() override;

    void SetItemList(const QList<QString>& items);
    void SetItemList(const std::set<QString>& items);
    void SetItemList(const QList<QString>& items, const QString& group);
    void AddListItem(const QString& item);
    void AddListItem(const QString& item, const QString& group);
    void RemoveUngroupedListItem(const QString& item);
    void RemoveGroupedListItem(const QString& group, const QString& item);
    void RemoveEmptyGroup(const QString& group);
    void SetDisabledItemList(const QList<QString>& items);
    void SetEnabledItemList(const QList<QString>& items);
    void clear();

    // Moves to the item (or group) and, for an item, clicks it.
    bool SelectItem(const QString& text);
    QString GetSelectedItem() const;
    QList<QString> GetItemList() const;
    bool IsEmpty() const;
    void ExpandGroup(const QString& name);
    void CollapseGroup();
    QString GetExpandedGroup() const;

    // Values below 1 are refused; the list is paged again at once.
    void SetNumberOfLabels(int count);
    void SetWidth(int width, bool alsoFrame = false);
    void SetBtnSeparator(int separator);
    void SetBtnHeight(int height);
    void SetLabelHeight(int height);
    int GetWidth() const;
    int GetNumberOfLabels() const;
    int GetBtnSeparator() const;
    int GetBtnHeight() const;
    int GetLabelHeight() const;
    bool IsEnabled() const;
    void SetEnable(bool enabled);
    bool IsGroupOrderReversed() const;
    void ReverseGroupOrder(bool reversed);
    void EnableElideMode(bool elide);

    QPushButton* GetUpButton() const;
    QPushButton* GetDownButton() const;
    // The list buttons of the page, top first.
    QList<CListButton*> GetListButtons() const;
    int GetCurrentPage() const;
    int GetPageCount() const;

signals:
    void PressedLabelText(QString sLabelText);

private slots:
    void on_pBtnDown_clicked();
    void on_pBtnUp_clicked();
    void ItemBtnClicked(QString sLabelText);
    void GroupBtnClicked(QString sLabelText);
    void paintEvent(QPaintEvent* event) override;

private:
    static QString ForceLineBreak(QString text);
    static QString RemoveForcedLineBreak(QString text);
    bool IsUngroupedItem(const QString& text) const;

    void SetupForm();
    void refillItemList(const QString& name);
    void prepareScriptList();
    void showSkriptName();
    void updateButtons();
    void prepareLabelList();
    void redraw();
    void SetFixedHeightAndPlaceDownButton();
    int ListButtonY(int index) const;

    CUpDownScrollButton* pBtnUp = nullptr;
    CUpDownScrollButton* pBtnDown = nullptr;
    int m_Width = 147;
    int m_NumberOfLabels = 6;
    bool m_Enabled = true;
    int m_BtnSeparator = 2;
    int m_BtnHeight = 33;
    int m_LabelHeight = 50;
    int m_CurrentPage = 0;
    int m_PageCount = 0;
    int m_PageOffset = 0;
    bool m_Selectable = true;
    bool m_ElideMode = false;
    bool m_GroupOrderReversed = false;
    QStringList m_DisplayList;
    QList<bool> m_IsGroupName;
    QStringList m_Ungrouped;
    QSet<QString> m_Disabled;
    std::map<QString, QStringList> m_Groups;
    std::vector<CListButton*> m_ListButtons;
    QString m_ExpandedGroup;
};
