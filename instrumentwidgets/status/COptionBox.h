#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/buttons/CSwitchButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>

// A check box shown as a caption and two or three switches ("No", "Maybe",
// "Yes") of which at most one is chosen; the chosen switch sets the box's
// own check state.
class KGUICONTROLS_EXPORT COptionBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit COptionBox(QWidget* parent = nullptr);

    void setCheckState(Qt::CheckState state);
    void setOptionText(Qt::CheckState state, QString text) const;
    QString getOptionText(Qt::CheckState state);
    virtual void setText(QString text);
    void SetButtonStyle(ESwitchButtonStyle style);
    // Enables or disables the switches (not the box or its caption).
    void SetEnabled(bool enabled);
    void setTristate(bool tristate);
    void SetOrientation(Qt::Orientation orientation);
    void SetSwapButtonOrder(bool swap);
    bool GetSwapButtonOrder() const;
    CSwitchButton* GetButton(Qt::CheckState state) const;
    QLabel* GetCaption() const;
    // The size its caption and switches need (a check box's own hint knows nothing of them).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void ButtonClicked(bool checked);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void UpdateLayout();

    QPointer<CSwitchButton> m_Buttons[3];
    QPointer<QLabel> m_pCaption;
    QPointer<QButtonGroup> m_pGroup;
    int m_ButtonWidth = 81;
    Qt::Orientation m_Orientation = Qt::Horizontal;
    bool m_bSwap = false;
};
