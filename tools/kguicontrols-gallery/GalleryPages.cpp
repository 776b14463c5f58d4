#include "GalleryPages.h"

#include "instrumentwidgets/buttons/CActionButton.h"
#include "instrumentwidgets/buttons/CAssayDetailsButton.h"
#include "instrumentwidgets/buttons/CAssignRemoveButton.h"
#include "instrumentwidgets/buttons/CBatchButton.h"
#include "instrumentwidgets/buttons/CCursorButton.h"
#include "instrumentwidgets/buttons/CDarkSwitchButton.h"
#include "instrumentwidgets/buttons/CDrawerButton.h"
#include "instrumentwidgets/buttons/CEluateOptionButton.h"
#include "instrumentwidgets/buttons/CKeyboardButton.h"
#include "instrumentwidgets/buttons/CLightBgActionButton.h"
#include "instrumentwidgets/buttons/CLightSwitchButton.h"
#include "instrumentwidgets/buttons/CListButton.h"
#include "instrumentwidgets/buttons/CModeButtons.h"
#include "instrumentwidgets/buttons/CSampleSelectButton.h"
#include "instrumentwidgets/buttons/CScriptButton.h"
#include "instrumentwidgets/buttons/CSwitchButton.h"
#include "instrumentwidgets/buttons/CUpDownScrollButton.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>

namespace
{
// A page: rows of a caption and the controls it shows, on the instrument's grey.
class CPageBuilder
{
public:
    explicit CPageBuilder(const QColor& background = QColor(225, 229, 232)) : m_pPage(new QWidget)
    {
        QPalette palette = m_pPage->palette();
        palette.setColor(QPalette::Window, background);
        m_pPage->setPalette(palette);
        m_pPage->setAutoFillBackground(true);
        m_pLayout = new QVBoxLayout(m_pPage.get());
        m_pLayout->setContentsMargins(12, 12, 12, 12);
        m_pLayout->setSpacing(10);
    }

    // Adds a row; the widgets become children of the page.
    template <typename... W>
    void Row(const QString& caption, W*... widgets)
    {
        auto* pRow = new QHBoxLayout;
        pRow->setSpacing(8);
        auto* pCaption = new QLabel(caption);
        pCaption->setFixedWidth(150);
        pCaption->setWordWrap(true);
        pCaption->setFont(QFont(QStringLiteral("Arial"), 9));
        pRow->addWidget(pCaption, 0, Qt::AlignVCenter);
        (pRow->addWidget(widgets, 0, Qt::AlignVCenter), ...);
        pRow->addStretch(1);
        m_pLayout->addLayout(pRow);
    }

