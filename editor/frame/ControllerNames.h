#pragma once

#include <QString>

namespace AcsEditor
{
// The names the controller's life shares between its files.
namespace ControllerNames
{
// The call methods and their file types.
inline const QString kOpen = QStringLiteral("Open");
inline const QString kOpenAPS = QStringLiteral("OpenAPS");
inline constexpr int kFileTypeAssayControlSet = 3;
inline constexpr int kFileTypeAssayParameterSet = 34;
} // namespace ControllerNames
} // namespace AcsEditor
