/*
 * Exercises the options dialog over fake options and fake plug-ins: the tabs it builds, what OK
 * and Cancel write, the ranges of its fields, the choice of language and its look in the console's
 * style. The option store and the plug-ins append to one shared log, so the order of their calls
 * can be compared as a single list. Open builds the dialog, hands it the languages and then
 * empties the log, which leaves only what the test itself causes. The last two tests replace the
 * style and font of the whole application and save screenshots.
 */
#include "OptionsTestSupport.h"

#include "ZELGUIControls/CInfoBox.h"
#include "ZELGUIControls/CZELTabWidget.h"
#include "console/app/options/CGeneralPage.h"
#include "console/app/options/COptionsDlg.h"
#include "console/app/style/ZELStyle.h"
#include "console/app/widgets/CValidatedSpinBox.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace OptionsTest;

namespace COptionsDlgTests
{
// QMap sorts by key, so iteration yields de, en, fr whatever the order here. The display names
// sort the same way, which puts Français at index 2 of the combo box.
const QMap<QString, QString> kLanguages{
    {QStringLiteral("fr"), QStringLiteral("Français")},
    {QStringLiteral("de"), QStringLiteral("Deutsch")},
    {QStringLiteral("en"), QStringLiteral("English")},
};
// Title and text joined by a bar, the form in which the recorder's TitlesAndTexts() is compared.
const QString kRestartMessage = QStringLiteral("ZEL|The language change will be applied when ZEL is restarted.");

class OptionsDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_option.m_options = {{QStringLiteral("TraySupport"), false},
                              {QStringLiteral("MaxMruConnections"), 10},
                              {QStringLiteral("ReadTimeout"), 5000},
                              {QStringLiteral("Language"), QStringLiteral("de")}};
    }

    // A dialog over the test's options and plug-ins.
    std::unique_ptr<COptionsDlg> Open(const QList<IPlugin*>& plugins = {})
    {
        auto dialog = std::make_unique<COptionsDlg>(&m_option, plugins, nullptr);
        dialog->SetLanguages(kLanguages);
        // Drops whatever was logged while the dialog was built, so a test may compare the whole
        // log with its own actions.
        m_log->clear();
        return dialog;
    }

    template<typename T>
    static T* Child(const QWidget& dialog, const char* name)
    {
        // Searches all levels below the dialog and matches both type and object name. A miss is
        // reported by name, but null is still returned.
        T* child = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static QStringList TabTitles(const COptionsDlg& dialog)
    {
        QStringList titles;
        const auto* tabs = Child<CZELTabWidget>(dialog, "TabWidget");
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        return titles;
    }
    static QStringList ComboItems(const COptionsDlg& dialog)
    {
        QStringList items;
        const auto* combo = Child<QComboBox>(dialog, "m_cmbLanguage");
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    // Has to stay above m_option, whose initializer uses it: members are initialised in the order
    // of their declaration.
    std::shared_ptr<QStringList> m_log = std::make_shared<QStringList>();
    CFakeOption m_option{m_log};
    // Ok to every box.
    CMessageBoxRecorder m_boxes;
};

TEST_F(OptionsDlgTest, OneTabPerPluginPageInListOrder)
{
    COptionsPlugin first(QStringLiteral("Transfer"), true, m_log);
    COptionsPlugin without(QStringLiteral("Checksum"), false, m_log);
    COptionsPlugin last(QStringLiteral("Editor"), true, m_log);
    auto dialog = Open({&first, &without, &last});

    EXPECT_EQ(TabTitles(*dialog),
              (QStringList{QStringLiteral("General"), QStringLiteral("Transfer"), QStringLiteral("Editor")}));
    EXPECT_EQ(first.m_pageParent, dialog.get());
    // A plug-in without a page is asked for one all the same, and gets the dialog as parent; it
    // merely adds no tab.
    EXPECT_EQ(without.m_pageParent, dialog.get());
    EXPECT_EQ(dialog->findChildren<CInfoBox*>().size(), 3);
    for (CInfoBox* box : dialog->findChildren<CInfoBox*>())
        EXPECT_EQ(box->maximumWidth(), 223);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Ondrivo Desk Suite"));
    EXPECT_EQ(dialog->minimumSize(), QSize(650, 479));
    EXPECT_EQ(dialog->maximumSize(), QSize(650, 479));

    auto* subHeadline = Child<QLabel>(*dialog, "lblSubHeadline");
    EXPECT_EQ(Child<QLabel>(*dialog, "lblHeadline")->text(), QStringLiteral("Options"));
    EXPECT_EQ(subHeadline->text(), QStringLiteral("General"));
    auto* tabs = Child<CZELTabWidget>(*dialog, "TabWidget");
    // Tab 0 is current at first, and selecting the current tab again signals no change. Going 2,
    // 1, 0 makes every step a real switch, including the one back to General.
    for (int index : {2, 1, 0}) {
        tabs->setCurrentIndex(index);
        EXPECT_EQ(subHeadline->text(), tabs->tabText(index));
    }
}

TEST_F(OptionsDlgTest, OkAppliesEveryPageInOrderAndCancelNothing)
{
    COptionsPlugin first(QStringLiteral("Transfer"), true, m_log);
    COptionsPlugin without(QStringLiteral("Checksum"), false, m_log);
    COptionsPlugin last(QStringLiteral("Editor"), true, m_log);

    // Cancel runs first and must leave the options alone, so the OK round starts from the same
    // values of SetUp.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        auto dialog = Open({&first, &without, &last});
        const QMap<QString, QVariant> before = m_option.m_options;
        Child<QCheckBox>(*dialog, "m_pTraySupport")->setChecked(true);
        // 24 and 65535 are the upper ends of the two ranges, so both must be stored unclipped.
        Child<CValidatedSpinBox>(*dialog, "m_pMaxMruConnections")->setValue(24);
        Child<CValidatedSpinBox>(*dialog, "m_pReadTimeout")->setValue(65535);
        Child<QPushButton>(*dialog, ok ? "okButton" : "cancelButton")->click();

        EXPECT_EQ(dialog->result(), ok ? QDialog::Accepted : QDialog::Rejected);
        if (!ok) {
            EXPECT_EQ(*m_log, QStringList());
            EXPECT_EQ(m_option.m_options, before);
            continue;
        }
        // The general page writes its options first, then the plug-in pages apply in list order.
        // Checksum is absent because it has no page, and Language because the selection was not
        // changed.
        EXPECT_EQ(*m_log,
                  (QStringList{QStringLiteral("SetOption:TraySupport"), QStringLiteral("SetOption:MaxMruConnections"),
                               QStringLiteral("SetOption:ReadTimeout"), QStringLiteral("apply:Transfer"),
                               QStringLiteral("apply:Editor")}));
        EXPECT_EQ(m_option.GetOption(QStringLiteral("TraySupport")), QVariant(true));
        EXPECT_EQ(m_option.GetOption(QStringLiteral("MaxMruConnections")), QVariant(24));
        EXPECT_EQ(m_option.GetOption(QStringLiteral("ReadTimeout")), QVariant(65535));
        EXPECT_EQ(m_option.GetOption(QStringLiteral("Language")), QVariant(QStringLiteral("de")));
    }
    EXPECT_EQ(m_boxes.TitlesAndTexts(), QStringList());
}

