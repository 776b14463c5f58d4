// The plain-text log of a deliverable and the Latin-only check of input fields.

#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELLineEdit.h"
#include "editor/managers/log/CEditorLog.h"
#include "editor/managers/textinput/TextInputChecks.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(EditorLog, LinesHaveTimeLevelTagAndTextAndAreLostWithoutADirectory)
{
    CEditorLog& log = CEditorLog::Instance();
    log.SetNames(QStringLiteral("FileTransferConfiguration.log"), QStringLiteral("FileTransferConfiguration"));
    QTemporaryDir dir;
    log.WriteAcsError(QStringLiteral("before any directory"));
    EXPECT_FALSE(log.SetLogDirectory(QString()));
    ASSERT_TRUE(log.SetLogDirectory(dir.filePath(QStringLiteral("missing"))));
    log.WriteAcsError(QStringLiteral("into a missing folder"));
    EXPECT_FALSE(log.SetLogDirectory(dir.filePath(QStringLiteral("missing"))));
    ASSERT_TRUE(log.SetLogDirectory(dir.path()));
    log.WriteAcsError(QStringLiteral("Saving failed: the file"));
    log.WriteAcsInfo(QString::fromUtf8("Configuration saved to file '/d/\xc3\xa4.xml'."));
    // A character beyond Latin-1 is replaced by the 8-bit conversion.
    log.WriteAcsInfo(QString::fromUtf8("Instrument '\xe2\x82\xac-1'"));

    QFile file(dir.filePath(QStringLiteral("FileTransferConfiguration.log")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral(
                "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ERROR FileTransferConfiguration: Saving failed: the file$"))
            .match(lines[0])
            .hasMatch())
        << qPrintable(lines[0]);
    EXPECT_TRUE(lines[1].contains(
        QString::fromUtf8(" INFO  FileTransferConfiguration: Configuration saved to file '/d/\xc3\xa4.xml'.")))
        << qPrintable(lines[1]);
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" INFO  FileTransferConfiguration: Instrument '?-1'")))
        << qPrintable(lines[2]);
}

TEST(EditorLog, LatinTextChecksMarkTheFieldAndShowTheWarningButton)
{
    EXPECT_TRUE(IsLatinText(QString()));
    EXPECT_TRUE(IsLatinText(QStringLiteral("Ondrivo-1 (port 80), ok!\n")));
    EXPECT_FALSE(IsLatinText(QString::fromUtf8("Stra\xc3\x9f"
                                               "e")));

    QWidget parent;
    CZELLineEdit field(&parent);
    CErrorButton button(&parent);
    button.hide();
    QString message;
    field.setText(QString::fromUtf8("M\xc3\xbcller"));
    EXPECT_FALSE(IsLatinText(&field));
    EXPECT_FALSE(CheckLatinTextInput(&button, &field, message));
    EXPECT_FALSE(button.isHidden());
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("Input value cannot be empty and cannot contain non-latin characters e.g. ")));
    field.setText(QString());
    EXPECT_TRUE(CheckLatinTextInput(&button, &field, message));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_TRUE(IsLatinText(&field));
}
