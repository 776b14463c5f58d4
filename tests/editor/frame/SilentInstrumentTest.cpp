// The first visit to "Process Definition" while the instrument of the console's session has
// stopped answering: the editor waits once, for one read time-out, under a note over the console
// that names the instrument and that bound, says then that the instrument does not answer, and
// shows its page.

#include "AcsWalkRig.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
using namespace AcsWalkRig;

// Saves the window (a note or a box) where it stands over the console's main window, as
// <screenshots>/console/<file>.
bool SaveOverConsole(QWidget& console, QWidget& top, const QString& file)
{
    const QString dir = TestPaths::Screenshots() + QStringLiteral("/console");
    QImage image = console.grab().toImage();
    QPainter painter(&image);
    painter.drawPixmap(top.geometry().topLeft() - console.geometry().topLeft(), top.grab());
    painter.end();
    return QDir().mkpath(dir) && image.save(dir + QLatin1Char('/') + file);
}

// The text of a wait note (the console's CInfoDlg; the plug-in carries its own copy of the class,
// so it is known by its name).
QString NoteText(const QWidget* pNote)
{
    const auto* pLabel = pNote->findChild<QLabel*>();
    return pLabel ? pLabel->text() : QString();
}

// The wait note of the session's rights while it is shown, or null.
QWidget* ShownRightsNote()
{
    for (QWidget* pTop : QApplication::topLevelWidgets()) {
        if (pTop->inherits("CInfoDlg") && pTop->isVisible() && NoteText(pTop).contains(QStringLiteral("rights")))
            return pTop;
    }
    return nullptr;
}

TEST(SilentInstrument, TheFirstVisitToTheEditorWaitsOnceUnderANoteThatNamesTheInstrument)
{
    // Stand-ins for the console's read time-outs of 5 s and 60 s, at a scale a test can wait for.
    for (const int readTimeoutMs : {2000, 4000}) {
        SCOPED_TRACE(readTimeoutMs);
        const bool shoot = readTimeoutMs == 2000;
        CConsole console;
        QString error;
        ASSERT_TRUE(console.Start([](const QDir&) { return true; }, error)) << qPrintable(error);
        ASSERT_TRUE(console.Login(QStringLiteral("admin")));
        // The user's read time-out, as the options dialog gives it.
        console.Window().SetOption(QStringLiteral("ReadTimeout"), readTimeoutMs);
        console.Window().NotifyOptionChanged();
        Deliver();
        console.Boxes().Clear();
        console.Standin().Pause();

        QString noteText;
        QWidget* pNoteOver = nullptr;
        bool noteShot = !shoot;
        QTimer look;
        look.setInterval(0);
        QObject::connect(&look, &QTimer::timeout, [&] {
            QWidget* pNote = ShownRightsNote();
            if (!pNote || !noteText.isEmpty())
                return;
            noteText = NoteText(pNote);
            pNoteOver = pNote->parentWidget() ? pNote->parentWidget()->window() : nullptr;
            if (shoot)
                noteShot = SaveOverConsole(console.Window(), *pNote,
                                           QStringLiteral("editor_session_rights_wait_note.png"));
        });
        QStringList notesUnderBoxes;
        bool boxShot = !shoot;
        console.Boxes().OnEveryBox([&](CZELMessageBox& box) {
            if (QWidget* pNote = ShownRightsNote())
                notesUnderBoxes << NoteText(pNote);
            if (shoot)
                boxShot = SaveOverConsole(console.Window(), box,
                                          QStringLiteral("editor_session_rights_not_answering.png"));
        });
        look.start();
        QElapsedTimer waited;
        waited.start();
        const bool shown = console.Activate(kEditorId);
        const qint64 elapsedMs = waited.elapsed();
        look.stop();
        console.Boxes().OnEveryBox(nullptr);
        console.Standin().Resume();

        EXPECT_TRUE(shown);
        // One wait of one time-out: the first call that got no answer ended the asking.
        EXPECT_GE(elapsedMs, readTimeoutMs);
        EXPECT_LT(elapsedMs, 2 * readTimeoutMs);
        EXPECT_EQ(noteText, QStringLiteral("Asking the instrument 127.0.0.1:%1 for the rights of the session, please "
                                           "wait...\n(up to %2 s for each answer).")
                                .arg(console.Port())
                                .arg(readTimeoutMs / 1000));
        EXPECT_EQ(pNoteOver, &console.Window());
        EXPECT_EQ(ShownRightsNote(), nullptr);
        const std::vector<CMessageBoxRecorder::SBox>& boxes = console.Boxes().Boxes();
        ASSERT_EQ(boxes.size(), 1u) << qPrintable(console.Boxes().TitlesAndTexts().join(QLatin1Char('|')));
        EXPECT_EQ(boxes.front().icon, QMessageBox::Warning);
        EXPECT_EQ(boxes.front().pParent, &console.Window());
        EXPECT_TRUE(boxes.front().text.startsWith(
            QStringLiteral("Asking the instrument 127.0.0.1:%1 for the rights of the session failed:\nE210009")
                .arg(console.Port())))
            << qPrintable(boxes.front().text);
        // The message has the screen to itself: the note went before it.
        EXPECT_EQ(notesUnderBoxes, QStringList());
        EXPECT_TRUE(noteShot);
        EXPECT_TRUE(boxShot);
    }
}
} // namespace
