/*
 * Declares a small widget that displays one cooling state at a time; setting the state also
 * changes the picture.
 */
#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace TemperatureIndicator
{
enum State : int
{
    CoolingOkay = 0,
    CoolingWarning = 1,
    CoolingOff = 2
};
}

// The cooling state of a rack as one of three images ("23-cooling/").
class KGUICONTROLS_EXPORT CRackTemperatureIndicatorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CRackTemperatureIndicatorWidget(QWidget* parent = nullptr);
    ~CRackTemperatureIndicatorWidget() override;

    void SetTemperatureIndicatorState(TemperatureIndicator::State state);
    TemperatureIndicator::State GetTemperatureIndicatorState() const;
    QLabel* GetIndicatorLabel() const;

private:
    void UpdateTemperatureIndicatorState();

    struct Ui;
    // Ui is incomplete in this header, so the destructor has to be defined in the source file,
    // after the struct, for unique_ptr to delete it.
    std::unique_ptr<Ui> m_pUi;
    TemperatureIndicator::State m_State = TemperatureIndicator::CoolingOff;
};
