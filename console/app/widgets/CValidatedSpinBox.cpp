/*
 * Checks the raw text of the line edit with the spin box's own validate and emits the verdict
 * after edits, key presses and mouse presses.
 */
#include "CValidatedSpinBox.h"

#include <QKeyEvent>
#include <QLineEdit>

CValidatedSpinBox::CValidatedSpinBox(QWidget* parent) : QSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::textChanged, this, &CValidatedSpinBox::NotifyTextChanged);
    connect(this, &QAbstractSpinBox::editingFinished, this, &CValidatedSpinBox::NotifyTextChanged);
}

void CValidatedSpinBox::SetRangeAndValue(int minimum, int maximum, int step, int value)
{
    // The range goes first because setValue clamps: under Qt's default range of 0 to 99, a value
    // of 200 would become 99.
    setRange(minimum, maximum);
    setSingleStep(step);
    setValue(value);
}

bool CValidatedSpinBox::IsTextValid() const
{
    // Local copies, as validate takes both by reference and may change them.
    QString text = lineEdit()->text();
    int position = lineEdit()->cursorPosition();
    return validate(text, position) == QValidator::Acceptable;
}

void CValidatedSpinBox::NotifyTextChanged()
{
    emit textChanged(IsTextValid());
}

void CValidatedSpinBox::keyPressEvent(QKeyEvent* event)
{
    // With a range of 10 to 99 and value 42, deleting the 2 leaves "4", which is not acceptable;
    // Return restores 42.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !IsTextValid()) {
        // Put the last valid value back and keep the key from the dialog's default button.
        setProperty("value", property("value"));
        event->accept();
    } else {
        QAbstractSpinBox::keyPressEvent(event);
    }
    emit textChanged(IsTextValid());
}

void CValidatedSpinBox::mousePressEvent(QMouseEvent* event)
{
    QAbstractSpinBox::mousePressEvent(event);
    emit textChanged(IsTextValid());
}

#include "moc_CValidatedSpinBox.cpp"
