#pragma once

#include "console/contract/ConsoleEvents.h"
#include "console/contract/IOption.h"
#include "filetransfer/plugin/carriers/IVolumeSource.h"

#include <QFont>
#include <QGuiApplication>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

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
// Options by name: the console's or the plug-in's as a page sees them.
class COptions : public QObject, public IOption
{
public:
    QVariant GetOption(const QString& name) const override { return m_options.value(name); }
    void SetOption(const QString& name, const QVariant& value) override { m_options.insert(name, value); }
    void WriteSettings() override {}
    void ReadSettings() override {}

    // Device-changed events sent to this object (as to the console's main window).
    QStringList m_devices;
    int m_nLogouts = 0;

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
            return true;
        }
        return QObject::event(pEvent);
    }

private:
    QMap<QString, QVariant> m_options;
};

// Volumes of the test's choosing.
class CFakeVolumes : public IVolumeSource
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
