#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QWidget>

class CZELCheckBox;
class CZELLineEdit;
class IOption;
class QGridLayout;
class QLayout;

namespace CsvConverter
{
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
    void CreateLineEdit(const QString& label, CZELLineEdit*& pEdit, const char* option, QGridLayout* pLayout,
                        QWidget* pParent);
    void CreateCheckBox(const QString& text, CZELCheckBox*& pCheckBox, bool checked, QLayout* pLayout,
                        QWidget* pParent);

    IOption* m_pOptions;
    CZELLineEdit* m_pExtension = nullptr;
    CZELLineEdit* m_pDelimiter = nullptr;
    CZELCheckBox* m_pCreated = nullptr;
    CZELCheckBox* m_pModified = nullptr;
    CZELCheckBox* m_pRead = nullptr;
    CZELCheckBox* m_pStatus = nullptr;
};

} // namespace CsvConverter
