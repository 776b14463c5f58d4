#pragma once

#include "ValidatorsBuild.h"

#include <QAbstractButton>
#include <QValidator>

namespace VALIDATORS_NS
{
// The rule every validator with an error button follows: the button shows while
// the result is not Acceptable and hides when it is; Invalid is answered as
// Intermediate, so the edit never blocks a keystroke. Without a button only the
// answer is mapped. Values outside the three states are returned unchanged.
QValidator::State ApplyErrorButtonRule(QValidator::State result, QAbstractButton* pButton);

// Hides the button and connects its clicked(bool) to the validator's slot
// OnbtnErrorButtonClicked(bool), once. Nothing for a null button.
template<class TValidator>
void AttachErrorButton(QAbstractButton* pButton, TValidator* pValidator)
{
    if (!pButton)
        return;
    pButton->hide();
    QObject::connect(pButton, &QAbstractButton::clicked, pValidator, &TValidator::OnbtnErrorButtonClicked,
                     Qt::UniqueConnection);
}

// Undoes AttachErrorButton; the button's visibility stays as it is.
template<class TValidator>
void DetachErrorButton(QAbstractButton* pButton, TValidator* pValidator)
{
    if (!pButton)
        return;
    QObject::disconnect(pButton, &QAbstractButton::clicked, pValidator, &TValidator::OnbtnErrorButtonClicked);
}
} // namespace VALIDATORS_NS
