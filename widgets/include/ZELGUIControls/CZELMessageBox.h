#pragma once

#include "ZELGUIControlsExport.h"

#include <QMessageBox>

#include <functional>

class CAdjustButton;
class CFocusMark;

// The one message box of the console and of every plug-in. Its four statics
// show a modal box in the console look with the library's own buttons (Yes,
// Yes to All, No, OK and Cancel only) and return the standard button that was
// clicked: Yes, YesToAll, No or Ok; Cancel and a box closed without a click
// answer NoButton.
//
// Texts are shown as plain text after error-code tags ("[E:] ") are removed and
// the written escapes "\n" and "\t" are turned into a line feed and a tab.
//
// The button that has the keyboard focus (at first the default button) shows a ring of the
// console's blue around it (CFocusMark), as the login dialog's buttons do.
//
// A shown box shows its whole text and its whole title: it is as wide as the
// text needs (a wide text wraps at blanks) and as a title bar needs for the
// title, within the screen. A text the label cannot show whole within the
// screen (too many lines, a word wider than the screen allows) is shown in a
// field that breaks lines anywhere and scrolls.
class ZELGUICONTROLS_EXPORT CZELMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    // Answers a box in place of a person (tests only). It is called instead of
    // the modal run, with the box built and shown, and returns the kind of
    // button the "person" clicks: Yes, YesToAll, No, Ok or Cancel click the box's button
    // of that kind (nothing when the box has none), QMessageBox::Escape presses
    // the Escape key, NoButton clicks nothing. The hook may also click a button
    // itself. The static then answers as for a person's click.
    using AnswerHook = std::function<QMessageBox::StandardButton(CZELMessageBox& box)>;
    // Told of every box the statics show, before it waits for its answer: its icon, its title and
    // its text as the box shows it. The program installs one that writes them to its trace.
    using ShownHook = std::function<void(QMessageBox::Icon icon, const QString& title, const QString& text)>;

    explicit CZELMessageBox(QWidget* parent);
    CZELMessageBox(QWidget* parent, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
                   QMessageBox::StandardButton defaultButton);
    ~CZELMessageBox() override;

    // Applies a copy of the palette whose Window brush is forced to #E6E6E6.
    void setPalette(const QPalette& palette);
    // Does nothing: no style sheet reaches the box.
    void setStyleSheet(const QString& styleSheet);

    static QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);
    static QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);
    static QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton);
    static QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton);

    // Installs the answer hook of every following box; an empty function
    // restores the modal run. Returns the hook that was installed before.
    static AnswerHook SetAnswerHook(AnswerHook hook);
    // Installs the hook told of every following box (one per process); an empty function tells
    // nobody. Returns the hook that was installed before.
    static ShownHook SetShownHook(ShownHook hook);

    // The ring around the button that has the keyboard focus (the default button when the box
    // opens); it follows the focus among the box's buttons.
    CFocusMark* FocusMark() const;

protected:
    // Sizes the shown box to its text and its title.
    void showEvent(QShowEvent* pEvent) override;

private:
    static QMessageBox::StandardButton Show(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton);
    void RunAnswerHook(const AnswerHook& hook);
    void KeepTitleRoom();
    // Whether the text went into a field of its own.
    bool ShowTextInField();

    void AddButtons(QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);
    void SetDefaultButton(QMessageBox::StandardButton defaultButton);
    QMessageBox::StandardButton standardButton(QAbstractButton* pButton) const;
    static void DecorateButton(QAbstractButton* pButton);

    CAdjustButton* m_pYes = nullptr;
    CAdjustButton* m_pYesToAll = nullptr;
    CAdjustButton* m_pNo = nullptr;
    CAdjustButton* m_pOk = nullptr;
    CAdjustButton* m_pCancel = nullptr;
    CFocusMark* m_pFocusMark;
};
