/*
 * Takes over the painting of an existing push button through an event filter. SetButton() releases
 * the former button before it binds the next, and from then on each paint event of the bound
 * button is drawn with the proxy's looks. The button is not owned: its destroyed signal clears the
 * pointer, and the proxy's destructor unbinds a button that still lives.
 */
#include "CBitmappedButtonProxy.h"

#include <QEvent>
#include <QPushButton>

CBitmappedButtonProxy::CBitmappedButtonProxy(QPushButton* button) : QObject(nullptr)
{
    SetButton(button);
}

CBitmappedButtonProxy::~CBitmappedButtonProxy()
{
    Unbind();
}

void CBitmappedButtonProxy::Unbind()
{
    if (!m_pButton)
        return;
    m_pButton->removeEventFilter(this);
    disconnect(m_pButton, &QObject::destroyed, this, &CBitmappedButtonProxy::OnButtonDestroyed);
    m_pButton = nullptr;
}

void CBitmappedButtonProxy::SetButton(QPushButton* button)
{
    if (button == m_pButton)
        return;
    Unbind();
    m_pButton = button;
    if (m_pButton) {
        m_pButton->installEventFilter(this);
        connect(m_pButton, &QObject::destroyed, this, &CBitmappedButtonProxy::OnButtonDestroyed);
    }
}

QPushButton* CBitmappedButtonProxy::GetButton() const
{
    return m_pButton;
}

void CBitmappedButtonProxy::Update()
{
    if (m_pButton)
        m_pButton->update();
}

bool CBitmappedButtonProxy::eventFilter(QObject* watched, QEvent* event)
{
    auto* pButton = qobject_cast<QPushButton*>(watched);
    if (pButton && event->type() == QEvent::Paint) {
        PaintBitmappedButton(this, pButton);
        // Returning true stops the event here; otherwise the button would paint itself over the
        // proxy's drawing.
        return true;
    }
    return false;
}

void CBitmappedButtonProxy::OnButtonDestroyed(QObject* object)
{
    if (!object)
        return;
    // The button is half destroyed: only its QObject part may be touched.
    object->removeEventFilter(this);
    disconnect(object, &QObject::destroyed, this, &CBitmappedButtonProxy::OnButtonDestroyed);
    m_pButton = nullptr;
}

#include "moc_CBitmappedButtonProxy.cpp"
