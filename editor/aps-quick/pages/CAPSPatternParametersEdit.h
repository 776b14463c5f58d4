#pragma once

#include "editor/frame/contract/IPage.h"

#include <QWidget>

namespace AcsEditor
{
class IPageHost;

// The output pattern editor: a page of the frame without a step of its own, shown in update mode.
// Its body is still to come: the page shows its name, is always valid and offers the footer buttons
// of its step.
class CAPSPatternParametersEdit : public QWidget, public IPage
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent.
    CAPSPatternParametersEdit(IPageHost* host, QWidget* parent);

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Resets the working pattern parameters and lists (both update-mode buttons).
    void Reset();

private:
    [[maybe_unused]] IPageHost* m_pHost;
};
} // namespace AcsEditor
