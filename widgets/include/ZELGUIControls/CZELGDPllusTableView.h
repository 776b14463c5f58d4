#pragma once

#include "ZELGUIControlsExport.h"

#include <QTableView>

#include <memory>

class CZELGDPllusTableViewQItemDelegate;
class CZELGDPllusTableViewStyle;
class CZELGDPllusWindowsXPTableViewStyle;

// Table view of the plug-ins' pages: light grey ground, thin grey frame and
// the library's general cell painter.
class ZELGUICONTROLS_EXPORT CZELGDPllusTableView : public QTableView
{
    Q_OBJECT

public:
    explicit CZELGDPllusTableView(QWidget* pParent = nullptr);
    ~CZELGDPllusTableView() override;

    // Switches to the alternative frame look for good.
    void SetXPStyle();
    // Declares a column whose cells show a check box; false when it is listed already.
    bool AddToCheckBoxList(const int& nColumn);

private:
    std::unique_ptr<CZELGDPllusTableViewStyle> m_pTableStyle;
    std::unique_ptr<CZELGDPllusTableViewQItemDelegate> m_pItemDelegate;
    std::unique_ptr<CZELGDPllusWindowsXPTableViewStyle> m_pXPTableStyle;
};
