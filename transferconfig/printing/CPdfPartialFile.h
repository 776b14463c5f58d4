#pragma once

#include "platform/sys/CDescriptor.h"
#include "platform/sys/FileStatus.h"

#include <QString>

namespace platform
{
class CFolder;
}

// A PDF file printed into a folder that other accounts may write. Its octets go into a partial
// file of a fresh name made in the folder opened (never a name found there, never through a
// link), whose descriptor the printer writes to; once printed, it is renamed between
// descriptors to the first free one of its names, never replacing anything. A partial file that
// was not put in place goes with the object, while it is still the very file made.
class CPdfPartialFile
{
public:
    // Numbered names of one PDF file tried at most.
    static constexpr int MaxNumbers = 10000;

    // name: the PDF file's name in the folder ("Report.pdf"); the folder must outlive the object.
    CPdfPartialFile(const platform::CFolder& folder, const QString& name);
    ~CPdfPartialFile();
    CPdfPartialFile(const CPdfPartialFile&) = delete;
    CPdfPartialFile& operator=(const CPdfPartialFile&) = delete;

    // Makes the partial file, open for writing; the error number, or 0.
    int Create();
    // Its descriptor (-1 when it is not made or is closed), status and path.
    int Descriptor() const { return m_fd.Get(); }
    const platform::SFileStatus& Status() const { return m_status; }
    QString PartialPath() const;
    // Closes the descriptor; false, with errno set, when what was written did not reach the disk.
    bool Close();
    // Closes it and puts the partial file in place under the first free one of the numbered names
    // of the name; the error number, or 0 (EEXIST: every name is taken).
    int Place();
    // The path of the PDF file put in place (empty before).
    QString PlacedPath() const { return m_strPlacedPath; }

    // The number'th name of a PDF file: the name itself, then "Report_2.pdf", "Report_3.pdf" ...
    static QString NumberedName(const QString& name, int number);

private:
    const platform::CFolder& m_folder;
    QString m_strName;
    QString m_strPartialName;
    QString m_strPlacedPath;
    platform::CDescriptor m_fd;
    platform::SFileStatus m_status;
};
