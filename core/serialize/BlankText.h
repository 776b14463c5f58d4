#pragma once

#include "core/xmlbinding/ISerializer.h"

#include <QString>

// An object element written without children holds a blank text node, which
// the reader hands to the object like a child. Lists that may be written empty
// take it here, so that it is neither refused nor warned about. Answers whether
// the current node was that text node (always false while writing).
inline bool ClaimBlankText(ISerializer* serializer)
{
    if (!serializer->IsLoading())
        return false;
    QString text;
    return serializer->SerializeString("text", &text, nullptr);
}
