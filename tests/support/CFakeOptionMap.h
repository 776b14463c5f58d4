#pragma once

#include "console/contract/IOption.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Options by name in memory, as the console's options or a plug-in object hold them; settings
// are neither read nor written.
class CFakeOptionMap : public IOption
{
public:
    QVariant GetOption(const QString& name) const override { return m_options.value(name); }
    void SetOption(const QString& name, const QVariant& value) override { m_options.insert(name, value); }
    void WriteSettings() override {}
    void ReadSettings() override {}

private:
    QMap<QString, QVariant> m_options;
};
