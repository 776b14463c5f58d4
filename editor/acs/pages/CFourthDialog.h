#pragma once

#include "editor/contract/IPage.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QWidget>

#include <memory>

class CZELGDPllusTableViewQItemDelegate;
class CZELGDPllusTableViewStyle;

namespace Ui
{
class FourthWidget;
}

namespace AcsEditor
{
class IAssayControlSetManager;
class IPageHost;
struct CPageContext;

// The internal control page of the assay control set guided tour (step 3): one of the internal
// controls the sets of the set directory already use (a row of the table), or a new name and an
// optional ID typed into the line edits; the two ways exclude each other. Every change goes at
// once into the edited set; each problem shows its field invalid with a warning button whose box
// explains it.
class CFourthDialog : public QWidget, public IPage, public CKTracerSupport
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent.
    // The page over its context (the frame and the assay control set manager).
    CFourthDialog(const CPageContext& context, QWidget* parent);
    ~CFourthDialog() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.ACS"; }

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Replaces the edited set's internal control by the selected row's pair, else by the texts of
    // the line edits. Always true.
    virtual bool SaveDataToModel();

private slots:
    // Slots of the form, connected by their names.
    void on_m_warnBtnICName_clicked();
    void on_m_warnBtnICID_clicked();
    void on_m_warnBtnIC_clicked();

private:
    void Initialize();
    void populateICtableWidget();
    // The three connections the page cuts while it sets its controls itself.
    void ConnectLineEdits(bool connected);
    void ConnectTable(bool connected);
    // Connected to the line edits' and the table's changes.
    void on_DataChanged_LE(const QString& text);
    void on_tabWidget_change();

    bool HasSelectedRow() const;
    bool IsNewICNameInUse() const;
    bool IsNewICIDInUse() const;
    void UpdateWarningLabel();
    void UpdateWarningLabelForICName();
    void UpdateWarningLabelForICID();
    void UpdateWarningLabelForICFromTable();
    void ShowWarning(const QString& title, const QString& text);

    std::unique_ptr<Ui::FourthWidget> m_pUi;
    std::unique_ptr<CZELGDPllusTableViewStyle> m_pTableStyle;
    std::unique_ptr<CZELGDPllusTableViewQItemDelegate> m_pTableDelegate;
    IPageHost& m_host;
    IAssayControlSetManager& m_manager;
};
} // namespace AcsEditor
