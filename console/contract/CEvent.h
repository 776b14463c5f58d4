#pragma once

#include <QEvent>

// Base of every console event. The plug-in manager posts one clone per receiver, and Qt
// deletes each posted clone after delivery, so every class gives a full copy of itself.
class CEvent : public QEvent
{
public:
    explicit CEvent(QEvent::Type type) : QEvent(type) {}
    ~CEvent() override = default;

    // A new heap copy of the same class with the same type and fields.
    virtual CEvent* Clone() const = 0;

    CEvent* clone() const override { return Clone(); }

protected:
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;
};
