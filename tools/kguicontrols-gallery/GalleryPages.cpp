/*
 * Builds pages that show the instrument controls side by side in fixed states, filled with made-up
 * sample data. BuildPages calls one function per page; each creates its controls, mostly through
 * small local lambdas, and passes them to CPageBuilder::Row under a caption. The controls are
 * created as raw pointers without a parent, or inside a holder widget, and belong to the page once
 * Row has placed them. Finish closes the page and hands it to the caller. A QApplication must
 * exist before pages are built, and CBitmappedButton::BitmapRootPath must be set by then, because
 * some pages read it while they are being built.
 */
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

#include "instrumentwidgets/displays/CRackTemperatureIndicatorWidget.h"
#include "instrumentwidgets/displays/CSampleDisplay.h"
#include "instrumentwidgets/displays/CSlotVisualizationCtrl.h"
#include "instrumentwidgets/displays/CTipInformationCtrl.h"
#include "instrumentwidgets/labels/CBaseLabel.h"
#include "instrumentwidgets/labels/CButtonGroupFrame.h"
#include "instrumentwidgets/labels/CClickableLabel.h"
#include "instrumentwidgets/labels/CLabelValueBatch.h"
#include "instrumentwidgets/labels/CToggleButton.h"
#include "instrumentwidgets/status/CBatchState.h"
#include "instrumentwidgets/status/CNavigationBar.h"
#include "instrumentwidgets/status/COptionBox.h"
#include "instrumentwidgets/status/CProgressbar.h"

#include "instrumentwidgets/racks/CRectRackWidget.h"
#include "instrumentwidgets/racks/CRectRackWidgetCheckable.h"
#include "instrumentwidgets/slots/CJovEluateSlotCtrl.h"
#include "instrumentwidgets/slots/CJovRackDrawerCtrl.h"
#include "instrumentwidgets/slots/CJovSlotCtrlRack.h"
#include "instrumentwidgets/slots/CWuvSlotCtrlSwitch.h"
#include "instrumentwidgets/slots/CWuvSlotCtrlToggle.h"

#include "instrumentwidgets/information/InformationPanels.h"
#include "instrumentwidgets/tables/CJovTable.h"
#include "instrumentwidgets/tables/CJovUpDownControl.h"
#include "instrumentwidgets/tables/CTableCtrl.h"
#include "instrumentwidgets/tables/CTableWidget.h"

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
    // The page widget exists from the start, so that the layout can be created on it and each row
    // finds its parent at once.
    explicit CPageBuilder(const QColor& background = QColor(225, 229, 232)) : m_pPage(new QWidget)
    {
        QPalette palette = m_pPage->palette();
        palette.setColor(QPalette::Window, background);
        m_pPage->setPalette(palette);
        // Without this a plain QWidget placed inside another widget shows its parent's background
        // and the colour set above has no effect.
        m_pPage->setAutoFillBackground(true);
        // Passing the page makes it the owner of the layout and installs the layout in one step.
        m_pLayout = new QVBoxLayout(m_pPage.get());
        m_pLayout->setContentsMargins(12, 12, 12, 12);
        m_pLayout->setSpacing(10);
    }

    // Adds a row; the widgets become children of the page.
    template<typename... W>
    void Row(const QString& caption, W*... widgets)
    {
        // The row layout starts without a parent. Widgets added to it get the page as their parent
        // when addLayout below joins it to the page's layout, so a row must not be left out of
        // that call.
        auto* pRow = new QHBoxLayout;
        pRow->setSpacing(8);
        auto* pCaption = new QLabel(caption);
        // The same width for each caption makes the first control of all rows start at the same x
        // position; longer captions wrap instead of pushing the controls to the right.
        pCaption->setFixedWidth(150);
        pCaption->setWordWrap(true);
        pCaption->setFont(QFont(QStringLiteral("Arial"), 9));
        pRow->addWidget(pCaption, 0, Qt::AlignVCenter);
        (pRow->addWidget(widgets, 0, Qt::AlignVCenter), ...);
        // The stretch takes up the spare width, so the controls stay together at the left and are
        // not spread over the row.
        pRow->addStretch(1);
        m_pLayout->addLayout(pRow);
    }

    // Has to be the last call on a builder, and the only one of its kind: it moves the page out,
    // after which m_pPage is null and m_pLayout points into a widget that the caller owns.
    std::unique_ptr<QWidget> Finish()
    {
        // Keeps the rows at the top when the page is shown higher than it needs to be.
        m_pLayout->addStretch(1);
        // Comes after the last row, because the size is worked out from what the layout holds at
        // this moment.
        m_pPage->adjustSize();
        // The move is written out because a member, unlike a local variable, is not moved by a
        // plain return.
        return std::move(m_pPage);
    }

private:
    // Owns the page, and through it the rows and controls, until Finish gives it away.
    std::unique_ptr<QWidget> m_pPage;
    // Belongs to the page as its child; never delete it here.
    QVBoxLayout* m_pLayout;
};

// Creates a control with its text and then runs setup on it, so setup can override what the
// constructor and setText did. T needs a default constructor and setText. The result has no parent
// yet: the caller has to put it into a row or a holder, or it leaks.
template<typename T, typename Setup>
T* Make(const QString& text, Setup setup)
{
    auto* pControl = new T();
    pControl->setText(text);
    setup(*pControl);
    return pControl;
}

// Returns the pointer it was given, with its type kept, so that it can be wrapped around a Make
// call right inside the arguments of Row. The fixed size also stops the layout from stretching or
// shrinking the control.
template<typename T>
T* Sized(T* pControl, int w, int h)
{
    pControl->setFixedSize(w, h);
    return pControl;
}

