#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QFont>
#include <QFontMetrics>
#include <QItemDelegate>

// Draws one well of a rectangular rack: its background by state (outlined
// when selected), type and volume, or in the zoomed layout type, state text,
// id and volume, and a small mark when the id was edited by hand.
class KGUICONTROLS_EXPORT CRectRackWidgetDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit CRectRackWidgetDelegate(QObject* parent = nullptr);
    ~CRectRackWidgetDelegate() override;

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The state line of the zoomed layout for a typed well in state.
    static QString StateText(int state);

private:
    QFont m_Font;
    QFont m_BoldFont;
    QFontMetrics m_FontMetrics;
};
