#pragma once

#include "IPlugin.h"
#include "platform/sys/CFileVersion.h"

#include <QIcon>
#include <QMap>
#include <QSettings>
#include <QSize>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

// An option a plug-in keeps in its settings group, with the value it takes when the settings hold
// none. The value read is given the type of the default, or, for an option whose default is of
// another kind than the values written (a text whose default is a list), kept as stored.
struct SStoredOption
{
    enum EType
    {
        TypeOfDefault,
        TypeAsStored
    };

    const char* name;
    QVariant defaultValue;
    EType type = TypeOfDefault;
};

// The image files of a plug-in's icon: the current plug-in's (QIcon::Selected), the usual one
// and the disabled one, each of the given size (an empty size: the file's own).
struct SPluginIcon
{
    SPluginIcon(QString activeFile, QString enabledFile, QString disabledFile, QSize fileSize = QSize())
        : active(std::move(activeFile))
        , enabled(std::move(enabledFile))
        , disabled(std::move(disabledFile))
        , size(fileSize)
    {}

    QString active;
    QString enabled;
    QString disabled;
    QSize size;
};

// The housekeeping every console plug-in object shares: the options map behind IOption, the
// settings of a table of stored options in the group named by the plug-in's identifier, the
// version, the icon and the operations that most plug-ins answer the same way. The plug-in
// object derives from it with its own interface (IPlugin or an interface derived from it) and
// adds its identity (name, identifier, caption, shortcut, tip, features, info text) and its
// factories (GetMainWindow, GetOptionsPage). It declares no operation of IPlugin anew, so the
// slots of IPlugin keep their order.
//
// The plug-in object traces as its own class: it derives from CKTracerSupport itself, so that
// Qt's cast answers that name too.
// Header-only: each plug-in module compiles its own copy, with its own version.
template<class TInterface = IPlugin>
class CPluginBase : public TInterface
{
public:
    // The version text defaults to the version the build gives the calling module.
    explicit CPluginBase(SPluginIcon icon, std::vector<SStoredOption> storedOptions = {},
                         const QString& versionText = CFileVersion::GetBuildVersionText())
        : m_icon(std::move(icon)), m_storedOptions(std::move(storedOptions)), m_version(versionText)
    {}

    // IOption
    QVariant GetOption(const QString& name) const override { return m_options.value(name); }
    void SetOption(const QString& name, const QVariant& value) override { m_options.insert(name, value); }
    void WriteSettings() override
    {
        QSettings settings;
        settings.beginGroup(this->GetId().toString());
        WriteToSettings(settings);
        settings.endGroup();
    }
    void ReadSettings() override
    {
        QSettings settings;
        settings.beginGroup(this->GetId().toString());
        ReadFromSettings(settings);
        settings.endGroup();
    }

    // IPlugin
    void GetVersion(int& major, int& minor, int& patch, int& build) const override
    {
        major = m_version.GetPart(0);
        minor = m_version.GetPart(1);
        patch = m_version.GetPart(2);
        build = m_version.GetPart(3);
    }
    QStringList GetFeatures() const override { return {}; }
    QIcon GetIcon() const override
    {
        QIcon icon;
        icon.addFile(m_icon.active, m_icon.size, QIcon::Selected, QIcon::Off);
        icon.addFile(m_icon.enabled, m_icon.size, QIcon::Normal, QIcon::Off);
        icon.addFile(m_icon.disabled, m_icon.size, QIcon::Disabled, QIcon::Off);
        return icon;
    }
    bool IsStartPlugin() const override { return false; }
    bool AcceptsEvent(QEvent*) const override { return false; }
    bool CanClose() override { return true; }
    QString GetCommandLineOptions() const override { return {}; }
    void SetCommandLineArguments(const QStringList&) override {}
    void Deactivate() override {}

protected:
    // Whether an option of the name is set (its value may be an invalid QVariant).
    bool HasOption(const QString& name) const { return m_options.contains(name); }

    // Inside the plug-in's settings group: the stored options. A plug-in that keeps more, or
    // sets options that follow from the ones read, extends these and calls them.
    virtual void ReadFromSettings(QSettings& settings)
    {
        for (const SStoredOption& option : m_storedOptions) {
            const QVariant stored = settings.value(QLatin1String(option.name), option.defaultValue);
            SetOption(QLatin1String(option.name),
                      option.type == SStoredOption::TypeAsStored ? stored : ConvertedLike(stored, option.defaultValue));
        }
    }
    // An option not set is written with its default.
    virtual void WriteToSettings(QSettings& settings)
    {
        for (const SStoredOption& option : m_storedOptions) {
            const QVariant value = GetOption(QLatin1String(option.name));
            settings.setValue(QLatin1String(option.name), value.isValid() ? value : option.defaultValue);
        }
    }

private:
    // The value with the type of the model (its default value when it does not convert).
    static QVariant ConvertedLike(QVariant value, const QVariant& model)
    {
        if (!model.isValid() || value.metaType() == model.metaType())
            return value;
        if (!value.convert(model.metaType()))
            return QVariant(model.metaType());
        return value;
    }

    QMap<QString, QVariant> m_options;
    SPluginIcon m_icon;
    std::vector<SStoredOption> m_storedOptions;
    CFileVersion m_version;
};
