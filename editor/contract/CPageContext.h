#pragma once

class ILabwareCatalog;

namespace AcsEditor
{
class CAssayParameterSetManagerEDT;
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
    CAssayParameterSetManagerEDT& apsManager;
    INormalizationDefinitionManager& normalizations;
    ILabwareCatalog& labware;
};
} // namespace AcsEditor
