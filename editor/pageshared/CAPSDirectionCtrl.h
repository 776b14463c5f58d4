#pragma once

#include <QWidget>

#include <memory>

namespace Ui
{
class APSDirectionCntrl;
}

namespace AcsEditor
{
class CDirectionCntrlImpl;
class CRackVisualizationCtrl;

// The direction pad beside a rack view: four arrow keys that move the view's selection by row and
// column, or, for racks without a grid, two keys (Minus above, Plus below) that step through the
// positions. The keys follow every selection report of the coupled view; without a view they are
// disabled.
class CAPSDirectionCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CAPSDirectionCtrl(QWidget* parent = nullptr);
    ~CAPSDirectionCtrl() override;

    // Couples the pad to the view (not owned) and updates the keys; always true.
    bool SetRackVisualizationCtrl(CRackVisualizationCtrl* view);
    // The arrow keys are shown for a rack with a grid, Minus and Plus for one without; all six
    // get the enabled state.
    void SetButtonMode(bool enabled, bool rectangular);

    CDirectionCntrlImpl* GetNavigation() const { return m_pNavigation.get(); }

public slots:
    void OnUpdateControls();

private:
    std::unique_ptr<Ui::APSDirectionCntrl> m_pUi;
    std::unique_ptr<CDirectionCntrlImpl> m_pNavigation;
};
} // namespace AcsEditor
