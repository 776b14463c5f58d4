#pragma once

class CProcessManager;
class ILabwareCatalog;

namespace AcsEditor
{
class IApsChanges;
class IApsCounts;
class IApsDefinition;
class IApsDocument;
class IApsDyes;
class IApsFlags;
class IApsFormats;
class IApsPanels;
class IApsSelections;
class IAssayControlSetManager;
class INormalizationDefinitionManager;
class IPageHost;

// What a page is given when the frame's page table makes it: the frame that holds it and the
// managers it works on. Each refers to an object that outlives the page; a page keeps what it
// uses and never reaches for a manager on its own. Tests give a page doubles the same way.
struct CPageContext
{
    IPageHost& host;
    IAssayControlSetManager& acsManager;
    // The assay parameter set editing manager, by topic (editor/managers/apsedit/IAps*.h), and
    // as the process manager of the package page.
    CProcessManager& apsProcess;
    IApsDocument& apsDocument;
    IApsCounts& apsCounts;
    IApsFlags& apsFlags;
    IApsChanges& apsChanges;
    IApsDefinition& apsDefinition;
    IApsSelections& apsSelections;
    IApsFormats& apsFormats;
    IApsDyes& apsDyes;
    IApsPanels& apsPanels;
    INormalizationDefinitionManager& normalizations;
    ILabwareCatalog& labware;
};
} // namespace AcsEditor
