#pragma once

#include <QString>
#include <QVariant>

// Options by name. The console's main window offers its options through this interface,
// and every plug-in is one (IPlugin derives from it). Keep the operations in this order.
class IOption
{
public:
    virtual ~IOption() = default;

    // The option's value; an invalid QVariant when no option of that name is set.
    virtual QVariant GetOption(const QString& name) const = 0;
    // Stores the value under the name; a new name is added.
    virtual void SetOption(const QString& name, const QVariant& value) = 0;
    // Writes the owner's options to the settings store.
    virtual void WriteSettings() = 0;
    // Reads them from the settings store into the options.
    virtual void ReadSettings() = 0;
};
