/*
 * Checks integer input with QIntValidator and passes the verdict through the error button rule,
 * which switches the button and softens Invalid to Intermediate. A click on the button comes back
 * to the validator, which opens a warning box with the stored title and text.
 */
#include "CIntRangeValidator.h"

#include "ErrorButtonRule.h"

#include "ZELGUIControls/CZELMessageBox.h"

#include <QCoreApplication>

namespace VALIDATORS_NS
{
CIntRangeValidator::CIntRangeValidator(int bottom, int top, QObject* pParent, QAbstractButton* pErrorButton)
    : QIntValidator(bottom, top, pParent)
    , m_pErrorButton(pErrorButton)
    , m_errorText(QStringLiteral("Invalid Input"))
    , m_errorTitle(tr("Invalid input"))
{
    AttachErrorButton(pErrorButton, this);
}

CIntRangeValidator::~CIntRangeValidator()
{
    // The QPointer is null when the button was destroyed first, and the detach then does nothing.
    DetachErrorButton(m_pErrorButton.data(), this);
}

void CIntRangeValidator::SetErrorText(const QString& title, const QString& text)
{
    m_errorTitle = title;
    m_errorText = text;
}

QValidator::State CIntRangeValidator::validate(QString& input, int& pos) const
{
    return ApplyErrorButtonRule(QIntValidator::validate(input, pos), m_pErrorButton.data());
}

void CIntRangeValidator::OnbtnErrorButtonClicked(bool)
{
    const QString title = QCoreApplication::translate("QObject", m_errorTitle.toLatin1().constData());
    CZELMessageBox::warning(nullptr, title, m_errorText, QMessageBox::Ok, QMessageBox::NoButton);
}
} // namespace VALIDATORS_NS

#include "moc_CIntRangeValidator.cpp"
