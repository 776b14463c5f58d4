/*
 * Reads the item "text" while loading, drops it and returns the serializer's result.
 */
#include "BlankText.h"

#include "core/xmlbinding/ISerializer.h"

#include <QString>

namespace SCRIPTMODEL_NS
{
bool ClaimBlankText(ISerializer* serializer)
{
    if (!serializer->IsLoading())
        return false;
    QString text;
    return serializer->SerializeString("text", &text);
}
} // namespace SCRIPTMODEL_NS
