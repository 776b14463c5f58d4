#pragma once

#include "editor/frame/contract/IPage.h"

#include <QWidget>

namespace AcsEditor
{
class IPageHost;

// The sample input page of the assay parameter set guided tour (step 8). Its body is still to come:
// the page shows its name, is always valid and offers the footer buttons of its step.
class CAPSSampleInput : public QWidget, public IPage
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent.
    CAPSSampleInput(IPageHost* host, QWidget* parent);

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Resets the page's choices for a new work flow (nothing while the page was never initialised).
    void ClearSelection();

private:
    [[maybe_unused]] IPageHost* m_pHost;
};
} // namespace AcsEditor
