#pragma once

#include "platform/klog/CKTracerSupport.h"

#include "ZELGUIControls/CZELGDPllusTableViewQItemDelegate.h"

#include <QColor>

class IOption;

namespace FileTransfer
{
// Cell painter of the transfer lists: paints the cell as the console's tables do and, in the
// first column, the entry's comparison mark (a block in the state's colour inside a white
// frame). Empty counterparts carry no mark.
class CItemDelegate : public CZELGDPllusTableViewQItemDelegate, public CKTracerSupport
{
    Q_OBJECT

public:
    explicit CItemDelegate(QObject* pParent);
    ~CItemDelegate() override;

    // Reads "ColorMode" and the mark colours of the plug-in's options.
    void UpdateAttributes(const IOption* pOptions);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The mark colour of a state; invalid for states without a mark.
    QColor GetStateColor(int state) const;

    const char* GetTracerCategory() const override { return "PluginFileTransfer"; }

private:
    bool m_bColorMode = false;
    QColor m_identicalColor;
    QColor m_newerColor;
    QColor m_olderColor;
    QColor m_singleColor;
    QColor m_highlightColor;
};

} // namespace FileTransfer
