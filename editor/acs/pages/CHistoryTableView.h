#pragma once

#include <QTableView>

#include <memory>

class CZELGDPllusTableViewStyle;

namespace AcsEditor
{
// The table of the history dialog: version, author and date in fixed widths, the comment in the
// rest of the view's width.
class CHistoryTableView : public QTableView
{
    Q_OBJECT

public:
    explicit CHistoryTableView(QWidget* parent = nullptr);
    ~CHistoryTableView() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<CZELGDPllusTableViewStyle> m_pStyle;
};
} // namespace AcsEditor
