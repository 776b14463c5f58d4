#pragma once

#include "CEvent.h"

#include <QString>
#include <QUuid>
#include <QVariant>

// Event types of the console events.
inline constexpr QEvent::Type kConsoleEventOptionChanged = static_cast<QEvent::Type>(1000);
inline constexpr QEvent::Type kConsoleEventSessionChanged = static_cast<QEvent::Type>(1001);
inline constexpr QEvent::Type kConsoleEventPluginActivated = static_cast<QEvent::Type>(1002);
inline constexpr QEvent::Type kConsoleEventDeviceChanged = static_cast<QEvent::Type>(1003);
inline constexpr QEvent::Type kConsoleEventPluginAccepted = static_cast<QEvent::Type>(1004);
inline constexpr QEvent::Type kConsoleEventCall = static_cast<QEvent::Type>(1005);
inline constexpr QEvent::Type kConsoleEventLogout = static_cast<QEvent::Type>(1006);

// Whether the type is one of the console events above.
inline constexpr bool IsConsoleEventType(int type)
{
    return type >= kConsoleEventOptionChanged && type <= kConsoleEventLogout;
}

// The console's options changed; receivers read the new values through IOption.
class COptionChangedEvent : public CEvent
{
public:
    COptionChangedEvent() : CEvent(kConsoleEventOptionChanged) {}
    COptionChangedEvent* Clone() const override { return new COptionChangedEvent; }
};

// A session began or ended; receivers read "SessionId" and the rest through IOption.
class CSessionChangedEvent : public CEvent
{
public:
    CSessionChangedEvent() : CEvent(kConsoleEventSessionChanged) {}
    CSessionChangedEvent* Clone() const override { return new CSessionChangedEvent; }
};

// A plug-in became the current one (or is announced again).
class CPluginActivatedEvent : public CEvent
{
public:
    explicit CPluginActivatedEvent(const QUuid& id) : CEvent(kConsoleEventPluginActivated), m_id(id) {}
    CPluginActivatedEvent* Clone() const override { return new CPluginActivatedEvent(m_id); }
    QUuid GetId() const { return m_id; }

private:
    QUuid m_id;
};

// A removable volume arrived or was removed. The kind is the low byte of the device-change
// code (kDeviceArrival, kDeviceRemoveComplete); the volume is named by its drive letter where
// the system has letters, else by its mount root (the drive is then 0).
class CDeviceChangedEvent : public CEvent
{
public:
    static constexpr unsigned char kDeviceArrival = 0x00;
    static constexpr unsigned char kDeviceRemoveComplete = 0x04;

    CDeviceChangedEvent(unsigned char kind, char drive, const QString& root = QString())
        : CEvent(kConsoleEventDeviceChanged), m_kind(kind), m_drive(drive), m_root(root)
    {}
    CDeviceChangedEvent* Clone() const override { return new CDeviceChangedEvent(m_kind, m_drive, m_root); }
    unsigned char GetKind() const { return m_kind; }
    bool IsArrival() const { return m_kind == kDeviceArrival; }
    char GetDrive() const { return m_drive; }
    QString GetRoot() const { return m_root; }

private:
    unsigned char m_kind;
    char m_drive;
    QString m_root;
};

// A plug-in was accepted by the console.
class CPluginAcceptedEvent : public CEvent
{
public:
    explicit CPluginAcceptedEvent(const QUuid& id) : CEvent(kConsoleEventPluginAccepted), m_id(id) {}
    CPluginAcceptedEvent* Clone() const override { return new CPluginAcceptedEvent(m_id); }
    QUuid GetId() const { return m_id; }

private:
    QUuid m_id;
};

// A call from one plug-in to another: first as a probe (IPluginManager::IsEventAccepted,
// argument: the file type), then for real (IPluginManager::PostEvent, argument: the file path).
// The result travels unread by the console.
class CCallEvent : public CEvent
{
public:
    CCallEvent(const QUuid& sender, const QString& method, const QVariant& argument,
               const QVariant& result = QVariant())
        : CEvent(kConsoleEventCall), m_sender(sender), m_method(method), m_argument(argument), m_result(result)
    {}
    CCallEvent* Clone() const override { return new CCallEvent(m_sender, m_method, m_argument, m_result); }

    QUuid GetSender() const { return m_sender; }
    QString GetMethod() const { return m_method; }
    QVariant GetArgument() const { return m_argument; }
    QVariant GetResult() const { return m_result; }
    void SetResult(const QVariant& result) { m_result = result; }

private:
    QUuid m_sender;
    QString m_method;
    QVariant m_argument;
    QVariant m_result;
};

// Asks the console to end its session (sent to the QObject behind the console's IOption).
class CLogoutEvent : public CEvent
{
public:
    CLogoutEvent() : CEvent(kConsoleEventLogout) {}
    CLogoutEvent* Clone() const override { return new CLogoutEvent; }
};
