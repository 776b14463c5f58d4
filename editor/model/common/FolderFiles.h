#pragma once

#include <QDir>
#include <QFileInfo>

// What the editor's folder listings take: files, never links. A link in a definition or set
// folder may lead to a file elsewhere that nobody put into the folder, so every listing leaves
// links out in the same way, and so does reading a single named file of a folder.
inline constexpr QDir::Filters kFolderFiles = QDir::Files | QDir::NoSymLinks;
// The same with hidden files, for the folders whose hidden files are read as well.
inline constexpr QDir::Filters kFolderFilesAndHidden = kFolderFiles | QDir::Hidden;

// Whether one entry of a folder is taken: a file that is not a link.
inline bool IsFolderFile(const QFileInfo& info)
{
    return !info.isSymLink() && info.isFile();
}
