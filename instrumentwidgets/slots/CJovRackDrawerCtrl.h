#pragma once

#include "CJovSlotCtrl.h"
#include "instrumentwidgets/KGUIControlsExport.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

#include <memory>

class QLabel;

// Four slot controls of a drawer stacked under the headline "Slots".
class KGUICONTROLS_EXPORT CJovRackDrawerCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CJovRackDrawerCtrl(QWidget* parent = nullptr);
    ~CJovRackDrawerCtrl() override;

    // Places ctrl in slot 1 to 4 and takes it over; the control that held the
    // slot is deleted (null empties the slot). The control already in the slot
    // changes nothing, and slots outside 1 to 4 are refused.
    void SetSlotCtrl(unsigned int slot, CJovSlotCtrl* ctrl);
    CJovSlotCtrl* GetSlotCtrl(unsigned int slot);
    const CJovSlotCtrl* GetSlotCtrl(unsigned int slot) const;
    QLabel* GetHeadline() const;

private:
    QWidget* GetParentWidgetForSlot(unsigned int slot) const;

    struct Ui;
    std::unique_ptr<Ui> m_pUi;
    // A control deleted elsewhere leaves its slot empty.
    QVector<QPointer<CJovSlotCtrl>> m_SlotCtrls;
};
