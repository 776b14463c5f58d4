#pragma once

#include "editor/frame/contract/IPage.h"

#include <QString>
#include <QWidget>

namespace AcsEditor
{
class IPageHost;

// The assay, sample and master mix page of the assay parameter set quick mode (step 15). Its body
// is still to come: the page shows its name, is always valid and offers the footer buttons of its
// step. It already keeps the package chosen in its package list, which the frame clears and the
// plug-in's close check reads.
class CAPSEditProcessAssaySetup2 : public QWidget, public IPage
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent.
    CAPSEditProcessAssaySetup2(IPageHost* host, QWidget* parent);

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Resets the page's choices for a new work flow (nothing while the page was never initialised).
    void ClearSelection();
    // The package chosen last (empty: none, or one of the list's first two entries).
    void SetSelectedPackage(const QString& package);
    bool HasSelectedPackage() const;

private:
    IPageHost* m_pHost;
    QString m_strSelectedPackage;
};
} // namespace AcsEditor
