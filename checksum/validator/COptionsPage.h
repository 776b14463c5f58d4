#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QWidget>

#include <memory>

class IOption;

namespace ChecksumValidator
{
namespace Ui
{
class COptionsPage;
}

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
    std::unique_ptr<Ui::COptionsPage> m_pUi;
    IOption* m_pOptions;
};

} // namespace ChecksumValidator
