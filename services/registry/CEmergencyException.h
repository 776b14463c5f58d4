#pragma once

#include <QString>

// Thrown by the component registry when code asks for a component that no
// one has published; carries the text of the missing interface.
class CEmergencyException
{
public:
    explicit CEmergencyException(const QString& message) : m_message(message) {}

    const QString& GetMessage() const { return m_message; }

private:
    QString m_message;
};