TEST_F(OptionsDlgTest, GeneralPageShowsTheOptionsWithinTheirRanges)
{
    // Set before Open, since the dialog takes its values from the options. The timeout of 0 sits
    // on its lower limit and must be shown as it is.
    m_option.m_options[QStringLiteral("TraySupport")] = true;
    m_option.m_options[QStringLiteral("MaxMruConnections")] = 7;
    m_option.m_options[QStringLiteral("ReadTimeout")] = 0;
    auto dialog = Open();

    EXPECT_TRUE(Child<QCheckBox>(*dialog, "m_pTraySupport")->isChecked());
    const struct
    {
        const char* name;
        int value, minimum, maximum, step;
        QString suffix;
    } spins[]{
        {"m_pMaxMruConnections", 7, 1, 24, 1, QStringLiteral(" Items shown")},
        {"m_pReadTimeout", 0, 0, 65535, 500, QStringLiteral(" msec")},
    };
    for (const auto& spin : spins) {
        SCOPED_TRACE(spin.name);
        auto* box = Child<CValidatedSpinBox>(*dialog, spin.name);
        EXPECT_EQ(box->value(), spin.value);
        EXPECT_EQ(box->minimum(), spin.minimum);
        EXPECT_EQ(box->maximum(), spin.maximum);
        EXPECT_EQ(box->singleStep(), spin.step);
        EXPECT_EQ(box->suffix(), spin.suffix);
        EXPECT_EQ(box->property("StyleID").toString(), QStringLiteral("SPB19"));
        // Values one step outside are clamped, not refused: 25 becomes 24 and 0 becomes 1 for the
        // connections, 65536 becomes 65535 and -1 becomes 0 for the timeout.
        box->setValue(spin.maximum + 1);
        EXPECT_EQ(box->value(), spin.maximum);
        box->setValue(spin.minimum - 1);
        EXPECT_EQ(box->value(), spin.minimum);
    }

    auto* install = Child<QPushButton>(*dialog, "m_btnInstall");
    auto* package = Child<QLineEdit>(*dialog, "m_txtLanguagePackage");
    // The button follows the field alone: any text enables it, even one that names no archive, and
    // the path is judged only on installing.
    EXPECT_FALSE(install->isEnabled());
    package->setText(QStringLiteral("p"));
    EXPECT_TRUE(install->isEnabled());
    package->clear();
    EXPECT_FALSE(install->isEnabled());
}