// Shows the push buttons class by class. States such as pressed, checked or disabled are set once
// in code, so they can be seen without touching a button.
std::unique_ptr<QWidget> PushButtonsPage()
{
    CPageBuilder page;
    // The size value does two jobs: it goes to SetButtonSize and is the index into the table of
    // pixel sizes. The table order therefore has to follow the enum: small is 103 x 30, medium 103
    // x 45 and large 157 x 45, width first. A new enum value needs a new entry, or the index runs
    // past the end.
    auto action = [](const QString& text, EActionButtonSize size, std::function<void(CActionButton&)> more) {
        static const QSize sizes[] = {QSize(103, 30), QSize(103, 45), QSize(157, 45)};
        // Capturing by reference is fine here, because Make calls the setup before it returns and
        // does not keep it.
        auto* pButton = Make<CActionButton>(text, [&](CActionButton& b) {
            b.SetButtonSize(size);
            more(b);
        });
        return Sized(pButton, sizes[size].width(), sizes[size].height());
    };
    // For buttons that show their plain look; the lambda calls its last argument without testing
    // it, so an empty function would throw.
    auto none = [](CActionButton&) {};
    page.Row(QStringLiteral("Action button, 30 x 103"), action(QStringLiteral("Start"), ActionButtonSmall, none),
             action(QStringLiteral("Disabled"), ActionButtonSmall, [](CActionButton& b) { b.setEnabled(false); }),
             action(QStringLiteral("Pressed"), ActionButtonSmall, [](CActionButton& b) { b.setDown(true); }),
             action(QStringLiteral("Checked"), ActionButtonSmall,
                    [](CActionButton& b) {
                        // Checkable has to come first: Qt's buttons ignore setChecked as long as
                        // they are not checkable. The same order is kept wherever a checked button
                        // is built on these pages.
                        b.setCheckable(true);
                        b.setChecked(true);
                    }),
             action(QStringLiteral("Warning"), ActionButtonSmall, [](CActionButton& b) { b.ShowWarning(true); }),
             action(QStringLiteral("Log in"), ActionButtonSmall, [](CActionButton& b) { b.SetLoginLogout(true); }));
    // The captions give the height first, while QSize and Sized take the width first.
    page.Row(QStringLiteral("Action button, 45 x 103 and 45 x 157"),
             action(QStringLiteral("Next"), ActionButtonMedium, none),
             action(QStringLiteral("Default"), ActionButtonMedium, [](CActionButton& b) { b.SetDefault(true); }),
             action(QStringLiteral("Default off"), ActionButtonMedium,
                    [](CActionButton& b) {
                        // Default and disabled are set together, to show how the default look
                        // appears on a button that cannot be pressed.
                        b.SetDefault(true);
                        b.setEnabled(false);
                    }),
             action(QStringLiteral("Load samples"), ActionButtonLarge, none),
             action(QStringLiteral("Confirm all"), ActionButtonLarge, [](CActionButton& b) { b.SetDefault(true); }),
             action(QStringLiteral("Checked"), ActionButtonLarge, [](CActionButton& b) {
                 b.setCheckable(true);
                 b.setChecked(true);
             }));
    // The size mode of a button and its pixel size are set separately. The wide button gets both
    // LightBgActionSizeWide and a width of 151; the others keep the mode of the constructor at 72.
    // Change the two together.
    page.Row(QStringLiteral("Light background"),
             Sized(Make<CLightBgActionButton>(QStringLiteral("OK"), [](auto&) {}), 72, 30),
             Sized(Make<CLightBgActionButton>(QStringLiteral("Apply"), [](auto& b) { b.SetDefault(true); }), 72, 30),
             Sized(Make<CLightBgActionButton>(QStringLiteral("Print report"),
                                              [](auto& b) { b.SetButtonSize(LightBgActionSizeWide); }),
                   151, 30),
             Sized(Make<CLightBgActionButton>(QStringLiteral("Save"), [](auto& b) { b.setDown(true); }), 72, 30));
    // The first assign/remove button needs neither text nor setup and is created directly. The
    // second goes through Make with an empty text, only to have its orientation mirrored.
    page.Row(QStringLiteral("Batch details, assign / remove"),
             Sized(Make<CAssayDetailsButton>(QStringLiteral("Details"), [](auto&) {}), 56, 30),
             Sized(Make<CAssayDetailsButton>(QStringLiteral("Details"), [](auto& b) { b.SetError(true); }), 56, 30),
             Sized(Make<CAssayDetailsButton>(QStringLiteral("Details"), [](auto& b) { b.setEnabled(false); }), 56, 30),
             Sized(new CAssignRemoveButton, 49, 45),
             Sized(Make<CAssignRemoveButton>(
                       QString(), [](auto& b) { b.SetButtonOrientation(CAssignRemoveButton::OrientationMirrored); }),
                   49, 45),
             Sized(Make<CSampleSelectButton>(QStringLiteral("Select sample"), [](auto&) {}), 151, 30),
             Sized(Make<CSampleSelectButton>(QStringLiteral("Selected"),
                                             [](auto& b) {
                                                 b.setCheckable(true);
                                                 b.setChecked(true);
                                             }),
                   151, 30));
    // Takes the state as a plain number and casts it to EBatchState. Nothing checks the number, so
    // a caller has to pass one that the enum really has.
    auto batch = [](const QString& text, EBatchMode mode, int state) {
        return Sized(Make<CBatchButton>(text,
                                        [&](CBatchButton& b) {
                                            b.SetInputMode(mode);
                                            b.SetState(static_cast<BatchInformation::EBatchState>(state), false);
                                        }),
                     110, 70);
    };
    // Text and state number are matched by hand, for instance "Running" with 5 and "Paused" with
    // 7. If the enum is renumbered, this row still compiles but shows other states under the old
    // texts.
    page.Row(QStringLiteral("Batch buttons"), batch(QStringLiteral("Batch 1"), BatchModePlain, 0),
             batch(QStringLiteral("Ordered"), BatchModeCarrier, 2), batch(QStringLiteral("Ready"), BatchModePlate, 4),
             batch(QStringLiteral("Running"), BatchModeCarrier, 5), batch(QStringLiteral("Paused"), BatchModePlate, 7),
             batch(QStringLiteral("Stopped"), BatchModeCarrier, 10),
             batch(QStringLiteral("Completed"), BatchModePlate, 11));
    // The drawer state and the enabled flag of the widget are independent. The row below shows
    // drawer S twice with DrawerStateEnabled, once with the widget enabled and once with it
    // disabled.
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
    // Built outside the lambda because it is another class and has its own call for the error
    // state.
    auto* pRemote = Sized(Make<CRemoteErrorButton>(QStringLiteral("AI"), [](auto&) {}), 60, 100);
    // One blink state is set and left; nothing in this function switches it afterwards.
    pRemote->SetBlinkState(BlinkErrorOn);
    page.Row(QStringLiteral("Drawers"), drawer(QStringLiteral("S"), DrawerS, DrawerStateEnabled),
             drawer(QStringLiteral("C"), DrawerC, DrawerStateActive),
             drawer(QStringLiteral("W"), DrawerW, DrawerStateError1),
             drawer(QStringLiteral("E"), DrawerE, DrawerStateError2),
             drawer(QStringLiteral("S"), DrawerS, DrawerStateEnabled, false),
             drawer(QStringLiteral("AI"), DrawerAI, DrawerStateEnabled),
             drawer(QStringLiteral("AO"), DrawerAO, DrawerStateActive), pRemote);
    // No size is set here, unlike for most buttons on this page, so the layout goes by the size
    // the button itself asks for.
    auto cursor = [](ECursorButtonDirection direction, bool enabled = true) {
        return Make<CCursorButton>(QString(), [&](CCursorButton& b) {
            b.SetButtonDirection(direction);
            b.setEnabled(enabled);
        });
    };
    // Only the first scroll button is given a direction. The other two keep the one the
    // constructor chose, the last of them disabled.
    page.Row(QStringLiteral("Direction keys, scroll arrows"), cursor(CursorLeft), cursor(CursorRight), cursor(CursorUp),
             cursor(CursorDown), cursor(CursorMinus), cursor(CursorPlus), cursor(CursorPlus, false),
             Sized(Make<CUpDownScrollButton>(QString(), [](auto& b) { b.SetScrollMode(ScrollUp); }), 81, 33),
             Sized(Make<CUpDownScrollButton>(QString(), [](auto&) {}), 81, 33),
             Sized(Make<CUpDownScrollButton>(QString(), [](auto& b) { b.setEnabled(false); }), 81, 33));
    // The first script button uses the constructor that takes a script name; the next two go
    // through Make and so need the default constructor as well.
    page.Row(QStringLiteral("Script buttons, mode, maintenance"),
             Sized(new CScriptButton(QStringLiteral("Script"), nullptr, QStringLiteral("a.lua"), QString()), 100, 30),
             Sized(Make<CScriptButton>(QStringLiteral("Disabled"), [](auto& b) { b.setEnabled(false); }), 100, 30),
             Sized(Make<CScriptButton>(QStringLiteral("Pressed"), [](auto& b) { b.setDown(true); }), 100, 30),
             Sized(Make<CModeButton>(QStringLiteral("Main menu"), [](auto&) {}), 181, 45),
             Sized(Make<CMaintenanceButton>(QStringLiteral("Maintenance"), [](auto& b) { b.SetState(MaintStateDue); }),
                   151, 45));
    return page.Finish();
}

