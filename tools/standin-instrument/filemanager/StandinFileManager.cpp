/*
 * Builds the file manager servant from its configuration section and attaches store checks to it,
 * while callers handle it as a plain IImpl.
 */
#include "StandinFileManager.h"

#include "CStandinFileManager.h"
#include "tools/standin-instrument/CStandinSessionManager.h"

std::unique_ptr<IImpl> CreateStandinFileManager(CStandinContext& context, const StandinServantList& servants,
                                                QString& error)
{
    // Cleared first, because a null result with an empty error tells the caller that the section
    // is merely absent.
    error.clear();
    CStandinFileManagerConfig config;
    bool configured = false;
    if (!config.Load(context.options.configPath, configured, error) || !configured)
        return nullptr;
    for (const std::unique_ptr<IImpl>& servant : servants) {
        if (auto* sessions = dynamic_cast<CStandinSessionManager*>(servant.get()))
            return std::make_unique<CStandinFileManager>(context, *sessions, config);
    }
    error = QStringLiteral("the file manager needs the session manager");
    return nullptr;
}

void SetStandinStoreCheck(IImpl& fileManager, const QString& folder, StandinStoreCheck check)
{
    // For another kind of servant the check is dropped without a report.
    if (auto* pFileManager = dynamic_cast<CStandinFileManager*>(&fileManager))
        pFileManager->SetStoreCheck(folder, std::move(check));
}
