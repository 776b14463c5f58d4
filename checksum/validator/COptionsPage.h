#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QWidget>

class CZELCheckBox;
class IOption;

namespace ChecksumValidator
{
// The plug-in's tab of the console's options dialog: which columns the list shows.
class COptionsPage : public QWidget, public CKTracerSupport
{
    Q_OBJECT

public:
    COptionsPage(IOption* pOptions, QWidget* pParent);
    ~COptionsPage() override;

    const char* GetTracerCategory() const override { return "ChecksumValidator"; }

public slots:
    // Writes the check states into the plug-in's options.
    void OnApply();

private:
    IOption* m_pOptions;
    CZELCheckBox* m_pCreated = nullptr;
    CZELCheckBox* m_pModified = nullptr;
    CZELCheckBox* m_pRead = nullptr;
    CZELCheckBox* m_pStatus = nullptr;
};

} // namespace ChecksumValidator
