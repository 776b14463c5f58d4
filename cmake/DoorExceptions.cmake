# Where product code outside platform/sys still acts on an outside file or folder by its name, one
# entry a line: its file, the text of the line (its code without comments) and why it may stay
# (tests/build/DoorCheck.cmake accepts these lines, and fails once one of them no longer occurs).
ds_door_exception(console/app/mainwindow/CMainWindow.cpp
  [=[m_pDataDirectoryWatcher->addPaths(directories);]=]
  [=[watches the data folders to refresh the window; a watch reads and writes nothing]=])
ds_door_exception(console/app/options/CGeneralPage.cpp
  [=[if ((temporaryInfo.exists() || temporaryInfo.isSymLink()) && !updater->CleanupLanguagePackages(temporary)) {]=]
  [=[looks whether the installer's temporary folder below the installation's translation folder is left from an earlier install, to clean it up]=])
ds_door_exception(console/app/options/CGeneralPage.cpp
  [=[if (!QFileInfo(package).isFile()) {]=]
  [=[whether the language package the user picks (the user's own file) is a file, before it is copied]=])
ds_door_exception(console/app/options/CGeneralPage.cpp
  [=[QDir().mkpath(translationDirectory);]=]
  [=[places the language package the user picks in the installation's translation folder (made when missing), which only an account that may change the installation can write]=])
ds_door_exception(console/app/options/CGeneralPage.cpp
  [=[QFile::remove(partial);]=]
  [=[places the language package the user picks in the installation's translation folder (made when missing), which only an account that may change the installation can write]=])
ds_door_exception(console/app/options/CGeneralPage.cpp
  [=[QFile source(package);]=]
  [=[copies the language package the user picks (the user's own file) into the installation's translation folder]=])
ds_door_exception(console/app/options/CGeneralPage.cpp
  [=[QFile target(destination);]=]
  [=[places the language package the user picks in the installation's translation folder (made when missing), which only an account that may change the installation can write]=])
ds_door_exception(console/app/options/CGeneralPage.cpp
  [=[if ((target.exists() || QFileInfo(destination).isSymLink()) && !target.remove()) {]=]
  [=[places the language package the user picks in the installation's translation folder (made when missing), which only an account that may change the installation can write]=])
ds_door_exception(console/app/pluginhost/CCommandLine.cpp
  [=[if (!dir.exists())]=]
  [=[makes the log folder named on the console's command line by the account that starts it]=])
ds_door_exception(console/app/pluginhost/CCommandLine.cpp
  [=[dir.mkpath(QStringLiteral("."));]=]
  [=[makes the log folder named on the console's command line by the account that starts it]=])
ds_door_exception(console/app/pluginhost/CPluginManager.cpp
  [=[m_pWatcher->addPath(m_directory);]=]
  [=[watches the installation's plug-in folder to notice a plug-in added; a watch reads and writes nothing]=])
ds_door_exception(console/app/pluginhost/CPluginManager.cpp
  [=[const QStringList files = dir.entryList(GetPluginFilter(), QDir::Files, QDir::Unsorted);]=]
  [=[lists the installation's plug-in folder and checks each plug-in's place, owner and mode before it is loaded]=])
ds_door_exception(console/app/pluginhost/CPluginManager.cpp
  [=[const QString file = QFileInfo(path).canonicalFilePath();]=]
  [=[lists the installation's plug-in folder and checks each plug-in's place, owner and mode before it is loaded]=])
ds_door_exception(console/app/pluginhost/CPluginManager.cpp
  [=[const QString directory = QFileInfo(m_directory).canonicalFilePath();]=]
  [=[lists the installation's plug-in folder and checks each plug-in's place, owner and mode before it is loaded]=])
ds_door_exception(console/app/pluginhost/CPluginManager.cpp
  [=[const uint owner = info.ownerId();]=]
  [=[lists the installation's plug-in folder and checks each plug-in's place, owner and mode before it is loaded]=])
ds_door_exception(console/app/pluginhost/CPluginManager.cpp
  [=[if (info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))]=]
  [=[lists the installation's plug-in folder and checks each plug-in's place, owner and mode before it is loaded]=])
ds_door_exception(console/app/pluginhost/CPluginManager.cpp
  [=[QPluginLoader loader(path);]=]
  [=[loads a plug-in of the installation's plug-in folder (code is loaded by name by the system's loader alone), once its owner and mode were checked]=])
ds_door_exception(console/app/startup/CLogger.cpp
  [=[return self.exists() ? self.canonicalFilePath() : QStringLiteral("kClient");]=]
  [=[the program's own file (/proc/self/exe), to name its log beside it]=])
ds_door_exception(console/app/startup/CLogger.cpp
  [=[CLogger::CLogger(const QString& path) : m_pFile(std::make_unique<QFile>(path))]=]
  [=[the console's own log file beside its program, in the installation's folder]=])
ds_door_exception(console/app/startup/CSingleInstance.cpp
  [=[QDir().mkpath(directory);]=]
  [=[the console's own runtime folder (the account's private XDG_RUNTIME_DIR, else the temporary folder, where the socket itself is made private) and its single-instance socket there]=])
ds_door_exception(console/app/startup/CSingleInstance.cpp
  [=[m_privateDirectory = info.ownerId() == ::getuid() && (info.permissions() & ~ownerOnly) == 0;]=]
  [=[the console's own runtime folder (the account's private XDG_RUNTIME_DIR, else the temporary folder, where the socket itself is made private) and its single-instance socket there]=])
ds_door_exception(console/app/startup/CSingleInstance.cpp
  [=[if (QFileInfo::exists(m_socketPath)) {]=]
  [=[the console's own runtime folder (the account's private XDG_RUNTIME_DIR, else the temporary folder, where the socket itself is made private) and its single-instance socket there]=])
ds_door_exception(console/app/startup/CSingleInstance.cpp
  [=[QFile::remove(m_socketPath);]=]
  [=[the console's own runtime folder (the account's private XDG_RUNTIME_DIR, else the temporary folder, where the socket itself is made private) and its single-instance socket there]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[return info.exists() || info.isSymLink();]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[&& (info.isDir() || info.isSymLink() || !info.exists());]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[if (info.isSymLink())]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[return QFile::remove(path);]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[if (!info.exists())]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[const bool removed = info.isDir() ? QDir(path).removeRecursively() : QFile::remove(path);]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[QDir(TranslationDirectory()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[if (!QFile::remove(file.absoluteFilePath()))]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[QDir().mkpath(temporary);]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[QFile::remove(destination);]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[if (!moved && QFile::copy(source, destination)) {]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[moved = QFile::remove(source);]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[const QFileInfoList archives = QDir(temporary).entryInfoList({QLatin1Char('*') + ArchiveSuffix()},]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[temporary.entryInfoList({QStringLiteral("*.zip")}, QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort))]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[QFile::remove(archive.absoluteFilePath());]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[const QFileInfoList files = temporary.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[if (!QDir().mkpath(folder))]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[if (!QFile::copy(file.absoluteFilePath(), destination)) {]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/installer/CSystemConfigurationUpdater.cpp
  [=[QDir(TemporaryDirectory()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);]=]
  [=[the console's installer of language packages: the installation's translation folder and the language packages in it, which only an account that may change the installation can write, and its temporary folder below it]=])
ds_door_exception(console/langpackage/CLanguagePackageValidator.cpp
  [=[QDir(folderPath).entryInfoList({QStringLiteral("*.xml")}, QDir::NoFilter, QDir::NoSort);]=]
  [=[lists the XML files of a language package unpacked in the installer's temporary folder below the installation's translation folder]=])
ds_door_exception(core/paths/CApplicationPath.cpp
  [=[while (dir.dirName().toLower() != QLatin1String("bin") && dir.cdUp()) {}]=]
  [=[finds the installation's root from the program's own folder (cdUp looks whether the parent exists)]=])
ds_door_exception(core/paths/CApplicationPath.cpp
  [=[dir.cdUp();]=]
  [=[finds the installation's root from the program's own folder (cdUp looks whether the parent exists)]=])
ds_door_exception(core/translation/CLanguagePackageLoader.cpp
  [=[if (!QFile::exists(folder + file)) {]=]
  [=[the installation's translation folder and the language packages in it, which only an account that may change the installation can write]=])
ds_door_exception(core/translation/CLanguagePackageLoader.cpp
  [=[if (!QDir(directory).exists(m_strConfigurationFileName)) {]=]
  [=[the installation's translation folder and the language packages in it, which only an account that may change the installation can write]=])
ds_door_exception(core/translation/CLanguagePackageLoader.cpp
  [=[QFile file(directory + m_strConfigurationFileName);]=]
  [=[the installation's translation folder and the language packages in it, which only an account that may change the installation can write]=])
ds_door_exception(core/translation/CLanguagePackageLoader.cpp
  [=[if (!translationDir.exists()) {]=]
  [=[the installation's translation folder and the language packages in it, which only an account that may change the installation can write]=])
ds_door_exception(core/translation/CLanguagePackageLoader.cpp
  [=[const QFileInfoList folders = translationDir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);]=]
  [=[the installation's translation folder and the language packages in it, which only an account that may change the installation can write]=])
ds_door_exception(core/translation/CLanguagePackageLoader.cpp
  [=[if (!packageDir.exists(metaFileName)) {]=]
  [=[the installation's translation folder and the language packages in it, which only an account that may change the installation can write]=])
ds_door_exception(core/translation/CLanguagePackageLoader.cpp
  [=[complete = complete && packageDir.exists(file);]=]
  [=[the installation's translation folder and the language packages in it, which only an account that may change the installation can write]=])
ds_door_exception(editor/acs/core/CBioScriptManager.cpp
  [=[QFileInfoList files = m_scriptDir.entryInfoList();]=]
  [=[lists the protocol folder (a set folder the user configures) and its files' times to notice a change; a protocol taken is read through the door]=])
ds_door_exception(editor/acs/core/CBioScriptManager.cpp
  [=[return QFileInfo(m_strDirectory).lastModified();]=]
  [=[lists the protocol folder (a set folder the user configures) and its files' times to notice a change; a protocol taken is read through the door]=])
ds_door_exception(editor/acs/core/CBioScriptManager.cpp
  [=[m_listingTimes << entry.lastModified();]=]
  [=[lists the protocol folder (a set folder the user configures) and its files' times to notice a change; a protocol taken is read through the door]=])
ds_door_exception(editor/acs/core/CBioScriptManager.cpp
  [=[if (i >= fresh.size() || fresh.at(i).lastModified() != m_listingTimes.at(i)) {]=]
  [=[lists the protocol folder (a set folder the user configures) and its files' times to notice a change; a protocol taken is read through the door]=])
ds_door_exception(editor/acs/pages/CSixthDialogHelper.cpp
  [=[else if (QFileInfo::exists(m_manager.GetFilePath()))]=]
  [=[a hint shown while the user types the set's file name; the save itself refuses a taken name through the door (CSafeSaveFile)]=])
ds_door_exception(editor/admodel/model/CAssayDefinitionManagerEDTDefinitionFiles.cpp
  [=[const QFileInfoList entries = m_assayDefinitionDirectory.entryInfoList(]=]
  [=[lists the assay definition folder (a set folder the user configures) and its files' times to notice a change; a file taken is read through the door (CFileLoader)]=])
ds_door_exception(editor/admodel/model/CAssayDefinitionManagerEDTDirectories.cpp
  [=[const QFileInfoList entries = QDir(path).entryInfoList(kFileFilter, QDir::Time | QDir::Reversed);]=]
  [=[lists the assay definition folder (a set folder the user configures) and its files' times to notice a change; a file taken is read through the door (CFileLoader)]=])
ds_door_exception(editor/admodel/model/CAssayDefinitionManagerEDTDirectories.cpp
  [=[if (entry.lastModified() > m_lastDirectoryCheck) {]=]
  [=[lists the assay definition folder (a set folder the user configures) and its files' times to notice a change; a file taken is read through the door (CFileLoader)]=])
ds_door_exception(editor/admodel/model/CAssayDefinitionManagerEDTDirectories.cpp
  [=[m_lastDirectoryCheck = entry.lastModified();]=]
  [=[lists the assay definition folder (a set folder the user configures) and its files' times to notice a change; a file taken is read through the door (CFileLoader)]=])
ds_door_exception(editor/admodel/model/CAssayDefinitionManagerEDTDirectories.cpp
  [=[const QStringList entries = m_assayDefinitionDirectory.entryList(kFileFilter);]=]
  [=[lists the assay definition folder (a set folder the user configures) and its files' times to notice a change; a file taken is read through the door (CFileLoader)]=])
ds_door_exception(editor/contract/StyleSheets.h
  [=[QFile file(path);]=]
  [=[reads a Qt resource (":/...") built into the program; no outside file]=])
ds_door_exception(editor/frame/CControllerEvents.cpp
  [=[return info.exists() && info.isFile();]=]
  [=[whether the path the user names (a file dropped or given on the command line) is a file to open; it is then read through the door by the loader (CFileLoader)]=])
ds_door_exception(editor/labware/catalog/CLabwareManagerLoading.cpp
  [=[if (labwareFolder.isEmpty() || !folder.exists())]=]
  [=[lists the labware catalog folder the editor is configured with (plain files only, links left out)]=])
ds_door_exception(editor/labware/catalog/CLabwareManagerLoading.cpp
  [=[const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot,]=]
  [=[lists the labware catalog folder the editor is configured with (plain files only, links left out)]=])
ds_door_exception(editor/labware/catalog/CLabwareManagerLoading.cpp
  [=[if (!QFile::exists(path))]=]
  [=[whether one of the catalog's fixed files (the labware mappings) is there, before the loader reads it through the door (CFileLoader)]=])
ds_door_exception(editor/labware/catalog/CLabwareManagerLoading.cpp
  [=[if (!QFile::exists(path)) {]=]
  [=[whether one of the catalog's fixed files (the labware mappings) is there, before the loader reads it through the door (CFileLoader)]=])
ds_door_exception(editor/managers/apsedit/CApsEditFiles.cpp
  [=[info.lastModified().toMSecsSinceEpoch(),]=]
  [=[lists the parameter set folder (a set folder the user configures) and its files' sizes and times to notice a change]=])
ds_door_exception(editor/managers/apsedit/CApsEditFiles.cpp
  [=[info.metadataChangeTime().toMSecsSinceEpoch(),]=]
  [=[lists the parameter set folder (a set folder the user configures) and its files' sizes and times to notice a change]=])
ds_door_exception(editor/managers/apsedit/CApsEditFiles.cpp
  [=[const QFileInfoList entries = dir.entryInfoList(filter, QDir::Name);]=]
  [=[lists the parameter set folder (a set folder the user configures) and its files' sizes and times to notice a change]=])
ds_door_exception(editor/managers/apsedit/CApsEditFiles.cpp
  [=[if (!QDir(path).exists() && !QDir().mkpath(path))]=]
  [=[makes the report folder the user configures when it is missing]=])
ds_door_exception(editor/managers/apsedit/CAssayParameterSetManagerEDTFiles.cpp
  [=[&& file.dir().canonicalPath() == m_pFiles->Directory().canonicalPath();]=]
  [=[whether a set file lies in the set folder, by the canonical paths of both]=])
ds_door_exception(editor/managers/apsedit/CAssayParameterSetManagerEDTSave.cpp
  [=[if (QFileInfo::exists(path) || platform::CSafeSaveFile::IsLink(path))]=]
  [=[whether a set file of the name is there before a save, to compare its version; the save itself goes through the door (CSafeSaveFile)]=])
ds_door_exception(editor/managers/apsreport/ApsPdfReport.cpp
  [=[if (!written.isFile() || written.isSymLink() || written.size() <= 0) {]=]
  [=[looks at the summary PDF just written (a plain file, not a link, not empty) by its name in the report folder]=])
ds_door_exception(editor/managers/report/CReportPainter.cpp
  [=[QFile probe(fileName);]=]
  [=[writes a report PDF by the name the user picks (the probe and Qt's PDF writer open it by name)]=])
ds_door_exception(editor/managers/report/CReportPainter.cpp
  [=[m_pWriter = std::make_unique<QPdfWriter>(fileName);]=]
  [=[writes a report PDF by the name the user picks (the probe and Qt's PDF writer open it by name)]=])
ds_door_exception(editor/managers/report/ReportFile.cpp
  [=[if (!dir.exists())]=]
  [=[makes the report folder the user configures when it is missing]=])
ds_door_exception(editor/managers/report/ReportFile.cpp
  [=[dir.mkdir(dir.absolutePath());]=]
  [=[makes the report folder the user configures when it is missing]=])
ds_door_exception(editor/managers/report/ReportFile.cpp
  [=[if (written && QFileInfo(partial).size() > 0]=]
  [=[whether the partial report this process wrote holds anything, by its name in the report folder, before it is put in place]=])
ds_door_exception(editor/managers/report/ReportFile.cpp
  [=[QFile::remove(partial);]=]
  [=[removes the partial report file this process wrote, by its name in the report folder]=])
ds_door_exception(editor/model/aps/CAssayParameterSetEDT.cpp
  [=[if (QFileInfo::exists(QDir(parameterSetDirectory).filePath(m_strFileName))) {]=]
  [=[a hint on the file name the user types; the save itself refuses a taken name through the door (CSafeSaveFile)]=])
ds_door_exception(editor/model/common/FolderFiles.h
  [=[return !info.isSymLink() && info.isFile();]=]
  [=[tells a listed entry that is a plain file from a link or anything else, from what the listing read]=])
ds_door_exception(editor/pageshared/CPatternParameterEditorWidget.cpp
  [=[if (QFile::exists(image))]=]
  [=[looks for a Qt resource (":/...") built into the program; no outside file]=])
ds_door_exception(filetransfer/plugin/CPluginImpl.cpp
  [=[if (!QDir(value).exists())]=]
  [=[makes the log folder named on the console's command line by the account that starts it]=])
ds_door_exception(filetransfer/plugin/CPluginImpl.cpp
  [=[QDir().mkpath(value);]=]
  [=[makes the log folder named on the console's command line by the account that starts it]=])
ds_door_exception(filetransfer/plugin/lists/CTempFile.cpp
  [=[QFile::setFileName(name);]=]
  [=[a file in the plug-in's own private temporary folder (MakeProcessTempDir, mode 0700)]=])
ds_door_exception(filetransfer/plugin/lists/CTempFile.cpp
  [=[QFile::remove(fileName());]=]
  [=[a file in the plug-in's own private temporary folder (MakeProcessTempDir, mode 0700)]=])
ds_door_exception(filetransfer/plugin/transfer/CFileTransfers.cpp
  [=[m_tempFile.setFileName(destination);]=]
  [=[a download into the plug-in's own private temporary folder (MakeProcessTempDir, mode 0700)]=])
ds_door_exception(filetransfer/plugin/transfer/CFileTransfers.cpp
  [=[QFile::remove(destination);]=]
  [=[a download into the plug-in's own private temporary folder (MakeProcessTempDir, mode 0700)]=])
ds_door_exception(filetransfer/plugin/window/CMainWindow.cpp
  [=[if (!path.isEmpty() && !root.exists(path))]=]
  [=[the set folders below the data root the user configures: looked for, and made when missing as the user agrees]=])
ds_door_exception(filetransfer/plugin/window/CMainWindow.cpp
  [=[if (!root.exists())]=]
  [=[the set folders below the data root the user configures: looked for, and made when missing as the user agrees]=])
ds_door_exception(filetransfer/plugin/window/CMainWindow.cpp
  [=[root.mkpath(path);]=]
  [=[the set folders below the data root the user configures: looked for, and made when missing as the user agrees]=])
ds_door_exception(filetransfer/plugin/window/CMainWindow.cpp
  [=[const QStringList missing = root.exists() ? MissingSubDirs(root) : QStringList();]=]
  [=[the set folders below the data root the user configures: looked for, and made when missing as the user agrees]=])
ds_door_exception(filetransfer/shared/filemanager/FileInfo.cpp
  [=[, m_created(file.birthTime().isValid() ? file.birthTime() : file.metadataChangeTime())]=]
  [=[the times of a file the user copies to or from a drive, read by its name to give them to the copy; its content is read through the door (OpenPlainFile)]=])
ds_door_exception(filetransfer/shared/filemanager/FileInfo.cpp
  [=[, m_modified(file.lastModified())]=]
  [=[the times of a file the user copies to or from a drive, read by its name to give them to the copy; its content is read through the door (OpenPlainFile)]=])
ds_door_exception(filetransfer/shared/filemanager/FileInfo.cpp
  [=[, m_read(file.lastRead())]=]
  [=[the times of a file the user copies to or from a drive, read by its name to give them to the copy; its content is read through the door (OpenPlainFile)]=])
ds_door_exception(iccalculator/plugin/CIcCalcController.cpp
  [=[parent.cdUp();]=]
  [=[the folder above the assay control set folder, where the reports go (cdUp looks whether it exists)]=])
ds_door_exception(iccalculator/report/CReportWriterPDF.cpp
  [=[if (!dir.exists())]=]
  [=[makes the calculator's report folder beside the assay control set folder when it is missing]=])
ds_door_exception(iccalculator/report/CReportWriterPDF.cpp
  [=[dir.mkpath(QStringLiteral("."));]=]
  [=[makes the calculator's report folder beside the assay control set folder when it is missing]=])
ds_door_exception(platform/desktop/DesktopOpen.cpp
  [=[if (!file.isFile())]=]
  [=[whether the file the user opens with the desktop is a plain file and no program; the desktop's own program then opens it]=])
ds_door_exception(platform/desktop/DesktopOpen.cpp
  [=[if (file.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther))]=]
  [=[whether the file the user opens with the desktop is a plain file and no program; the desktop's own program then opens it]=])
ds_door_exception(platform/klibxml/KXsltLibrary.cpp
  [=[void* library = dlopen(KLIBXML_XSLT_LIBRARY, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);]=]
  [=[loads the system's libxslt by its name (the system's loader)]=])
ds_door_exception(platform/klibxml/klibxml.cpp
  [=[std::ifstream file(path, std::ios::binary);]=]
  [=[reads a schema file by its path, to compile and keep it]=])
ds_door_exception(platform/kzip/CZip.cpp
  [=[created = !QFileInfo::exists(path);]=]
  [=[makes, and on failure removes, the destination folder of an archive by its path]=])
ds_door_exception(platform/kzip/CZip.cpp
  [=[if (created && !QDir().mkpath(path)) {]=]
  [=[makes, and on failure removes, the destination folder of an archive by its path]=])
ds_door_exception(platform/kzip/CZip.cpp
  [=[QDir().rmdir(target);]=]
  [=[makes, and on failure removes, the destination folder of an archive by its path]=])
ds_door_exception(platform/service/CServiceBase.cpp
  [=[const QString target = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();]=]
  [=[the program's own file (/proc/self/exe)]=])
ds_door_exception(platform/service/CServiceController.cpp
  [=[if (::chdir("/") != 0)]=]
  [=[the forked service process leaves its working folder for "/", where only calls safe after a fork may be made]=])
ds_door_exception(platform/service/CServiceController.cpp
  [=[const int null = ::open("/dev/null", O_RDWR);]=]
  [=[the forked service process opens the null device for its standard streams, where only calls safe after a fork may be made]=])
ds_door_exception(platform/service/CServiceController.cpp
  [=[if (!QFileInfo(record.program).isExecutable()) {]=]
  [=[whether the service's program the record names (the installation's) may be run, before it is started]=])
ds_door_exception(platform/service/ServiceRecord.cpp
  [=[return IsRoot() && !OverriddenDirectory() && QFileInfo(QStringLiteral("/run/systemd/system")).isDir();]=]
  [=[installs and removes the service: its unit file, its record and its run folder (in the system's folders, which only root may write, when root installs it)]=])
ds_door_exception(platform/service/ServiceRecord.cpp
  [=[QSaveFile unit(UnitPath(record.name));]=]
  [=[installs and removes the service: its unit file, its record and its run folder (in the system's folders, which only root may write, when root installs it)]=])
ds_door_exception(platform/service/ServiceRecord.cpp
  [=[if (!QFileInfo(path).isFile())]=]
  [=[installs and removes the service: its unit file, its record and its run folder (in the system's folders, which only root may write, when root installs it)]=])
ds_door_exception(platform/service/ServiceRecord.cpp
  [=[QSettings file(path, QSettings::IniFormat);]=]
  [=[installs and removes the service: its unit file, its record and its run folder (in the system's folders, which only root may write, when root installs it)]=])
ds_door_exception(platform/service/ServiceRecord.cpp
  [=[if (!QDir().mkpath(directory)) {]=]
  [=[installs and removes the service: its unit file, its record and its run folder (in the system's folders, which only root may write, when root installs it)]=])
ds_door_exception(platform/service/ServiceRecord.cpp
  [=[QFile::remove(temporary);]=]
  [=[installs and removes the service: its unit file, its record and its run folder (in the system's folders, which only root may write, when root installs it)]=])
ds_door_exception(platform/service/ServiceRecord.cpp
  [=[QSettings file(temporary, QSettings::IniFormat);]=]
  [=[installs and removes the service: its unit file, its record and its run folder (in the system's folders, which only root may write, when root installs it)]=])
ds_door_exception(platform/service/ServiceRecord.cpp
  [=[QDir().mkpath(run);]=]
  [=[installs and removes the service: its unit file, its record and its run folder (in the system's folders, which only root may write, when root installs it)]=])
ds_door_exception(platform/service/ServiceRecord.cpp
  [=[if (IsRoot() && ::chown(QFile::encodeName(run).constData(), account->pw_uid, account->pw_gid) != 0) {]=]
  [=[installs and removes the service: its unit file, its record and its run folder (in the system's folders, which only root may write, when root installs it)]=])
ds_door_exception(platform/service/ServiceRecord.cpp
  [=[::chmod(QFile::encodeName(run).constData(), 0755);]=]
  [=[installs and removes the service: its unit file, its record and its run folder (in the system's folders, which only root may write, when root installs it)]=])
ds_door_exception(platform/service/ServiceRecord.cpp
  [=[if (UsesSystemd() && QFileInfo::exists(UnitPath(name))) {]=]
  [=[installs and removes the service: its unit file, its record and its run folder (in the system's folders, which only root may write, when root installs it)]=])
ds_door_exception(platform/service/ServiceRecord.cpp
  [=[QFile::remove(UnitPath(name));]=]
  [=[installs and removes the service: its unit file, its record and its run folder (in the system's folders, which only root may write, when root installs it)]=])
ds_door_exception(platform/service/ServiceRecord.cpp
  [=[QDir(ServiceRunDirectory(path)).removeRecursively();]=]
  [=[installs and removes the service: its unit file, its record and its run folder (in the system's folders, which only root may write, when root installs it)]=])
ds_door_exception(platform/service/ServiceRecord.cpp
  [=[if (!QFile::remove(path)) {]=]
  [=[installs and removes the service: its unit file, its record and its run folder (in the system's folders, which only root may write, when root installs it)]=])
ds_door_exception(platform/xmlbounds/XmlBounds.cpp
  [=[std::ifstream file(path ? path : "", std::ios::binary);]=]
  [=[reads an XML file by the path the caller was given, within its size bound]=])
ds_door_exception(services/resourcesmonitor/CSystemResourceTexts.cpp
  [=[return QStorageInfo(ExistingFolder(folder));]=]
  [=[the free space of the volume that holds the data root (QStorageInfo asks the system about the mount; nothing is read or written)]=])
ds_door_exception(services/resourcesmonitor/CSystemResourceTexts.cpp
  [=[QFile file(m_memInfoPath);]=]
  [=[the kernel's memory figures (/proc/meminfo)]=])
ds_door_exception(services/sysconfig/CSystemConfigurationManager.cpp
  [=[if (!QFileInfo::exists(path)) {]=]
  [=[the suite's own system configuration and language choice in the installation's configuration and translation folders]=])
ds_door_exception(services/sysconfig/LanguageFile.cpp
  [=[QDir().mkpath(QFileInfo(path).absolutePath());]=]
  [=[the suite's own system configuration and language choice in the installation's configuration and translation folders]=])
ds_door_exception(services/sysconfig/LanguageFile.cpp
  [=[QSaveFile file(path);]=]
  [=[the suite's own system configuration and language choice in the installation's configuration and translation folders]=])
ds_door_exception(services/sysconfig/SysconfigFile.cpp
  [=[QFile file(path);]=]
  [=[the suite's own system configuration and language choice in the installation's configuration and translation folders]=])
ds_door_exception(services/sysconfig/SysconfigFile.cpp
  [=[const bool existed = QFileInfo::exists(path);]=]
  [=[the suite's own system configuration and language choice in the installation's configuration and translation folders]=])
ds_door_exception(services/sysconfig/SysconfigFile.cpp
  [=[QFile::remove(backupPath);]=]
  [=[the suite's own system configuration and language choice in the installation's configuration and translation folders]=])
ds_door_exception(services/sysconfig/SysconfigFile.cpp
  [=[if (!QFile::copy(path, backupPath)) {]=]
  [=[the suite's own system configuration and language choice in the installation's configuration and translation folders]=])
ds_door_exception(services/sysconfig/SysconfigFile.cpp
  [=[QFile backup(backupPath);]=]
  [=[the suite's own system configuration and language choice in the installation's configuration and translation folders]=])
ds_door_exception(services/sysconfig/SysconfigFile.cpp
  [=[QDir().mkpath(QFileInfo(path).absolutePath());]=]
  [=[the suite's own system configuration and language choice in the installation's configuration and translation folders]=])
ds_door_exception(services/sysconfig/SysconfigFile.cpp
  [=[QSaveFile file(path);]=]
  [=[the suite's own system configuration and language choice in the installation's configuration and translation folders]=])
ds_door_exception(services/sysconfig/SystemConfigurationXml.cpp
  [=[QDir().mkpath(QFileInfo(path).absolutePath());]=]
  [=[the suite's own system configuration and language choice in the installation's configuration and translation folders]=])
ds_door_exception(transferconfig/plugin/CConfigurationFiles.cpp
  [=[if (QFileInfo(path).isDir())]=]
  [=[makes the base directory and the configured transfer folders (their sent/, failed/ and printed/ folders) by path when the configuration is saved]=])
ds_door_exception(transferconfig/plugin/CConfigurationFiles.cpp
  [=[return QDir().mkpath(path) && QFileInfo(path).isDir();]=]
  [=[makes the base directory and the configured transfer folders (their sent/, failed/ and printed/ folders) by path when the configuration is saved]=])
ds_door_exception(transferconfig/plugin/CConfigurationFiles.cpp
  [=[if (!QFileInfo::exists(path)) {]=]
  [=[whether the transfer configuration file is there, before it is read]=])
ds_door_exception(transferconfig/plugin/CMainWidget.cpp
  [=[return QFileInfo::exists(GetConfigurationFilePath());]=]
  [=[whether the transfer configuration file is there below the data root, to offer its page]=])
ds_door_exception(transferconfig/plugin/CMainWidget.cpp
  [=[QDir().mkpath(logDirectory);]=]
  [=[makes the plug-in's log folder below the log folder the console is configured with]=])
ds_door_exception(transferconfig/plugin/CMainWidget.cpp
  [=[if (!properties.exists())]=]
  [=[whether the log configuration of the installation's configuration folder is there, to warn]=])
ds_door_exception(transferconfig/plugin/CMainWidget.cpp
  [=[if (!QFileInfo::exists(GetSchemaFilePath()))]=]
  [=[whether the configuration's schema is in the installation's schema folder, to warn]=])
ds_door_exception(transferconfig/plugin/CMainWidgetService.cpp
  [=[if (QFileInfo::exists(m_strServiceProgram)) {]=]
  [=[whether the service's program is installed beside the console, to offer its installation]=])
ds_door_exception(transferconfig/printing/CHtmlPrintProcess.cpp
  [=[const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);]=]
  [=[the printing child reads its own memory use (/proc/self/statm) in its fault handler, where only calls safe in a signal handler may be made]=])
ds_door_exception(transferconfig/printing/CHtmlPrinter.cpp
  [=[printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(fd));]=]
  [=[the printer writes into the partial PDF already open, by the system's name of its descriptor (/proc/self/fd/<n>), which leads to that very file]=])
ds_door_exception(transferconfig/printing/CHtmlPrinter.cpp
  [=[if (folder.isDir() && folder.isWritable())]=]
  [=[whether the PDF folder is there and writable, before a page is printed into it]=])
ds_door_exception(transferservice/agent/CFileTransferAgent.cpp
  [=[if (QFileInfo::exists(schema))]=]
  [=[whether the configuration's schema is in the installation's schema folder, to name it in the trace]=])
ds_door_exception(xml/loader/CXMLLoader.cpp
  [=[if (m_bValidate && (m_strSchema.isEmpty() || !QFile::exists(m_strSchema))) {]=]
  [=[whether the schema a reader validates against is there (the installation's schema folder)]=])
ds_door_exception(xml/storage/CXSLTStorage.cpp
  [=[if (m_strStylesheetPath.isEmpty() || !QFileInfo(m_strStylesheetPath).isFile())]=]
  [=[whether the style sheet a storage writes through is there (the installation's folder)]=])