// Shows the switch classes in their sizes, styles and backgrounds. The checked state is passed to
// most of the lambdas, so that the off and on looks can stand next to each other.
std::unique_ptr<QWidget> SwitchesPage()
{
    CPageBuilder page;
    // The size comes from the enum alone; no pixel size is fixed here, so the row also shows how
    // large each of the five sizes turns out.
    auto sw = [](const QString& text, ESwitchButtonSize size, ESwitchButtonStyle style, bool checked,
                 bool enabled = true) {
        auto* pButton = new CSwitchButton(text);
        pButton->SetButtonSize(size);
        pButton->SetButtonStyle(style);
        pButton->setCheckable(true);
        pButton->setChecked(checked);
        pButton->setEnabled(enabled);
        return pButton;
    };
    page.Row(QStringLiteral("Switch, grey, five sizes"),
             sw(QStringLiteral("1"), SwitchSizeTiny, SwitchStylePlain, false),
             sw(QStringLiteral("On"), SwitchSizeNarrow, SwitchStylePlain, true),
             sw(QStringLiteral("Small"), SwitchSizeSmall, SwitchStylePlain, false),
             sw(QStringLiteral("Medium"), SwitchSizeMedium, SwitchStylePlain, true),
             sw(QStringLiteral("Large"), SwitchSizeLarge, SwitchStylePlain, false));
    // The error is no parameter of the lambda, so this button is built ahead of its row and
    // changed before it is placed.
    auto* pError = sw(QStringLiteral("Rack error"), SwitchSizeMedium, SwitchStylePlain, false);
    pError->SetError(true);
    page.Row(QStringLiteral("Green, white, disabled, error"),
             sw(QStringLiteral("Off"), SwitchSizeSmall, SwitchStyleGreen, false),
             sw(QStringLiteral("On"), SwitchSizeSmall, SwitchStyleGreen, true),
             sw(QStringLiteral("White"), SwitchSizeMedium, SwitchStyleWhite, false),
             sw(QStringLiteral("White on"), SwitchSizeMedium, SwitchStyleWhite, true),
             sw(QStringLiteral("Disabled"), SwitchSizeSmall, SwitchStylePlain, false, false), pError);
    // All three properties are set whichever option is shown. The layout buttons therefore carry a
    // cooling value and the cooling button a mode; each button differs from its neighbours in the
    // property its text names.
    auto eluate = [](const QString& text, EEluateOption option, EEluateMode mode, EEluateCooling cooling,
                     bool checked) {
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
    // In contrast to the dark switches these are not made checkable, so they appear only in their
    // unchecked look.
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
    // The page is light, so the switches meant for a dark background get a strip of their own. It
    // is a widget with its own palette and layout, which Row then treats as a single control.
    auto* pDarkRow = new QWidget;
    QPalette palette = pDarkRow->palette();
    palette.setColor(QPalette::Window, QColor(0x75, 0x79, 0x7C));
    pDarkRow->setPalette(palette);
    // Needed for the same reason as on the page itself: otherwise the light page colour would show
    // through.
    pDarkRow->setAutoFillBackground(true);
    // Created on the strip, so the switches added below become children of the strip and reach the
    // page together with it.
    auto* pDarkLayout = new QHBoxLayout(pDarkRow);
    pDarkLayout->setContentsMargins(6, 6, 6, 6);
    pDarkLayout->addWidget(light(QStringLiteral("Dark grey"), SwitchBackgroundDarkGrey, SwitchStylePlain));
    pDarkLayout->addWidget(light(QStringLiteral("Green"), SwitchBackgroundDarkGrey, SwitchStyleGreen));
    page.Row(QStringLiteral("Light switches on dark grey"), pDarkRow);
    return page.Finish();
}

// Shows list entries in the roles of header, grouped item and plain item, and below them keys of
// the on-screen keyboard.
std::unique_ptr<QWidget> ListsAndKeysPage()
{
    CPageBuilder page;
    // Role and state are separate values that have to fit together, such as ListRoleGroupHeader
    // with one of the two group states. The lambda passes on any pair, so the caller has to choose
    // a matching one.
    auto entry = [](const QString& text, EListRole role, EListState state, bool enabled = true) {
        auto* pButton = new CListButton;
        pButton->setText(text);
        pButton->SetRole(role);
        pButton->SetState(state);
        pButton->setEnabled(enabled);
        pButton->setFixedSize(145, 50);
        return pButton;
    };
    page.Row(QStringLiteral("List entries: groups"),
             entry(QStringLiteral("Group collapsed"), ListRoleGroupHeader, ListStateGroupCollapsed),
             entry(QStringLiteral("Group expanded"), ListRoleGroupHeader, ListStateGroupExpanded),
             entry(QStringLiteral("Grouped item"), ListRoleGroupedItem, ListStateGroupedItem),
             entry(QStringLiteral("Grouped selected"), ListRoleGroupedItem, ListStateGroupedItemSelected));
    // The text is much longer than those of the other entries, at the same width of 145, so that
    // eliding has something to cut.
    auto* pElided = entry(QStringLiteral("Sample preparation and assay setup"), ListRoleItem, ListStateItem);
    pElided->SetElideMode(true);
    page.Row(QStringLiteral("List entries: items"), entry(QStringLiteral("Item"), ListRoleItem, ListStateItem),
             entry(QStringLiteral("Item selected"), ListRoleItem, ListStateItemSelected),
             entry(QStringLiteral("Item disabled"), ListRoleItem, ListStateItem, false), pElided);
    // Type and width are given separately. The height is 33 for each key, as in a row of a real
    // keyboard.
    auto key = [](const QString& text, EKeyType type, int w, bool checked = false) {
        auto* pKey = new CKeyboardButton(text, nullptr, type);
        pKey->setFixedSize(w, 33);
        // A key is checkable only if it is to be shown checked. The first Shift key is therefore a
        // plain push key, and the second one, built with true, is checkable and starts checked.
        pKey->setCheckable(checked);
        pKey->setChecked(checked);
        return pKey;
    };
    page.Row(QStringLiteral("Keyboard"), key(QStringLiteral("q"), KeyTypeDefault, 41),
             key(QStringLiteral("w"), KeyTypeDefault, 41), key(QStringLiteral("Shift"), KeyTypeShift, 81),
             key(QStringLiteral("Shift"), KeyTypeShift, 81, true), key(QStringLiteral("Caps"), KeyTypeCaps, 81),
             key(QStringLiteral("Alt"), KeyTypeAlt, 81, true), key(QStringLiteral("Del"), KeyTypeDelete, 81));
    // The space key has no text and is recognised by its width of 241 alone.
    page.Row(QStringLiteral("Keyboard, wide keys"), key(QStringLiteral("Enter"), KeyTypeWide, 81),
             key(QString(), KeyTypeSpace, 241));
    return page.Finish();
}

// Collects the smaller labels and indicators first and the batch panels last. Many of these
// classes have setters of their own, so most are built line by line instead of through a shared
// lambda.
std::unique_ptr<QWidget> LabelsAndPanelsPage()
{
    CPageBuilder page;
    // The label takes its background as three numbers, so the QColor is taken apart here. The font
    // colour is the same for each kind of label, and only kind, text, background and size vary.
    auto base = [](ELabel kind, const QString& text, QColor background, int w, int h) {
        auto* pLabel = new CBaseLabel(nullptr, kind);
        pLabel->setColor(background.red(), background.green(), background.blue());
        pLabel->setFontColor(0, 77, 159);
        pLabel->setText(text);
        pLabel->setFixedSize(w, h);
        return pLabel;
    };
    page.Row(QStringLiteral("Labels: wrapped, box, line"),
             base(LabelWrappedText, QStringLiteral("A wrapped label shows a longer text on several lines."),
                  QColor(240, 241, 245), 160, 44),
             base(LabelBox, QString(), QColor(225, 229, 232), 60, 37),
             base(LabelLine, QStringLiteral("Status line"), QColor(240, 241, 245), 160, 27));
    auto* pClickable = new CClickableLabel(nullptr, QStringLiteral("Touch me"), QString());
    pClickable->setFixedSize(90, 33);
    pClickable->setAlignment(Qt::AlignCenter);
    // Stands next to a second cooling button, created in the row itself and left as built, so that
    // both states can be compared.
    auto* pCoolingOn = new CCoolingButton;
    pCoolingOn->SetChecked(true);
    auto* pFrame = new CButtonGroupFrame(nullptr);
    pFrame->setFixedSize(200, 60);
    // Seven batch numbers share a width of 200 pixels, which shows how the label copes with a
    // longer list.
    auto* pBatches = new CLabelValueBatch;
    pBatches->setFixedSize(200, 20);
    pBatches->addBatchNo(1, true);
    pBatches->addBatchNo(2, true);
    // The flag is true for 7 and false for 3 to 6. With the two calls above it is true for 1, 2
    // and 7, so both values occur, at the ends and in the middle of the list.
    for (int n = 3; n <= 7; ++n)
        pBatches->addBatchNo(n, n == 7);
    page.Row(QStringLiteral("Clickable label, cooling toggle, group frame, batches"), pClickable, new CCoolingButton,
             pCoolingOn, pFrame, pBatches);
    // Three of eight steps are done, which leaves both finished and open steps visible in a bar
    // only 3 pixels high.
    auto* pNavigation = new CNavigationBar;
    pNavigation->setFixedSize(150, 3);
    pNavigation->SetNumberOfSteps(8);
    pNavigation->SetDoneSteps(3);
    // Keeps the colours the class starts with. The second bar below differs in its value, 30
    // instead of 65, and in the pair of colours it is given.
    auto* pProgress = new CProgressbar;
    pProgress->setFixedSize(200, 6);
    pProgress->setRange(0, 100);
    pProgress->setValue(65);
    pProgress->enable(true);
    auto* pGreen = new CProgressbar;
    pGreen->setFixedSize(200, 6);
    pGreen->setRange(0, 100);
    pGreen->setValue(30);
    pGreen->SetProgressColor(CProgressbar::Green, CProgressbar::LightGreen);
    pGreen->enable(true);
    page.Row(QStringLiteral("Navigation bar, progress bars"), pNavigation, pProgress, pGreen);
    auto* pOption = new COptionBox;
    pOption->setText(QStringLiteral("Cool the eluates"));
    pOption->setCheckState(Qt::Checked);
    auto* pTristate = new COptionBox;
    pTristate->setText(QStringLiteral("Print report"));
    // The second box shows the third state, partially checked, beside the plain checked one above.
    pTristate->setTristate(true);
    pTristate->setCheckState(Qt::PartiallyChecked);
    // A common minimum width makes the two boxes equally wide, whatever the length of their texts.
    for (COptionBox* pBox : {pOption, pTristate})
        pBox->setMinimumWidth(380);
    page.Row(QStringLiteral("Option boxes"), pOption, pTristate);
    // Fills the texts of the panel by label number and then sets range, state and progress. Only
    // state, progress and script name vary; the state text is always "Running", so a caller who
    // passes another state has to replace that text afterwards.
    auto batchState = [](BatchInformation::EBatchState state, int progress, const QString& script) {
        auto* pPanel = new CBatchState;
        pPanel->setFixedSize(562, 71);
        pPanel->setText(QStringLiteral("Running"), BatchLabelState);
        pPanel->setText(QStringLiteral("B-0042"), BatchLabelId);
        pPanel->setText(script, BatchLabelScript);
        pPanel->setText(QStringLiteral("Plate 2"), BatchLabelDestination);
        pPanel->setText(QStringLiteral("00:41:10"), BatchLabelTime);
        pPanel->setRange(0, 100);
        pPanel->setState(state);
        pPanel->setTimeEstimation(QStringLiteral("about 25 minutes left"));
        pPanel->setProgress(progress);
        return pPanel;
    };
    page.Row(QStringLiteral("Batch state, running"),
             batchState(BatchInformation::BatchStateRunning, 62, QStringLiteral("DNA blood 200")));
    // State text and state value are independent of each other: the value passed is
    // BatchStateResuming, and the lambda has written "Running". The next line puts the fitting
    // text in its place.
    auto* pPaused = batchState(BatchInformation::BatchStateResuming, 35, QStringLiteral("RNA tissue"));
    pPaused->setText(QStringLiteral("Paused"), BatchLabelState);
    page.Row(QStringLiteral("Batch state, paused"), pPaused);
    // This panel numbers its texts 0, 1 and 2 with plain integers, whereas the batch state panel
    // above uses named labels.
    auto* pRelated = new CBatchStateRelated;
    pRelated->setFixedSize(400, 71);
    pRelated->setText(QStringLiteral("Loaded"), 0);
    pRelated->setText(QStringLiteral("Viral NA 400"), 1);
    pRelated->setText(QStringLiteral("A"), 2);
    pRelated->setState(BatchInformation::BatchStateRunning);
    pRelated->setRange(0, 100);
    // setState has two forms. The enum was set above; this one takes a text whose %1 is still
    // open, and the progress is passed only after it.
    pRelated->setState(QStringLiteral("%1 of 100 samples"));
    pRelated->setProgress(48);
    pRelated->SetBatchDetailsButtonEnabled(true);
    pRelated->ShowEditedOrWorklistMode(true, true);
    page.Row(QStringLiteral("Related batch"), pRelated);
    return page.Finish();
}

// Shows sample displays, their icons taken one by one, slot and temperature indicators, and tip
// counts.
std::unique_ptr<QWidget> DisplaysPage()
{
    CPageBuilder page;
    // The pixel width is derived from the size value, 155 for the wide one and 151 otherwise, so
    // the two cannot drift apart in the rows below.
    auto sample = [](CSampleDisplay::ESampleSize size, CSampleDisplay::ESampleState state, bool selected) {
        auto* pDisplay = new CSampleDisplay;
        pDisplay->SetSize(size);
        pDisplay->SetState(state);
        pDisplay->SetSelection(selected);
        pDisplay->setFixedSize(size == CSampleDisplay::SampleSizeWide ? 155 : 151, 45);
        return pDisplay;
    };
    page.Row(QStringLiteral("Samples, 151 wide"),
             sample(CSampleDisplay::SampleSizeNarrow, CSampleDisplay::SampleStateEmpty, false),
             sample(CSampleDisplay::SampleSizeNarrow, CSampleDisplay::SampleStateValid, false),
             sample(CSampleDisplay::SampleSizeNarrow, CSampleDisplay::SampleStateValid, true),
             sample(CSampleDisplay::SampleSizeNarrow, CSampleDisplay::SampleStateError, false));
    page.Row(QStringLiteral("Samples, 155 wide"),
             sample(CSampleDisplay::SampleSizeWide, CSampleDisplay::SampleStateError, true),
             sample(CSampleDisplay::SampleSizeWide, CSampleDisplay::SampleStateAssigned, false),
             sample(CSampleDisplay::SampleSizeWide, CSampleDisplay::SampleStateAssigned, true));
    auto* pIcons = new QWidget;
    auto* pIconRow = new QHBoxLayout(pIcons);
    // Never shown and never given a parent; it serves only to be asked for its icons. It may go at
    // the end of the function because each QLabel keeps its own QPixmap.
    CSampleDisplay probe;
    probe.SetState(CSampleDisplay::SampleStateValid);
    for (CSampleDisplay::EType type :
         {CSampleDisplay::TypeTube, CSampleDisplay::TypeInternalControl, CSampleDisplay::TypeScript}) {
        // The type has to be set before the icon is fetched in the same round, otherwise the label
        // would show the icon of the previous type.
        probe.SetType(type);
        auto* pIcon = new QLabel;
        // The pointer is used without a test, so the display has to have an icon for each of the
        // three types listed above, in the valid state set before the loop.
        pIcon->setPixmap(*probe.GetIconType());
        pIconRow->addWidget(pIcon);
    }
    // Taking the addresses works because the getters return references. What they refer to has to
    // last until the loop is done, which is why the probe is a named object and not a temporary.
    for (const QPixmap* pPixmap :
         {&probe.GetBarcode1(), &probe.GetBarcode2(), &probe.GetIconIdEdited(), &probe.GetIconLocked()}) {
        auto* pIcon = new QLabel;
        pIcon->setPixmap(*pPixmap);
        pIconRow->addWidget(pIcon);
    }
    page.Row(QStringLiteral("Sample icons"), pIcons);
    auto* pSlots = new CSlotVisualizationCtrl;
    // Counts on over both rows, so row 0 gets the texts 1 to 4 and row 1 gets 5 to 8.
    int index = 0;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column)
            pSlots->AddSlotVisualIndicator(row, column, QString::number(++index), 1, 1);
    pSlots->AddSlotVisualIndicator(0, 4, QStringLiteral("Cooler"), 2, 1);
    // The active slot is found by its text, not by its position. "6" is the indicator at row 1,
    // column 1, counted from 0; the text has to match one that was added above.
    pSlots->SetActiveSlotIndicator(QStringLiteral("6"));
    pSlots->setFixedSize(260, 50);
    auto indicator = [](TemperatureIndicator::State state) {
        auto* pIndicator = new CRackTemperatureIndicatorWidget;
        pIndicator->SetTemperatureIndicatorState(state);
        return pIndicator;
    };
    page.Row(QStringLiteral("Slot indicators, rack temperature"), pSlots, indicator(TemperatureIndicator::CoolingOkay),
             indicator(TemperatureIndicator::CoolingWarning), indicator(TemperatureIndicator::CoolingOff));
    // All counts are texts that the control is simply given, the leading colon included. Nothing
    // here works out the number of tips to add, so the caller has to keep the three counts
    // consistent.
    auto tips = [](const QString& kind, const QString& required, const QString& available, const QString& missing) {
        auto* pTips = new CTipInformationCtrl;
        pTips->SetTipType(kind);
        pTips->SetRequiredTips(required);
        pTips->SetAvailableTips(available);
        pTips->SetMissingTips(missing);
        // The root and the relative path are joined without a separator, so the root has to end in
        // a slash. If the file cannot be loaded, the QPixmap is null and the image stays empty,
        // with no error raised here.
        QPixmap tip(CBitmappedButton::BitmapRootPath + QStringLiteral("05-samples/icon-tube_default.png"));
        pTips->SetTipImage(tip);
        return pTips;
    };
    // The first panel has enough tips, 99 for 96 needed. The second needs 48 and has 40, hence the
    // 8 passed as its last value.
    page.Row(QStringLiteral("Tip information"),
             tips(QStringLiteral("200 µl"), QStringLiteral(": 96"), QStringLiteral(": 99"), QStringLiteral("0")),
             tips(QStringLiteral("1000 µl"), QStringLiteral(": 48"), QStringLiteral(": 40"), QStringLiteral("8")));
    return page.Finish();
}

