#pragma once

#include "ZELGUIControlsExport.h"

#include <QTableWidget>

#include <memory>

class CZELGDPlusReadOnlyTableViewQItemDelegate;
class CZELGDPllusTableViewStyle;

// Table widget whose cells are painted flat grey with black text and no
// selection; header labels in Arial 8.
class ZELGUICONTROLS_EXPORT CZELGDPlusReadOnlyTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit CZELGDPlusReadOnlyTableWidget(QWidget* pParent = nullptr);
    ~CZELGDPlusReadOnlyTableWidget() override;

    // Sets the labels, then gives every existing horizontal header item Arial 8.
    void setHorizontalHeaderLabels(const QStringList& labels);

private:
    std::unique_ptr<CZELGDPllusTableViewStyle> m_pTableStyle;
    std::unique_ptr<CZELGDPlusReadOnlyTableViewQItemDelegate> m_pItemDelegate;
};