TEST_F(OptionsDlgTest, OnlyAnotherLanguageIsWrittenAndAnnounced)
{
    {
        auto dialog = Open();
        // Sorted by display name, not in the order in which kLanguages is written.
        EXPECT_EQ(ComboItems(*dialog),
                  (QStringList{QStringLiteral("Deutsch"), QStringLiteral("English"), QStringLiteral("Français")}));
        EXPECT_EQ(Child<QComboBox>(*dialog, "m_cmbLanguage")->currentText(), QStringLiteral("Deutsch"));
        Child<QPushButton>(*dialog, "okButton")->click();
        EXPECT_FALSE(m_log->contains(QStringLiteral("SetOption:Language")));
        EXPECT_EQ(m_boxes.TitlesAndTexts(), QStringList());
    }
    {
        auto dialog = Open();
        // Index 2 shows Français, but what must be stored is its key, fr.
        Child<QComboBox>(*dialog, "m_cmbLanguage")->setCurrentIndex(2);
        Child<QPushButton>(*dialog, "okButton")->click();
        EXPECT_EQ(m_option.GetOption(QStringLiteral("Language")), QVariant(QStringLiteral("fr")));
        EXPECT_EQ(m_boxes.TitlesAndTexts(), QStringList{kRestartMessage});
    }
}

TEST_F(OptionsDlgTest, LanguageOutsideTheListShowsTheFirstAndNoListChangesNothing)
{
    // A stored language that is missing from kLanguages; the combo box falls back to its first
    // entry.
    m_option.m_options[QStringLiteral("Language")] = QStringLiteral("it");
    {
        auto dialog = Open();
        EXPECT_EQ(Child<QComboBox>(*dialog, "m_cmbLanguage")->currentText(), QStringLiteral("Deutsch"));
    }
    // Without any installed language there is nothing to choose, so nothing is written.
    auto dialog = std::make_unique<COptionsDlg>(&m_option, QList<IPlugin*>(), nullptr);
    // Open is bypassed because it would call SetLanguages; without that call the combo box stays
    // empty.
    EXPECT_EQ(ComboItems(*dialog), QStringList());
    Child<QPushButton>(*dialog, "okButton")->click();
    // OK with an empty list must not overwrite the stored value with an empty one.
    EXPECT_EQ(m_option.GetOption(QStringLiteral("Language")), QVariant(QStringLiteral("it")));
    EXPECT_EQ(m_boxes.TitlesAndTexts(), QStringList());
}

