// The Designer collection, loaded the way Designer loads it.
#include "tests/support/TestPaths.h"

#include <QPluginLoader>
#include <QWidget>

#include <gtest/gtest.h>

#ifdef DS_HAVE_KGUICONTROLS_DESIGNER
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace DesignerCollectionTests
{
// Builds the form XML expected from a control, for the rows that do not write it out. The result
// is compared as a whole, so even the blanks and line ends matter.
QString Template(const char* className, const char* name, int width, int height, const char* toolTip,
                 const char* whatsThis)
{
    // The blank before the closing bracket of the toolTip and whatsThis tags belongs to the
    // expected text. Each arg() call fills the lowest markers still open, so the calls must keep
    // this order: for CJovTable 633 goes to %3 and 121 to %4.
    return QStringLiteral("<widget class=\"%1\" name=\"%2\">\n <property name=\"geometry\">\n  <rect>\n   <x>0</x>\n"
                          "   <y>0</y>\n   <width>%3</width>\n   <height>%4</height>\n  </rect>\n </property>\n"
                          " <property name=\"toolTip\" >\n  <string>%5</string>\n </property>\n"
                          " <property name=\"whatsThis\" >\n  <string>%6</string>\n </property>\n</widget>\n")
        .arg(QLatin1String(className), QLatin1String(name))
        .arg(width)
        .arg(height)
        .arg(QLatin1String(toolTip), QLatin1String(whatsThis));
}

TEST(DesignerCollection, OffersTheThreeControlsInTheirGroup)
{
    // Needs the plugin to have been built into the build directory; otherwise load() fails and the
    // loader's own message is printed.
    QPluginLoader loader(TestPaths::BuildDir() + QStringLiteral("/bin/designer/libkGUIControlsDesigner.so"));
    ASSERT_TRUE(loader.load()) << qPrintable(loader.errorString());
    QObject* pRoot = loader.instance();
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(loader.instance(), pRoot) << "one collection per process";
    EXPECT_STREQ(pRoot->metaObject()->className(), "CJOVControls");
    // Gives null if the root object does not declare the interface under the same identifier, in
    // which case Designer could not use it either.
    auto* pCollection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(pRoot);
    ASSERT_NE(pCollection, nullptr);
    const QList<QDesignerCustomWidgetInterface*> widgets = pCollection->customWidgets();
    // An ASSERT, because the loop and the checks after it index the list up to 2.
    ASSERT_EQ(widgets.size(), 3);

    // What one control must report. The entries are matched by position, so the order of the
    // collection is tested too.
    struct Expected
    {
        const char* name;
        const char* toolTip;
        const char* include;
        QString domXml;
    };
    // The exact templates, written out once by hand as Designer receives them.
    const Expected expected[] = {
        {"CJovUpDownControl", "up/down control", "UpDownControl.h",
         QStringLiteral(
             "<widget class=\"CJovUpDownControl\" name=\"JovUpDownControl\">\n <property name=\"geometry\">\n"
             "  <rect>\n   <x>0</x>\n   <y>0</y>\n   <width>160</width>\n   <height>450</height>\n"
             "  </rect>\n </property>\n <property name=\"toolTip\" >\n  <string>up/down control</string>\n"
             " </property>\n <property name=\"whatsThis\" >\n  <string>up/ down control</string>\n"
             " </property>\n</widget>\n")},
        {"CJovTable", "Jov table control", "JovTable.h",
         Template("CJovTable", "JovTable", 633, 121, "Jov table control", "Jov table control")},
        {"CBatchState", "batch state control", "BatchState.h",
         Template("CBatchState", "BatchState", 562, 62, "batch state control", "batch state control")},
    };
    for (int i = 0; i < 3; ++i) {
        QDesignerCustomWidgetInterface* pWidget = widgets.at(i);
        const Expected& e = expected[i];
        EXPECT_EQ(pWidget->name(), QLatin1String(e.name));
        EXPECT_EQ(pWidget->group(), QStringLiteral("Kelmora [Jov Controls]"));
        EXPECT_EQ(pWidget->toolTip(), QLatin1String(e.toolTip));
        // The method must return the tooltip text for all three. Inside the up/down control's XML
        // the whatsThis text has an extra blank, "up/ down control", so the two are not
        // interchangeable.
        EXPECT_EQ(pWidget->whatsThis(), QLatin1String(e.toolTip));
        EXPECT_EQ(pWidget->includeFile(), QLatin1String(e.include));
        EXPECT_TRUE(pWidget->icon().isNull());
        EXPECT_FALSE(pWidget->isContainer());
        EXPECT_TRUE(pWidget->codeTemplate().isEmpty());
        EXPECT_EQ(pWidget->domXml().toUtf8(), e.domXml.toUtf8()) << e.name;
        EXPECT_FALSE(pWidget->isInitialized());
        // Called twice, since a repeated call must leave the control initialised, and with null,
        // so it has to manage without a form editor.
        pWidget->initialize(nullptr);
        pWidget->initialize(nullptr);
        EXPECT_TRUE(pWidget->isInitialized());

        // Owns the created widget and deletes it at the end of each round.
        QWidget parent;
        QWidget* pCreated = pWidget->createWidget(&parent);
        ASSERT_NE(pCreated, nullptr);
        EXPECT_STREQ(pCreated->metaObject()->className(), e.name);
        EXPECT_EQ(pCreated->parent(), &parent);
    }
    // The up-down control Designer places is selectable, its list buttons checkable.
    QWidget parent;
    QWidget* pUpDown = widgets.at(0)->createWidget(&parent);
    // Searches by object name through all levels below the control; exactly one such button may
    // exist.
    const QList<QWidget*> buttons = pUpDown->findChildren<QWidget*>(QStringLiteral("listPos0"));
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_TRUE(buttons.first()->property("checkable").toBool());
    // Properties are read by name, without the control's header. The spelling must match the
    // declared one, as an unknown name would give an invalid value that reads as 0.
    EXPECT_EQ(pUpDown->property("numberOfLables").toInt(), 6);
    EXPECT_EQ(widgets.at(1)->createWidget(&parent)->property("visibleRowCount").toInt(), 1);
}
#endif
}
