#pragma once

#include "ZELGUIControls/CZELMessageBox.h"

#include <QAbstractButton>
#include <QMap>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

// The tests' one recorder of message boxes. While it lives it answers every box of the suite's
// message box (CZELMessageBox, through its answer hook) in place of a person and keeps what each
// box showed; when it goes it puts back the hook it found. A box gets the first answer of
//   - the queued answers (AnswerNext), one box after the other;
//   - the answer for its title (AnswerTitled);
//   - the answer for questions (AnswerQuestions), for a box with the question icon;
//   - the recorder's own answer (the constructor's, or SetAnswer).
// The answer is a button kind as the hook takes it: a box without a button of that kind closes
// without a click.
class CMessageBoxRecorder
{
public:
    struct SBox
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QWidget* pParent = nullptr;
        QString defaultButton; // the default button's text; empty without one
        std::set<QMessageBox::ButtonRole> roles;
        QStringList buttons; // the buttons' texts
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
    };

    explicit CMessageBoxRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok) : m_answer(answer)
    {
        m_previous = CZELMessageBox::SetAnswerHook([this](CZELMessageBox& box) { return Answer(box); });
    }
    ~CMessageBoxRecorder() { CZELMessageBox::SetAnswerHook(m_previous); }
    CMessageBoxRecorder(const CMessageBoxRecorder&) = delete;
    CMessageBoxRecorder& operator=(const CMessageBoxRecorder&) = delete;

    void SetAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }
    void AnswerQuestions(QMessageBox::StandardButton answer)
    {
        m_questionAnswer = answer;
        m_bQuestionAnswer = true;
    }
    void AnswerTitled(const QString& title, QMessageBox::StandardButton answer) { m_titled.insert(title, answer); }
    void AnswerNext(std::initializer_list<QMessageBox::StandardButton> answers)
    {
        m_next.insert(m_next.end(), answers);
    }
    // Drops the queued answers that no box took.
    void ForgetNext() { m_next.clear(); }
    // Called with every box before it is answered; it may click a button itself.
    void OnEveryBox(std::function<void(CZELMessageBox&)> look) { m_look = std::move(look); }

    const std::vector<SBox>& Boxes() const { return m_boxes; }
    bool IsEmpty() const { return m_boxes.empty(); }
    void Clear() { m_boxes.clear(); }
    // The boxes of that title.
    std::vector<SBox> Titled(const QString& title) const
    {
        std::vector<SBox> boxes;
        for (const SBox& box : m_boxes) {
            if (box.title == title)
                boxes.push_back(box);
        }
        return boxes;
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const SBox& box : m_boxes)
            texts << box.text;
        return texts;
    }
    // "<title>|<text>" of each box; of each box with the question icon; of each other box.
    QStringList TitlesAndTexts() const
    {
        return TitlesAndTexts([](const SBox&) { return true; });
    }
    QStringList Questions() const
    {
        return TitlesAndTexts([](const SBox& box) { return box.icon == QMessageBox::Question; });
    }
    QStringList Notices() const
    {
        return TitlesAndTexts([](const SBox& box) { return box.icon != QMessageBox::Question; });
    }

private:
    QMessageBox::StandardButton Answer(CZELMessageBox& box)
    {
        SBox shown;
        shown.icon = box.icon();
        shown.title = box.windowTitle();
        shown.text = box.text();
        shown.pParent = box.parentWidget();
        shown.defaultButton = box.defaultButton() ? box.defaultButton()->text() : QString();
        for (QAbstractButton* pButton : box.buttons()) {
            shown.roles.insert(box.buttonRole(pButton));
            shown.buttons << pButton->text();
        }
        QMessageBox::StandardButton answer = m_answer;
        if (!m_next.empty()) {
            answer = m_next.front();
            m_next.pop_front();
        } else if (m_titled.contains(shown.title)) {
            answer = m_titled.value(shown.title);
        } else if (m_bQuestionAnswer && shown.icon == QMessageBox::Question) {
            answer = m_questionAnswer;
        }
        shown.answer = answer;
        m_boxes.push_back(shown);
        if (m_look)
            m_look(box);
        return answer;
    }

    QStringList TitlesAndTexts(const std::function<bool(const SBox&)>& which) const
    {
        QStringList shown;
        for (const SBox& box : m_boxes) {
            if (which(box))
                shown << box.title + QLatin1Char('|') + box.text;
        }
        return shown;
    }

    QMessageBox::StandardButton m_answer;
    QMessageBox::StandardButton m_questionAnswer = QMessageBox::NoButton;
    bool m_bQuestionAnswer = false;
    QMap<QString, QMessageBox::StandardButton> m_titled;
    std::deque<QMessageBox::StandardButton> m_next;
    std::function<void(CZELMessageBox&)> m_look;
    std::vector<SBox> m_boxes;
    CZELMessageBox::AnswerHook m_previous;
};