// A fixed-size holder that gives a rack view the page's background as its parent.
template<typename Rack, typename Make>
QWidget* RackHolder(const QSize& size, Make make)
{
    // The maker has to create the rack with the holder as its parent, because nothing else here
    // ties the two together. Rack cannot be deduced and is named by the caller. Inside this
    // function the parameter Make hides the function template of the same name.
    auto* pHolder = new QWidget;
    pHolder->setFixedSize(size);
    Rack* pRack = make(pHolder);
    // The holder has no layout, so the rack keeps this position and its own size, and whatever
    // reaches beyond the holder is cut off.
    pRack->move(0, 0);
    return pHolder;
}

// Shows each of the two rack classes twice, as a full 8 x 12 plate and as a zoomed 4 x 6 rack. The
// wells are chosen so that marks and selection occur both alone and together.
std::unique_ptr<QWidget> RacksPage()
{
    CPageBuilder page;
    auto* pPlate = RackHolder<CRectRackWidget>(QSize(484, 338), [](QWidget* pParent) {
        auto* pRack = new CRectRackWidget(QStringLiteral("Plate"), pParent, 8, 12);
        // One prefix per column filled. The loop below runs over exactly these six columns, so the
        // two have to be changed together; columns 6 to 11 stay empty.
        const char* const types[] = {"S", "S", "S", "IC", "Std", "NTC"};
        for (unsigned column = 0; column < 6; ++column)
            for (unsigned row = 0; row < 8; ++row) {
                // The row number, counted from 1, completes the type: column 0 holds S1 to S8 and
                // column 3 holds IC1 to IC8.
                pRack->SetWellType(row, column, QStringLiteral("%1%2").arg(QLatin1String(types[column])).arg(row + 1));
                // The well at row 5, column 1 is the only filled one without a volume.
                if (row != 5 || column != 1)
                    pRack->SetVolume(row, column, QStringLiteral("50"));
                // The row gives the letter and the column the number, so row 0, column 0 becomes
                // ID-A1 and row 7, column 5 becomes ID-H6.
                pRack->SetId(row, column, QStringLiteral("ID-%1%2").arg(QChar('A' + row)).arg(column + 1), true);
            }
        pRack->MarkDefect(2, 2);
        pRack->MarkUnclear(4, 3);
        pRack->SetIdEdited(0, 0, true);
        // A selected well without any mark. The next three selections fall on the defect well, on
        // the one without a volume and on the unclear one, to show selection on top of each of
        // these states.
        pRack->SetSelectionState(7, 0, true);
        pRack->SetSelectionState(2, 2, true);
        pRack->SetSelectionState(5, 1, true);
        pRack->SetSelectionState(4, 3, true);
        return pRack;
    });
    auto* pTubes = RackHolder<CRectRackWidget>(QSize(484, 338), [](QWidget* pParent) {
        auto* pRack = new CRectRackWidget(QStringLiteral("Tubes"), pParent, 4, 6);
        // Zoom is switched on before the wells are filled here, while the zoomed rack at the end
        // of this function does it afterwards, so both orders are in use.
        pRack->SetZoomed(true);
        pRack->SetWellType(0, 0, QStringLiteral("S1"));
        pRack->SetVolume(0, 0, QStringLiteral("200"));
        // The longest ID on the rack, for judging how a long text fits into a zoomed well.
        pRack->SetId(0, 0, QStringLiteral("2024-0815-000173-BLOOD"), true);
        pRack->SetWellType(1, 0, QStringLiteral("S2"));
        pRack->SetVolume(1, 0, QStringLiteral("200"));
        pRack->SetId(1, 0, QStringLiteral("2024-0815-000174"), true);
        pRack->MarkDefect(1, 0);
        // This tube gets a type and an ID but no volume, in contrast to the other three.
        pRack->SetWellType(2, 0, QStringLiteral("S3"));
        pRack->SetId(2, 0, QStringLiteral("2024-0815-000175"), true);
        pRack->SetWellType(3, 0, QStringLiteral("IC1"));
        pRack->SetVolume(3, 0, QStringLiteral("40"));
        pRack->SetId(3, 0, QStringLiteral("IC-LOT-88"), true);
        pRack->SetSelectionState(0, 0, true);
        return pRack;
    });
    page.Row(QStringLiteral("Rack 8 x 12; tube rack 4 x 6, zoomed"), pPlate, pTubes);

    // Fills a rack with a pattern computed from row and column, so that neighbouring wells differ.
    // The rows and columns passed must not exceed those the rack was built with.
    auto fill = [](CRectRackWidgetCheckable* pRack, unsigned rows, unsigned columns) {
        for (unsigned row = 0; row < rows; ++row)
            for (unsigned column = 0; column < columns; ++column) {
                // Leaves diagonals of wells empty, such as row 0, column 6 and row 1, column 5,
                // where the sum is 6. On the large rack the sum 13 gives a second diagonal.
                if ((row + column) % 7 == 6)
                    continue;
                pRack->SetType(row, column, column == 0 ? QStringLiteral("Std") : QStringLiteral("S"));
                pRack->SetSampleId(row, column, QStringLiteral("SMP-%1%2").arg(QChar('A' + row)).arg(column + 1));
                // Rises by 2.5 per row and by 1 per column: row 2, column 3 gets 10 + 5 + 3 = 18.
                pRack->SetConcentration(row, column, 10.0 + row * 2.5 + column);
                // Runs through 0 to 3. With 12 columns each row begins at 0, because 12 is a
                // multiple of 4; with 6 columns row 1 begins at 6 % 4 = 2.
                pRack->SetNumberOfAssignedAssays(row, column, (row * columns + column) % 4);
                // True for columns 1, 4, 7 and 10, as far as the rack has them.
                pRack->SetWorklisted(row, column, column % 3 == 1);
            }
    };
    auto* pAssign = RackHolder<CRectRackWidgetCheckable>(QSize(484, 338), [&](QWidget* pParent) {
        auto* pRack = new CRectRackWidgetCheckable(pParent, 8, 12);
        // The holder fixes only its own size, so this rack is sized to fill it. The two racks
        // above are left at the size they have by themselves.
        pRack->setFixedSize(484, 338);
        fill(pRack, 8, 12);
        // Assigns the whole of column 4, including row 2, which fill has left empty because 2 + 4
        // = 6. That shows the mark on an empty well too.
        for (unsigned row = 0; row < 8; ++row)
            pRack->SetAssigned(row, 4, true);
        pRack->MarkDefect(3, 8);
        pRack->MarkUnclear(5, 9);
        pRack->SetValidationError(6, 10, true);
        // This well is filled and assigned. The next one, row 1, column 5, was left empty by fill,
        // and the last is the unclear one, so selection is shown on three different grounds.
        pRack->SetSelectionState(1, 4, true);
        pRack->SetSelectionState(1, 5, true);
        pRack->SetSelectionState(5, 9, true);
        return pRack;
    });
    auto* pZoomed = RackHolder<CRectRackWidgetCheckable>(QSize(484, 338), [&](QWidget* pParent) {
        auto* pRack = new CRectRackWidgetCheckable(pParent, 4, 6);
        pRack->setFixedSize(484, 338);
        fill(pRack, 4, 6);
        pRack->SetZoomed(true);
        // Assigned, unclear and selected wells all lie in column 0, one below the other, for easy
        // comparison in the zoomed view.
        pRack->SetAssigned(1, 0, true);
        pRack->MarkUnclear(2, 0);
        pRack->SetSelectionState(0, 0, true);
        return pRack;
    });
    page.Row(QStringLiteral("Assigning assays, 8 x 12; 4 x 6 zoomed"), pAssign, pZoomed);
    return page.Finish();
}

