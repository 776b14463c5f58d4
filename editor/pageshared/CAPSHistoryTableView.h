#pragma once

#include <QTableView>

namespace AcsEditor
{
// The table of the assay parameter set history: version, author and date in fixed widths, the
// comment in the rest of the view's width; the rows grow to show long comments whole.
class CAPSHistoryTableView : public QTableView
{
    Q_OBJECT

public:
    explicit CAPSHistoryTableView(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
} // namespace AcsEditor
