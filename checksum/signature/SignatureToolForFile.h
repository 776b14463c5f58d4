#pragma once

class ISignatureTool;
class QFileInfo;

// The process-wide Lua tool for files with the suffix "lua" (any letter case),
// otherwise the process-wide XML tool. Made on first use (safe from several
// threads), alive until the program ends; callers never delete it.
ISignatureTool* GetSignatureToolForFile(const QFileInfo& file);