// Shows the rack slots of both families: first the sample and eluate slots one by one, then a
// drawer holding four of them beside a grid of reaction slots.
std::unique_ptr<QWidget> SlotsPage()
{
    CPageBuilder page(QColor(0xD3, 0xD7, 0xDA));
    // Sets a complete, usable slot first and runs setup last, so each example states only how it
    // differs. The parameter is auto, so the lambda passed is called directly without a
    // std::function.
    auto sample = [](unsigned number, const QString& id, auto setup) {
        auto* pSlot = new CJovSampleSlotCtrl;
        pSlot->setFixedSize(262, 94);
        pSlot->SetSlotNumber(number);
        pSlot->SetRackID(id);
        pSlot->SetRackType(QStringLiteral("Tube rack 24"));
        pSlot->SetRackFormat(GUIControls::Slots::Format24Well);
        pSlot->AddBatch(1, true);
        pSlot->AddBatch(2, true);
        setup(*pSlot);
        return pSlot;
    };
    // The third slot has an empty ID and flags both ID and type. The type text from the lambda
    // stays set, so the flag for the type does not depend on an empty text.
    page.Row(QStringLiteral("Sample slots: enabled, selected, incomplete"),
             sample(1, QStringLiteral("R-100234"), [](CJovSampleSlotCtrl&) {}),
             sample(2, QStringLiteral("R-100235"), [](CJovSampleSlotCtrl& s) { s.SetSelected(true); }),
             sample(3, QString(), [](CJovSampleSlotCtrl& s) {
                 s.SetValid(false);
                 s.SetRackIDMissing(true);
                 s.SetRackTypeMissing(true);
             }));
    auto* pOrderAll = new CJovSampleSlotCtrlOrderAll;
    pOrderAll->setFixedSize(262, 94);
    pOrderAll->SetSlotNumber(4);
    pOrderAll->SetRackID(QStringLiteral("R-100236"));
    pOrderAll->SetRackType(QStringLiteral("Plate 96"));
    pOrderAll->SetRackFormat(GUIControls::Slots::Format96Well);
    pOrderAll->SetNoOfSamples(42);
    // Gets neither a rack format nor a number of samples. These two calls are what sets it apart
    // from the slot before it, since no passive state is set explicitly.
    auto* pPassive = new CJovSampleSlotCtrlOrderAll;
    pPassive->setFixedSize(262, 94);
    pPassive->SetSlotNumber(5);
    pPassive->SetRackID(QStringLiteral("R-100237"));
    pPassive->SetRackType(QStringLiteral("Plate 96"));
    // Uses the control's own SetEnabled, not the setEnabled of QWidget that the buttons on the
    // other pages use.
    auto* pDisabled = sample(6, QStringLiteral("R-100238"), [](CJovSampleSlotCtrl& s) { s.SetEnabled(false); });
    page.Row(QStringLiteral("Order all: with samples, passive; disabled"), pOrderAll, pPassive, pDisabled);
    auto* pLocked = new CJovEluateSlotCtrlForEditing;
    pLocked->setFixedSize(262, 94);
    pLocked->SetSlotNumber(1);
    pLocked->SetRackID(QStringLiteral("E-7781"));
    pLocked->SetRackType(QStringLiteral("Elution tubes"));
    pLocked->SetRackFormat(GUIControls::Slots::Format24Well);
    pLocked->SetProcessingState(CJovEluateSlotCtrlForEditing::ProcessingStateLocked);
    pLocked->AddBatch(3, true);
    // Takes its processing state from the enum of CJovEluateSlotCtrlForEditing. Removable, cooled
    // and selected are combined on this one slot.
    auto* pCooled = new CJovCoolableEluateSlotCtrl;
    pCooled->setFixedSize(262, 94);
    pCooled->SetSlotNumber(2);
    pCooled->SetRackID(QStringLiteral("E-7782"));
    pCooled->SetRackType(QStringLiteral("Elution plate"));
    pCooled->SetRackFormat(GUIControls::Slots::Format96Well);
    pCooled->SetProcessingState(CJovEluateSlotCtrlForEditing::ProcessingStateRemovable);
    pCooled->SetCooled(true);
    pCooled->SetSelected(true);
    page.Row(QStringLiteral("Eluate slots: locked, removable and cooled"), pLocked, pCooled);

    auto* pDrawer = new CJovRackDrawerCtrl;
    pDrawer->setFixedSize(262, 425);
    // The drawer is addressed with slot numbers from 1, not with indexes from 0, and the same
    // number is shown on the slot itself.
    for (unsigned slot = 1; slot <= 4; ++slot) {
        // Created without a parent and without a size; both are left to the drawer it is handed to
        // at the end of the round.
        auto* pSlot = new CJovSampleSlotCtrl;
        pSlot->SetSlotNumber(slot);
        pSlot->SetRackID(QStringLiteral("R-20%1").arg(slot));
        pSlot->SetRackType(QStringLiteral("Tube rack 24"));
        pSlot->SetRackFormat(GUIControls::Slots::Format24Well);
        // Slot 2 is the selected one and slot 4 the invalid one; 1 and 3 show the normal state in
        // between.
        pSlot->SetSelected(slot == 2);
        pSlot->SetValid(slot != 4);
        pDrawer->SetSlotCtrl(slot, pSlot);
    }

    // Works like the sample lambda above: common values first, setup last. The height is a
    // parameter because the slots in the grid are 127 high while the single one beside it is 200.
    // All slots built with it carry the number 1.
    auto wuvRack = [](const QString& name, int height, auto setup) {
        auto* pSlot = new CWuvSlotCtrlInputOrReagent;
        pSlot->setFixedSize(229, height);
        pSlot->SetNumber(1u);
        pSlot->SetName(name);
        pSlot->SetRackId(QStringLiteral("PCR-0042"));
        pSlot->SetRackType(QStringLiteral("96-well PCR plate"), GUIControls::Slots::Format96Well);
        setup(*pSlot);
        return pSlot;
    };
    auto* pReactions = new QWidget;
    auto* pGrid = new QGridLayout(pReactions);
    // Without margins the grid lines up with the drawer to its left.
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->addWidget(wuvRack(QStringLiteral("Input"), 127, [](CWuvSlotCtrlInputOrReagent& s) { s.SetChecked(true); }),
                     0, 0);
    // Setup replaces the rack ID given by the lambda with an empty one and makes it editable,
    // which shows the field waiting for an entry. This works only because setup runs last.
    pGrid->addWidget(wuvRack(QStringLiteral("Reagents"), 127,
                             [](CWuvSlotCtrlInputOrReagent& s) {
                                 s.SetSelected(true);
                                 s.SetRackIdEditable(true);
                                 s.SetRackId(QString());
                             }),
                     0, 1);
    // The current value is 45 above the target of 40. The second cooling slot below has the same
    // target but is only 5 above it, so the two show a large and a small deviation.
    auto* pCooling = new CWuvSlotCtrlCooling;
    pCooling->setFixedSize(229, 127);
    pCooling->SetNumber(3u);
    pCooling->SetName(QStringLiteral("Cooler"));
    pCooling->SetCooling(true);
    pCooling->SetTargetTemperature(40);
    pCooling->SetCurrentTemperature(85);
    pGrid->addWidget(pCooling, 1, 0);
    auto* pCoolingOk = new CWuvSlotCtrlCooling;
    pCoolingOk->setFixedSize(229, 127);
    pCoolingOk->SetNumber(4u);
    pCoolingOk->SetName(QStringLiteral("Cooler"));
    pCoolingOk->SetCooling(true);
    pCoolingOk->SetTargetTemperature(40);
    pCoolingOk->SetCurrentTemperature(45);
    pGrid->addWidget(pCoolingOk, 1, 1);
    // An error and the selection are set together, so the slot shows how the two looks combine.
    auto* pLoading = new CWuvSlotCtrlLoadingInformation;
    pLoading->setFixedSize(229, 127);
    pLoading->SetNumber(5u);
    pLoading->SetName(QStringLiteral("Strips"));
    pLoading->SetRackId(QStringLiteral("STRIP-11"));
    pLoading->SetRackType(QStringLiteral("8-tube strips"), GUIControls::Slots::Format96Well);
    pLoading->SetSegmentationInformation(QStringLiteral("Segments 1 - 4"));
    pLoading->SetErroneous(true);
    pLoading->SetSelected(true);
    pGrid->addWidget(pLoading, 2, 0);
    // Outlined and disabled at once, with no rack ID or type set, so it stands for a place without
    // a rack.
    auto* pOutlined = new CWuvSlotCtrlInput;
    pOutlined->setFixedSize(229, 127);
    pOutlined->SetNumber(6u);
    pOutlined->SetName(QStringLiteral("Outlined"));
    pOutlined->SetOutlined(true);
    pOutlined->SetEnabled(false);
    pGrid->addWidget(pOutlined, 2, 1);
    // The same class as the input and reagent slots, only higher, and placed beside the grid
    // because its height does not fit the rows there.
    auto* pSpindisc = wuvRack(QStringLiteral("Spindisc"), 200,
                              [](CWuvSlotCtrlInputOrReagent& s) { s.SetChecked(false); });
    page.Row(QStringLiteral("Drawer; reaction slots: plates, cooling, loading, spindisc"), pDrawer, pReactions,
             pSpindisc);
    return page.Finish();
}
}

