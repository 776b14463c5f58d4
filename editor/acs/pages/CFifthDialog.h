#pragma once

#include "editor/frame/contract/IPage.h"

#include <QWidget>

namespace AcsEditor
{
class IPageHost;

// The overview page of the assay control set guided tour (step 4). Its body is still to come: the
// page shows its name, is always valid and offers the footer buttons of its step.
class CFifthDialog : public QWidget, public IPage
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent.
    CFifthDialog(IPageHost* host, QWidget* parent);

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

private:
    [[maybe_unused]] IPageHost* m_pHost;
};
} // namespace AcsEditor
