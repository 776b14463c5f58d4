#pragma once

#include "platform/klog/CKTracerSupport.h"
#include "ui_COptionPage.h"

#include <QWidget>

class IMruDirManager;
class IOption;

namespace TransferConfig
{
// The plug-in's tab in the console's options dialog: the root directory of the automatic
// transfer, chosen from the recently used ones, typed (with completion) or browsed for.
// Applying sets the plug-in option "Dir"; the configuration page adds it to the list when it
// handles the options-changed event.
class COptionPage : public QWidget, public Ui::COptionPageClass, public CKTracerSupport
{
    Q_OBJECT

public:
    COptionPage(IOption* options, IMruDirManager* mruDirs, QWidget* parent);
    ~COptionPage() override;

    const char* GetTracerCategory() const override;

    // Fills the combo box with the recently used directories, most recent first.
    void InitDirCB(QComboBox* combo, const IMruDirManager* mruDirs);

public slots:
    void OnBrowse();
    void OnApply();

private:
    IOption* m_pOptions;
    IMruDirManager* m_pMruDirs;
};

} // namespace TransferConfig
