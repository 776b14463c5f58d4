// Each look of each bitmapped button shows the file its table names, checked
// by a pixel probe on the solid-coloured test tree.
#include "TestBitmaps.h"
#include "tests/widgets/RenderedWidget.h"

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
#include "instrumentwidgets/buttons/CSwitchButton.h"
#include "instrumentwidgets/buttons/CUpDownScrollButton.h"

#include <functional>
#include <memory>

namespace ButtonLooksTests
{
// The state a test lays over a freshly made button before it is drawn. Apply() turns a value into
// calls on the CBitmappedButton base, so one list serves every button class in the table. The last
// four values are phases of blinking, the others come from the enabled, down and checked states
// that Qt keeps.
enum class Look
{
    Normal,
    Disabled,
    Down,
    Checked,
    DisabledChecked,
    ErrorOn,
    ErrorOff,
    AlternateOn,
    AlternateOff
};

// One row of the table: how to make the button, which look to lay over it and which picture must
// then appear. The row carries a factory and not a widget, because the table is built while gtest
// registers the tests, whereas a widget should come into being inside the test that draws it.
struct LookCase
{
    // Becomes the last part of the gtest name, so it must be unique in the table and hold just
    // letters, digits and underscores.
    std::string name;
    // Returns a new, parentless button that the caller owns. The base pointer lets buttons of
    // different classes share one table.
    std::function<CBitmappedButton*()> make;
    Look look;
    // Relative to the root; empty: the look is empty and shows the placeholder.
    QString file;
};

// Runs after the factory's setup, so the look comes on top of the size, mode or style already
// chosen. The switch has no default: a value added to Look needs its case here, or its rows would
// silently be tested as Normal.
void Apply(CBitmappedButton& button, Look look)
{
    switch (look) {
    case Look::Normal: break;
    case Look::Disabled: button.setEnabled(false); break;
    // Sets the pressed state directly, so no mouse event has to be simulated and no click is
    // emitted.
    case Look::Down: button.setDown(true); break;
    // The order counts: QAbstractButton ignores setChecked(true) on a button that is not
    // checkable, and the case would then probe the unchecked look.
    case Look::Checked:
        button.setCheckable(true);
        button.setChecked(true);
        break;
    // Both states together are a look of their own: the white switch expects
    // white_switch_disabled.png when merely disabled, but white_switch_active.png when it is also
    // checked.
    case Look::DisabledChecked:
        button.setCheckable(true);
        button.setChecked(true);
        button.setEnabled(false);
        break;
    // The phases are set by hand, so either picture of a blinking pair can be probed without
    // waiting for a change. Drawer E, for example, expects 16-drawer-E_error2.png for ErrorOff and
    // 21-drawer-E_completed1.png for AlternateOn.
    case Look::ErrorOn: button.SetBlinkState(BlinkErrorOn); break;
    case Look::ErrorOff: button.SetBlinkState(BlinkErrorOff); break;
    case Look::AlternateOn: button.SetBlinkState(BlinkAlternateOn); break;
    case Look::AlternateOff: button.SetBlinkState(BlinkAlternateOff); break;
    }
}

// Wraps the construction of a T and its setup into one factory. T is named by the caller and Setup
// is deduced. The setup may take a base class of T by reference, which is how style(), written for
// CSwitchButton, also configures CDarkSwitchButton.
template<typename T, typename Setup>
std::function<CBitmappedButton*()> Make(Setup setup)
{
    // The setup is captured by value, because the factory is called long after Cases() has
    // returned and its local lambdas are gone.
    return [setup]() -> CBitmappedButton* {
        auto* pButton = new T();
        setup(*pButton);
        return pButton;
    };
}

// For buttons tested as their constructor leaves them; such rows also pin the defaults. A
// CCursorButton without setup, for instance, must show up_enabled.png and a CDrawerButton the
// enabled picture of drawer C.
template<typename T>
std::function<CBitmappedButton*()> Make()
{
    return Make<T>([](T&) {});
}

// Folder prefixes relative to the bitmap root. They end in a slash, so a row can append the bare
// file name, and being QString they make the whole sum a QString.
const QString A = QStringLiteral("03-actions/");
const QString SW = QStringLiteral("17-switch/");
const QString LI = QStringLiteral("08-scroll-list/");
const QString KB = QStringLiteral("07-keyboard/");
// Also used by the remote error button, whose rows expect the l-drawer-AI pictures.
const QString DR = QStringLiteral("14-drawers/");
const QString BA = QStringLiteral("04-batches/");

// Builds the table in two parts: first small helpers that turn arguments into a setup for Make(),
// then the rows themselves. A new row needs a unique name and a file that exists in the test tree,
// or an empty file name if the placeholder is expected.
std::vector<LookCase> Cases()
{
    // The helpers work in two steps: the outer lambda takes the table's argument, the inner one
    // takes the button. size(ActionButtonSmall) touches no button yet; it returns a setup that
    // calls SetButtonSize(ActionButtonSmall) on the button made later.
    auto size = [](EActionButtonSize s) { return [s](CActionButton& b) { b.SetButtonSize(s); }; };
    // Adds the default flag to a size. The rows show that this look depends on the size: medium
    // expects h45b103-important_enabled.png, while small has no such picture and expects the
    // placeholder.
    auto important = [](EActionButtonSize s) {
        return [s](CActionButton& b) {
            b.SetButtonSize(s);
            b.SetDefault(true);
        };
    };
    // The login flag outranks the size and the enabled state in these rows: normal and disabled
    // expect the same h30b103-loginlogout.png, and a large button held down still expects the
    // h30b103 picture.
    auto login = [](EActionButtonSize s) {
        return [s](CActionButton& b) {
            b.SetButtonSize(s);
            b.SetLoginLogout(true);
        };
    };
    // Takes the state as a plain number, so the table can also pass 40, for which the button has
    // no picture and must show the placeholder.
    auto batch = [](EBatchMode mode, int state, bool flag, bool sampleError) {
        // Copies the four arguments, since they end with the outer call while the setup runs
        // later.
        return [=](CBatchButton& b) {
            // The mode decides what a state looks like: state 5 expects 01-batch_RTL.png in plain
            // mode but 09-batch_plate-R.png in plate mode.
            b.SetInputMode(mode);
            // The flag changes the picture within one state: plate state 11 expects
            // 13-batch_plate-LWE.png with it and 11-batch_plate-C.png without it.
            b.SetState(static_cast<BatchInformation::EBatchState>(state), flag);
            // A sample error replaces the picture of the state: carrier state 2 expects
            // 12-batch_carrier-LWE.png with the error and 02-batch_carrier-RTO.png without it.
            b.SetSampleError(sampleError);
        };
    };
    // Sets the drawer's type and its state, which can matter even for a disabled drawer: drawer S
    // keeps its active picture when disabled in the active state, but falls back to the disabled
    // picture in the first error state.
    auto drawer = [](EDrawerType type, EDrawerState state) {
        return [=](CDrawerButton& b) {
            b.SetMode(type);
            b.SetState(state);
        };
    };
    // Takes the CSwitchButton base, so the rows of the dark switch can use it too.
    auto style = [](ESwitchButtonStyle s) { return [s](CSwitchButton& b) { b.SetButtonStyle(s); }; };
    // Rows that leave this out test a list button without a state: it expects the placeholder when
    // normal, yet button_selected.png when held down.
    auto listState = [](EListState s) { return [s](CListButton& b) { b.SetState(s); }; };
    // The key type also decides which looks exist: a disabled Alt key expects alt_passive.png, a
    // disabled Caps key wide_disabled.png, and a checked Space key has no picture at all.
    auto key = [](EKeyType t) { return [t](CKeyboardButton& b) { b.SetKeyType(t); }; };
    // The fields follow the order of LookCase. Rows with an empty file are wanted results as well:
    // they pin combinations without a picture, so that adding or losing one in a button's table is
    // noticed. Neighbouring rows often differ in a single input, which shows what that input
    // decides.
    return {
        {"action_small_normal", Make<CActionButton>(size(ActionButtonSmall)), Look::Normal, A + "h30b103_enabled.png"},
        {"action_small_disabled", Make<CActionButton>(size(ActionButtonSmall)), Look::Disabled,
         A + "h30b103_disabled.png"},
        {"action_small_down", Make<CActionButton>(size(ActionButtonSmall)), Look::Down, A + "h30b103_selected.png"},
        {"action_small_checked", Make<CActionButton>(size(ActionButtonSmall)), Look::Checked, A + "h30b103_active.png"},
        {"action_medium_normal", Make<CActionButton>(size(ActionButtonMedium)), Look::Normal,
         A + "h45b103-normal_enabled.png"},
        {"action_large_checked", Make<CActionButton>(size(ActionButtonLarge)), Look::Checked, A + "h45b157_active.png"},
        {"action_large_disabled", Make<CActionButton>(size(ActionButtonLarge)), Look::Disabled,
         A + "h45b157-normal_disabled.png"},
        {"action_medium_important", Make<CActionButton>(important(ActionButtonMedium)), Look::Normal,
         A + "h45b103-important_enabled.png"},
        {"action_medium_important_disabled", Make<CActionButton>(important(ActionButtonMedium)), Look::Disabled,
         A + "h45b103-important_disabled.png"},
        {"action_small_important_has_none", Make<CActionButton>(important(ActionButtonSmall)), Look::Normal, ""},
        {"action_login_normal", Make<CActionButton>(login(ActionButtonSmall)), Look::Normal,
         A + "h30b103-loginlogout.png"},
        {"action_login_disabled", Make<CActionButton>(login(ActionButtonSmall)), Look::Disabled,
         A + "h30b103-loginlogout.png"},
        {"action_login_down_any_size", Make<CActionButton>(login(ActionButtonLarge)), Look::Down,
         A + "h30b103-log_selected.png"},
        {"action_blink_is_empty", Make<CActionButton>(), Look::ErrorOn, ""},
        {"details_normal", Make<CAssayDetailsButton>(), Look::Normal, A + "h30b56-batch_loaded_details_enabled.png"},
        {"details_error_steady", Make<CAssayDetailsButton>([](CAssayDetailsButton& b) { b.SetError(true); }),
         Look::Normal, A + "h30b56-batch_loaded_details_error.png"},
        {"details_disabled_empty",
         Make<CAssayDetailsButton>([](CAssayDetailsButton& b) { b.SetState(BatchInformation::BatchStateUnloaded); }),
         Look::Disabled, A + "h30b56-batch_empty_details_disabled.png"},
        {"details_disabled_loaded",
         Make<CAssayDetailsButton>([](CAssayDetailsButton& b) { b.SetState(BatchInformation::BatchStateRunning); }),
         Look::Disabled, A + "h30b56-batch_loaded_details_disabled.png"},
        {"details_down", Make<CAssayDetailsButton>(), Look::Down, A + "h30b56-batch_loaded_details_selected.png"},
        {"assign_normal", Make<CAssignRemoveButton>(), Look::Normal, A + "h45b49-right_to_left_enabled.png"},
        {"assign_checked_is_normal", Make<CAssignRemoveButton>(), Look::Checked,
         A + "h45b49-right_to_left_enabled.png"},
        {"assign_disabled", Make<CAssignRemoveButton>(), Look::Disabled, A + "h45b49-right_to_left_disabled.png"},
        {"batch_plain_any_state", Make<CBatchButton>(batch(BatchModePlain, 5, false, false)), Look::Normal,
         BA + "01-batch_RTL.png"},
        {"batch_carrier_ordered_sample_error", Make<CBatchButton>(batch(BatchModeCarrier, 2, false, true)),
         Look::Normal, BA + "12-batch_carrier-LWE.png"},
        {"batch_carrier_ordered", Make<CBatchButton>(batch(BatchModeCarrier, 2, false, false)), Look::Normal,
         BA + "02-batch_carrier-RTO.png"},
        {"batch_plate_running", Make<CBatchButton>(batch(BatchModePlate, 5, false, false)), Look::Normal,
         BA + "09-batch_plate-R.png"},
        {"batch_plate_flag", Make<CBatchButton>(batch(BatchModePlate, 11, true, false)), Look::Normal,
         BA + "13-batch_plate-LWE.png"},
        {"batch_plate_completed", Make<CBatchButton>(batch(BatchModePlate, 11, false, false)), Look::Normal,
         BA + "11-batch_plate-C.png"},
        {"batch_carrier_stopped", Make<CBatchButton>(batch(BatchModeCarrier, 10, false, false)), Look::Normal,
         BA + "16-batch_carrier-S.png"},
        {"batch_carrier_empty", Make<CBatchButton>(batch(BatchModeCarrier, 13, false, false)), Look::Normal,
         BA + "01-batch_RTL.png"},
        {"batch_carrier_unknown_state", Make<CBatchButton>(batch(BatchModeCarrier, 40, false, false)), Look::Normal,
         ""},
        {"batch_plate_down", Make<CBatchButton>(batch(BatchModePlate, 0, false, false)), Look::Down,
         BA + "00-batch_plate_selected.png"},
        {"batch_carrier_checked", Make<CBatchButton>(batch(BatchModeCarrier, 0, false, false)), Look::Checked,
         BA + "19-batch_carrier_active.png"},
        {"batch_disabled", Make<CBatchButton>(batch(BatchModePlate, 5, false, false)), Look::Disabled,
         BA + "01-batch_RTL.png"},
        {"cursor_up_normal", Make<CCursorButton>(), Look::Normal, "28-directionctrl/up_enabled.png"},
        {"cursor_plus_down", Make<CCursorButton>([](CCursorButton& b) { b.SetButtonDirection(CursorPlus); }),
         Look::Down, "28-directionctrl/plus_selected.png"},
        {"cursor_left_disabled", Make<CCursorButton>([](CCursorButton& b) { b.SetButtonDirection(CursorLeft); }),
         Look::Disabled, "28-directionctrl/left_disabled.png"},
        {"drawer_c_normal", Make<CDrawerButton>(), Look::Normal, DR + "05-drawer-C_enabled.png"},
        {"drawer_s_active_disabled", Make<CDrawerButton>(drawer(DrawerS, DrawerStateActive)), Look::Disabled,
         DR + "02-drawer-S_active.png"},
        {"drawer_s_error_disabled", Make<CDrawerButton>(drawer(DrawerS, DrawerStateError1)), Look::Disabled,
         DR + "03-drawer-S_disabled.png"},
        {"drawer_w_error2", Make<CDrawerButton>(drawer(DrawerW, DrawerStateError2)), Look::Normal,
         DR + "12-drawer-W_error2.png"},
        {"drawer_ai_down", Make<CDrawerButton>(drawer(DrawerAI, DrawerStateEnabled)), Look::Down,
         DR + "l-drawer-AI_selected.png"},
        {"drawer_e_blink_off", Make<CDrawerButton>(drawer(DrawerE, DrawerStateEnabled)), Look::ErrorOff,
         DR + "16-drawer-E_error2.png"},
        {"drawer_e_alternate_on", Make<CDrawerButton>(drawer(DrawerE, DrawerStateEnabled)), Look::AlternateOn,
         DR + "21-drawer-E_completed1.png"},
        {"drawer_ao_alternate_off", Make<CDrawerButton>(drawer(DrawerAO, DrawerStateEnabled)), Look::AlternateOff,
         DR + "r-drawer-AO_completed2.png"},
        {"drawer_c_alternate_is_empty", Make<CDrawerButton>(), Look::AlternateOn, ""},
        {"eluate_segments_normal", Make<CEluateOptionButton>(), Look::Normal,
         SW + "h33b151-switch_segments_enabled.png"},
        {"eluate_columns_checked",
         Make<CEluateOptionButton>([](CEluateOptionButton& b) { b.SetEluateMode(EluateModeColumns); }), Look::Checked,
         SW + "h33b151-switch_columns_active.png"},
        {"eluate_cooling_off_down", Make<CEluateOptionButton>([](CEluateOptionButton& b) {
             // A new button shows the segments pictures, so the option has to be switched to
             // cooling for the cooling value to be seen.
             b.SetEluateOption(EluateOptionCooling);
             b.SetCooling(EluateCoolingOff);
         }),
         Look::Down, SW + "h33b151-switch_cooling-off_selected.png"},
        {"eluate_cooling_disabled_is_empty",
         Make<CEluateOptionButton>([](CEluateOptionButton& b) { b.SetEluateOption(EluateOptionCooling); }),
         Look::Disabled, ""},
        {"sample_select_checked", Make<CSampleSelectButton>(), Look::Checked, "05-samples/h30b151-select_active.png"},
        {"scroll_down_normal", Make<CUpDownScrollButton>(), Look::Normal, LI + "down_enabled.png"},
        {"scroll_up_disabled", Make<CUpDownScrollButton>([](CUpDownScrollButton& b) { b.SetScrollMode(ScrollUp); }),
         Look::Disabled, LI + "up_disabled.png"},
        {"switch_plain_normal", Make<CSwitchButton>(style(SwitchStylePlain)), Look::Normal,
         SW + "grey-switch_enabled.png"},
        {"switch_green_checked", Make<CSwitchButton>(style(SwitchStyleGreen)), Look::Checked,
         SW + "grey-switch_active_green.png"},
        {"switch_green_down", Make<CSwitchButton>(style(SwitchStyleGreen)), Look::Down,
         SW + "grey-switch_selected.png"},
        {"switch_white_disabled", Make<CSwitchButton>(style(SwitchStyleWhite)), Look::Disabled,
         SW + "white_switch_disabled.png"},
        {"switch_white_disabled_checked", Make<CSwitchButton>(style(SwitchStyleWhite)), Look::DisabledChecked,
         SW + "white_switch_active.png"},
        {"switch_push_is_empty", Make<CSwitchButton>(style(SwitchStylePush)), Look::Normal, ""},
        {"switch_error_any_style", Make<CSwitchButton>([](CSwitchButton& b) {
             // The push style has no normal picture, as the row before shows, so the picture
             // expected here can come from nothing but the error flag.
             b.SetButtonStyle(SwitchStylePush);
             b.SetError(true);
         }),
         Look::Normal, SW + "h33b101_rack_error.png"},
        {"dark_plain_normal", Make<CDarkSwitchButton>(), Look::Normal, SW + "dark-switch_enabled.png"},
        {"dark_green_checked", Make<CDarkSwitchButton>(style(SwitchStyleGreen)), Look::Checked,
         SW + "dark-switch_active_green.png"},
        {"dark_push_checked_is_empty", Make<CDarkSwitchButton>(style(SwitchStylePush)), Look::Checked, ""},
        {"dark_push_disabled_checked", Make<CDarkSwitchButton>(style(SwitchStylePush)), Look::DisabledChecked,
         SW + "dark-switch_selected.png"},
        {"light_white_normal",
         Make<CLightSwitchButton>([](CLightSwitchButton& b) { b.SetBackground(SwitchBackgroundWhite); }), Look::Normal,
         SW + "h30b151-light-switch_enabled.png"},
        {"light_dark_green",
         Make<CLightSwitchButton>([](CLightSwitchButton& b) { b.SetButtonStyle(SwitchStyleGreen); }), Look::Normal,
         SW + "h30b151-dark-switch_enabled_green.png"},
        {"light_dark_down", Make<CLightSwitchButton>(), Look::Down, SW + "h30b151-dark-switch_selected.png"},
        {"lightbg_narrow_normal", Make<CLightBgActionButton>(), Look::Normal, A + "h30b72-light-normal_enabled.png"},
        {"lightbg_narrow_default", Make<CLightBgActionButton>([](CLightBgActionButton& b) { b.SetDefault(true); }),
         Look::Normal, A + "h30b72-light-important_enabled.png"},
        {"lightbg_wide_default", Make<CLightBgActionButton>([](CLightBgActionButton& b) {
             // The default flag picks another picture by width: narrow expects the h30b72
             // "important" file, wide the plain h30b151-light_enabled.png.
             b.SetButtonSize(LightBgActionSizeWide);
             b.SetDefault(true);
         }),
         Look::Normal, A + "h30b151-light_enabled.png"},
        {"lightbg_disabled_is_empty", Make<CLightBgActionButton>(), Look::Disabled, ""},
        {"list_new_is_empty", Make<CListButton>(), Look::Normal, ""},
        {"list_expanded", Make<CListButton>(listState(ListStateGroupExpanded)), Look::Normal,
         LI + "submenu_active.png"},
        {"list_collapsed_down", Make<CListButton>(listState(ListStateGroupCollapsed)), Look::Down,
         LI + "submenu-passive_selected.png"},
        {"list_grouped_selected", Make<CListButton>(listState(ListStateGroupedItemSelected)), Look::Normal,
         LI + "button_active-g.png"},
        {"list_item_disabled", Make<CListButton>(listState(ListStateItem)), Look::Disabled, LI + "button_disabled.png"},
        {"list_selected_disabled_is_empty", Make<CListButton>(listState(ListStateItemSelected)), Look::Disabled, ""},
        {"list_none_down", Make<CListButton>(), Look::Down, LI + "button_selected.png"},
        {"key_default_normal", Make<CKeyboardButton>(), Look::Normal, KB + "default_enabled.png"},
        {"key_alt_down", Make<CKeyboardButton>(key(KeyTypeAlt)), Look::Down, KB + "wide_selected.png"},
        {"key_alt_disabled_is_normal", Make<CKeyboardButton>(key(KeyTypeAlt)), Look::Disabled, KB + "alt_passive.png"},
        {"key_shift_checked", Make<CKeyboardButton>(key(KeyTypeShift)), Look::Checked, KB + "shift_active.png"},
        {"key_caps_disabled", Make<CKeyboardButton>(key(KeyTypeCaps)), Look::Disabled, KB + "wide_disabled.png"},
        {"key_delete_down", Make<CKeyboardButton>(key(KeyTypeDelete)), Look::Down, KB + "h33b81-switch_selected.png"},
        {"key_space_checked_is_empty", Make<CKeyboardButton>(key(KeyTypeSpace)), Look::Checked, ""},
        {"mode_normal", Make<CModeButton>(), Look::Normal, "09-specials_report-mainmenu/h45b181-main-menu_enabled.png"},
        {"mode_disabled", Make<CModeButton>(), Look::Disabled,
         "09-specials_report-mainmenu/h45b181-select_disabled.png"},
        {"maintenance_down", Make<CMaintenanceButton>(), Look::Down, "15-status-maintenance/03_status_selected.png"},
        {"maintenance_disabled", Make<CMaintenanceButton>(), Look::Disabled, "15-status-maintenance/01_status_ok.png"},
        {"remote_error_normal", Make<CRemoteErrorButton>(), Look::Normal, DR + "l-drawer-AI_disabled.png"},
        {"remote_error_blink_on", Make<CRemoteErrorButton>(), Look::ErrorOn, DR + "l-drawer-AI_error1.png"},
        {"remote_error_alternate_off", Make<CRemoteErrorButton>(), Look::AlternateOff,
         DR + "l-drawer-AI_disconnected2.png"},
    };
}

// Empty on purpose: it merely gives TEST_P its parameter type, as each test makes and destroys its
// own button.
class ButtonLooks : public ::testing::TestWithParam<LookCase>
{};

// Makes the button, lays the look over it, draws it off screen and counts pixels. A row without a
// file is checked for the two colours of the placeholder, a row with a file for an area filled
// completely by that file's colour.
TEST_P(ButtonLooks, ShowTheFileOfTheirTable)
{
    const LookCase& c = GetParam();
    // The button has no parent, so the pointer must delete it, also when an ASSERT leaves the test
    // early.
    std::unique_ptr<CBitmappedButton> pButton(c.make());
    Apply(*pButton, c.look);
    if (c.file.isEmpty()) {
        // No picture gives a size here, so a fixed one is used that leaves room for both the hatch
        // and the border.
        pButton->resize(80, 30);
        const QImage image = RenderedWidget::Render(*pButton);
        // A lower bound and not an exact count: the number of hatch pixels depends on how the
        // lines are drawn, but more than 20 cannot be a stray dot.
        EXPECT_GT(RenderedWidget::PixelsNear(image, image.rect(), QColor(0xFF, 0x00, 0x00), 0), 20) << "red hatch";
        EXPECT_GT(RenderedWidget::PixelsNear(image, image.rect(), QColor(0xFF, 0xFF, 0x00), 0), 20) << "yellow border";
        // Must end here, because the rest of the test needs a file to look up.
        return;
    }
    // An invalid size means that the test tree lacks the file. The ASSERT then stops the test
    // before that size reaches the widget, and a misspelt row is reported as such and not as a
    // wrong colour.
    const QSize size = TestBitmaps::SizeOf(c.file);
    ASSERT_TRUE(size.isValid()) << qPrintable(c.file) << " is not in the tree";
    // Sets minimum and maximum together, so limits the button gave itself cannot keep it at
    // another size than the picture.
    pButton->setFixedSize(size);
    const QImage image = RenderedWidget::Render(*pButton);
    // No text: the whole widget is the image; no frame: the sizes match.
    EXPECT_EQ(RenderedWidget::PixelsNear(image, image.rect(), TestBitmaps::ColourOf(c.file), 1),
              size.width() * size.height())
        << qPrintable(c.file);
}

// The last argument names the tests after their rows, giving
// Table/ButtonLooks.ShowTheFileOfTheirTable/action_small_normal. Without it gtest would number
// them, and the numbers would shift with each inserted row.
INSTANTIATE_TEST_SUITE_P(Table, ButtonLooks, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });
}
