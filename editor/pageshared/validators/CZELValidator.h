#pragma once

#include "ValidatorsBuild.h"

#if VALIDATORS_EDITOR_BUILD
#include "platform/klog/CKTracerSupport.h"
#endif

#include <QPointer>
#include <QString>
#include <QValidator>
#include <QVariant>

class QAbstractButton;
class QWidget;

namespace VALIDATORS_NS
{
// A validator that never blocks typing. It hands the check to an inner
// validator, answers Intermediate where that one says Invalid, shows the
// input's error button while the text is not Acceptable and hides it when it
// is, and remembers the inner validator's last answer so that a page can ask
// later whether its input is good. A click on the error button explains the
// problem in a warning box: in the editor with the title and text a page set,
// in the calculator with the process event the page set.
//
// Neither the inner validator nor the button is owned; a button destroyed
// before the validator is simply forgotten.
class CZELValidator : public QValidator
#if VALIDATORS_EDITOR_BUILD
    ,
                      public CKTracerSupport
#endif
{
    Q_OBJECT

public:
    // The parent, when it is a widget, is the page whose warning boxes this
    // validator opens. A non-null error button is hidden at once.
    CZELValidator(QObject* pParent, QValidator* pValidator, QAbstractButton* pErrorButton);
    ~CZELValidator() override;

    // Replaces the inner validator; answers the previous one (the caller
    // decides about it).
    QValidator* SetValidator(QValidator* pValidator);

    // The inner validator's answer at the last validate (Invalid stays
    // Invalid here); Acceptable before the first check.
    QValidator::State GetLastState() const;

    QValidator::State validate(QString& input, int& pos) const override;

#if VALIDATORS_EDITOR_BUILD
    // Binds another error button: the current one is disconnected and
    // forgotten (its visibility stays), a new one is hidden until the next
    // check. Nothing when it is the current button.
    void SetErrorButton(QAbstractButton* pErrorButton);
    // Title (translated when shown) and text of the warning box.
    void SetErrorText(const QString& title, const QString& text);
    // The text under the title "Invalid input".
    void SetErrorMessage(const QString& text);

    const char* GetTracerCategory() const override;
#else
    // The process event the warning button shows: code, type and up to four
    // parameters (an invalid variant is an absent parameter). A code of -1
    // means no event: the button then shows the plain warning box.
    void SetErrorEvent(int code, int type, const QVariant& p1 = QVariant(), const QVariant& p2 = QVariant(),
                       const QVariant& p3 = QVariant(), const QVariant& p4 = QVariant());
#endif

public slots:
    void OnbtnErrorButtonClicked(bool checked);

private:
    QPointer<QAbstractButton> m_pErrorButton;
    QString m_errorText;
#if VALIDATORS_EDITOR_BUILD
    QString m_errorTitle;
#endif
    QValidator* m_pValidator = nullptr;
    mutable QValidator::State m_lastState = QValidator::Acceptable;
#if VALIDATORS_EDITOR_BUILD
    QWidget* m_pPageWidget = nullptr;
#else
    int m_nEventCode = -1;
    int m_nEventType = 0;
    QVariant m_eventParameters[4];
#endif
};
} // namespace VALIDATORS_NS
