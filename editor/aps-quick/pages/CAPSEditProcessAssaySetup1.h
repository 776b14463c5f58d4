#pragma once

#include "editor/frame/contract/IPage.h"

#include <QWidget>

namespace AcsEditor
{
class IPageHost;

// The file information page, last of both assay parameter set work flows (step 14). Its body is
// still to come: the page shows its name, is always valid and offers the footer buttons of its
// step.
class CAPSEditProcessAssaySetup1 : public QWidget, public IPage
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent.
    CAPSEditProcessAssaySetup1(IPageHost* host, QWidget* parent);

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Writes the file information saved before the panel list was opened for a change back into the
    // edited assay parameter set (update-mode Cancel).
    void RestoreDataFromBackup();

private:
    IPageHost* m_pHost;
};
} // namespace AcsEditor