    std::unique_ptr<QWidget> Finish()
    {
        m_pLayout->addStretch(1);
        m_pPage->adjustSize();
        return std::move(m_pPage);
    }

private:
    std::unique_ptr<QWidget> m_pPage;
    QVBoxLayout* m_pLayout;
};

template <typename T, typename Setup>
T* Make(const QString& text, Setup setup)
{
    auto* pControl = new T();
    pControl->setText(text);
    setup(*pControl);
    return pControl;
}

template <typename T>
T* Sized(T* pControl, int w, int h)
{
    pControl->setFixedSize(w, h);
    return pControl;
}

std::unique_ptr<QWidget> PushButtonsPage()
{
    CPageBuilder page;
    auto action = [](const QString& text, EActionButtonSize size, std::function<void(CActionButton&)> more) {
        static const QSize sizes[] = {QSize(103, 30), QSize(103, 45), QSize(157, 45)};
        auto* pButton = Make<CActionButton>(text, [&](CActionButton& b) {
            b.SetButtonSize(size);
            more(b);
        });
        return Sized(pButton, sizes[size].width(), sizes[size].height());
    };
    auto none = [](CActionButton&) {};
    page.Row(QStringLiteral("Action button, 30 x 103"), action(QStringLiteral("Start"), ActionButtonSmall, none),
             action(QStringLiteral("Disabled"), ActionButtonSmall, [](CActionButton& b) { b.setEnabled(false); }),
             action(QStringLiteral("Pressed"), ActionButtonSmall, [](CActionButton& b) { b.setDown(true); }),
             action(QStringLiteral("Checked"), ActionButtonSmall,
                    [](CActionButton& b) {
                        b.setCheckable(true);
                        b.setChecked(true);
                    }),
             action(QStringLiteral("Warning"), ActionButtonSmall, [](CActionButton& b) { b.ShowWarning(true); }),
             action(QStringLiteral("Log in"), ActionButtonSmall, [](CActionButton& b) { b.SetLoginLogout(true); }));
    page.Row(QStringLiteral("Action button, 45 x 103 and 45 x 157"), action(QStringLiteral("Next"), ActionButtonMedium, none),
             action(QStringLiteral("Default"), ActionButtonMedium, [](CActionButton& b) { b.SetDefault(true); }),
             action(QStringLiteral("Default off"), ActionButtonMedium,
                    [](CActionButton& b) {
                        b.SetDefault(true);
                        b.setEnabled(false);
                    }),
             action(QStringLiteral("Load samples"), ActionButtonLarge, none),
             action(QStringLiteral("Confirm all"), ActionButtonLarge, [](CActionButton& b) { b.SetDefault(true); }),
             action(QStringLiteral("Checked"), ActionButtonLarge, [](CActionButton& b) {
                 b.setCheckable(true);
                 b.setChecked(true);
             }));
    page.Row(QStringLiteral("Light background"),
             Sized(Make<CLightBgActionButton>(QStringLiteral("OK"), [](auto&) {}), 72, 30),
             Sized(Make<CLightBgActionButton>(QStringLiteral("Apply"), [](auto& b) { b.SetDefault(true); }), 72, 30),
             Sized(Make<CLightBgActionButton>(QStringLiteral("Print report"),
                                              [](auto& b) { b.SetButtonSize(LightBgActionSizeWide); }),
                   151, 30),
             Sized(Make<CLightBgActionButton>(QStringLiteral("Save"), [](auto& b) { b.setDown(true); }), 72, 30));
    page.Row(QStringLiteral("Batch details, assign / remove"),
             Sized(Make<CAssayDetailsButton>(QStringLiteral("Details"), [](auto&) {}), 56, 30),
             Sized(Make<CAssayDetailsButton>(QStringLiteral("Details"), [](auto& b) { b.SetError(true); }), 56, 30),
             Sized(Make<CAssayDetailsButton>(QStringLiteral("Details"), [](auto& b) { b.setEnabled(false); }), 56, 30),
             Sized(new CAssignRemoveButton, 49, 45), Sized(Make<CAssignRemoveButton>(QString(), [](auto& b) {
                 b.SetButtonOrientation(CAssignRemoveButton::OrientationMirrored);
             }),
                                                           49, 45),
             Sized(Make<CSampleSelectButton>(QStringLiteral("Select sample"), [](auto&) {}), 151, 30),
             Sized(Make<CSampleSelectButton>(QStringLiteral("Selected"), [](auto& b) {
                 b.setCheckable(true);
                 b.setChecked(true);
             }),
                   151, 30));
    auto batch = [](const QString& text, EBatchMode mode, int state) {
        return Sized(Make<CBatchButton>(text,
                                        [&](CBatchButton& b) {
                                            b.SetInputMode(mode);
                                            b.SetState(static_cast<BatchInformation::EBatchState>(state), false);
                                        }),
                     110, 70);
    };
    page.Row(QStringLiteral("Batch buttons"), batch(QStringLiteral("Batch 1"), BatchModePlain, 0),
             batch(QStringLiteral("Ordered"), BatchModeCarrier, 2), batch(QStringLiteral("Ready"), BatchModePlate, 4),
             batch(QStringLiteral("Running"), BatchModeCarrier, 5), batch(QStringLiteral("Paused"), BatchModePlate, 7),
             batch(QStringLiteral("Stopped"), BatchModeCarrier, 10), batch(QStringLiteral("Completed"), BatchModePlate, 11));
    auto drawer = [](const QString& text, EDrawerType type, EDrawerState state, bool enabled = true) {
        return Sized(Make<CDrawerButton>(text,
                                         [&](CDrawerButton& b) {
                                             b.SetMode(type);
                                             b.SetState(state);
                                             b.setEnabled(enabled);
                                             b.SetTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
                                         }),
                     60, 100);
    };
    auto* pRemote = Sized(Make<CRemoteErrorButton>(QStringLiteral("AI"), [](auto&) {}), 60, 100);
    pRemote->SetBlinkState(BlinkErrorOn);
    page.Row(QStringLiteral("Drawers"), drawer(QStringLiteral("S"), DrawerS, DrawerStateEnabled),
             drawer(QStringLiteral("C"), DrawerC, DrawerStateActive), drawer(QStringLiteral("W"), DrawerW, DrawerStateError1),
             drawer(QStringLiteral("E"), DrawerE, DrawerStateError2), drawer(QStringLiteral("S"), DrawerS, DrawerStateEnabled, false),
             drawer(QStringLiteral("AI"), DrawerAI, DrawerStateEnabled), drawer(QStringLiteral("AO"), DrawerAO, DrawerStateActive),
             pRemote);
    auto cursor = [](ECursorButtonDirection direction, bool enabled = true) {
        return Make<CCursorButton>(QString(), [&](CCursorButton& b) {
            b.SetButtonDirection(direction);
            b.setEnabled(enabled);
        });
    };
    page.Row(QStringLiteral("Direction keys, scroll arrows"), cursor(CursorLeft), cursor(CursorRight), cursor(CursorUp),
             cursor(CursorDown), cursor(CursorMinus), cursor(CursorPlus), cursor(CursorPlus, false),
             Sized(Make<CUpDownScrollButton>(QString(), [](auto& b) { b.SetScrollMode(ScrollUp); }), 81, 33),
             Sized(Make<CUpDownScrollButton>(QString(), [](auto&) {}), 81, 33),
             Sized(Make<CUpDownScrollButton>(QString(), [](auto& b) { b.setEnabled(false); }), 81, 33));
    page.Row(QStringLiteral("Script buttons, mode, maintenance"),
             Sized(new CScriptButton(QStringLiteral("Script"), nullptr, QStringLiteral("a.lua"), QString()), 100, 30),
             Sized(Make<CScriptButton>(QStringLiteral("Disabled"), [](auto& b) { b.setEnabled(false); }), 100, 30),
             Sized(Make<CScriptButton>(QStringLiteral("Pressed"), [](auto& b) { b.setDown(true); }), 100, 30),
             Sized(Make<CModeButton>(QStringLiteral("Main menu"), [](auto&) {}), 181, 45),
             Sized(Make<CMaintenanceButton>(QStringLiteral("Maintenance"), [](auto& b) { b.SetState(MaintStateDue); }), 151, 45));
    return page.Finish();
}

std::unique_ptr<QWidget> SwitchesPage()
{
    CPageBuilder page;
    auto sw = [](const QString& text, ESwitchButtonSize size, ESwitchButtonStyle style, bool checked, bool enabled = true) {
        auto* pButton = new CSwitchButton(text);
        pButton->SetButtonSize(size);
        pButton->SetButtonStyle(style);
        pButton->setCheckable(true);
        pButton->setChecked(checked);
        pButton->setEnabled(enabled);
        return pButton;
    };
    page.Row(QStringLiteral("Switch, grey, five sizes"), sw(QStringLiteral("1"), SwitchSizeTiny, SwitchStylePlain, false),
             sw(QStringLiteral("On"), SwitchSizeNarrow, SwitchStylePlain, true),
             sw(QStringLiteral("Small"), SwitchSizeSmall, SwitchStylePlain, false),
             sw(QStringLiteral("Medium"), SwitchSizeMedium, SwitchStylePlain, true),
             sw(QStringLiteral("Large"), SwitchSizeLarge, SwitchStylePlain, false));
    auto* pError = sw(QStringLiteral("Rack error"), SwitchSizeMedium, SwitchStylePlain, false);
    pError->SetError(true);
    page.Row(QStringLiteral("Green, white, disabled, error"), sw(QStringLiteral("Off"), SwitchSizeSmall, SwitchStyleGreen, false),
             sw(QStringLiteral("On"), SwitchSizeSmall, SwitchStyleGreen, true),
             sw(QStringLiteral("White"), SwitchSizeMedium, SwitchStyleWhite, false),
             sw(QStringLiteral("White on"), SwitchSizeMedium, SwitchStyleWhite, true),
             sw(QStringLiteral("Disabled"), SwitchSizeSmall, SwitchStylePlain, false, false), pError);
    auto eluate = [](const QString& text, EEluateOption option, EEluateMode mode, EEluateCooling cooling, bool checked) {
        auto* pButton = new CEluateOptionButton(text);
        pButton->setFixedSize(151, 33);
        pButton->SetEluateOption(option);
        pButton->SetEluateMode(mode);
        pButton->SetCooling(cooling);
        pButton->setCheckable(true);
        pButton->setChecked(checked);
        return pButton;
    };
    page.Row(QStringLiteral("Eluate options"),
             eluate(QStringLiteral("Closely"), EluateOptionLayout, EluateModeClosely, EluateCoolingOn, false),
             eluate(QStringLiteral("Columns"), EluateOptionLayout, EluateModeColumns, EluateCoolingOn, true),
             eluate(QStringLiteral("Segments"), EluateOptionLayout, EluateModeSegments, EluateCoolingOn, false),
             eluate(QStringLiteral("Cooling"), EluateOptionCooling, EluateModeSegments, EluateCoolingOn, true));
    auto dark = [](const QString& text, ESwitchButtonStyle style, bool checked) {
        auto* pButton = new CDarkSwitchButton(text);
        pButton->SetButtonStyle(style);
        pButton->setCheckable(true);
        pButton->setChecked(checked);
        return pButton;
    };
    auto light = [](const QString& text, ESwitchButtonBackground background, ESwitchButtonStyle style) {
        auto* pButton = new CLightSwitchButton(text);
        pButton->SetBackground(background);
        pButton->SetButtonStyle(style);
        return pButton;
    };
    page.Row(QStringLiteral("Dark switches"), dark(QStringLiteral("Off"), SwitchStylePlain, false),
             dark(QStringLiteral("On"), SwitchStylePlain, true), dark(QStringLiteral("Green"), SwitchStyleGreen, true),
             dark(QStringLiteral("Push"), SwitchStylePush, false));
    page.Row(QStringLiteral("Light switches on white, light grey"),
             light(QStringLiteral("White"), SwitchBackgroundWhite, SwitchStylePlain),
             light(QStringLiteral("Green"), SwitchBackgroundWhite, SwitchStyleGreen),
             light(QStringLiteral("Light grey"), SwitchBackgroundLightGrey, SwitchStylePlain));
    auto* pDarkRow = new QWidget;
    QPalette palette = pDarkRow->palette();
    palette.setColor(QPalette::Window, QColor(0x75, 0x79, 0x7C));
    pDarkRow->setPalette(palette);
    pDarkRow->setAutoFillBackground(true);
    auto* pDarkLayout = new QHBoxLayout(pDarkRow);
    pDarkLayout->setContentsMargins(6, 6, 6, 6);
    pDarkLayout->addWidget(light(QStringLiteral("Dark grey"), SwitchBackgroundDarkGrey, SwitchStylePlain));
    pDarkLayout->addWidget(light(QStringLiteral("Green"), SwitchBackgroundDarkGrey, SwitchStyleGreen));
    page.Row(QStringLiteral("Light switches on dark grey"), pDarkRow);
    return page.Finish();
}

std::unique_ptr<QWidget> ListsAndKeysPage()
{
    CPageBuilder page;
    auto entry = [](const QString& text, EListRole role, EListState state, bool enabled = true) {
        auto* pButton = new CListButton;
        pButton->setText(text);
        pButton->SetRole(role);
        pButton->SetState(state);
        pButton->setEnabled(enabled);
        pButton->setFixedSize(145, 50);
        return pButton;
    };
    page.Row(QStringLiteral("List entries: groups"), entry(QStringLiteral("Group collapsed"), ListRoleGroupHeader, ListStateGroupCollapsed),
             entry(QStringLiteral("Group expanded"), ListRoleGroupHeader, ListStateGroupExpanded),
             entry(QStringLiteral("Grouped item"), ListRoleGroupedItem, ListStateGroupedItem),
             entry(QStringLiteral("Grouped selected"), ListRoleGroupedItem, ListStateGroupedItemSelected));
    auto* pElided = entry(QStringLiteral("Sample preparation and assay setup"), ListRoleItem, ListStateItem);
    pElided->SetElideMode(true);
    page.Row(QStringLiteral("List entries: items"), entry(QStringLiteral("Item"), ListRoleItem, ListStateItem),
             entry(QStringLiteral("Item selected"), ListRoleItem, ListStateItemSelected),
             entry(QStringLiteral("Item disabled"), ListRoleItem, ListStateItem, false), pElided);
    auto key = [](const QString& text, EKeyType type, int w, bool checked = false) {
        auto* pKey = new CKeyboardButton(text, nullptr, type);
        pKey->setFixedSize(w, 33);
        pKey->setCheckable(checked);
        pKey->setChecked(checked);
        return pKey;
    };
    page.Row(QStringLiteral("Keyboard"), key(QStringLiteral("q"), KeyTypeDefault, 41), key(QStringLiteral("w"), KeyTypeDefault, 41),
             key(QStringLiteral("Shift"), KeyTypeShift, 81), key(QStringLiteral("Shift"), KeyTypeShift, 81, true),
             key(QStringLiteral("Caps"), KeyTypeCaps, 81), key(QStringLiteral("Alt"), KeyTypeAlt, 81, true),
             key(QStringLiteral("Del"), KeyTypeDelete, 81));
    page.Row(QStringLiteral("Keyboard, wide keys"), key(QStringLiteral("Enter"), KeyTypeWide, 81),
             key(QString(), KeyTypeSpace, 241));
    return page.Finish();
}
}

QString Gallery::DefaultBitmapRoot()
{
    QDir root(QCoreApplication::applicationDirPath());
    root.cdUp();
    return root.filePath(QStringLiteral("data/kguicontrols")) + QLatin1Char('/');
}

std::vector<Gallery::Page> Gallery::BuildPages()
{
    std::vector<Page> pages;
    pages.push_back({QStringLiteral("push-buttons"), PushButtonsPage()});
    pages.push_back({QStringLiteral("switches"), SwitchesPage()});
    pages.push_back({QStringLiteral("lists-and-keys"), ListsAndKeysPage()});
    return pages;
}
