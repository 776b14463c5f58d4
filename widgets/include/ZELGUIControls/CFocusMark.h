#pragma once

#include "ZELGUIControlsExport.h"

#include <QColor>
#include <QFocusFrame>
#include <QList>
#include <QPointer>

// The mark of the keyboard focus on widgets whose own look shows none (the console's style
// draws no focus rectangles, and the footer buttons and tables paint themselves): a ring of
// the console's blue just outside the widget that has the focus. It follows the focus among
// the widgets it is given, and is hidden while the focus is anywhere else (a line edit shows
// its cursor). The login dialog and every message box (CZELMessageBox) use it.
class ZELGUICONTROLS_EXPORT CFocusMark : public QFocusFrame
{
    Q_OBJECT

public:
    explicit CFocusMark(QWidget* pParent);

    // The widgets that get the mark when they have the focus; the one focused now gets it at once.
    void SetMarkedWidgets(const QList<QWidget*>& widgets);
    // The widget the mark stands around now; none while it is hidden.
    QWidget* MarkedWidget() const;

    // The colour of the ring and its width in pixels.
    static QColor Colour();
    static constexpr int kWidth = 2;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void Follow(QWidget* pFocused);

    QList<QPointer<QWidget>> m_marked;
};
