#pragma once

#include <QSpinBox>

// A spin box that reports after every edit whether its text is a valid value, and keeps
// Return and Enter from committing an invalid text.
class CValidatedSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit CValidatedSpinBox(QWidget* parent = nullptr);

    // Sets the range, the single step and the value, in this order.
    void SetRangeAndValue(int minimum, int maximum, int step, int value);
    // Whether the current text is an acceptable value.
    bool IsTextValid() const;

signals:
    void textChanged(bool valid);

public slots:
    void NotifyTextChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
