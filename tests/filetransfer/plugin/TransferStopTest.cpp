// A stop (the console is asked to end) while a transfer's overwrite question is open: the open
// question counts as Cancel of the whole transfer, whatever it answers, and no further file of
// the selection goes, to the instrument or a drive, up or down.

#include "TransferTestSupport.h"

#include "platform/process/CStopRequest.h"

using namespace FileTransferTest;
using platform::EDriveKind;

namespace TransferStopTests
{
class TransferStop : public CTransferWindowFixture
{
protected:
    void TearDown() override
    {
        platform::CStopRequest::Clear();
        CTransferWindowFixture::TearDown();
    }

    // The stop comes while the next box is open (as a signal's handler raises it); the box is
    // then answered as given.
    void StopAtTheNextQuestion(QMessageBox::StandardButton answer)
    {
        m_boxes.Clear();
        m_boxes.OnEveryBox([](CZELMessageBox&) { platform::CStopRequest::Raise(); });
        m_boxes.AnswerNext({answer});
    }
};

// The quitting console closes the question with No; a Yes given at that moment counts no more.
TEST_F(TransferStop, AnUploadToTheInstrumentSendsNothingAfterTheQuestion)
{
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::No ? "No" : "Yes");
        for (const QString& name : {QStringLiteral("a_new.lua"), QStringLiteral("c_new.lua")})
            QFile::remove(Remote("SCRIPT", name));
        WriteFile(Local("data/BioScripts", "a_new.lua"), "first");
        WriteFile(Local("data/BioScripts", "b_old.lua"), "local version");
        WriteFile(Local("data/BioScripts", "c_new.lua"), "last");
        WriteFile(Remote("SCRIPT", "b_old.lua"), "instrument version", QDateTime::currentDateTime().addDays(-2));
        LogIn();
        SelectType(QStringLiteral("Protocol"));
        Refresh();
        ASSERT_EQ(Names(RemoteList()), (QStringList{"", "b_old.lua", ""}));
        Select(LocalList(), {QStringLiteral("a_new.lua"), QStringLiteral("b_old.lua"), QStringLiteral("c_new.lua")});

        StopAtTheNextQuestion(answer);
        Click("m_pUpload");
        // The file before the question went; nothing after it, and nothing more is shown.
        EXPECT_EQ(m_boxes.Texts(), QStringList{"'b_old.lua' already exists on the remote side.\n"
                                               "Do you really want to overwrite it?"});
        EXPECT_EQ(ReadFile(Remote("SCRIPT", "a_new.lua")), QByteArray("first"));
        EXPECT_EQ(ReadFile(Remote("SCRIPT", "b_old.lua")), QByteArray("instrument version"));
        EXPECT_EQ(ReadFile(Remote("SCRIPT", "c_new.lua")), QByteArray("<missing>"));
        platform::CStopRequest::Clear();
    }
}

// The question of a drive (Yes, Yes to All, No) for a file that came after the lists were made.
TEST_F(TransferStop, ACopyToOrFromADriveCopiesNothingAfterTheQuestion)
{
    const QString stick = m_dir.filePath(QStringLiteral("stick"));
    QDir().mkpath(stick + QStringLiteral("/data/BioScripts"));
    m_volumes.Set({CFakeVolumes::Volume(qPrintable(stick), EDriveKind::Removable)});
    Post(new CDeviceChangedEvent(CDeviceChangedEvent::kDeviceArrival, 0, stick));
    const QString onStick = stick + QStringLiteral("/data/BioScripts/");
    const QStringList names{QStringLiteral("a.lua"), QStringLiteral("b.lua"), QStringLiteral("c.lua")};
    const struct
    {
        const char* what;
        bool upload;
        QMessageBox::StandardButton answer;
    } cases[] = {
        {"upload, No", true, QMessageBox::No},
        {"upload, Yes to All", true, QMessageBox::YesToAll},
        {"download, No", false, QMessageBox::No},
        {"download, Yes", false, QMessageBox::Yes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto source = [&](const QString& name) {
            return c.upload ? Local("data/BioScripts", name) : onStick + name;
        };
        const auto target = [&](const QString& name) {
            return c.upload ? onStick + name : Local("data/BioScripts", name);
        };
        for (const QString& name : names) {
            QFile::remove(source(name));
            QFile::remove(target(name));
            WriteFile(source(name), "new " + name.toUtf8());
        }
        SelectType(QStringLiteral("Protocol"));
        Refresh();
        // b and c come on the other side after the lists were made: the question is b's.
        for (const QString& name : {names[1], names[2]})
            WriteFile(target(name), "old");
        Select(c.upload ? LocalList() : RemoteList(), names);

        StopAtTheNextQuestion(c.answer);
        Click(c.upload ? "m_pUpload" : "m_pDownload");
        ASSERT_EQ(m_boxes.Boxes().size(), 1u) << qPrintable(m_boxes.Texts().join('|'));
        EXPECT_TRUE(m_boxes.Boxes().front().text.startsWith(QStringLiteral("There already exists a file called\n'")));
        EXPECT_EQ(ReadFile(target(names[0])), QByteArray("new a.lua"));
        EXPECT_EQ(ReadFile(target(names[1])), QByteArray("old"));
        EXPECT_EQ(ReadFile(target(names[2])), QByteArray("old"));
        platform::CStopRequest::Clear();
    }
}

// After a stop no transfer starts: not the next one the user asks for before the console ends.
TEST_F(TransferStop, NoTransferStartsAfterAStop)
{
    WriteFile(Local("data/BioScripts", "late.lua"), "late");
    WriteFile(Remote("SCRIPT", "remote.lua"), "remote");
    QFile::remove(Remote("SCRIPT", "late.lua"));
    QFile::remove(Local("data/BioScripts", "remote.lua"));
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    Refresh();
    m_boxes.Clear();
    platform::CStopRequest::Raise();
    Select(LocalList(), {QStringLiteral("late.lua")});
    Click("m_pUpload");
    Select(RemoteList(), {QStringLiteral("remote.lua")});
    Click("m_pDownload");
    EXPECT_EQ(ReadFile(Remote("SCRIPT", "late.lua")), QByteArray("<missing>"));
    EXPECT_EQ(ReadFile(Local("data/BioScripts", "remote.lua")), QByteArray("<missing>"));
    EXPECT_TRUE(m_boxes.IsEmpty()) << qPrintable(m_boxes.Texts().join('|'));
}
}
