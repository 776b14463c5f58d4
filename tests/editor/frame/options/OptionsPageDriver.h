#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// The editor's options page as a user works it: fields typed, buttons clicked, rows clicked with
// the mouse, and what the page shows. Fields are named as the page's labels ("Dye" for the name
// field of the Dyes tab), buttons by the form's names without "btn" ("AddDye", "WarnDetector").
namespace OptionsPageTesting
{
// The ABI fields in the order of a table row.
inline const QStringList kABIFields{QStringLiteral("Detector"), QStringLiteral("Reporter"),
                                    QStringLiteral("Quencher"), QStringLiteral("Description"),
                                    QStringLiteral("Comments"), QStringLiteral("Sequence")};
// The edit buttons and the warning buttons of both tabs.
inline const QStringList kEditButtons{QStringLiteral("AddDye"),       QStringLiteral("ChangeDye"),
                                      QStringLiteral("RemoveDye"),    QStringLiteral("AddABIDye"),
                                      QStringLiteral("ChangeABIDye"), QStringLiteral("RemoveABIDye")};
inline const QStringList kWarningButtons{QStringLiteral("WarnDye"),         QStringLiteral("WarnDetector"),
                                         QStringLiteral("WarnReporter"),    QStringLiteral("WarnQuencher"),
                                         QStringLiteral("WarnDescription"), QStringLiteral("WarnComments"),
                                         QStringLiteral("WarnSequence")};

class COptionsPageDriver
{
public:
    explicit COptionsPageDriver(QWidget* pPage) : m_pPage(pPage) {}

    template<class T>
    T* Child(const QString& name) const
    {
        T* pChild = m_pPage->findChild<T*>(name);
        EXPECT_NE(pChild, nullptr) << qPrintable(name);
        return pChild;
    }
    QLineEdit* Field(const QString& field) const
    {
        return Child<QLineEdit>(field == QLatin1String("Dye") ? QStringLiteral("txtDyes")
                                                              : QStringLiteral("txt") + field);
    }
    QAbstractButton* Button(const QString& button) const
    {
        return Child<QAbstractButton>(QStringLiteral("btn") + button);
    }
    QTableWidget* PredefinedTable() const { return Child<QTableWidget>(QStringLiteral("lstPreDefinedDyes")); }
    QTableWidget* ABITable() const { return Child<QTableWidget>(QStringLiteral("lstABIDyes")); }

    void ShowTab(const char* tab) const
    {
        Child<QTabWidget>(QStringLiteral("tabDye"))->setCurrentWidget(Child<QWidget>(QLatin1String(tab)));
    }
    void Type(const QString& field, const QString& text) const
    {
        ShowTab(field == QLatin1String("Dye") ? "tabDyes" : "tabABIDyes");
        Field(field)->setText(text);
    }
    // The six ABI fields in the order of kABIFields, from "Detector|Reporter|...".
    void FillABI(const QString& row) const
    {
        const QStringList texts = row.split(QLatin1Char('|'));
        for (qsizetype i = 0; i < kABIFields.size(); ++i)
            Type(kABIFields.at(i), i < texts.size() ? texts.at(i) : QString());
    }
    void Click(const QString& button) const { Button(button)->click(); }
    void AddDye(const QString& name) const
    {
        Type(QStringLiteral("Dye"), name);
        Click(QStringLiteral("AddDye"));
    }
    void AddABIDye(const QString& row) const
    {
        FillABI(row);
        Click(QStringLiteral("AddABIDye"));
    }
    // A mouse click on the first row whose first cell reads the text; false without one.
    bool ClickRow(bool abi, const QString& text) const
    {
        ShowTab(abi ? "tabABIDyes" : "tabDyes");
        QTableWidget* pTable = abi ? ABITable() : PredefinedTable();
        for (int row = 0; row < pTable->rowCount(); ++row) {
            QTableWidgetItem* pItem = pTable->item(row, 0);
            if (pItem && pItem->text() == text) {
                QTest::mouseClick(pTable->viewport(), Qt::LeftButton, {}, pTable->visualItemRect(pItem).center());
                return true;
            }
        }
        return false;
    }

    // Each row's cells joined by '|'.
    static QStringList Rows(const QTableWidget* pTable)
    {
        QStringList rows;
        for (int row = 0; row < pTable->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < pTable->columnCount(); ++column)
                cells << (pTable->item(row, column) ? pTable->item(row, column)->text() : QString());
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    QStringList EnabledButtons() const
    {
        QStringList enabled;
        for (const QString& button : kEditButtons)
            if (Button(button)->isEnabled())
                enabled << button;
        return enabled;
    }
    QStringList ShownWarnings() const
    {
        QStringList shown;
        for (const QString& button : kWarningButtons)
            if (!Button(button)->isHidden())
                shown << button;
        return shown;
    }

private:
    QWidget* m_pPage;
};
} // namespace OptionsPageTesting
