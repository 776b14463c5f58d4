#pragma once

class CEditorLog;

// The plain-text log of the transfer configuration plug-in ("FileTransferConfiguration.log",
// tag "FileTransferConfiguration"): a log object of its own, apart from the editor's log.
CEditorLog& PluginLog();
