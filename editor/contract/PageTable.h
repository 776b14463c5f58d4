#pragma once

#include "editor/contract/WorkflowSteps.h"

class QWidget;

namespace AcsEditor
{
struct CPageContext;

// The output pattern editor: a page of the frame's stack without a step of its own.
inline constexpr int kPatternEditorStep = -1;

// A page set as a bit of SPageRow::pageSets.
constexpr unsigned PageSetBit(EPageSet pageSet)
{
    return 1u << unsigned(pageSet);
}

// One row of the editor's page table: the step (EDialogId, or kPatternEditorStep), the page sets
// the frame registers the step's page in (PageSetBit), the page's name as the README's page table
// gives it, and the page's factory. The rows are made in the frame (it alone knows every page
// class), each by a helper that takes the row's page class, so a row's factory is its own page's.
struct SPageRow
{
    using Factory = QWidget* (*)(const CPageContext& context, QWidget* pParent);

    int step;
    unsigned pageSets;
    const char* title;
    Factory make;
};

inline constexpr unsigned kAcsGuided = PageSetBit(PageSetACSGuidedTour);
inline constexpr unsigned kAcsQuick = PageSetBit(PageSetACSQuickMode);
inline constexpr unsigned kApsGuided = PageSetBit(PageSetAPSGuidedTour);
inline constexpr unsigned kApsQuick = PageSetBit(PageSetAPSQuickMode);
} // namespace AcsEditor
