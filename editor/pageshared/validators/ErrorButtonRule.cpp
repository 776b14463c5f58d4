/*
 * Turns a validator's verdict into the answer for the edit and switches the error button to match.
 */
#include "ErrorButtonRule.h"

namespace VALIDATORS_NS
{
QValidator::State ApplyErrorButtonRule(QValidator::State result, QAbstractButton* pButton)
{
    switch (result) {
    case QValidator::Invalid:
    case QValidator::Intermediate:
        if (pButton)
            pButton->show();
        return QValidator::Intermediate;
    case QValidator::Acceptable:
        if (pButton)
            pButton->hide();
        return QValidator::Acceptable;
    }
    // Reached only by a value outside the enum; the button stays as it is.
    return result;
}
} // namespace VALIDATORS_NS
