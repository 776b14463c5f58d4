#include "CStandinFileManagerConfig.h"

#include "tools/standin-instrument/CStandinConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <iterator>
#include <utility>

bool CStandinFileManagerConfig::Load(const QString& configPath, bool& configured, QString& error)
{
    configured = false;
    QJsonObject document;
    if (!CStandinConfig::ReadJson(configPath, document, error))
        return false;
    const QJsonValue section = document.value(QStringLiteral("fileManager"));
    if (section.isUndefined())
        return true;
    configured = true;
    const QJsonObject settings = section.toObject();

    const QString root = settings.value(QStringLiteral("root")).toString();
    if (root.isEmpty()) {
        error = QStringLiteral("%1: fileManager needs a root folder").arg(configPath);
        return false;
    }
    // A missing value, or one that is not a whole number, becomes the default; a whole number such
    // as 0 reaches the range check and is refused.
    const int chunkSize = settings.value(QStringLiteral("downloadChunkSize")).toInt(DefaultDownloadChunkSize);
    if (chunkSize < 1 || chunkSize > MaxDownloadChunkSize) {
        error =
            QStringLiteral("%1: downloadChunkSize must lie between 1 and %2").arg(configPath).arg(MaxDownloadChunkSize);
        return false;
    }
    std::map<EFileType, EActionType> types;
    const QJsonObject typeEntries = settings.value(QStringLiteral("types")).toObject();
    for (auto entry = typeEntries.begin(); entry != typeEntries.end(); ++entry) {
        EFileType type = FT_BACKUP;
        if (!FileTypeFromText(entry.key(), type)) {
            error = QStringLiteral("%1: unknown file type %2").arg(configPath, entry.key());
            return false;
        }
        // The flags are joined as an integer and cast back below. An empty action list leaves
        // ACTION_NONE, so the type is still offered but allows nothing.
        qint32 actions = ACTION_NONE;
        for (const QJsonValue& name : entry.value().toArray()) {
            EActionType action = ACTION_NONE;
            if (!ActionTypeFromText(name.toString(), action) || action == ACTION_NONE) {
                error = QStringLiteral("%1: unknown action %2 of %3").arg(configPath, name.toString(), entry.key());
                return false;
            }
            actions |= action;
        }
        types[type] = EActionType(actions);
    }

    // Starts with the defaults; only limits named in the section are overwritten, through the
    // pointers in this table.
    SLimits limits;
    const QJsonObject limitEntries = settings.value(QStringLiteral("limits")).toObject();
    const std::pair<const char*, qint64*> limitItems[] = {
        {"downloadsPerSession", &limits.downloadsPerSession}, {"downloads", &limits.downloads},
        {"partFilesPerSession", &limits.partFilesPerSession}, {"partFiles", &limits.partFiles},
        {"partBytesPerSession", &limits.partBytesPerSession}, {"partBytes", &limits.partBytes}};
    for (auto entry = limitEntries.begin(); entry != limitEntries.end(); ++entry) {
        const auto item = std::find_if(std::begin(limitItems), std::end(limitItems),
                                       [&](const auto& known) { return entry.key() == QLatin1String(known.first); });
        // Whole numbers that a double holds exactly.
        const double value = entry.value().toDouble(-1);
        // Text or a missing number became -1 and fails here. The range is tested before the cast
        // because converting a double too large for qint64 is undefined; 2.5 fails last, as its
        // cast gives 2.
        if (item == std::end(limitItems) || value < 1 || value > 9007199254740992.0 || value != qint64(value)) {
            error = QStringLiteral("%1: limits.%2 must be a known limit of at least 1").arg(configPath, entry.key());
            return false;
        }
        *item->second = qint64(value);
    }

    // A relative root is resolved against the configuration file's folder, not the working
    // directory.
    m_root = QDir(QFileInfo(configPath).absolutePath()).absoluteFilePath(root);
    m_nDownloadChunkSize = chunkSize;
    m_types = std::move(types);
    m_limits = limits;
    return true;
}
