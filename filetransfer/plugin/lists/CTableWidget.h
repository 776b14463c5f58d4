#pragma once

#include "platform/klog/CKTracerSupport.h"

#include "ZELGUIControls/CZELTableCtrl.h"

#include <QPointer>
#include <QString>

class IOption;
class ItemInfo;

namespace FileTransfer
{
class IContextMenuHandler;
// One list of the transfer window. Each row keeps its entry (ItemInfo) under Qt::UserRole in
// its first column. In comparison mode the list follows its sibling's scroll bars; a right
// click on an entry that is not an empty counterpart goes to the context-menu handler.
class CTableWidget : public CZELTableCtrl, public CKTracerSupport
{
    Q_OBJECT

public:
    explicit CTableWidget(QWidget* pParent);
    ~CTableWidget() override;

    // Makes the other list follow this list's scroll bars.
    void SetSibling(CTableWidget* pSibling);
    void SetHandler(IContextMenuHandler* pHandler);
    // Follows the sibling when "ColorMode" is set; passes the options on to its CItemDelegate.
    void UpdateAttributes(const IOption* pOptions);

    // The entry of a row (a default entry when the row holds none).
    ItemInfo GetItemInfo(int row) const;

    // A note shown in the middle of the list while it has no rows (empty: none).
    void SetPlaceholderText(const QString& text);
    QString PlaceholderText() const { return m_placeholder; }

    const char* GetTracerCategory() const override { return "PluginFileTransfer"; }

public slots:
    void SiblingVScrollbarChanged(int value);
    void SiblingHScrollbarChanged(int value);

protected:
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    // Plain focus handling only: gaining the focus makes no row current.
    void focusInEvent(QFocusEvent* pEvent) override;

private:
    QPointer<CTableWidget> m_pSibling;
    bool m_bFollowSibling = false;
    IContextMenuHandler* m_pHandler = nullptr;
    QString m_placeholder;
};

} // namespace FileTransfer
