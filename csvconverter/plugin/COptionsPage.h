#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QWidget>

#include <memory>

class IOption;

namespace CsvConverter
{
namespace Ui
{
class COptionsPage;
}

// The plug-in's tab of the console's options dialog: the extension and the
// field delimiter of CSV files, and which columns the file list shows.
class COptionsPage : public QWidget, public CKTracerSupport
{
    Q_OBJECT

public:
    COptionsPage(IOption* pPluginOptions, QWidget* pParent);
    ~COptionsPage() override;

    const char* GetTracerCategory() const override { return "PluginCsvConverter"; }

public slots:
    // Stores the page's values into the plug-in's options. A delimiter that
    // cannot separate fields (none, the quote, a line break, a character
    // outside Latin-1) is refused with a warning and the stored one stays.
    void OnApply();

private:
    std::unique_ptr<Ui::COptionsPage> m_pUi;
    IOption* m_pOptions;
};

} // namespace CsvConverter
