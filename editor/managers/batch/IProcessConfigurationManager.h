#pragma once

namespace AcsEditor
{
// The process configuration as batch planning asks it, reached through the
// component registry. Nothing in the suite provides one: without it,
// consecutive assays never share an output rack.
class IProcessConfigurationManager
{
public:
    virtual ~IProcessConfigurationManager() = default;
    // Whether consecutive compatible assays may share one output rack.
    virtual bool IsOutputRackSharingAllowed() const = 0;
};
}
