#pragma once

// A person's hand on the editor plug-in's pages as the console loads it: clicks, entries, choices
// in trees and combo boxes, the frame's footer buttons and step markers, screenshots of the page
// at the size of the console's plug-in area (nothing of it may reach beyond its parent), and the
// signed set files the work flows write.
//
// Link: as ApsPluginFolders.h, and Qt6::Test.

#include "ApsPluginFolders.h"
#include "PageHand.h"

#include "editor/model/aps/CAssayParameterSet.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

namespace EditorPluginRig
{
// TDerived: the suite (a console of its own); refused: the screenshot a refused step leaves.
template<class TDerived>
class CApsPluginWalk : public CPluginSuite<TDerived>
{
protected:
    using Suite = CPluginSuite<TDerived>;
    using Suite::Child;
    using Suite::Console;
    using Suite::CurrentPage;
    using Suite::m_pPage;

    explicit CApsPluginWalk(const char* refused) : m_refused(QLatin1String(refused)) {}

    void SetUp() override
    {
        Suite::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        m_folder = TestPaths::Screenshots() + QStringLiteral("/editor");
        ASSERT_TRUE(QDir().mkpath(m_folder));
        // The page at the size of the console's plug-in area.
        Console().observer.m_pages.resize(1024, 589);
        m_pPage->setGeometry(0, 0, 1024, 589);
        Console().observer.m_pages.show();
        Console().boxes.Clear();
    }

    // The page on the way, as drawn now: nothing of it may reach beyond its parent.
    void Shoot(const char* file)
    {
        SCOPED_TRACE(file);
        Deliver(2);
        QStringList clipped;
        for (const QWidget* pWidget : m_pPage->template findChildren<QWidget*>()) {
            if (!pWidget->isWindow() && pWidget->isVisibleTo(m_pPage) && pWidget->parentWidget()
                && !qobject_cast<const QAbstractScrollArea*>(pWidget->parentWidget()->parentWidget())
                && !pWidget->parentWidget()->rect().contains(pWidget->geometry()))
                clipped << pWidget->objectName();
        }
        EXPECT_TRUE(clipped.isEmpty()) << qPrintable(clipped.join(QStringLiteral(", ")));
        EXPECT_TRUE(m_pPage->grab().save(m_folder + QLatin1Char('/') + QLatin1String(file)));
    }

    std::string Now() const { return CurrentPage().toStdString(); }
    QWidget* Current() const
    {
        return this->template Child<QStackedWidget>("stackedWidgetProcessWizard")->currentWidget();
    }
    template<class T = QWidget>
    T* OnPage(const char* name) const
    {
        T* widget = Current()->template findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name << " on " << qPrintable(CurrentPage());
        return widget;
    }
    // A refused step leaves the page it stopped on for a look.
    void KeepRefused() { m_pPage->grab().save(m_folder + QLatin1Char('/') + m_refused); }
    void Click(const char* name)
    {
        auto* button = OnPage<QAbstractButton>(name);
        ASSERT_NE(button, nullptr);
        if (!button->isEnabled())
            KeepRefused();
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
        Deliver(1);
    }
    void Enter(const char* name, const QString& text)
    {
        auto* edit = OnPage<QLineEdit>(name);
        ASSERT_NE(edit, nullptr);
        PageHand::TypeInto(edit, text);
    }
    // A footer button, enabled, clicked.
    void Footer(const char* name)
    {
        auto* button = this->template Child<QAbstractButton>(name);
        ASSERT_TRUE(button->isVisibleTo(m_pPage)) << name << " on " << qPrintable(CurrentPage());
        if (!button->isEnabled())
            KeepRefused();
        ASSERT_TRUE(button->isEnabled()) << name << " on " << qPrintable(CurrentPage()) << ": "
                                         << qPrintable(Console().boxes.TitlesAndTexts().join(QLatin1Char('|')));
        button->click();
        Deliver();
    }
    // A click on the frame's step marker of that title (shown, or one the step's marker set hides:
    // a step the frame reaches only from its other pages).
    void Marker(const QString& title, bool shown = true)
    {
        for (QAbstractButton* button : m_pPage->template findChildren<QAbstractButton*>()) {
            if (button->text() == title && button->isVisibleTo(m_pPage) == shown && !Current()->isAncestorOf(button)) {
                ASSERT_TRUE(button->isEnabled()) << qPrintable(title);
                button->click();
                Deliver();
                return;
            }
        }
        FAIL() << "no step marker " << qPrintable(title);
    }
    // The set file, its signature verified, read by the reader library.
    static void ReadSignedSet(const QString& path, CAssayParameterSet& set)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        const QString text = QString::fromUtf8(file.readAll());
        CXMLChecksumSignature signature;
        CProcEvent event;
        EXPECT_TRUE(signature.Verify(event, text)) << event.GetCode();
        CPersistenceLibraries libraries;
        ASSERT_TRUE(libraries.Read(text, "AssayParameterSet", &set));
    }
    // A person's click on the item of a tree.
    void ChooseInTree(const char* tree, const QString& text)
    {
        auto* pTree = OnPage<QTreeWidget>(tree);
        ASSERT_NE(pTree, nullptr);
        ASSERT_TRUE(PageHand::ChooseInTree(pTree, text)) << qPrintable(text);
    }
    void ChooseInCombo(const char* combo, const QString& text)
    {
        auto* pCombo = OnPage<QComboBox>(combo);
        ASSERT_NE(pCombo, nullptr);
        ASSERT_TRUE(PageHand::ChooseInCombo(pCombo, text)) << qPrintable(text);
    }
    // On the pattern page: every liquid of the set added to the initial pattern, in the order of
    // the liquid list; the liquids are handed back.
    void DrawInitialPattern(QStringList& patternLiquids)
    {
        auto* liquids = OnPage<QComboBox>("cmbLiquidNames");
        auto* patternTree = OnPage<QTreeView>("treePatternParamView");
        ASSERT_NE(liquids, nullptr);
        ASSERT_NE(patternTree, nullptr);
        patternLiquids << PageHand::PatternLiquids(liquids);
        ASSERT_FALSE(patternLiquids.isEmpty());
        for (const QString& liquid : std::as_const(patternLiquids)) {
            PageHand::SelectForInitialPattern(patternTree, liquids, liquid);
            ASSERT_NO_FATAL_FAILURE(Click("btnAdd"));
        }
    }
    static QString SetFile(const QString& name)
    {
        return Console().Option("ASSAYPARAMETERSET_AS") + QLatin1Char('/') + name;
    }

    QString m_folder;
    const QString m_refused;
};
} // namespace EditorPluginRig
