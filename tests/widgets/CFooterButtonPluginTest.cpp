/*
 * Loads the built Qt Designer plug-in from the build directory and follows the path Designer
 * takes: load the library, get its root object, cast it to the custom widget interface, query the
 * description, initialise and create a widget. Each step needs the one before it, hence the
 * assertions on the pointers. Where Designer support is not compiled in, a test of the same name
 * reports a skip. The last test runs in both setups and needs only the button's header.
 */
#include "RenderedWidget.h"
#include "ZELGUIControls/Buttons/FooterButton.h" // the include path the plug-in names

#include <QPluginLoader>
#include <gtest/gtest.h>

#ifdef DS_HAVE_DESIGNER_PLUGIN
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace
{
QString PluginPath()
{
    return TestPaths::BuildDir() + QStringLiteral("/bin/designer/libkZELGUIControlsDesigner.so");
}
}

TEST(CFooterButtonPluginTest, LoadsAndDescribesTheFooterButton)
{
    QPluginLoader loader(PluginPath());
    ASSERT_TRUE(loader.load()) << qPrintable(loader.errorString());
    EXPECT_EQ(loader.metaData().value(QStringLiteral("IID")).toString(),
              QStringLiteral(QDesignerCustomWidgetInterface_iid));
    QObject* pRoot = loader.instance();
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(loader.instance(), pRoot) << "one root object per load";
    EXPECT_STREQ(pRoot->metaObject()->className(), "CFooterButtonPlugin");
    // This lookup goes by the interface's class name, while the qobject_cast below goes by its
    // interface identifier, so both strings have to be known to the plug-in's meta-object code.
    EXPECT_NE(pRoot->qt_metacast("QDesignerCustomWidgetInterface"), nullptr);

    auto* pInterface = qobject_cast<QDesignerCustomWidgetInterface*>(pRoot);
    ASSERT_NE(pInterface, nullptr);
    EXPECT_EQ(pInterface->name(), QStringLiteral("CFooterButton"));
    EXPECT_EQ(pInterface->group(), QStringLiteral("Kelmora [ZEL Controls]"));
    EXPECT_EQ(pInterface->toolTip(), QStringLiteral("Blue footer button"));
    EXPECT_EQ(pInterface->whatsThis(), QStringLiteral("Blue footer button"));
    EXPECT_EQ(pInterface->includeFile(), QStringLiteral("ZELGUIControls/Buttons/FooterButton.h"));
    EXPECT_TRUE(pInterface->icon().isNull());
    EXPECT_FALSE(pInterface->isContainer());
    EXPECT_TRUE(pInterface->codeTemplate().isEmpty());
    // The text is compared character for character, line breaks and indentation included. Its 79
    // by 25 geometry matches the size checked on the created widget below.
    EXPECT_EQ(pInterface->domXml(), QStringLiteral("<widget class=\"CFooterButton\" name=\"footerButton\">\n"
                                                   " <property name=\"geometry\">\n"
                                                   "  <rect>\n"
                                                   "   <x>0</x>\n"
                                                   "   <y>0</y>\n"
                                                   "   <width>79</width>\n"
                                                   "   <height>25</height>\n"
                                                   "  </rect>\n"
                                                   " </property>\n"
                                                   "</widget>\n"));

    EXPECT_FALSE(pInterface->isInitialized());
    pInterface->initialize(nullptr);
    EXPECT_TRUE(pInterface->isInitialized());
    // A second call must leave the plug-in initialised, and neither call may depend on a form
    // editor, as both pass null.
    pInterface->initialize(nullptr);
    EXPECT_TRUE(pInterface->isInitialized());

    QWidget form;
    QWidget* pWidget = pInterface->createWidget(&form);
    auto* pButton = qobject_cast<CFooterButton*>(pWidget);
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pButton->parentWidget(), &form);
    EXPECT_EQ(pButton->size(), QSize(79, 25));
    // Deleting the child first is fine with its parent on the stack, because a QObject removes
    // itself from its parent when destroyed.
    delete pButton;
}
#else
TEST(CFooterButtonPluginTest, LoadsAndDescribesTheFooterButton)
{
    GTEST_SKIP() << "Qt Designer is not installed";
}
#endif

TEST(CFooterButtonPluginTest, DesignerIncludePathNamesTheFooterButton)
{
    CFooterButton button(QStringLiteral("Next"));
    button.SetButtonType(FooterButtonArrowRight);
    EXPECT_EQ(button.size(), QSize(79, 25));
}
