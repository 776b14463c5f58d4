#pragma once

#include <QString>

#include <memory>

class IProcEvent;

namespace FileTransfer
{
// What the plug-in's file and transfer work asks of the page that runs it: the user's answers,
// the messages of an operation and its progress. The transfer window implements it with its
// message boxes and dialogs; the work itself never shows a widget.
class ITransferPort
{
public:
    // The progress of one operation, shown while the object lives.
    class IProgress
    {
    public:
        virtual ~IProgress() = default;
        // Whether the user cancelled the operation.
        virtual bool Canceled() const = 0;
        // The octets done so far.
        virtual void Advance(qint64 octets) = 0;
    };

    virtual ~ITransferPort() = default;

    // Asks whether the file at path may be overwritten (Yes, Yes to All, No); yesToAll tells
    // whether the answer stands for the rest of the selection.
    virtual bool Overwrite(const QString& path, bool& yesToAll) = 0;
    // Shows the event of an operation with its context (the operation and its file); false when
    // the work must stop (the event is an ERROR). An event that is not set shows nothing.
    virtual bool Report(bool ok, IProcEvent& event, const QString& context) = 0;
    // Shows a warning of the plug-in's own (a plain text).
    virtual void Warn(const QString& text) = 0;
    // A cancellable progress for a transfer of a file of the size, with the text. The work ends
    // it before it shows a message of the transfer, and begins it again (resumed) when the
    // transfer goes on after the message: a resumed progress is shown at once.
    virtual std::unique_ptr<IProgress> BeginTransfer(const QString& text, qint64 octets, bool resumed) = 0;
    // A wait note for a short operation without steps; ended before the operation's message.
    virtual std::unique_ptr<IProgress> BeginWait(const QString& text) = 0;
};

} // namespace FileTransfer
