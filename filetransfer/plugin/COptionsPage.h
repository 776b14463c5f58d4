#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QWidget>

class CAdjustButton;
class CZELCheckBox;
class CZELComboBox;
class IMruDirManager;
class IOption;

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
    void BuildForm();

    IOption* m_pOptions;
    IMruDirManager* m_pMruDirs;
    CZELComboBox* m_pDir = nullptr;
    CAdjustButton* m_pBrowse = nullptr;
    CZELCheckBox* m_pCreatedCheckBox = nullptr;
    CZELCheckBox* m_pModifiedCheckBox = nullptr;
    CZELCheckBox* m_pReadCheckBox = nullptr;
    CZELCheckBox* m_pStatusCheckBox = nullptr;
};

} // namespace FileTransfer
