#pragma once

#include "ValidatorsBuild.h"

#include <QIntValidator>
#include <QPointer>
#include <QString>

class QAbstractButton;

namespace VALIDATORS_NS
{
// An integer range validator that never blocks typing: letters and numbers
// outside [bottom, top] are answered Intermediate, and the input's error button
// shows until the text is a number in range. A click on the button opens a
// warning box with the title and text set here ("Invalid input" and
// "Invalid Input" until SetErrorText).
class CIntRangeValidator : public QIntValidator
{
    Q_OBJECT

public:
    CIntRangeValidator(int bottom, int top, QObject* pParent, QAbstractButton* pErrorButton);
    ~CIntRangeValidator() override;

    void SetErrorText(const QString& title, const QString& text);

    QValidator::State validate(QString& input, int& pos) const override;

public slots:
    void OnbtnErrorButtonClicked(bool checked);

private:
    QPointer<QAbstractButton> m_pErrorButton;
    QString m_errorText;
    QString m_errorTitle;
};
} // namespace VALIDATORS_NS
