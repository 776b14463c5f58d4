// The connection test of the configuration page as the user meets it: the note while it waits
// for the instrument, and its failure in the box and in the trace.

#include "PageFixture.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TraceCapture.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include "filetransfer/widgets/CInfoDlg.h"
#include "platform/klog/CKTracer.h"
#include "platform/process/CMiddlewareSettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTcpServer>
#include <QTimer>

namespace ConnectionTestNoteTests
{
using SBox = CMessageBoxRecorder::SBox;

class ConnectionTestNote : public CPageFixture
{
protected:
    void AddInstrument(const QString& name, const QString& port, const QString& password)
    {
        Page().m_dfInstrument->setText(name);
        Page().m_dfPort->setText(port);
        Page().m_dfPassword->setText(password);
        Page().m_pbAddInstrument->click();
    }
};

// The connection test waits for the instrument under a note that names it and how long each
// answer is waited for, over the page in the console's window; its failure says the cause with
// its code, and the box can be read in the trace. With a read time-out of 0 the note says that
// there is no limit.
TEST_F(ConnectionTestNote, TheTestWaitsUnderANoteAndItsFailureIsTraced)
{
    constexpr int kReadTimeoutMs = 400;
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    const QString port = QString::number(silent.serverPort());
    Activate();
    AddInstrument(QStringLiteral("127.0.0.1"), port, QStringLiteral("transfer"));
    CConsoleHost console;
    console.Show(&Page());
    CTraceCapture trace({"ZEL.MessageBox"});
    ASSERT_TRUE(trace.IsReady());
    CMiddlewareSettings::GetInstance().SetReadTimeout(kReadTimeoutMs);

    // Looks from every turn of the event loop that the note's showing makes, until it is up.
    QString noteText;
    QWidget* pNoteWindow = nullptr;
    bool shot = false;
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (CInfoDlg* pNote : Page().findChildren<CInfoDlg*>()) {
            if (!pNote->isVisible())
                continue;
            look.stop();
            noteText = pNote->GetLabel()->text();
            pNoteWindow = pNote->parentWidget() ? pNote->parentWidget()->window() : nullptr;
            QImage image = console.Grab();
            QPainter painter(&image);
            painter.drawPixmap(pNote->geometry().topLeft() - console.Window()->geometry().topLeft(), pNote->grab());
            painter.end();
            const QString dir = TestPaths::Screenshots() + QStringLiteral("/console");
            shot = QDir().mkpath(dir) && image.save(dir + QStringLiteral("/transferconfig_test_wait_note.png"));
            return;
        }
    });
    look.start();
    m_boxes.Clear();
    QElapsedTimer waited;
    waited.start();
    Page().m_pbTestInstrument->click();
    const qint64 elapsedMs = waited.elapsed();
    look.stop();
    CMiddlewareSettings::GetInstance().SetReadTimeout(CMiddlewareSettings::DefaultReadTimeout);

    EXPECT_EQ(noteText, QStringLiteral("Testing connection to '127.0.0.1', please wait...\nAsking the instrument "
                                       "127.0.0.1:%1 (up to 0.4 s for each answer).")
                            .arg(port));
    EXPECT_EQ(pNoteWindow, console.Window());
    EXPECT_TRUE(shot);
    // The login's first call gets no answer: nothing more is asked.
    EXPECT_GE(elapsedMs, kReadTimeoutMs);
    EXPECT_LT(elapsedMs, 2 * kReadTimeoutMs);
    for (CInfoDlg* pNote : Page().findChildren<CInfoDlg*>())
        EXPECT_FALSE(pNote->isVisible()) << "the note goes with the test";
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    const SBox& failed = m_boxes.Boxes().front();
    EXPECT_EQ(failed.icon, QMessageBox::Warning);
    EXPECT_TRUE(failed.text.startsWith(QStringLiteral("Testing connection to '127.0.0.1' failed.\n")))
        << qPrintable(failed.text);
    EXPECT_TRUE(failed.text.endsWith(QStringLiteral(" (210009)"))) << qPrintable(failed.text);
    EXPECT_EQ(trace.Count(QStringLiteral("WARN"),
                          QStringLiteral("Shown: Test connection: ") + CKTracer::Printable(failed.text)),
              1)
        << qPrintable(trace.Lines().join(QLatin1Char('\n')));

    ASSERT_FALSE(Page().GetEditedConfiguration().GetInstruments().empty());
    const CInstrumentConfiguration& instrument = Page().GetEditedConfiguration().GetInstruments().front();
    CMiddlewareSettings::GetInstance().SetReadTimeout(0);
    EXPECT_EQ(
        CMainWidget::TestWaitText(instrument),
        QStringLiteral("Testing connection to '127.0.0.1', please wait...\nAsking the instrument 127.0.0.1:%1 (no "
                       "time limit for an answer).")
            .arg(port));
    CMiddlewareSettings::GetInstance().SetReadTimeout(CMiddlewareSettings::DefaultReadTimeout);
}
} // namespace ConnectionTestNoteTests
