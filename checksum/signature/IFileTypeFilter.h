#pragma once

// Answers whether files of a type are to be checked by a signature tool.
class IFileTypeFilter
{
public:
    virtual ~IFileTypeFilter() = default;
    virtual bool IsFileTypeChecked(int fileType) const = 0;
};
