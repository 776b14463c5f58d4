#pragma once

// Decides about a node that an item failed to read or that Serialize refused.
class ILoaderErrorHandler
{
public:
    virtual ~ILoaderErrorHandler() = default;
    // true accepts and drops the node, false makes the node fail.
    virtual bool HandleNode(const char* name, const char* value) = 0;
};
