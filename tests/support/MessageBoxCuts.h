#pragma once

// What a person sees of a shown message box: the texts of the suite's boxes, and a look at a shown
// box that names whatever of its text or title is cut.

#include "ZELGUIControls/CZELMessageBox.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace MessageBoxCuts
{
// Texts of the suite's own boxes and the kinds around them: a short title over a long text, a long
// title over a short text, reasons of several lines with a path, paths without a blank.
struct SBoxText
{
    const char* pszTitle;
    QString text;
};

inline QString ManyProblems(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("/home/labuser/ZEL/AssayDefinitions/Definition_%1.xml: the element \"Dye\" is not "
                                "expected here (line %2).")
                     .arg(i)
                     .arg(i * 7);
    return QStringLiteral("While updating the Assay Definitions, the following problems were detected: ")
           + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

inline const std::vector<SBoxText>& BoxTexts()
{
    static const std::vector<SBoxText> kTexts = {
        {"ZEL", QStringLiteral("Enter a valid author.")},
        {"Higher version of Assay Control Set available", QStringLiteral("Continue?")},
        {"Cancel",
         QStringLiteral("Cancel Button pressed. All inputs and changes to the current APS will be removed. Do you "
                        "want to continue?")},
        {"ZEL",
         QStringLiteral("These 12 selected files already exist on the remote side:\n'Worklist_Morning_Shift_"
                        "Laboratory_7.csv' (newer there)\n'm01.lua' (newer there)\n'm02.lua'\n'm03.lua'\n"
                        "'m04.lua'\n'm05.lua'\n'm06.lua'\n'm07.lua'\n'm08.lua'\n'm09.lua'\nand 2 more\nAn "
                        "older file replaces a newer one for 2 of them.\nDo you really want to overwrite them?")},
        {"ZEL", QStringLiteral("'APS_HBV_Routine.xml' already exists on the local side.\nAn older file replaces a "
                               "newer one: the file there was modified 17/12/2026 14:49, the one that replaces it "
                               "15/12/2026 09:02.\nDo you really want to overwrite it?")},
        {"Warnings while updating files", ManyProblems(2)},
        {"Warnings while updating files", ManyProblems(150)},
        {"ZEL", QStringLiteral("The report was written to /home/labuser/ZEL/Data/InternalControlCalculator/Reports/"
                               "IC_Calculation_2026-12-16_17-14-47_APS_HBV_Routine.pdf, but no application to show "
                               "PDF files was found. Open the file with a PDF viewer. (410012)")},
        {"Package name", QStringLiteral("Others is a keyword, it cannot be used as a name of package.")},
        {"Info", QStringLiteral("Including a normalization step is not possible for assay definitions that use the "
                                "cyclix disc.")},
        {"ZEL", QStringLiteral("[E:] E210006: The connection to the instrument cannot be established (error "
                               "Connection refused). (210006)")},
        {"Assay Parameter Set not loaded",
         QStringLiteral("Could not load Assay Parameter Set from file /home/labuser/ZEL/Data/AssayParameterSets/"
                        "Virology/APS_HBV_Routine.xml.\nThe following problem occurred: The signature of the file does "
                        "not match its content: the file was changed after it was signed.")},
        {"Assay Control Set not loaded",
         QStringLiteral(
             "Could not load Assay Control Set from file /home/labuser/ZEL/Data/AssayControlSets/ACS_HBV.xml."
             "\nThe following problem occurred: Element 'InternalControl': This element is not expected. "
             "Expected is one of ( Name, Version ).\n\tline 12, column 7")},
        {"ZEL", QStringLiteral("/") + QStringLiteral("VeryLongFolderNameWithoutAnyBlank").repeated(12)
                    + QStringLiteral("/file.xml")},
    };
    return kTexts;
}

// The widest a box may be: the screen's free area.
inline QRect ScreenArea(const QWidget& widget)
{
    const QScreen* pScreen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    return pScreen->availableGeometry();
}

// What of a shown box a person would not see: its text beyond the widget that shows it, that widget
// beyond the box, the box beyond the screen, or its title beyond a title bar as wide as the box. Empty
// when the whole text and the whole title are shown.
inline QStringList Cuts(CZELMessageBox& box)
{
    QStringList cuts;
    box.layout()->activate();
    const QRect screen = ScreenArea(box);
    if (box.width() > screen.width() || box.height() > screen.height())
        cuts << QStringLiteral("box %1 x %2 beyond the screen").arg(box.width()).arg(box.height());
    QFont bold = box.font();
    bold.setBold(true);
    // A title bar shows the title in bold beside the window icon and its buttons (about 100 pixels).
    const int titleNeed = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 100;
    if (box.width() < std::min(titleNeed, screen.width() / 2))
        cuts << QStringLiteral("title needs %1, box is %2 wide").arg(titleNeed).arg(box.width());

    auto* pLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* pScrolled = box.findChild<QTextEdit*>();
    if (pScrolled && pScrolled->isVisible()) {
        if (pLabel && pLabel->isVisible())
            cuts << QStringLiteral("text shown twice");
        if (!box.rect().contains(pScrolled->geometry()))
            cuts << QStringLiteral("text field beyond the box");
        if (pScrolled->toPlainText() != box.text())
            cuts << QStringLiteral("text field shows another text");
        if (pScrolled->horizontalScrollBar()->maximum() > 0)
            cuts << QStringLiteral("text field lines wider than the field");
        const int docHeight = qCeil(pScrolled->document()->size().height());
        if (pScrolled->verticalScrollBar()->maximum() + pScrolled->viewport()->height() < docHeight)
            cuts << QStringLiteral("text field scrolls over %1 of %2")
                        .arg(pScrolled->verticalScrollBar()->maximum() + pScrolled->viewport()->height())
                        .arg(docHeight);
        return cuts;
    }
    if (!pLabel || !pLabel->isVisible())
        return cuts << QStringLiteral("no text shown");
    if (!box.rect().contains(pLabel->geometry()))
        cuts << QStringLiteral("label beyond the box");
    const QRect room = pLabel->contentsRect();
    // The label's own measure of the narrowest it can be without cutting a word.
    if (pLabel->minimumSizeHint().width() > pLabel->width())
        cuts
            << QStringLiteral("label needs %1, is %2 wide").arg(pLabel->minimumSizeHint().width()).arg(pLabel->width());
    // And the font's: the text broken at blanks (or anywhere, in a word wider than the label) and at its
    // line feeds.
    const QFontMetrics metrics(pLabel->font());
    int flags = Qt::TextExpandTabs | (pLabel->wordWrap() ? Qt::TextWordWrap : 0);
    QRect need = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, pLabel->text());
    if (pLabel->wordWrap() && need.width() > room.width())
        need = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags | Qt::TextWrapAnywhere, pLabel->text());
    if (need.width() > room.width() || need.height() > room.height())
        cuts << QStringLiteral("text needs %1 x %2, label holds %3 x %4")
                    .arg(need.width())
                    .arg(need.height())
                    .arg(room.width())
                    .arg(room.height());
    return cuts;
}
} // namespace MessageBoxCuts
