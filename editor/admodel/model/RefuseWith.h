#pragma once

#include <QString>

namespace AcsEditor
{
// A check's refusal: the message takes the text and the answer is false.
inline bool RefuseWith(QString& message, const QString& text)
{
    message = text;
    return false;
}
} // namespace AcsEditor
