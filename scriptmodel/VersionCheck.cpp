/*
 * Tests a version number against the range that can be loaded, both bounds included, and traces a
 * refusal as an error that names what was being loaded.
 */
#include "VersionCheck.h"

#include "platform/klog/CKTracer.h"

namespace SCRIPTMODEL_NS
{
bool IsLoadableVersion(const CKTracer& tracer, const char* name, int version, int current, int lowest,
                       ENewerVersionText text)
{
    if (version > current) {
        if (text == ENewerVersionText::WithColon)
            tracer.Error("Try to load %s version %i, while sw has version: %i", name, version, current);
        else
            tracer.Error("Try to load %s version %i, while sw has version %i", name, version, current);
        return false;
    }
    // With current 5 and lowest 3, version 6 is already refused above, 2 is refused here, and 3 to
    // 5 pass.
    if (version < lowest) {
        tracer.Error("Try to load %s version %i, while lowest loadable version is: %i", name, version, lowest);
        return false;
    }
    return true;
}
} // namespace SCRIPTMODEL_NS
