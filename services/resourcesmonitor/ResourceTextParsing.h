#pragma once

#include <QList>
#include <QString>

// Readers of the monitor's figure texts (see IResourceTexts).
namespace ResourcesMonitor
{
// The number of the first "<name>: <number> kB" entry of a meminfo text;
// false when the text has none.
bool FindMemoryFigure(const QString& text, const QString& name, double& kilobytes);

enum class EDiskLine
{
    Found,
    NoLine,  // no line names the device
    TooShort // the device's line has fewer than five fields after the name
};

// The figures of the first line of a "df -m" text that names the device as a
// field of its own: total, used and available 1M-blocks. The fields after the
// device are split at white space; a field that is not a number counts as 0.
EDiskLine FindDiskFigures(const QString& text, const QString& device, double& total, double& used, double& available);
}
