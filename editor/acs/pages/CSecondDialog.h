#pragma once

#include "editor/contract/IPage.h"
#include "platform/klog/CKTracerSupport.h"

#include <QModelIndex>
#include <QWidget>

#include <memory>

namespace Ui
{
class SecondWidget;
}

namespace AcsEditor
{
class IAssayControlSetManager;
class IPageHost;
struct CPageContext;

// The protocol page of the assay control set guided tour (step 1): every protocol of the local
// script directory by name, with a symbol where the protocol pipettes an internal control. A click
// on a row writes the choice at once into the edited set through the set manager; a warning button
// explains how to get protocols when there is none.
class CSecondDialog : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    class ProtocolTableModel;

    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent.
    // The page over its context (the frame and the assay control set manager).
    CSecondDialog(const CPageContext& context, QWidget* parent);
    ~CSecondDialog() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.ACS"; }

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

private slots:
    // Slot of the form, connected by its name.
    void on_WarningButton_clicked();

private:
    void Initialize();
    bool SaveDataToModel();
    void UpdateWarningLabel();
    // Connected to the table's clicks.
    void on_DataChanged();

    std::unique_ptr<Ui::SecondWidget> m_pUi;
    IPageHost& m_host;
    IAssayControlSetManager& m_manager;
    std::unique_ptr<ProtocolTableModel> m_pTableModel;
};
} // namespace AcsEditor