// Shows the information panels with every value passed as ready text. Numbers and units are put
// together here, not by the panels.
std::unique_ptr<QWidget> InformationPage()
{
    CPageBuilder page;
    QString dir = CBitmappedButton::BitmapRootPath;
    // The panels get the folder without its final slash, while the path in BitmapRootPath ends
    // with one. Several slashes are removed as well, and an empty path ends the loop at once.
    while (dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    // The auto parameter keeps the concrete panel type in the result, so the setters of each class
    // can be called on it. The settings common to all panels are made here, and only the reagent
    // panel asks for the yellow background.
    const auto panel = [&](auto* pPanel, bool yellow = false) {
        pPanel->SetImageDir(dir);
        pPanel->SetBackgroundColor(yellow);
        pPanel->setFixedSize(300, 190);
        return pPanel;
    };
    auto* pRack = panel(new CRackInformationCtrl);
    pRack->SetID(QStringLiteral("RK-2024-0815"));
    pRack->SetRackType(QStringLiteral("Tube rack 24"));
    pRack->SetAdapter(QStringLiteral("Adapter 2 ml"));
    pRack->SetAdapterAvailable(QStringLiteral("yes"));
    pRack->SetSegments(QStringLiteral("3"));
    pRack->SetSegmentLabware(QStringLiteral("8-tube strip"));
    auto* pSample = panel(new CSampleInformationCtrl);
    pSample->SetID(QStringLiteral("2024-0815-000173"));
    pSample->SetType(QStringLiteral("Sample"));
    pSample->SetState(QStringLiteral("valid"));
    // Four assays make this the longest value on the panel, which is why the next line changes the
    // height of its row.
    pSample->SetAssays(QStringLiteral("HIV-1 quant, HBV quant, HCV quant, CMV quant"));
    // The row is named by its label, so this text has to match the label the panel uses.
    pSample->SetHeightOfValue(QStringLiteral("Assays"), 2);
    // The micro sign is written as an escape, so it does not depend on the encoding in which the
    // source is read.
    pSample->SetVolumeIn(QStringLiteral("1000 \u00B5l"));
    auto* pReagent = panel(new CReagentInformationCtrl, true);
    // The volume is a text like the others, so a word can stand in place of a number.
    pReagent->SetVolume(QStringLiteral("empty"));
    pReagent->SetReagent(QStringLiteral("Elution buffer"));
    pReagent->SetSlot(QStringLiteral("3"));
    pReagent->SetRackType(QStringLiteral("Reagent adapter"));
    pReagent->SetAPS(QStringLiteral("HIV-1 quant"));
    pReagent->SetTubeType(QStringLiteral("Tube 5 ml"));
    page.Row(QStringLiteral("Rack, sample; reagent on yellow"), pRack, pSample, pReagent);

    auto* pEluate = panel(new CEluateInformationCtrl);
    pEluate->SetSampleID(QStringLiteral("2024-0815-000173"));
    pEluate->SetBatchIDAndState(QStringLiteral("B-0042"), QStringLiteral("completed"));
    pEluate->SetACSName(QStringLiteral("ACS HIV-1"));
    pEluate->SetSampleTypeStateAndVolume(QStringLiteral("S"), QStringLiteral("valid"), QStringLiteral("60 \u00B5l"));
    auto* pFile = panel(new CRackFileInformationCtrl);
    pFile->SetID(QStringLiteral("PLATE-77"));
    pFile->SetRackType(QStringLiteral("96 wells"));
    pFile->SetTime(QStringLiteral("2024-08-15 09:41"));
    pFile->SetCountOfPositions(QStringLiteral("88"));
    pFile->SetCountOfSamples(QStringLiteral("80"));
    // The numbers are made to add up: 80 samples and 4 + 2 + 2 standards and controls give the 88
    // positions set above. The panel is given each count separately.
    pFile->SetCountOfStandardsAndControls(QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("2"));
    auto* pPosition = panel(new CRackFilePositionInformationCtrl);
    pPosition->SetID(QStringLiteral("ID-C4"));
    pPosition->SetType(QStringLiteral("Std"));
    pPosition->SetState(QStringLiteral("unclear"));
    pPosition->SetVolume(QStringLiteral("50 \u00B5l"));
    // An empty text, to show the row without a value.
    pPosition->SetInternalControl(QString());
    pPosition->SetConcentration(QStringLiteral("1.5E+04"));
    page.Row(QStringLiteral("Eluate, rack file, rack file position"), pEluate, pFile, pPosition);

    auto* pLabwareRack = panel(new CLabwareRacksInformationCtrl);
    // Replaces the height of 190 set by the panel lambda, because this panel has eight values to
    // show; the later call wins.
    pLabwareRack->setFixedSize(300, 215);
    pLabwareRack->SetName(QStringLiteral("Tube rack 24"));
    pLabwareRack->SetMaterial(QStringLiteral("Polycarbonate"));
    pLabwareRack->SetSupplier(QStringLiteral("Lab supplies"));
    pLabwareRack->SetExampleCatNo(QStringLiteral("TR-24-002"));
    pLabwareRack->SetAdapter(QStringLiteral("none"));
    pLabwareRack->SetPossibleSlots(QStringLiteral("1-4"));
    pLabwareRack->SetAdditionalInfo(QStringLiteral("-"));
    pLabwareRack->SetAdapterCatalogNumber(QStringLiteral("-"));
    // Only four values are set, so the other fields of the panel keep what the constructor gave
    // them.
    auto* pTube = panel(new CLabwareTubeInformationCtrl);
    pTube->SetName(QStringLiteral("Tube 2 ml"));
    pTube->SetMaterial(QStringLiteral("Polypropylene"));
    pTube->SetSupplier(QStringLiteral("Lab supplies"));
    pTube->SetExampleCatNo(QStringLiteral("T-2000"));
    page.Row(QStringLiteral("Labware rack, labware tube"), pLabwareRack, pTube);
    return page.Finish();
}

// Shows a sorted table, an up-down list and two paged tables. The order of the calls matters more
// here than on the other pages, since rows, sorting and colours build on one another.
std::unique_ptr<QWidget> TablesPage()
{
    CPageBuilder page(QColor(0xD3, 0xD7, 0xDA));
    auto* pTable = new CTableCtrl;
    pTable->setFixedSize(420, 220);
    // The column count comes first; the headers and the widths that follow each have one entry for
    // each of the three columns.
    pTable->SetColumnCount(3);
    pTable->SetHorizontalHeaders({QStringLiteral("Script"), QStringLiteral("Batch"), QStringLiteral("Description")});
    pTable->SetColumnWidths({110, 70, 150});
    // Starts without rows. The loop below writes to rows 0 to 3 all the same and so relies on
    // SetText to add them.
    pTable->SetRowCount(0);
    // The names are out of order and have numbers of different length. Sorted as plain text, Run 9
    // would come last; sorted by number, it comes first.
    const char* const rows[][3] = {{"Run 10", "B-10", "Extraction of plasma samples with the large volume protocol"},
                                   {"Run 9", "B-9", "Short"},
                                   {"Run 106", "B-106", "Eluates kept cool"},
                                   {"Run 1005", "B-1005", "Nightly batch"}};
    int row = 0;
    for (const auto& texts : rows) {
        pTable->SetText(row, 0, QLatin1String(texts[0]), Qt::AlignLeft | Qt::AlignVCenter);
        pTable->SetText(row, 1, QLatin1String(texts[1]), Qt::AlignLeft | Qt::AlignVCenter);
        ++row;
    }
    // The second pass begins at the top again. The wrapped texts are set once the short columns of
    // all rows are filled.
    row = 0;
    for (const auto& texts : rows)
        pTable->SetTextWrappedToFit(row++, 2, QLatin1String(texts[2]), Qt::AlignLeft | Qt::AlignVCenter);
    // Has to wait until all texts are in, because the loops above address the rows in the order of
    // the array.
    pTable->SortTableBy(0);
    // Set after the sort, so index 1 means the second row as displayed and not the second entry of
    // the array.
    pTable->SetRowColor(1, QColor(0xCE, 0xE0, 0xF3));
    // Comes last, when the texts and the column widths that decide the height of a row are
    // settled.
    pTable->SetAutoRowHeight();

    auto* pUpDown = new CJovUpDownControl;
    // The list is built up by three calls, each adding its items: two under a group name and the
    // last without one. The selection further down relies on the first call's items still being
    // there after the other two.
    pUpDown->SetItemList(QList<QString>({QStringLiteral("Blood 200"), QStringLiteral("Blood 500")}),
                         QStringLiteral("Blood"));
    pUpDown->SetItemList(QList<QString>({QStringLiteral("Plasma 1000")}), QStringLiteral("Plasma"));
    pUpDown->SetItemList(QList<QString>({QStringLiteral("Sample Prep"), QStringLiteral("Swab"), QStringLiteral("Urine"),
                                         QStringLiteral("Cleaning"), QStringLiteral("Maintenance")}));
    // Items are disabled and selected by their text, so the names have to match the lists above
    // exactly.
    pUpDown->SetDisabledItemList({QStringLiteral("Cleaning")});
    pUpDown->SelectItem(QStringLiteral("Blood 500"));
    page.Row(QStringLiteral("Table sorted by script, last column filled; up-down list with groups"), pTable, pUpDown);

    auto* pJov = new CJovTable;
    pJov->setFixedWidth(633);
    // Seven rows are added below and five are visible, so the last two are on a second page and
    // the paging buttons have something to do.
    pJov->setVisibleRowCount(5);
    pJov->setColumnCount(4);
    const char* const headers[] = {"Batch", "Script", "State", "Samples"};
    for (int column = 0; column < 4; ++column)
        pJov->setHeaderText(column, QLatin1String(headers[column]));
    pJov->setColumnWidth(0, 120);
    // Numbers of EBatchState, one for each of the seven rows; the loop below counts to 7, so keep
    // the two in step.
    const int states[] = {5, 4, 1, 7, 11, 9, 0};
    for (int r = 0; r < 7; ++r) {
        pJov->setItem(r, 0, QStringLiteral("B-%1").arg(40 + r), QFont::Bold);
        pJov->setItem(r, 1, QStringLiteral("Plasma 1000"));
        // Writes the number of the state into the row, so that the look of a row can be matched to
        // its enum value.
        pJov->setItem(r, 2, QStringLiteral("state %1").arg(states[r]));
        pJov->setItem(r, 3, QString::number(24 - r));
        // The cast is not checked, just as for the batch buttons, so only numbers that the enum
        // has may stand in the array.
        pJov->setRowState(r, static_cast<BatchInformation::EBatchState>(states[r]));
    }
    // The counterpart to the table above: a single row in three visible ones, no buttons, and an
    // error signalled at the end, once the row is there.
    auto* pJovError = new CJovTable;
    pJovError->setFixedWidth(633);
    pJovError->setButtonsVisible(false);
    pJovError->setVisibleRowCount(3);
    pJovError->setColumnCount(2);
    pJovError->setHeaderText(0, QStringLiteral("Position"));
    pJovError->setHeaderText(1, QStringLiteral("Error"));
    pJovError->setItem(0, 0, QStringLiteral("A1"));
    pJovError->setItem(0, 1, QStringLiteral("Clot detected"));
    pJovError->signalRowError();
    // Row places controls side by side. The two tables are to stand one above the other, so they
    // are stacked in a widget that counts as one control.
    auto* pColumn = new QWidget;
    auto* pColumnLayout = new QVBoxLayout(pColumn);
    pColumnLayout->setContentsMargins(0, 0, 0, 0);
    pColumnLayout->addWidget(pJov);
    pColumnLayout->addWidget(pJovError);
    page.Row(QStringLiteral("Jov table, 5 rows a page, row states; without buttons, header in error"), pColumn);
    return page.Finish();
}

// Goes one level up from the folder of the program: /opt/app/bin leads to
// /opt/app/data/kguicontrols/. The final slash is needed because file names are appended directly.
// The path is only computed; nothing here tests whether it exists or stores it in BitmapRootPath.
// The application object has to exist for applicationDirPath to work.
QString Gallery::DefaultBitmapRoot()
{
    QDir root(QCoreApplication::applicationDirPath());
    root.cdUp();
    return root.filePath(QStringLiteral("data/kguicontrols")) + QLatin1Char('/');
}

// Builds a fresh set of pages on each call, and the caller owns them through the vector. The order
// here is the order of the result. A Page holds a unique_ptr and can only be moved, which
// push_back does with the temporary made from the braces. The bitmap root has to be set before the
// call, because the displays and information pages take it over while they are built.
std::vector<Gallery::Page> Gallery::BuildPages()
{
    std::vector<Page> pages;
    pages.push_back({QStringLiteral("push-buttons"), PushButtonsPage()});
    pages.push_back({QStringLiteral("switches"), SwitchesPage()});
    pages.push_back({QStringLiteral("lists-and-keys"), ListsAndKeysPage()});
    pages.push_back({QStringLiteral("labels-and-panels"), LabelsAndPanelsPage()});
    pages.push_back({QStringLiteral("displays"), DisplaysPage()});
    pages.push_back({QStringLiteral("racks"), RacksPage()});
    pages.push_back({QStringLiteral("slots"), SlotsPage()});
    pages.push_back({QStringLiteral("information"), InformationPage()});
    pages.push_back({QStringLiteral("tables"), TablesPage()});
    return pages;
}