TEST_F(OptionsDlgTest, EveryTabOfTheConsolesPlugInsShowsWithoutScrollArrows)
{
    // As the console shows it: its style and its font, the tabs of the plug-ins with a page.
    const QFont previousFont = QApplication::font();
    ZELStyle::Install();
    // Owns the plug-ins, while the list beside it holds plain pointers. These stay valid when the
    // vector grows, because each plug-in lives in its own allocation.
    std::vector<std::unique_ptr<COptionsPlugin>> plugins;
    QList<IPlugin*> list;
    for (const char* caption :
         {"File Transfer", "Process Definition", "Auto Transfer", "Checksum Validator", "CSV Conversion"}) {
        plugins.push_back(std::make_unique<COptionsPlugin>(QLatin1String(caption), true, m_log));
        list << plugins.back().get();
    }
    {
        auto dialog = Open(list);
        dialog->show();
        // Lets the pending layout and show events run, as the tab rectangles and the visibility of
        // the arrows are only meaningful afterwards.
        QCoreApplication::processEvents();
        auto* tabs = Child<CZELTabWidget>(*dialog, "TabWidget");
        const QTabBar* bar = tabs->tabBar();
        // The five plug-ins plus General.
        ASSERT_EQ(bar->count(), 6);
        for (int i = 0; i < bar->count(); ++i)
            EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << qPrintable(bar->tabText(i));
        // QTabBar keeps its scroll arrows as tool button children even when they are not needed,
        // so their visibility is checked and not their existence.
        for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
            EXPECT_FALSE(arrow->isVisible());
        // Fixed at its width, the height as before.
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        // Only a lower bound, unlike the exact 650 with fewer tabs: the dialog may be wider to fit
        // all six captions.
        EXPECT_GE(dialog->width(), 650);
        EXPECT_EQ(dialog->height(), 479);
        const QString folder = TestPaths::Screenshots() + QStringLiteral("/console");
        ASSERT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(dialog->grab().save(folder + QStringLiteral("/options-dialog-every-plugin.png")));
    }
    // The block above has already destroyed the dialog, so no widget of it is left when the style
    // changes. QApplication deletes the style it replaces, so a new Fusion object is created here;
    // the font is a plain value and can be kept.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(previousFont);
}

TEST_F(OptionsDlgTest, Screenshot)
{
    // As the console shows it: its style and its font.
    const QFont previousFont = QApplication::font();
    ZELStyle::Install();
    // Read after the style is installed, so this is the console's family and not the one saved
    // above.
    const QString family = QFontInfo(QApplication::font()).family();
    COptionsPlugin plugin(QStringLiteral("File Transfer"), true, m_log);
    auto dialog = Open({&plugin});
    Child<QLineEdit>(*dialog, "m_txtLanguagePackage")
        ->setText(QStringLiteral("/media/usb/ZEL_SingleLanguagePackage_de.zip"));
    dialog->show();
    QCoreApplication::processEvents();

    // One family throughout, and the spin boxes show their whole text.
    for (const char* name : {"m_pMaxMruConnections", "m_pReadTimeout"}) {
        auto* spin = Child<CValidatedSpinBox>(*dialog, name);
        // Filled by hand because the spin box's own initStyleOption is protected. The frame
        // matters, as it takes room from the edit field.
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.frame = spin->hasFrame();
        option.subControls = QStyle::SC_SpinBoxEditField;
        const QRect field = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField,
                                                          spin);
        // text() includes the suffix, so with the values of SetUp the strings measured are "10
        // Items shown" and "5000 msec". Each must fit with two pixels to spare.
        EXPECT_LE(spin->fontMetrics().horizontalAdvance(spin->text()), field.width() - 2)
            << name << ": " << spin->text().toStdString();
    }
    // Covers the widgets at every depth. QFontInfo tells the family really used, which can differ
    // from the one a font asks for.
    for (QWidget* widget : dialog->findChildren<QWidget*>())
        EXPECT_EQ(QFontInfo(widget->font()).family(), family) << widget->objectName().toStdString();

    const QString folder = TestPaths::Screenshots() + QStringLiteral("/console");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QPixmap shot = dialog->grab();
    // With a single plug-in the tabs fit, so the width stays at exactly 650. A grab is measured in
    // device pixels, so this expects a scale factor of 1.
    EXPECT_EQ(shot.size(), QSize(650, 479));
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/options-dialog.png")));
    // Destroyed explicitly, because the dialog would otherwise live to the end of the test and be
    // restyled by the lines below.
    dialog.reset();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(previousFont);
}
}
