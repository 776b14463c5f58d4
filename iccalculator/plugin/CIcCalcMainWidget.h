#pragma once

#include "ZELGUIControls/CPluginBaseWidget.h"
#include "platform/klog/CKTracerSupport.h"

#include <QMap>
#include <QString>

#include <memory>

class CInfoBox;
class CFooterButton;
class QLabel;
class QStackedWidget;

namespace Ui
{
class CMainWindowClass;
}

namespace IcCalculator
{
class CIcCalcController;
class IPage;

// The calculator's window in the console: a header with the plug-in's name, the
// page stack beside an information box, and a footer with Print, enabled while
// the page is valid. Custom events the console posts to the window go on to the
// controller unchanged; the controller makes its page when the window is first shown or the
// plug-in first activated.
class CIcCalcMainWidget : public CPluginBaseWidget, public CKTracerSupport
{
    Q_OBJECT

public:
    CIcCalcMainWidget(CIcCalcController* pController, QWidget* pParent);
    ~CIcCalcMainWidget() override;

    struct SPageEntry
    {
        IPage* pPage = nullptr;
        int nStackIndex = -1;
    };

    // Appends the page widget to the stack and makes it current; false when
    // the page is no widget.
    bool AddPage(int pageId, IPage* pPage);
    bool GetPageInfo(int pageId, SPageEntry& entry) const;
    // Shows a registered page with its help text, or the default instructions, and its title in
    // the header after the bar.
    void ShowPage(int pageId);
    // The header as it reads: "IC Calculator", then the bar and the page's title once a page
    // with a title is shown.
    QString HeaderText() const;
    void SetInfoBoxText(const QString& html);
    void InitInfoText();

    QStackedWidget* PageStack() const;
    CFooterButton* PrintButton() const;
    CInfoBox* InfoBox() const;
    QString InfoText() const { return m_infoText; }

    const char* GetTracerCategory() const override;

signals:
    void Printclicked();

public slots:
    void pageValidity(bool valid);

protected:
    // The first showing makes the controller's page.
    bool event(QEvent* pEvent) override;
    void customEvent(QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    // The page's title after the headline; the bar between them is shown only with a title.
    void SetSubHeadline(const QString& title);

    // The form (CIcCalcMainWidget.ui): header, the page stack beside the information box, footer.
    std::unique_ptr<Ui::CMainWindowClass> m_pUi;
    QMap<int, SPageEntry> m_pages;
    CIcCalcController* m_pController = nullptr;
    QString m_defaultInfoText;
    QString m_infoText;
};

} // namespace IcCalculator
