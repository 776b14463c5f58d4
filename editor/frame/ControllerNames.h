#pragma once

#include <QString>
#include <QUuid>

namespace AcsEditor
{
class CAssayControlSetManager;
class CAssayParameterSetManagerEDT;

// The names and managers the controller's life shares between its files.
namespace ControllerNames
{
// The process's managers (a caller that uses them includes their headers).
CAssayControlSetManager& AcsManager();
CAssayParameterSetManagerEDT& ApsManager();

// The file transfer plug-in, whose options give the editor's directories.
inline QUuid FileTransferPluginId()
{
    return QUuid(QStringLiteral("{BD07B7E9-9C82-4ec9-A1D8-B6D6B8CB8EE0}"));
}
inline const QString kGuidedTour = QStringLiteral("GuidedTour");
inline const QString kDyesList = QStringLiteral("DyesList");
// The call methods and their file types.
inline const QString kOpen = QStringLiteral("Open");
inline const QString kOpenAPS = QStringLiteral("OpenAPS");
inline constexpr int kFileTypeAssayControlSet = 3;
inline constexpr int kFileTypeAssayParameterSet = 34;
} // namespace ControllerNames
} // namespace AcsEditor
