/*
 * Tracks the one button whose mouse press awaits its release, in a pointer shared by all buttons
 * of the process. A press sets the pointer, a release clears it, and RejectPendingClicks() clears
 * it in between, which makes the coming release pass without a click. The rest builds a readable
 * description of a button from its text, dialog and object name.
 */
#include "CJovButton.h"

#include <QMouseEvent>

CJovButton* CJovButton::m_MousePressButton = nullptr;
bool CJovButton::m_bLoggingDisabled = false;

CJovButton::CJovButton(QWidget* parent) : QPushButton(parent) {}

CJovButton::CJovButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

CJovButton::~CJovButton()
{
    // Without this the shared pointer would outlive the button, and RejectPendingClicks() would
    // call into a deleted object.
    if (m_MousePressButton == this)
        m_MousePressButton = nullptr;
}

bool CJovButton::RejectPendingClicks()
{
    if (m_MousePressButton) {
        m_MousePressButton->setDown(false);
        m_MousePressButton = nullptr;
    }
    return true;
}

void CJovButton::setLoggingDisabled(bool disabled)
{
    m_bLoggingDisabled = disabled;
}

const CJovButton* CJovButton::GetPendingPressButton()
{
    return m_MousePressButton;
}

void CJovButton::mousePressEvent(QMouseEvent* pEvent)
{
    // Set before the base class runs, because that emits pressed(), and a slot may already want to
    // reject the click.
    m_MousePressButton = this;
    QPushButton::mousePressEvent(pEvent);
}

void CJovButton::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (!m_MousePressButton) {
        // The press was rejected (or its button is gone): no click.
        setDown(false);
        return;
    }
    QPushButton::mouseReleaseEvent(pEvent);
    // Cleared after the base class has emitted clicked(), so a directly called slot still sees a
    // pending button.
    m_MousePressButton = nullptr;
}

QString CJovButton::GetButtonDescription() const
{
    QString description = text();
    description.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (description.isEmpty())
        return objectName();
    const QString dialog = GetDialogName();
    if (dialog.isEmpty())
        return QStringLiteral("\"%1\" (%2)").arg(description, objectName());
    // This form of arg() fills all places in one pass, so a button text that itself contains "%2"
    // is left as it is.
    return QStringLiteral("\"%1\" (%2::%3)").arg(description, dialog, objectName());
}

QString CJovButton::GetDialogName() const
{
    return GUIControls::GetDialogName(this);
}

QString GUIControls::GetDialogName(const QObject* object)
{
    for (const QObject* current = object; current; current = current->parent()) {
        // The name comes from the nearest class with Q_OBJECT; a dialog class without the macro
        // reports its base, such as QDialog, which matches as well.
        const QString name = QString::fromLatin1(current->metaObject()->className());
        if (name.contains(QLatin1String("Dialog")))
            return name;
    }
    return QString();
}

#include "moc_CJovButton.cpp"
