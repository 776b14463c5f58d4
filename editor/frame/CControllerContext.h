#pragma once

#include <functional>

class CEditorLog;

namespace AcsEditor
{
class CAssayDefinitionManagerEDT;
class CNormalizationDefinitionManager;
class IApsChanges;
class IApsDefinition;
class IApsDocument;
class IApsDyes;
class IApsFileActions;
class IApsFlags;
class IAssayControlSetManager;

// What the controller is given by the place that builds the editor's contexts
// (ProcessControllerContext): the managers its work flows drive, each an object that outlives
// the controller. The controller never reaches for a manager on its own.
struct CControllerContext
{
    IAssayControlSetManager& acsManager;
    // The assay parameter set editing manager, by topic.
    IApsDocument& apsDocument;
    IApsFlags& apsFlags;
    IApsChanges& apsChanges;
    IApsDefinition& apsDefinition;
    IApsDyes& apsDyes;
    IApsFileActions& apsFiles;
    CNormalizationDefinitionManager& normalizations;
    // The editor's log, whose folder follows the file transfer's log folder.
    CEditorLog& log;
    // The assay definition editor model, made on the first call (it plugs itself into the
    // editing manager then, so the controller asks for it only when the definitions are read).
    std::function<CAssayDefinitionManagerEDT&()> definitionModel;
};
} // namespace AcsEditor
