/*
 * Translates between module ids and names from a single table; the parse keys are derived from the
 * printed names, so the two directions cannot drift apart.
 */
#include "EModuleId.h"

#include <QHash>

#include <array>

namespace
{
constexpr int kModuleCount = 11;

const std::array<QString, kModuleCount>& PrintedNames()
{
    // The index is the EModuleId value, so the order must follow the enum. A new module needs a
    // raised kModuleCount too; a name forgotten at the end compiles and leaves an empty string.
    static const std::array<QString, kModuleCount> names = {
        QStringLiteral("undefined"),     QStringLiteral("SampleDrawer"),   QStringLiteral("ConsumableDrawer"),
        QStringLiteral("EluateDrawer"),  QStringLiteral("WasteDrawer"),    QStringLiteral("Lysis"),
        QStringLiteral("Extractor"),     QStringLiteral("Pipetter"),       QStringLiteral("CartridgeHandler"),
        QStringLiteral("WuvLeftDrawer"), QStringLiteral("WuvRightDrawer"),
    };
    return names;
}

const QHash<QString, EModuleId>& ParseKeys()
{
    // Built once, on the first parse.
    static const QHash<QString, EModuleId> keys = [] {
        QHash<QString, EModuleId> table;
        for (int id = 0; id < kModuleCount; ++id)
            table.insert(PrintedNames()[id].toUpper(), static_cast<EModuleId>(id));
        return table;
    }();
    return keys;
}
} // namespace

QString ModuleName(int moduleId)
{
    if (moduleId < 0 || moduleId >= kModuleCount)
        return QStringLiteral("<invalid module>");
    return PrintedNames()[moduleId];
}

EModuleId ModuleIdFromName(const QString& name)
{
    return ParseKeys().value(name.toUpper(), eModuleUndefined);
}
