#pragma once

#include "CWuvSlotCtrl.h"
#include "instrumentwidgets/KGUIControlsExport.h"

class CClickableLabel;

// A reaction slot with one touchable icon that checks and unchecks it.
class KGUICONTROLS_EXPORT CWuvSlotCtrlToggle : public CWuvSlotCtrl
{
    Q_OBJECT

public:
    explicit CWuvSlotCtrlToggle(QWidget* parent = nullptr);
    ~CWuvSlotCtrlToggle() override;

    void SetCheckable(bool checkable);
    bool IsCheckable() const;
    // A change repaints and emits Toggled.
    void SetChecked(bool checked);
    virtual bool IsChecked() const;
    void SetButtonVisible(bool visible);
    CClickableLabel* GetIconLabel() const;

signals:
    void Toggled(bool checked);

protected:
    // The icon of the current state; never null.
    virtual const QPixmap* GetIconPixmap() const = 0;
    void UpdateView() override;

private slots:
    void LabelClicked();

private:
    void Toggle();

    CClickableLabel* m_pIcon = nullptr;
    bool m_bCheckable = false;
    bool m_bChecked = false;
};

// A cooling position: cooling on or off by touch, its current temperature and,
// while cooling, the target; a warning look when the two lie further apart than
// the allowed range. Temperatures are in tenths of a degree Celsius.
class KGUICONTROLS_EXPORT CWuvSlotCtrlCooling : public CWuvSlotCtrlToggle
{
    Q_OBJECT

public:
    explicit CWuvSlotCtrlCooling(QWidget* parent = nullptr);
    ~CWuvSlotCtrlCooling() override;

    void SetCooling(bool cooling);
    bool IsCooling() const;
    void SetCurrentTemperature(int tenths);
    void SetTargetTemperature(int tenths);
    // Shows "-" and reads as invalid.
    void ClearCurrentTemperature();
    void ClearTargetTemperature();
    int GetCurrentTemperature(bool* valid = nullptr) const;
    int GetTargetTemperature(bool* valid = nullptr) const;
    void SetTemperatureRange(int tenths);
    int GetTemperatureRange() const;
    // The target and the current temperature differ by more than the range.
    bool IsErroneous() const override;

    const TPaintInfo& GetPaintInfo() const override;

protected:
    const QPixmap* GetIconPixmap() const override;
    void UpdateView() override;

    static const QString CoolingImages;
    static TPaintInfo PositionActive;
    static TPaintInfo PositionActiveWarning;
    static TPaintInfo PositionPassive;
    static TPaintInfo PositionDisabled;
    static QPixmap* CoolingOffSwitchIcon;
    static QPixmap* CoolingOnSwitchIcon;

private:
    static void Initialize();
    static bool IsInitialized;

    int m_CurrentTemperature = 0;
    int m_TargetTemperature = 0;
    int m_TemperatureRange = 20;
    QLabel* lbCurrentText = nullptr;
    QLabel* lbCurrentTemperature = nullptr;
    QLabel* lbCurrentC = nullptr;
    QLabel* lbTargetText = nullptr;
    QLabel* lbTargetTemperature = nullptr;
    QLabel* lbTargetC = nullptr;
};
