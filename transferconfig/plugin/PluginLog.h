#pragma once

class CEditorLog;

// The plain-text log of the transfer configuration plug-in ("FileTransferConfiguration.log",
// tag "FileTransferConfiguration"): the process-wide log with the plug-in's names.
CEditorLog& PluginLog();
