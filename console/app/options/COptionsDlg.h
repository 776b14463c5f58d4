#pragma once

#include "CGeneralPage.h"
#include "platform/klog/CKTracerSupport.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <memory>

class IOption;
class IPlugin;
class QBoxLayout;

namespace Ui
{
class COptionsDlg;
}

// The console's modal options dialog: the tab "General" with the console's
// own options and one tab per plug-in that offers an options page, each
// beside a box with the page's help text. OK applies every page (the general
// page first, then the plug-in pages in list order); Cancel applies nothing.
// The frame (header, tab widget, buttons) is the form's; the tabs are added as
// the dialog is built, one per page that the plug-ins offer.
class COptionsDlg : public QDialog, public CKTracerSupport
{
    Q_OBJECT

public:
    COptionsDlg(IOption* option, const QList<IPlugin*>& plugins, QWidget* parent);
    ~COptionsDlg() override;

    // The installed languages (identifier to display name) for the general page.
    void SetLanguages(const QMap<QString, QString>& languages);

    // Adds a tab with the page and its help text; nothing for a null page.
    void AddTabWidget(QWidget* page, const QString& title, const QString& helpText);
    // Appends the help text's information box to a tab's layout.
    void AddInfoData(QBoxLayout* layout, const QString& helpText);

    CGeneralPage* GetGeneralPage() const { return m_pGeneralPage; }

    const char* GetTracerCategory() const override { return "kClient"; }

public slots:
    // The sub-headline shows the title of the tab at the index.
    void TabPageChanged(int index);

private:
    void FitTabs();
    QString GeneralHelpText() const;

    std::unique_ptr<Ui::COptionsDlg> m_pUi;
    QPointer<CGeneralPage> m_pGeneralPage;
};
