/*
 * Wraps another validator so that its verdict drives an error button while the edit stays open for
 * typing. validate() asks the inner validator, keeps the raw answer for GetLastState(), then lets
 * the button rule switch the button and soften the answer. What a click on the button explains
 * depends on the build: a stored title and text in the editor, a process event or a plain warning
 * otherwise.
 */
#include "CZELValidator.h"

#include "ErrorButtonRule.h"

#include "ZELGUIControls/CZELMessageBox.h"

#if VALIDATORS_EDITOR_BUILD
#include "platform/klog/CKTracer.h"

#include <QElapsedTimer>
#else
#include "core/procevent/CProcEvent.h"
#include "widgets/eventdisplay/ProcEventDisplay.h"
#endif

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWidget>

namespace VALIDATORS_NS
{
CZELValidator::CZELValidator(QObject* pParent, QValidator* pValidator, QAbstractButton* pErrorButton)
    : QValidator(pParent)
    , m_errorText(QStringLiteral("Invalid Input"))
    , m_pValidator(pValidator)
#if VALIDATORS_EDITOR_BUILD
    , m_pPageWidget(qobject_cast<QWidget*>(pParent))
#endif
{
    if (pErrorButton) {
        m_pErrorButton = pErrorButton;
        AttachErrorButton(pErrorButton, this);
    }
}

CZELValidator::~CZELValidator()
{
    DetachErrorButton(m_pErrorButton.data(), this);
}

// Only swaps the pointer: the last state and the button still reflect the previous validator until
// validate() runs again.
QValidator* CZELValidator::SetValidator(QValidator* pValidator)
{
    QValidator* pPrevious = m_pValidator;
    m_pValidator = pValidator;
    return pPrevious;
}

QValidator::State CZELValidator::GetLastState() const
{
    return m_lastState;
}

QValidator::State CZELValidator::validate(QString& input, int& pos) const
{
#if VALIDATORS_EDITOR_BUILD
    QElapsedTimer timer;
    timer.start();
#endif
    // Without an inner validator every text counts as Acceptable, so the button is hidden.
    const QValidator::State result = m_pValidator ? m_pValidator->validate(input, pos) : QValidator::Acceptable;
    // Stored before the rule maps it: for an Invalid text GetLastState() reports Invalid, while
    // the edit receives Intermediate.
    m_lastState = result;
    const QValidator::State answer = ApplyErrorButtonRule(result, m_pErrorButton.data());
#if VALIDATORS_EDITOR_BUILD
    GetTracer().Debug("[###][ID: x][###][%d ms] ProcessDefintion validation performed (Input: %s, Pos: %d).",
                      static_cast<int>(timer.elapsed()), CKTracer::Printable(input).constData(), pos);
#endif
    return answer;
}

#if VALIDATORS_EDITOR_BUILD

void CZELValidator::SetErrorButton(QAbstractButton* pErrorButton)
{
    // Attaching hides the button, so going on with the same one would hide an error that is still
    // showing.
    if (pErrorButton == m_pErrorButton.data())
        return;
    DetachErrorButton(m_pErrorButton.data(), this);
    m_pErrorButton = pErrorButton;
    AttachErrorButton(pErrorButton, this);
}

void CZELValidator::SetErrorText(const QString& title, const QString& text)
{
    m_errorTitle = title;
    m_errorText = text;
}

void CZELValidator::SetErrorMessage(const QString& text)
{
    SetErrorText(QStringLiteral("Invalid input"), text);
}

const char* CZELValidator::GetTracerCategory() const
{
    return "ProcessDefinition";
}

void CZELValidator::OnbtnErrorButtonClicked(bool)
{
    // The stored title is the translation key, looked up at click time in the context "QObject";
    // without a translation the title itself is shown.
    const QString title = QCoreApplication::translate("QObject", m_errorTitle.toLatin1().constData());
    CZELMessageBox::warning(m_pPageWidget, title, m_errorText, QMessageBox::Ok, QMessageBox::NoButton);
}

#else

// Only stores the data; the event is built at the click, so a later call changes what an already
// visible button explains.
void CZELValidator::SetErrorEvent(int code, int type, const QVariant& p1, const QVariant& p2, const QVariant& p3,
                                  const QVariant& p4)
{
    m_nEventCode = code;
    m_nEventType = type;
    m_eventParameters[0] = p1;
    m_eventParameters[1] = p2;
    m_eventParameters[2] = p3;
    m_eventParameters[3] = p4;
}

void CZELValidator::OnbtnErrorButtonClicked(bool)
{
    if (m_nEventCode == -1) {
        CZELMessageBox::warning(nullptr, tr("Invalid input"), m_errorText, QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    const CProcEvent event(m_nEventCode, m_nEventType, m_eventParameters[0], m_eventParameters[1], m_eventParameters[2],
                           m_eventParameters[3]);
    ShowProcEventMessage(qobject_cast<QWidget*>(parent()), event, QString());
}

#endif
} // namespace VALIDATORS_NS

#include "moc_CZELValidator.cpp"
