#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QColor>
#include <QLabel>
#include <QMap>

// A flat progress bar: the value counts as a percentage of the width.
class KGUICONTROLS_EXPORT CProgressbar : public QLabel
{
    Q_OBJECT

public:
    enum ProgressBarColor : int
    {
        DarkBlue = 0,
        LightBlue = 1,
        Grey = 2,
        Green = 3,
        LightGreen = 4
    };

    explicit CProgressbar(QWidget* parent = nullptr);

    // The maximum is at least the minimum; a value outside the range becomes the minimum.
    void setRange(int minimum, int maximum);
    // Values outside the range are ignored.
    void setValue(int value);
    int value() const;
    int GetMax() const;
    // The bar's own enabled flag (not QWidget's): a clear flag draws it grey.
    void enable(bool enabled);
    bool isEnabled() const;
    void SetProgressColor(ProgressBarColor progress, ProgressBarColor rest);

private slots:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    int m_Value = 0;
    int m_Minimum = 0;
    int m_Maximum = 0;
    bool m_Enabled = false;
    QColor m_ProgressColor = QColor(27, 49, 106);
    QColor m_RestColor = QColor(133, 167, 213);
    QMap<ProgressBarColor, QColor> m_Colors;
};
