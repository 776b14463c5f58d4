#pragma once

#include "ZELGUIControlsExport.h"

#include <QComboBox>

#include <memory>

class CZELComboBoxListViewItemDelegate;
class IState;

// Combo box of the console and its plug-ins: 20 pixels high, its closed face
// painted through state objects, and markable as invalid by its owner.
class ZELGUICONTROLS_EXPORT CZELComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CZELComboBox(QWidget* pParent);
    ~CZELComboBox() override;

    bool IsComboValid() const;
    // Stores the flag and repaints at once.
    void SetComboValidity(const bool& bValid);

    QSize sizeHint() const override;

    // The height stays 20 whatever is asked for.
    void setGeometry(const QRect& rect);
    void setGeometry(int x, int y, int w, int h);
    void resize(const QSize& size);
    // The combo box keeps its own look: style sheets are ignored.
    void setStyleSheet(const QString& strStyleSheet);

    void paintEvent(QPaintEvent* pEvent) override;
    void SwitchToState(IState* pState, QPainter* pPainter, QRect rect);

private:
    bool m_bValid;
    // Declared first so that it goes last: the style is deleted before the delegate.
    std::unique_ptr<CZELComboBoxListViewItemDelegate> m_pDelegate;
    std::unique_ptr<QStyle> m_pStyle;
};
