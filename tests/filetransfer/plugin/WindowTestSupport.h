#pragma once

#include "console/contract/ConsoleEvents.h"
#include "console/contract/IOption.h"
#include "filetransfer/plugin/carriers/IVolumeSource.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "tests/support/CFakeOptionMap.h"
#include "tests/support/CMessageBoxRecorder.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <vector>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

namespace FileTransferTest
{
// The console's options as a page sees them; the object also takes the events the console's
// main window takes.
class COptions : public QObject, public CFakeOptionMap
{
public:
    // Device-changed events sent to this object (as to the console's main window).
    QStringList m_devices;
    int m_nLogouts = 0;
    // When set, a logout does what the console does: it forgets the session (host, port and
    // session id) and posts the session-changed event to this page.
    QObject* m_pPage = nullptr;

protected:
    bool event(QEvent* pEvent) override
    {
        if (pEvent->type() == kConsoleEventDeviceChanged) {
            const auto* pDevice = static_cast<CDeviceChangedEvent*>(pEvent);
            m_devices << (pDevice->IsArrival() ? QStringLiteral("+") : QStringLiteral("-")) + pDevice->GetRoot();
            return true;
        }
        if (pEvent->type() == kConsoleEventLogout) {
            ++m_nLogouts;
            if (m_pPage && !GetOption(QStringLiteral("SessionId")).isNull()) {
                for (const char* name : {"Host", "Port", "SessionId"})
                    SetOption(QLatin1String(name), QVariant());
                QCoreApplication::postEvent(m_pPage, new CSessionChangedEvent);
            }
            return true;
        }
        return QObject::event(pEvent);
    }
};

// Volumes of the test's choosing.
class CFakeVolumes : public FileTransfer::IVolumeSource
{
public:
    QList<platform::SVolume> GetVolumes() const override { return m_volumes; }

    void Set(const QList<platform::SVolume>& volumes)
    {
        m_volumes = volumes;
        emit VolumesChanged();
    }

    static platform::SVolume Volume(const char* root, platform::EDriveKind kind, const char* device = "/dev/sdx1")
    {
        platform::SVolume volume;
        volume.root = QLatin1String(root);
        volume.device = QLatin1String(device);
        volume.fileSystem = QStringLiteral("vfat");
        volume.kind = kind;
        return volume;
    }

private:
    QList<platform::SVolume> m_volumes;
};

// The suite's font, as the console sets it.
inline void UseSuiteFont()
{
    QGuiApplication::setFont(QFont(QStringLiteral("Arial"), 8));
}
}
