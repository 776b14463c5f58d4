/*
 * Pulls single figures out of the memory and disk texts by pattern and by field position. The
 * output arguments are written only when a reader succeeds, so callers keep their values after a
 * miss.
 */
#include "ResourceTextParsing.h"

#include <QRegularExpression>
#include <QStringList>

namespace ResourcesMonitor
{
bool FindMemoryFigure(const QString& text, const QString& name, double& kilobytes)
{
    // The name is escaped and matched literally, without an anchor, so the first place in the text
    // where it stands before a colon and a kB number counts.
    const QRegularExpression pattern(QRegularExpression::escape(name) + QStringLiteral(":\\s*(\\d+)\\skB"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    kilobytes = match.captured(1).toDouble();
    return true;
}

namespace
{
// Where the device stands as a field of its own in the line: the index after
// it, or -1.
qsizetype FieldEnd(const QString& line, const QString& device)
{
    if (device.isEmpty())
        return -1;
    for (qsizetype at = line.indexOf(device); at >= 0; at = line.indexOf(device, at + 1)) {
        const qsizetype end = at + device.size();
        // Keeps /dev/sda1 from matching inside /dev/sda10: the character after the name is 0, not
        // a space, so the search moves on.
        const bool startsField = at == 0 || line.at(at - 1).isSpace();
        const bool endsField = end == line.size() || line.at(end).isSpace();
        if (startsField && endsField)
            return end;
    }
    return -1;
}

double Number(const QString& field)
{
    bool ok = false;
    const double value = field.toDouble(&ok);
    return ok ? value : 0.0;
}
}

EDiskLine FindDiskFigures(const QString& text, const QString& device, double& total, double& used, double& available)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const qsizetype end = FieldEnd(line, device);
        if (end < 0)
            continue;
        const QStringList fields = line.mid(end).trimmed().split(whiteSpace, Qt::SkipEmptyParts);
        // Five fields are needed: three figures, use% and mount point. A short line ends the
        // search; later lines are not tried.
        if (fields.size() < 5)
            return EDiskLine::TooShort;
        total = Number(fields.at(0));
        used = Number(fields.at(1));
        available = Number(fields.at(2));
        return EDiskLine::Found;
    }
    return EDiskLine::NoLine;
}
}
