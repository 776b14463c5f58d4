#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QWidget>

#include <memory>

class CZELComboBox;
class IMruDirManager;
class IOption;

namespace Ui
{
class COptionPageClass;
}

namespace FileTransfer
{
// The file transfer plug-in's tab in the console's options dialog: the local transfer root
// (recent roots and a browse button) and the columns the lists show.
class COptionsPage : public QWidget, public CKTracerSupport
{
    Q_OBJECT

public:
    // Neither the options (the plug-in) nor the directory list is owned.
    COptionsPage(IOption* pOptions, IMruDirManager* pMruDirs, QWidget* pParent);
    ~COptionsPage() override;

    // Fills the combo box with the list's directories, the most recent selected.
    static void InitDirCB(CZELComboBox* pComboBox, const IMruDirManager* pMruDirs);

    const char* GetTracerCategory() const override { return "PluginFileTransfer"; }

public slots:
    void OnBrowse();
    // The console's options dialog was confirmed: the root and the columns become options.
    void OnApply();

private:
    // The form (COptionsPage.ui): both group boxes with the root and the columns.
    std::unique_ptr<Ui::COptionPageClass> m_pUi;
    IOption* m_pOptions;
    IMruDirManager* m_pMruDirs;
};

} // namespace FileTransfer
