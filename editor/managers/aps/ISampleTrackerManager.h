#pragma once

#include <QStringList>

namespace AcsEditor
{
// The sample tracker as the assay parameter set checks ask it: the cycler file formats it
// knows. Nothing in the suite provides one.
class ISampleTrackerManager
{
public:
    virtual ~ISampleTrackerManager() = default;
    virtual QStringList GetCyclerFileFormats() const = 0;
};
} // namespace AcsEditor
